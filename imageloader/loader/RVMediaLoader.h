#pragma once

#include "imageloader/loader/RVMediaLoaderAbstract.h"
#include "rvimageloader_export.h"

#include <QList>

/*
 * The loader for any medium: each request goes to the first of the image loader and the
 * video loader that supports the medium's format, and its answer comes back unchanged.
 * A medium that neither supports gives a null drawable, orientation 1, (-1, -1), a null
 * date and false. Holds no state but the fixed list; any thread may call it.
 */
class RVIMAGELOADER_EXPORT RVMediaLoader : public RVMediaLoaderAbstract
{
public:
    static RVMediaLoader *instance();

    /// Still formats first, then video formats.
    RVMediaFormatList writableMediaFormats() const override;
    /// Still formats first, then video formats.
    RVMediaFormatList supportedMediaFormats() const override;
    bool supportsMediaFormat(RVMediaFormat theFormat) const override;
    RVDrawable drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const override;
    RVImageOrientation imageOrientation(const RVMediaDescriptor &theDescriptor) const override;
    QSize size(const RVMediaDescriptor &theDescriptor) const override;
    QSize unrotatedSize(const RVMediaDescriptor &theDescriptor) const override;
    QDateTime recordingDate(const RVMediaDescriptor &theDescriptor) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable,
              const RVMetaData &theMetaData) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVMetaData &theMetaData) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable,
              const RVMetaData &theMetaData) const override;

private:
    RVMediaLoader();

    /// The first loader that reads the descriptor's format; null when none does.
    const RVMediaLoaderAbstract *loaderFor(const RVMediaDescriptor &theDescriptor) const;
    /// The first loader that writes theFormat; null when none does.
    const RVMediaLoaderAbstract *writerFor(const RVMediaFormat &theFormat) const;

    QList<const RVMediaLoaderAbstract *> myLoaders;
};
