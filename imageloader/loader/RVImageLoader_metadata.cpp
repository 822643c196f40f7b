/*
 * Answers questions about a medium from its cached metadata and changes the tags that can be
 * altered without touching the pixels. Readings go through metaData() to the shared cache, looked
 * up by the descriptor's file, and the orientation found there decides whether size() swaps its
 * sides. The tag changes share changeMetaData(), which alters the cached value first and then
 * hands a copy to save(), which drops the cache entry and writes the file.
 */
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>

RVMetaDataCache *RVImageLoader::metaDataCache()
{
    return RVMetaDataCache::instance();
}

void RVImageLoader::clearMetaDataCache()
{
    metaDataCache()->clear();
}

QSharedPointer<const RVMetaData> RVImageLoader::metaData(const RVMediaDescriptor &theDescriptor) const
{
    return metaDataCache()->metaData(theDescriptor.fileInfo());
}

QSharedPointer<const RVMetaData> RVImageLoader::metaData(const RVMediaDescriptor &theDescriptor,
                                                         const QByteArray &theData) const
{
    return metaDataCache()->metaData(theDescriptor.fileInfo(), theData);
}

RVMetaData RVImageLoader::copyMetaData(const RVMediaDescriptor &theDescriptor) const
{
    return *metaData(theDescriptor);
}

// The save() overloads that take a descriptor call this before they write, so the next request
// reads the file anew.
void RVImageLoader::invalidateMetaData(const RVMediaDescriptor &theDescriptor) const
{
    metaDataCache()->invalidate(theDescriptor.fileInfo());
}

RVImageOrientation RVImageLoader::imageOrientation(const RVMediaDescriptor &theDescriptor) const
{
    return metaData(theDescriptor)->exifRotation();
}

bool RVImageLoader::imageIsTiltedByMetadata(const RVMediaDescriptor &theDescriptor) const
{
    const RVImageOrientation orientation = imageOrientation(theDescriptor);
    // Orientations 1 to 4 keep the sides as stored, and 0, a missing tag, counts as not tilted.
    return orientation >= 5 && orientation <= 8;
}

QDateTime RVImageLoader::recordingDate(const RVMediaDescriptor &theDescriptor) const
{
    const QDateTime taken = metaData(theDescriptor)->pictureTaken();
    if (!taken.isNull())
        return taken;
    // The creation time where the file system keeps one, else the last status change,
    // as QFileInfo::created() answered.
    const QFileInfo &file = theDescriptor.fileInfo();
    return file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime();
}

QSize RVImageLoader::size(const RVMediaDescriptor &theDescriptor) const
{
    QSize size = metaData(theDescriptor)->size();
    // exiv2 tells no size for some formats (SVG) and a negative height for top-down BMPs;
    // the decoders read it from the header then.
    if (size.width() < 0 || size.height() < 0)
        size = unrotatedSize(theDescriptor);
    // Checked again because the decoders may not know the size either. Only a negative side counts
    // as unknown; 0 passes.
    if (size.width() < 0 || size.height() < 0) {
        qCWarning(rvImageLoaderLog).noquote() << QStringLiteral("RVImageLoader::size Groesse nicht bekannt bei \"%1\"")
                                                     .arg(theDescriptor.absoluteFilePath());
        return QSize(-1, -1);
    }
    // Pixels stored as 4000 x 3000 with orientation 6 are reported as 3000 x 4000.
    return imageIsTiltedByMetadata(theDescriptor) ? size.transposed() : size;
}

bool RVImageLoader::changeMetaData(const RVMediaDescriptor &theDescriptor,
                                   const std::function<bool(RVMetaData &)> &theChange) const
{
    // The cache holds one value per file, whatever stereo view or frame the descriptor names.
    bool changed = false;
    const QSharedPointer<const RVMetaData> value =
        metaDataCache()->change(theDescriptor.fileInfo(),
                                [&changed, &theChange](RVMetaData &theMetaData) { changed = theChange(theMetaData); });
    // Without a change nothing is written. save() invalidates the cache entry before writing, but
    // the shared pointer keeps the changed value alive for the copy. With the entry gone, a failed
    // write does not leave the unsaved tags in the cache.
    return changed && save(theDescriptor, RVMetaData(*value));
}

bool RVImageLoader::softRotate(const RVMediaDescriptor &theDescriptor, bool theClockwise) const
{
    return changeMetaData(theDescriptor, [theClockwise](RVMetaData &theMetaData) {
        theMetaData.rotate(theClockwise);
        return true;
    });
}

bool RVImageLoader::setJPSLayout(const RVMediaDescriptor &theDescriptor, bool theLayout) const
{
    // The result of RVMetaData::setJPSLayout() decides whether the file is written, so false means
    // either that nothing changed or that the write failed.
    return changeMetaData(theDescriptor,
                          [theLayout](RVMetaData &theMetaData) { return theMetaData.setJPSLayout(theLayout); });
}

bool RVImageLoader::swapJPS(const RVMediaDescriptor &theDescriptor) const
{
    return changeMetaData(theDescriptor, [](RVMetaData &theMetaData) {
        theMetaData.swapJPS();
        return true;
    });
}
