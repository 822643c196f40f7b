#pragma once

#include "imageloader/color/RVSampleIccSubset.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>
#include <mutex>

/*
 * Turns photos that carry an embedded ICC profile into sRGB pixels, for the image loader.
 * The colour management is SampleICC's (RVSampleIccSubset.h); this class decides what is
 * converted and keeps the process-wide lookup table that makes repeated conversions cheap:
 * 2^24 entries, one per 24-bit source colour, filled lazily and valid for one pair of
 * profile identifiers (embedded, sRGB). 64 MiB while caching is on.
 *
 * The standard sRGB profile is the file "sRGB_Color_Space_Profile.icc" of the resource
 * folder (RVDirectoryConfig).
 *
 * One conversion at a time in the process: convert() runs whole under the class mutex.
 * The caching switches are process-wide.
 */
class RVIMAGELOADER_EXPORT RVColorProfileConverter
{
public:
    static RVColorProfileConverter *instance();

    virtual ~RVColorProfileConverter();

    /**
     * theImage converted from the embedded profile theIccData to sRGB, or theImage itself
     * when it is not converted: empty or unreadable profile data, a missing sRGB profile, a
     * source space other than RGB, Lab or XYZ, an image that is not RGB32, ARGB32 or
     * premultiplied ARGB32. The top byte (alpha) of every pixel is kept as stored.
     * theConverted, when given, tells which of the two came back.
     */
    QImage convert(const QImage &theImage, const QByteArray &theIccData, bool *theConverted = nullptr);

    bool isCacheAllowed() const;
    /// Caching off; the lookup table is freed.
    void disableCaching();
    /// Caching on; the next conversion allocates and fills the table again.
    void allowCaching();

    /// A new copy of the standard sRGB profile, owned by the caller; null, with a warning,
    /// when the resource cannot be read (the next call tries again).
    virtual CIccProfile *sRGBProfile() const;
    /// New profiles owned by the caller; null on failure.
    virtual CIccProfile *readProfileFromFile(const QString &theFilePath) const;
    virtual CIccProfile *readProfileFromByteArray(const QByteArray &theData) const;
    /// Makes sure the table exists and marks every entry as not computed; a table that
    /// cannot be allocated switches caching off.
    virtual void resetRgbLookup() const;

    /// Marks a table entry that is not computed yet. A colour that converts to it is
    /// converted anew at every occurrence.
    static constexpr quint32 ourNotComputed = 0xF1F1F1;

protected:
    RVColorProfileConverter();

private:
    bool convertLocked(const QImage &theImage, const QByteArray &theIccData, QImage *theResult);

    mutable CIccProfile *mySRGBProfile = nullptr;
    icProfileID mySourceID;
    icProfileID mySRGBID;
    float myUnit[256];

    static std::mutex ourMutex;
    static quint32 *ourRgbLookup;
    static std::atomic<bool> ourInhibitRgbLookup;
};
