#include "foto/retrievers/RVFotoRetrieverDataFileInfo.h"

#include "core/files/RVFileHandler.h"
#include "foto/log/RVFotoLog.h"
#include "foto/model/RVFoto.h"
#include "imageloader/loader/RVMediaLoader.h"

RVFotoRetrieverDataFileInfo::RVFotoRetrieverDataFileInfo(const RVMediaDescriptor &theDescriptor)
    : myDescriptor(theDescriptor)
{
}

RVFotoRetrieverDataFileInfo::~RVFotoRetrieverDataFileInfo() = default;

RVDrawable RVFotoRetrieverDataFileInfo::drawable(const QSize &theSize)
{
    return loadDrawable(myDescriptor, theSize);
}

QByteArray RVFotoRetrieverDataFileInfo::file(const RVMediaFormat &theFormat)
{
    if (!imageLoader()->isSupportedFormat(theFormat)) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverDataFileInfo::file theImageFileFormat is not supported";
        return QByteArray();
    }
    if (theFormat == myDescriptor.mediaFormat())
        return RVFileHandler::readBinaryFile(myDescriptor.fileInfo());
    return convertThisFileToFormat(theFormat);
}

RVFoto RVFotoRetrieverDataFileInfo::foto() const
{
    return RVFoto(myDescriptor);
}

RVMediaDescriptor RVFotoRetrieverDataFileInfo::medium() const
{
    return myDescriptor;
}
