/*
 * Answers which bitmap formats can be read or written, which decoders serve them and how large an
 * image is. Questions about formats and decoders go to the decoder registry on each call, so no
 * copy of its lists is kept here. The two unrotatedSize overloads share firstKnownSize and differ
 * in whether a decoder is given the file or its data. Both the lookup of decoders and the format
 * name passed to them come from the descriptor's suffix.
 */
#include "imageloader/loader/RVImageLoader.h"

#include "imageloader/log/RVImageLoaderLog.h"
#include "imageloader/metadata/RVExiv2Toolkit.h"

#include <QDebug>

// The static is initialised once, even when several threads arrive together; the others wait. The
// constructor runs inside that initialisation, so nothing it calls may call instance() again.
RVImageLoader *RVImageLoader::instance()
{
    // Never deleted: loading jobs and the viewer's loading thread may use it while the
    // process ends.
    static RVImageLoader *const loader = new RVImageLoader;
    return loader;
}

RVImageLoader::RVImageLoader()
    : myFlags(UseExifThumbnail)
{
    // Runs while other callers still wait for the static in instance(), so the toolkit's setup is
    // over before anyone gets hold of the loader.
    RVExiv2Toolkit::initialize();
    dumpSupportedFormats();
}

void RVImageLoader::setFlag(ImageLoaderFlags theFlag, bool theOn)
{
    // Changes just the given bits and keeps the others; UseExifThumbnail is on from the start.
    myFlags = theOn ? (myFlags | theFlag) : (myFlags & ~theFlag);
}

void RVImageLoader::dumpSupportedFormats() const
{
    const RVMediaFormatList formats = supportedMediaFormats();
    qCDebug(rvImageLoaderLog).noquote() << QStringLiteral("RVImageLoader::RVImageLoader supported formats: %1")
                                               .arg(formats.fileExtensions().join(QLatin1Char(',')));
    for (const RVMediaFormat &format : formats) {
        const QList<RVBitmapDecoder *> all = decoders(format);
        // first() must not be called on an empty list, so a format without decoders is logged with
        // an empty name.
        const QString primary = all.isEmpty() ? QString() : all.first()->name();
        QStringList others;
        for (const RVBitmapDecoder *decoder : all) {
            if (decoder->name() != primary)
                others.append(decoder->name());
        }
        qCDebug(rvImageLoaderLog).noquote()
            << QStringLiteral("format %1 - primary decoder: %2, other decoders: %3")
                   .arg(format.fileExtensionList().join(QLatin1Char(',')), primary, others.join(QLatin1Char(',')));
    }
}

RVMediaFormatList RVImageLoader::supportedMediaFormats() const
{
    return bitmapDecoders()->supportedImageFileFormats();
}

RVMediaFormatList RVImageLoader::writableMediaFormats() const
{
    return bitmapDecoders()->writableImageFileFormats();
}

bool RVImageLoader::supportsMediaFormat(RVMediaFormat theFormat) const
{
    // Compares whole values: "jpg,png" is supported only if the list holds that very combination,
    // even when jpg and png are both in it.
    return supportedMediaFormats().contains(theFormat);
}

RVBitmapDecoderRegistry *RVImageLoader::bitmapDecoders()
{
    return RVBitmapDecoderRegistry::instance();
}

RVBitmapDecoder *RVImageLoader::primaryDecoder(const RVMediaFormat &theFormat) const
{
    return bitmapDecoders()->primaryDecoder(theFormat);
}

RVBitmapDecoder *RVImageLoader::primaryEncoder(const RVMediaFormat &theFormat) const
{
    return bitmapDecoders()->primaryEncoder(theFormat);
}

QList<RVBitmapDecoder *> RVImageLoader::decoders(const RVMediaFormat &theFormat) const
{
    return bitmapDecoders()->listOfDecoders(theFormat);
}

QByteArray RVImageLoader::graphicsFormat(const RVMediaDescriptor &theDescriptor)
{
    return theDescriptor.fileFormatAsByteArray();
}

QList<QFileInfo> RVImageLoader::extractSupportedImageFiles(const QStringList &thePaths) const
{
    // The list holds each extension in lower and in upper case, so "a.jpg" and "a.JPG" both pass
    // without converting the suffix. Only the name is looked at, not the content, and the order of
    // the paths is kept.
    const QStringList extensions = supportedMediaFormats().fileExtensions();
    QList<QFileInfo> files;
    for (const QString &path : thePaths) {
        const QFileInfo file(path);
        if (extensions.contains(file.suffix()))
            files.append(file);
    }
    return files;
}

// Asks the decoders in registry order and stops at the first that knows the size. If the first
// answers (-1, -1) and the second (4000, 3000), the second answer is returned and no third decoder
// is asked. Zero counts as known; one negative side is enough to go on. With no decoder, or none
// that knows, it warns and returns (-1, -1).
template <typename Ask>
QSize RVImageLoader::firstKnownSize(const RVMediaDescriptor &theDescriptor, Ask theAsk) const
{
    const QByteArray format = graphicsFormat(theDescriptor);
    for (const RVBitmapDecoder *decoder : decoders(RVMediaFormat(format))) {
        const QSize size = theAsk(decoder, format);
        if (size.width() >= 0 && size.height() >= 0)
            return size;
    }
    qCWarning(rvImageLoaderLog).noquote()
        << QStringLiteral("RVImageLoader::unrotatedSize Groesse nicht bekannt bei \"%1\"")
               .arg(theDescriptor.absoluteFilePath());
    return QSize(-1, -1);
}

QSize RVImageLoader::unrotatedSize(const RVMediaDescriptor &theDescriptor) const
{
    // Capturing by reference is fine because firstKnownSize calls the lambda before it returns and
    // does not keep it.
    return firstKnownSize(theDescriptor, [&](const RVBitmapDecoder *theDecoder, const QByteArray &theFormat) {
        return theDecoder->size(theDescriptor.fileInfo(), theFormat);
    });
}

QSize RVImageLoader::unrotatedSize(const RVMediaDescriptor &theDescriptor, const QByteArray &theData) const
{
    // The decoders get the bytes in memory instead of the file; the descriptor still supplies the
    // format through its suffix, and the path for the warning.
    return firstKnownSize(theDescriptor, [&](const RVBitmapDecoder *theDecoder, const QByteArray &theFormat) {
        return theDecoder->size(theData, theFormat);
    });
}
