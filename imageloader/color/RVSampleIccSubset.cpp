/*
 * Offers the SampleICC classes the converter uses, with lcms2 doing the work. A memory IO points
 * at profile bytes, a profile copies them and opens an lcms2 handle, and a CMM collects profiles
 * and links them into one transform. Apply objects send single pixels through it, translating
 * between SampleICC's 0..1 values and lcms2's float ranges on both sides. The order is AddXform at
 * least twice, then Begin, then GetApply. An apply object refers to its CMM and must not outlive
 * it.
 */
#include "imageloader/color/RVSampleIccSubset.h"

#include <cstring>
#include <lcms2.h>

namespace {

// SampleICC's 0..1 encodings against lcms2's float ranges.
constexpr double XYZ_SCALE = 1.0 + 32767.0 / 32768.0;

// Lab values of 0.5 each become L 50, a -0.5 and b -0.5; an XYZ value of 1 becomes about 1.99997.
// Other spaces, RGB among them, pass unchanged.
void toLcms(icColorSpaceSignature theSpace, const icFloatNumber *theIn, cmsFloat32Number *theOut,
            cmsUInt32Number theChannels)
{
    if (theSpace == icSigLabData) {
        theOut[0] = cmsFloat32Number(theIn[0] * 100.0);
        theOut[1] = cmsFloat32Number(theIn[1] * 255.0 - 128.0);
        theOut[2] = cmsFloat32Number(theIn[2] * 255.0 - 128.0);
    } else if (theSpace == icSigXYZData) {
        for (cmsUInt32Number i = 0; i < 3; ++i)
            theOut[i] = cmsFloat32Number(theIn[i] * XYZ_SCALE);
    } else {
        for (cmsUInt32Number i = 0; i < theChannels; ++i)
            theOut[i] = theIn[i];
    }
}

// The exact inverse of toLcms: a neutral a or b of 0 becomes 128 / 255, about 0.502. Nothing is
// clamped here, so the caller has to expect values outside 0..1.
void fromLcms(icColorSpaceSignature theSpace, const cmsFloat32Number *theIn, icFloatNumber *theOut,
              cmsUInt32Number theChannels)
{
    if (theSpace == icSigLabData) {
        theOut[0] = icFloatNumber(theIn[0] / 100.0);
        theOut[1] = icFloatNumber((theIn[1] + 128.0) / 255.0);
        theOut[2] = icFloatNumber((theIn[2] + 128.0) / 255.0);
    } else if (theSpace == icSigXYZData) {
        for (cmsUInt32Number i = 0; i < 3; ++i)
            theOut[i] = icFloatNumber(theIn[i] / XYZ_SCALE);
    } else {
        for (cmsUInt32Number i = 0; i < theChannels; ++i)
            theOut[i] = theIn[i];
    }
}

// Describes a pixel to lcms2 as packed 4-byte floats, with the channel count taken from the colour
// space. Apply uses the same count for its copies, so the two must agree.
cmsUInt32Number floatFormatOf(icColorSpaceSignature theSpace)
{
    const auto space = cmsColorSpaceSignature(theSpace);
    return FLOAT_SH(1) | COLORSPACE_SH(cmsUInt32Number(_cmsLCMScolorSpace(space))) | CHANNELS_SH(cmsChannelsOf(space)) |
        BYTES_SH(4);
}

} // namespace

CIccIO::~CIccIO() = default;

CIccMemIO::CIccMemIO() = default;

CIccMemIO::~CIccMemIO() = default;

bool CIccMemIO::Attach(icUInt8Number *pData, icUInt32Number nSize, bool bWrite)
{
    if (!pData || bWrite)
        return false;
    // Only the pointer is kept, so the caller's bytes must stay in place until Close() or the last
    // use.
    myData = pData;
    mySize = nSize;
    return true;
}

void CIccMemIO::Close()
{
    myData = nullptr;
    mySize = 0;
}

CIccProfile::CIccProfile()
{
    std::memset(&m_Header, 0, sizeof(m_Header));
}

CIccProfile::CIccProfile(const CIccProfile &theOther)
    : m_Header(theOther.m_Header)
    , myBytes(theOther.myBytes)
{
    // A handle cannot be shared, because each profile closes its own. The copy opens a new one on
    // its own bytes; if that fails it stays null, and AddXform refuses the profile.
    if (theOther.myHandle)
        myHandle = cmsOpenProfileFromMem(myBytes.data(), cmsUInt32Number(myBytes.size()));
}

CIccProfile::~CIccProfile()
{
    if (myHandle)
        cmsCloseProfile(myHandle);
}

