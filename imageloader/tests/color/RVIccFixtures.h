#pragma once

#include "core/config/RVDirectoryConfig.h"
#include "imageloader/tests/color/RVIccProfiles.h"
#include "testsupport/RVTestEnvironment.h"

#include <QByteArray>
#include <QImage>

#include <cmath>
#include <lcms2.h>
#include <vector>

/*
 * The reference the colour converter must equal, a plain lcms2 float transform per pixel
 * without any table, and the images and profiles the colour tests convert.
 */
namespace RVIccFixtures {

using namespace RVIccProfiles;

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
