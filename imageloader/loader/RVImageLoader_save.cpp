#include "core/files/RVFileHandler.h"
#include "imageloader/loader/RVImageLoader.h"

#include <QBuffer>

#include <exiv2/exiv2.hpp>

namespace {

// Whether exiv2 writes any metadata into images of the encoded bytes' type.
bool holdsMetaData(const QByteArray &theEncoded)
{
    const int type = Exiv2::ImageFactory::getType(reinterpret_cast<const Exiv2::byte *>(theEncoded.constData()),
                                                  long(theEncoded.size()));
    if (type == Exiv2::ImageType::none)
        return false;
    for (const Exiv2::MetadataId kind : {Exiv2::mdExif, Exiv2::mdIptc, Exiv2::mdXmp}) {
        if (Exiv2::ImageFactory::checkMode(type, kind) & Exiv2::amWrite)
            return true;
    }
    return false;
}

} // namespace

bool RVImageLoader::save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable,
                         const RVMetaData &theMetaData) const
{
    if (!save(theBuffer, theFormat, theDrawable))
        return false;
    if (theMetaData.save(theBuffer))
        return true;
    // Lost metadata is a failed save, unless the format cannot hold any.
    return !holdsMetaData(theBuffer->data());
}

bool RVImageLoader::save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const
{
    const RVBitmapDecoder *encoder = primaryEncoder(theFormat);
    return encoder && encoder->save(theBuffer, theFormat, theDrawable);
}

bool RVImageLoader::save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const
{
    invalidateMetaData(theDescriptor);
    const RVBitmapDecoder *encoder = primaryEncoder(mediaFormat(theDescriptor));
    return encoder && encoder->save(theDescriptor.fileInfo(), theDrawable);
}

bool RVImageLoader::save(const RVMediaDescriptor &theDescriptor, const RVMetaData &theMetaData) const
{
    invalidateMetaData(theDescriptor);
    return theMetaData.save(theDescriptor.fileInfo());
}

bool RVImageLoader::save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable,
                         const RVMetaData &theMetaData) const
{
    invalidateMetaData(theDescriptor);
    const RVMediaFormat format = mediaFormat(theDescriptor);
    if (!primaryEncoder(format))
        return false;
    // The pixels were turned into sRGB on loading, so the old profile does not belong to
    // them any more.
    RVMetaData metaData(theMetaData);
    metaData.setIccData(QByteArray());
    // Pixels and metadata meet in memory: the photo is replaced once, or not at all.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!save(&buffer, format, theDrawable, metaData) || encoded.isEmpty())
        return false;
    return RVFileHandler::replacePhotoFile(theDescriptor.fileInfo(), encoded);
}