bool CIccProfile::Read(CIccIO *pIO)
{
    // A profile that already has a handle is not read again, which would lose the open handle.
    // After a failed read another attempt is possible.
    if (!pIO || !pIO->data() || myHandle)
        return false;
    myBytes.assign(pIO->data(), pIO->data() + pIO->length());
    myHandle = cmsOpenProfileFromMem(myBytes.data(), cmsUInt32Number(myBytes.size()));
    return myHandle != nullptr;
}

bool CalcProfileID(CIccIO *pIO, icProfileID *pProfileID)
{
    if (!pIO || !pIO->data() || !pProfileID)
        return false;
    // Works on a handle of its own, since cmsMD5computeID writes the digest into the header of the
    // open profile, from where it is then fetched.
    cmsHPROFILE profile = cmsOpenProfileFromMem(pIO->data(), pIO->length());
    if (!profile)
        return false;
    const bool computed = cmsMD5computeID(profile);
    if (computed)
        cmsGetHeaderProfileID(profile, pProfileID->ID8);
    cmsCloseProfile(profile);
    return computed;
}

CIccCmm::CIccCmm(icColorSpaceSignature nSrcSpace, icColorSpaceSignature nDestSpace, bool)
    : mySourceSpace(nSrcSpace)
    , myDestSpace(nDestSpace)
{
}

CIccCmm::~CIccCmm()
{
    if (myTransform)
        cmsDeleteTransform(myTransform);
    for (CIccProfile *profile : myProfiles)
        delete profile;
}

icStatusCMM CIccCmm::AddXform(CIccProfile *pProfile, icRenderingIntent nIntent, icXformInterp, icXformLUTType, bool,
                              CIccCreateXformHintManager *)
{
    if (!pProfile)
        return icCmmStatInvalidProfile;
    // Stored before the handle is checked, so that the destructor frees a refused profile too. The
    // caller must not delete it after this call.
    myProfiles.push_back(pProfile);
    if (!pProfile->handle())
        return icCmmStatInvalidProfile;
    const auto space = icColorSpaceSignature(cmsGetColorSpace(pProfile->handle()));
    if (myProfiles.size() == 1) {
        if (mySourceSpace == icSigUnknownData)
            mySourceSpace = space;
        // Without an explicit intent the first profile's header decides. A later profile changes
        // the intent only when one is passed with it.
        myIntent =
            nIntent == icUnknownIntent ? icRenderingIntent(cmsGetHeaderRenderingIntent(pProfile->handle())) : nIntent;
    }
    if (nIntent != icUnknownIntent && myProfiles.size() > 1)
        myIntent = nIntent;
    // Overwritten by each profile, so the last one added sets the destination space.
    myDestSpace = space;
    return icCmmStatOk;
}

icStatusCMM CIccCmm::Begin(bool)
{
    if (myProfiles.size() < 2)
        return icCmmStatBadXform;
    std::vector<cmsHPROFILE> handles;
    for (const CIccProfile *profile : myProfiles)
        handles.push_back(profile->handle());
    // Begin may be called again, for instance after a further profile; the earlier transform is
    // released first.
    if (myTransform)
        cmsDeleteTransform(myTransform);
    // Apply objects of several threads share the transform: without its one-pixel cache
    // lcms2 keeps no state between calls.
    myTransform =
        cmsCreateMultiprofileTransform(handles.data(), cmsUInt32Number(handles.size()), floatFormatOf(mySourceSpace),
                                       floatFormatOf(myDestSpace), myIntent, cmsFLAGS_NOCACHE);
    return myTransform ? icCmmStatOk : icCmmStatBadXform;
}

CIccApplyCmm *CIccCmm::GetApply()
{
    // The caller owns the new object. Before a successful Begin there is nothing to apply, and the
    // result is null.
    return myTransform ? new CIccApplyCmm(*this) : nullptr;
}

CIccApplyCmm::CIccApplyCmm(const CIccCmm &theCmm)
    : myCmm(theCmm)
{
}

icStatusCMM CIccApplyCmm::Apply(icFloatNumber *DstPixel, const icFloatNumber *SrcPixel)
{
    if (!myCmm.myTransform)
        return icCmmStatBadXform;
    const cmsUInt32Number inChannels = cmsChannelsOf(cmsColorSpaceSignature(myCmm.mySourceSpace));
    const cmsUInt32Number outChannels = cmsChannelsOf(cmsColorSpaceSignature(myCmm.myDestSpace));
    // Both buffers have room for the largest channel count lcms2 knows. The source is copied
    // completely before DstPixel is written, so both pointers may name the same array, as in
    // convertPixel.
    cmsFloat32Number in[cmsMAXCHANNELS] = {};
    cmsFloat32Number out[cmsMAXCHANNELS] = {};
    toLcms(myCmm.mySourceSpace, SrcPixel, in, inChannels);
    cmsDoTransform(myCmm.myTransform, in, out, 1);
    fromLcms(myCmm.myDestSpace, out, DstPixel, outChannels);
    return icCmmStatOk;
}
