#pragma once

#include "RVDirectoryConfig.h"
#include "RVTestEnvironment.h"

#include <QByteArray>
#include <QImage>

#include <cmath>
#include <lcms2.h>
#include <vector>

/*
 * ICC profiles built with lcms2 for the colour tests, and the reference the converter must
 * equal: a plain lcms2 float transform per pixel, without any table.
 */
namespace RVIccFixtures {

inline QByteArray saved(cmsHPROFILE theProfile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(theProfile, nullptr, &size);
    QByteArray data(int(size), '\0');
    cmsSaveProfileToMem(theProfile, data.data(), &size);
    cmsCloseProfile(theProfile);
    return data;
}

inline QByteArray rgbProfile(const cmsCIExyYTRIPLE &thePrimaries, double theGamma)
{
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    cmsToneCurve *curve = cmsBuildGamma(nullptr, theGamma);
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &thePrimaries, curves);
    cmsFreeToneCurve(curve);
    return saved(profile);
}

/// Adobe RGB (1998) primaries with gamma 2.2.
inline QByteArray adobeLike()
{
    return rgbProfile({{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}, 2.19921875);
}

/// Wide primaries with gamma 1.8, far from both sRGB and the Adobe-like one.
inline QByteArray wideGamut()
{
    return rgbProfile({{0.7347, 0.2653, 1}, {0.1152, 0.8264, 1}, {0.1566, 0.0177, 1}}, 1.8);
}

inline QByteArray grey()
{
    cmsToneCurve *curve = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    return saved(profile);
}

inline QByteArray lab()
{
    return saved(cmsCreateLab4Profile(nullptr));
}

/// A CMYK input profile: a 2-point table from CMYK to Lab (ink darkens and tints).
inline QByteArray cmyk()
{
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, cmsSigInputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsPipeline *pipeline = cmsPipelineAlloc(nullptr, 4, 3);
    std::vector<cmsUInt16Number> table;
    for (int corner = 0; corner < 16; ++corner) {
        const int inks = __builtin_popcount(unsigned(corner));
        table.push_back(cmsUInt16Number(65535 - inks * 16000));
        table.push_back(cmsUInt16Number(corner & 8 ? 20000 : 32896));
        table.push_back(cmsUInt16Number(corner & 4 ? 20000 : 32896));
    }
    cmsPipelineInsertStage(pipeline, cmsAT_BEGIN, cmsStageAllocCLut16bit(nullptr, 2, 4, 3, table.data()));
    cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
    cmsPipelineFree(pipeline);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    return saved(profile);
}

inline QByteArray sRGBResource()
{
    return RVTestEnvironment::readFile(RVDirectoryConfig::instance()->resourcePath() +
                                       QStringLiteral("/sRGB_Color_Space_Profile.icc"));
}

inline int channel(float theValue)
{
    const double scaled = double(theValue) * 255.0 + 0.5;
    return scaled > 0.0 ? (scaled >= 255.0 ? 255 : int(scaled)) : 0;
}

/// theImage converted pixel by pixel with a fresh lcms2 transform from theIcc to the sRGB
/// resource, the profile's own intent, channels as 0..1 (Lab and XYZ in their encodings).
inline QImage reference(const QImage &theImage, const QByteArray &theIcc)
{
    cmsHPROFILE source = cmsOpenProfileFromMem(theIcc.constData(), cmsUInt32Number(theIcc.size()));
    const QByteArray sRGBData = sRGBResource();
    cmsHPROFILE sRGB = cmsOpenProfileFromMem(sRGBData.constData(), cmsUInt32Number(sRGBData.size()));
    const cmsColorSpaceSignature space = cmsGetColorSpace(source);
    const cmsUInt32Number input = space == cmsSigLabData ? TYPE_Lab_FLT
        : space == cmsSigXYZData                         ? TYPE_XYZ_FLT
                                                         : TYPE_RGB_FLT;
    cmsHTRANSFORM transform =
        cmsCreateTransform(source, input, sRGB, TYPE_RGB_FLT, cmsGetHeaderRenderingIntent(source), 0);
    QImage result(theImage.size(), theImage.format());
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            const QRgb pixel = reinterpret_cast<const QRgb *>(theImage.constScanLine(y))[x];
            float in[3] = {float(qRed(pixel)) / 255.0f, float(qGreen(pixel)) / 255.0f, float(qBlue(pixel)) / 255.0f};
            if (space == cmsSigLabData) {
                in[0] = float(in[0] * 100.0);
                in[1] = float(in[1] * 255.0 - 128.0);
                in[2] = float(in[2] * 255.0 - 128.0);
            } else if (space == cmsSigXYZData) {
                for (float &value : in)
                    value = float(value * (1.0 + 32767.0 / 32768.0));
            }
            float out[3] = {};
            cmsDoTransform(transform, in, out, 1);
            reinterpret_cast<QRgb *>(result.scanLine(y))[x] = (pixel & 0xFF000000u) | (quint32(channel(out[0])) << 16) |
                (quint32(channel(out[1])) << 8) | quint32(channel(out[2]));
        }
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(sRGB);
    cmsCloseProfile(source);
    return result;
}

/// Colours all over the cube, alpha 0x80, and a few repeats.
inline QImage colourful(int theWidth, int theHeight, QImage::Format theFormat = QImage::Format_ARGB32)
{
    QImage image(theWidth, theHeight, theFormat);
    quint32 state = 12345;
    for (int y = 0; y < theHeight; ++y) {
        for (int x = 0; x < theWidth; ++x) {
            state = state * 1103515245u + 12345u;
            const quint32 colour = (x % 7 == 0) ? 0x336699u : (state >> 8) & 0xFFFFFFu;
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = 0x80000000u | colour;
        }
    }
    return image;
}

} // namespace RVIccFixtures
