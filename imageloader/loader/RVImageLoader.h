#pragma once

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "imageloader/decoders/RVBitmapDecoderRegistry.h"
#include "imageloader/loader/RVMediaLoaderAbstract.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/metadata/RVMetaDataCache.h"
#include "rvimageloader_export.h"

#include <QFileInfo>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

#include <atomic>

/*
 * The process-wide loader of still images (photos, stereo images, SVG). Creating it
 * initialises exiv2's XMP toolkit and registers the system's XMP namespace RUMA, builds
 * the decoder registry and freezes its format lists. Its formats are the registry's; the
 * stored pixel size of a medium comes from the decoders. Keeps no state but the flags,
 * which are set before use; any thread may call it.
 *
 * A drawable comes back fitted to the requested size, converted to sRGB and turned
 * upright by the EXIF orientation (TIFF pixels are not turned, vector drawables never).
 * The file is read once per request: the same bytes fill the metadata cache and feed the
 * decoders, which scale while reading. Small JPEG requests take the EXIF thumbnail.
 *
 * Saving replaces a file in one step: pixels and metadata are put together in memory
 * first, so a failure leaves the old file whole. Saved pixels are sRGB and carry no ICC
 * profile; the metadata handed to a save is never changed.
 */
class RVIMAGELOADER_EXPORT RVImageLoader : public RVMediaLoaderAbstract
{
public:
    enum ImageLoaderFlag {
        /// Small JPEG requests may be served from the EXIF thumbnail.
        UseExifThumbnail = 1
    };
    typedef int ImageLoaderFlags;

    static RVImageLoader *instance();

    ImageLoaderFlags flags() const { return myFlags; }
    void setFlags(ImageLoaderFlags theFlags) { myFlags = theFlags; }
    /// Sets or clears the bits of theFlag.
    void setFlag(ImageLoaderFlags theFlag, bool theOn);

    /// Logs the supported formats and the decoders of each at debug level.
    void dumpSupportedFormats() const;

    RVMediaFormatList supportedMediaFormats() const override;
    RVMediaFormatList writableMediaFormats() const override;
    bool supportsMediaFormat(RVMediaFormat theFormat) const override;

    static RVBitmapDecoderRegistry *bitmapDecoders();
    RVBitmapDecoder *primaryDecoder(const RVMediaFormat &theFormat) const;
    RVBitmapDecoder *primaryEncoder(const RVMediaFormat &theFormat) const;
    QList<RVBitmapDecoder *> decoders(const RVMediaFormat &theFormat) const;

    /// The lower-case suffix of the medium's file, the format name that decoders take.
    static QByteArray graphicsFormat(const RVMediaDescriptor &theDescriptor);
    /// The paths whose suffix is a supported extension in all-lower or all-upper case, in
    /// input order.
    QList<QFileInfo> extractSupportedImageFiles(const QStringList &thePaths) const;

    /// The first size without a negative side that the format's decoders tell from the
    /// file, in registry order; else, with a warning, (-1, -1).
    QSize unrotatedSize(const RVMediaDescriptor &theDescriptor) const override;
    /// The same from the file's bytes.
    QSize unrotatedSize(const RVMediaDescriptor &theDescriptor, const QByteArray &theData) const;

    /// Fitted, sRGB and upright; a null drawable for an unsupported format or a file that
    /// cannot be decoded.
    RVDrawable drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const override;
    /// The same from the file's bytes, for callers that already hold them.
    RVDrawable drawable(const RVMediaDescriptor &theDescriptor, const QByteArray &theData, const QSize &theSize) const;

    // The steps of drawable(), each callable by itself.

    /// Decodes, with one retry after freeing the colour converter's lookup table, then
    /// converts to sRGB; not turned.
    RVDrawable decodeBigDrawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                                 const QByteArray &theData) const;
    /// The EXIF thumbnail fitted into theSize; null when the file has none.
    RVDrawable decodeExifThumbnail(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const;
    /// The first non-null drawable of the format's decoders in registry order.
    RVDrawable tryAllDecoders(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                              int theVariant) const;
    /// Exactly jpg, the thumbnail flag set and both sides within 0..160.
    bool shouldIUseTheExifThumbnail(const QSize &theSize, const RVMediaDescriptor &theDescriptor) const;
    /// Whether the decoders get the requested box transposed: a box that is not square, of
    /// a medium that is not TIFF and is tilted by its orientation.
    bool swapSizeRatio(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const;
    /// Raster pixels from the file's embedded ICC profile to sRGB; unchanged otherwise.
    RVDrawable convertColorProfile(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const;
    /// Raster pixels turned upright; TIFF media unchanged.
    RVDrawable autoRotate(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const;

    static RVMetaDataCache *metaDataCache();
    static void clearMetaDataCache();
    /// The cached metadata of the descriptor's file, read on first request.
    QSharedPointer<const RVMetaData> metaData(const RVMediaDescriptor &theDescriptor) const;
    /// The same, read from theData when not cached.
    QSharedPointer<const RVMetaData> metaData(const RVMediaDescriptor &theDescriptor, const QByteArray &theData) const;
    RVMetaData copyMetaData(const RVMediaDescriptor &theDescriptor) const;
    void invalidateMetaData(const RVMediaDescriptor &theDescriptor) const;

    /// The orientation tag, 1 to 8; 0 when absent.
    RVImageOrientation imageOrientation(const RVMediaDescriptor &theDescriptor) const override;
    /// Orientation 5 to 8: width and height swapped.
    bool imageIsTiltedByMetadata(const RVMediaDescriptor &theDescriptor) const;
    /// The time taken from the metadata, else the file's creation time.
    QDateTime recordingDate(const RVMediaDescriptor &theDescriptor) const override;
    /// The metadata's pixel size, else the decoders' (unrotatedSize), transposed when tilted
    /// (TIFF too); (-1, -1), with a warning, when neither tells it.
    QSize size(const RVMediaDescriptor &theDescriptor) const override;

    /// With metadata: false when the metadata cannot be written into a format that holds
    /// metadata; a format that holds none (BMP, GIF) takes the pixels alone.
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable,
              const RVMetaData &theMetaData) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVMetaData &theMetaData) const override;
    /// Pixels and metadata (without its ICC profile) in one replacement of the file.
    bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable,
              const RVMetaData &theMetaData) const override;

    // Lossless changes through the orientation and stereo tags: the cached metadata of the
    // file is copied, changed and stored back, then written into the file.

    /// Turns by 90 degrees through the orientation tag; the pixels are not touched.
    bool softRotate(const RVMediaDescriptor &theDescriptor, bool theClockwise) const;
    /// Saves only when the layout changed; false otherwise.
    bool setJPSLayout(const RVMediaDescriptor &theDescriptor, bool theLayout) const;
    bool swapJPS(const RVMediaDescriptor &theDescriptor) const;

    /// Seam for tests: asked before every decode with the format and the variant; false
    /// makes that decode fail.
    static std::atomic<bool (*)(const QByteArray &theFormat, int theVariant)> ourDecodeSeam;

private:
    RVImageLoader();

    template <typename Ask>
    QSize firstKnownSize(const RVMediaDescriptor &theDescriptor, Ask theAsk) const;
    /// Changes the file's cached metadata and, when theChange says it changed something,
    /// writes it into the file.
    bool changeMetaData(const RVMediaDescriptor &theDescriptor,
                        const std::function<bool(RVMetaData &)> &theChange) const;

    ImageLoaderFlags myFlags;
};
