#pragma once

#include <QByteArray>

#include <lcms2.h>
#include <vector>

/// ICC profiles built with lcms2, for the colour tests and the colour benchmark.
namespace RVIccProfiles {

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

} // namespace RVIccProfiles
