/*
 * Builds two maps, from a media format to the decoders that read it and to those that write it,
 * and answers lookups from them. Both are filled during construction by asking each decoder for
 * its format lists, so a decoder's position follows from the order in which init() creates it. The
 * primary lookups fetch a format's list and take its head, which makes that order the priority.
 */
#include "imageloader/decoders/RVBitmapDecoderRegistry.h"

#include "imageloader/decoders/RVBitmapDecoderAnaglyph.h"
#include "imageloader/decoders/RVBitmapDecoderQt.h"
#include "imageloader/decoders/RVBitmapDecoderSVG.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>

namespace {

// An empty list is the one case that warns: first() needs at least one element. The extension is
// left out of the message when the format has none.
RVBitmapDecoder *primaryOf(const QList<RVBitmapDecoder *> &theList, const RVMediaFormat &theFormat, const char *theKind)
{
    if (!theList.isEmpty())
        return theList.first();
    const QStringList extensions = theFormat.fileExtensionList();
    QString message = QStringLiteral("Kein %1 für Format").arg(QLatin1String(theKind));
    if (!extensions.isEmpty())
        message += QStringLiteral(" \"%1\"").arg(extensions.first());
    qCWarning(rvImageLoaderLog).noquote() << message;
    return nullptr;
}

RVMediaFormatList keysOf(const QMap<RVMediaFormat, QList<RVBitmapDecoder *>> &theMap)
{
    return RVMediaFormatList(theMap.keys());
}

} // namespace

// A function-local static is initialised once even when several threads arrive together; the
// others wait until the constructor, and with it init(), has finished.
RVBitmapDecoderRegistry *RVBitmapDecoderRegistry::instance()
{
    // Never deleted: loading jobs may still decode while the process ends.
    static RVBitmapDecoderRegistry *const registry = new RVBitmapDecoderRegistry;
    return registry;
}

RVBitmapDecoderRegistry::RVBitmapDecoderRegistry()
{
    init();
}

void RVBitmapDecoderRegistry::init()
{
    // When two decoders list the same format, the one created earlier comes first in its list and
    // becomes the primary one. Reordering these lines changes which decoder is used.
    myOwnedDecoders.emplace_back(new RVBitmapDecoderQt);
    myOwnedDecoders.emplace_back(new RVBitmapDecoderSVG);
    myOwnedDecoders.emplace_back(new RVBitmapDecoderAnaglyph);
    for (const std::unique_ptr<RVBitmapDecoder> &decoder : myOwnedDecoders) {
        // The maps hold plain pointers beside the owning vector. They stay valid when the vector
        // grows, because that moves the unique_ptr and not the decoder.
        for (const RVMediaFormat &format : decoder->readableImageFileFormats())
            myDecoders[format].append(decoder.get());
        for (const RVMediaFormat &format : decoder->writableImageFileFormats())
            myEncoders[format].append(decoder.get());
    }
}

QList<RVBitmapDecoder *> RVBitmapDecoderRegistry::listOfDecoders(const RVMediaFormat &theFormat) const
{
    // value() gives an empty list for an unknown format and inserts nothing, so a lookup neither
    // changes the map nor adds a key to the supported formats.
    return myDecoders.value(theFormat);
}

QList<RVBitmapDecoder *> RVBitmapDecoderRegistry::listOfEncoders(const RVMediaFormat &theFormat) const
{
    return myEncoders.value(theFormat);
}

RVBitmapDecoder *RVBitmapDecoderRegistry::primaryDecoder(const RVMediaFormat &theFormat) const
{
    return primaryOf(listOfDecoders(theFormat), theFormat, "BitmapDecoder");
}

RVBitmapDecoder *RVBitmapDecoderRegistry::primaryEncoder(const RVMediaFormat &theFormat) const
{
    return primaryOf(listOfEncoders(theFormat), theFormat, "BitmapEncoder");
}

RVMediaFormatList RVBitmapDecoderRegistry::supportedImageFileFormats() const
{
    // Threads that ask at the same time wait here until the list is assigned, so the return below
    // can read it without a lock.
    std::call_once(mySupportedOnce, [this] { mySupported = keysOf(myDecoders); });
    return mySupported;
}

RVMediaFormatList RVBitmapDecoderRegistry::writableImageFileFormats() const
{
    std::call_once(myWritableOnce, [this] { myWritable = keysOf(myEncoders); });
    return myWritable;
}
