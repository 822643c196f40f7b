#pragma once

#include "RVBitmapDecoder.h"
#include "RVBitmapDecoderRegistry.h"
#include "RVMediaLoaderAbstract.h"
#include "rvimageloader_export.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

/*
 * The process-wide loader of still images (photos, stereo images, SVG). Creating it
 * initialises exiv2's XMP toolkit and registers the system's XMP namespace RUMA, builds
 * the decoder registry and freezes its format lists. Its formats are the registry's; the
 * stored pixel size of a medium comes from the decoders. Keeps no state but the flags,
 * which are set before use; any thread may call it.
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
    /// file, in registry order; else, with a warning, the last answer ((-1, -1) when the
    /// format has no decoder).
    QSize unrotatedSize(const RVMediaDescriptor &theDescriptor) const override;
    /// The same from the file's bytes.
    QSize unrotatedSize(const RVMediaDescriptor &theDescriptor, const QByteArray &theData) const;

    // Stand-ins until the loader's pixel and metadata half lands: they give the answers of
    // a failed request. imageOrientation() and size() keep the base class's forms.
    RVDrawable drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const override;
    QDateTime recordingDate(const RVMediaDescriptor &theDescriptor) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable,
              const RVMetaData &theMetaData) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVMetaData &theMetaData) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable,
              const RVMetaData &theMetaData) const override;

private:
    RVImageLoader();

    template <typename Ask>
    QSize firstKnownSize(const RVMediaDescriptor &theDescriptor, Ask theAsk) const;

    ImageLoaderFlags myFlags;
};
