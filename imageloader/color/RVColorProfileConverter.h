#pragma once

#include "imageloader/color/RVColorLookupTables.h"
#include "imageloader/color/RVSampleIccSubset.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

/*
 * Turns photos that carry an embedded ICC profile into sRGB pixels, for the image loader.
 * The colour management is SampleICC's (RVSampleIccSubset.h); this class decides what is
 * converted and keeps the lookup tables that make repeated conversions cheap: one per pair
 * of profile identifiers (embedded, sRGB), 2^24 entries each, one per 24-bit source
 * colour, filled lazily in blocks of nearby colours (RVColorLookupTables: at most four
 * tables, 64 MiB each at most).
 *
 * The standard sRGB profile is the file "sRGB_Color_Space_Profile.icc" of the resource
 * folder (RVDirectoryConfig).
 *
 * The transforms built for the last embedded profiles are kept beside the tables (as many,
 * dropped with them when caching is switched off), since building one costs far more than
 * converting a thumbnail.
 *
 * The class mutex guards the choice of transform and table; the pixels are converted
 * outside it, several conversions at once, of one transform too.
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
    /// Caching off; the lookup tables are freed.
    void disableCaching();
    /// Caching on; each pair of profiles converted next gets a new table.
    void allowCaching();

    /// A new copy of the standard sRGB profile, owned by the caller; null, with a warning,
    /// when the resource cannot be read (the next call tries again).
    virtual CIccProfile *sRGBProfile() const;
    /// New profiles owned by the caller; null on failure.
    virtual CIccProfile *readProfileFromFile(const QString &theFilePath) const;
    virtual CIccProfile *readProfileFromByteArray(const QByteArray &theData) const;
    /// Gives the pair of profiles being converted a table with no entry computed, called
    /// when the pair has none; a table that cannot be allocated switches caching off.
    virtual void resetRgbLookup() const;

protected:
    RVColorProfileConverter();

private:
    struct Transform;
    /// Under the mutex: the transform for theIccData and the table of its pair of profiles
    /// (null while caching is off); null when the image is not converted.
    std::shared_ptr<Transform> prepareLocked(const QImage &theImage, const QByteArray &theIccData,
                                             std::shared_ptr<RVColorLookupTables::Table> *theTable);
    bool convertPixels(const QImage &theImage, const Transform &theTransform, RVColorLookupTables::Table *theTable,
                       QImage *theResult) const;
    RVColorLookupTables::Key profilePair() const;

    mutable CIccProfile *mySRGBProfile = nullptr;
    /// The pair of profiles being converted.
    icProfileID mySourceID;
    icProfileID mySRGBID;
    float myUnit[256];
    mutable RVColorLookupTables myTables;
    /// A built transform and the identifiers of its two profiles.
    struct Transform
    {
        QByteArray profile;
        std::unique_ptr<CIccCmm> cmm;
        icProfileID embeddedID;
        icProfileID sRGBID;
    };
    /// The transforms of the last embedded profiles converted, by their bytes, most recently
    /// used first; as many as there are tables, and none while caching is off.
    std::vector<std::shared_ptr<Transform>> myTransforms;

    static std::mutex ourMutex;
    static std::atomic<bool> ourInhibitRgbLookup;
};
