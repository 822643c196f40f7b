#pragma once

#include "rvimageloader_export.h"

#include <cstdint>
#include <vector>

/*
 * The few SampleICC facilities that the colour converter calls, with SampleICC's names and
 * argument conventions, carried out by Little CMS 2. Only this header and its source know
 * lcms2, so a real SampleICC can take their place without touching the converter.
 *
 * Pixels cross Apply() in SampleICC's encodings, every channel 0..1: Lab as L / 100 and
 * (a + 128) / 255, XYZ divided by 1 + 32767 / 32768. The transform itself is lcms2's float
 * transform, which takes Lab and XYZ in their natural ranges.
 */

typedef std::uint8_t icUInt8Number;
typedef std::uint32_t icUInt32Number;
typedef float icFloatNumber;

/// The 16-byte ICC profile identifier.
union icProfileID {
    icUInt8Number ID8[16];
    icUInt32Number ID32[4];
};

/// ICC data colour spaces by their four-character signatures (lcms2 uses the same values).
enum icColorSpaceSignature : icUInt32Number {
    icSigXYZData = 0x58595A20,
    icSigLabData = 0x4C616220,
    icSigRgbData = 0x52474220,
    icSigGrayData = 0x47524159,
    icSigCmykData = 0x434D594B,
    /// SampleICC's placeholder: the CMM takes the space from the profiles.
    icSigUnknownData = 0x3f3f3f3f,
};

enum icRenderingIntent : icUInt32Number {
    icPerceptual = 0,
    icRelativeColorimetric = 1,
    icSaturation = 2,
    icAbsoluteColorimetric = 3,
    /// SampleICC's placeholder: here the embedded profile's header intent.
    icUnknownIntent = 0x3f3f3f3f,
};

enum icXformInterp { icInterpLinear = 0, icInterpTetrahedral };
enum icXformLUTType { icXformLutColor = 0 };

enum icStatusCMM {
    icCmmStatOk = 0,
    icCmmStatAllocErr,
    icCmmStatBadXform,
    icCmmStatInvalidProfile,
    icCmmStatInvalidLut,
};

class CIccCreateXformHintManager;

class RVIMAGELOADER_EXPORT CIccIO
{
public:
    virtual ~CIccIO();
    /// The bytes the object reads; null when it holds none.
    virtual const icUInt8Number *data() const = 0;
    virtual icUInt32Number length() const = 0;
};

/// Reads a caller's buffer in place: the buffer must outlive the object or its Close().
class RVIMAGELOADER_EXPORT CIccMemIO : public CIccIO
{
public:
    CIccMemIO();
    ~CIccMemIO() override;

    /// Read-only only: theWrite true is refused.
    bool Attach(icUInt8Number *pData, icUInt32Number nSize, bool bWrite = false);
    void Close();

    const icUInt8Number *data() const override { return myData; }
    icUInt32Number length() const override { return mySize; }

private:
    const icUInt8Number *myData = nullptr;
    icUInt32Number mySize = 0;
};

struct icHeader
{
    icProfileID profileID;
};

class RVIMAGELOADER_EXPORT CIccProfile
{
public:
    CIccProfile();
    CIccProfile(const CIccProfile &theOther);
    CIccProfile &operator=(const CIccProfile &) = delete;
    ~CIccProfile();

    /// Keeps a copy of the IO object's bytes; false when they are not a usable profile.
    bool Read(CIccIO *pIO);

    icHeader m_Header;

    /// The lcms2 profile (cmsHPROFILE) behind this one; null before a successful Read().
    void *handle() const { return myHandle; }

private:
    std::vector<icUInt8Number> myBytes;
    void *myHandle = nullptr;
};

/// The ICC.1 identifier (MD5 with the header's flags, intent and identifier taken as zero)
/// of the profile that pIO holds.
RVIMAGELOADER_EXPORT bool CalcProfileID(CIccIO *pIO, icProfileID *pProfileID);

class CIccCmm;

/// Converts pixels with a CMM's transform. Each thread converts through an apply object of
/// its own; the CMM lives as long as its apply objects.
class RVIMAGELOADER_EXPORT CIccApplyCmm
{
public:
    /// One pixel; DstPixel may be SrcPixel.
    icStatusCMM Apply(icFloatNumber *DstPixel, const icFloatNumber *SrcPixel);

private:
    friend class CIccCmm;
    explicit CIccApplyCmm(const CIccCmm &theCmm);
    const CIccCmm &myCmm;
};

/// A chain of profiles turned into one float transform.
class RVIMAGELOADER_EXPORT CIccCmm
{
public:
    CIccCmm(icColorSpaceSignature nSrcSpace = icSigUnknownData, icColorSpaceSignature nDestSpace = icSigUnknownData,
            bool bFirstInput = true);
    ~CIccCmm();
    CIccCmm(const CIccCmm &) = delete;
    CIccCmm &operator=(const CIccCmm &) = delete;

    /// Appends the profile, which belongs to the CMM from now on (also on failure).
    icStatusCMM AddXform(CIccProfile *pProfile, icRenderingIntent nIntent = icUnknownIntent,
                         icXformInterp nInterp = icInterpLinear, icXformLUTType nLutType = icXformLutColor,
                         bool bUseMpeTags = true, CIccCreateXformHintManager *pHintManager = nullptr);
    /// Builds the transform from the first profile's space to the last one's.
    icStatusCMM Begin(bool bAllocNewApply = true);
    /// A new apply object for converting beside other threads, owned by the caller; none
    /// before a successful Begin().
    CIccApplyCmm *GetApply();
    bool Valid() const { return myTransform != nullptr; }
    icColorSpaceSignature GetSourceSpace() const { return mySourceSpace; }
    icColorSpaceSignature GetDestSpace() const { return myDestSpace; }

private:
    friend class CIccApplyCmm;
    std::vector<CIccProfile *> myProfiles;
    icRenderingIntent myIntent = icUnknownIntent;
    icColorSpaceSignature mySourceSpace;
    icColorSpaceSignature myDestSpace;
    void *myTransform = nullptr;
};
