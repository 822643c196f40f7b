#include "foto/retrievers/RVFotoRetrieverInterfaceFileInfo.h"

#include "foto/log/RVFotoLog.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoRetrieverMakers.h"
#include "foto/retrievers/RVFotoRetrieverDataFileInfo.h"
#include "foto/retrievers/RVFotoRetrieverMetaDataFileInfo.h"
#include "imageloader/loader/RVMediaLoader.h"
#include "imageloader/metadata/RVMetaData.h"

#include <typeinfo>

namespace {
[[maybe_unused]] const bool MAKER_ADDED = RVFotoRetrieverMakers::add<RVFotoKeyFileInfo>(
    [](const RVFotoKeyFileInfo &theKey) { return new RVFotoRetrieverInterfaceFileInfo(theKey.medium()); });
} // namespace

RVFotoRetrieverInterfaceFileInfo::RVFotoRetrieverInterfaceFileInfo(const RVMediaDescriptor &theDescriptor)
    : myDescriptor(theDescriptor)
{
}

RVFotoRetrieverInterfaceFileInfo::~RVFotoRetrieverInterfaceFileInfo() = default;

RVFotoRetrieverInterface *RVFotoRetrieverInterfaceFileInfo::clone() const
{
    return new RVFotoRetrieverInterfaceFileInfo(*this);
}

RVFotoRetrieverData *RVFotoRetrieverInterfaceFileInfo::retrieve(const QSize &)
{
    return new RVFotoRetrieverDataFileInfo(myDescriptor);
}

RVFotoRetrieverMetaData *RVFotoRetrieverInterfaceFileInfo::retrieveMetaData()
{
    return new RVFotoRetrieverMetaDataFileInfo(myDescriptor);
}

bool RVFotoRetrieverInterfaceFileInfo::operator==(const RVFotoRetrieverInterface &theOther) const
{
    return typeid(theOther) == typeid(*this) &&
        myDescriptor == static_cast<const RVFotoRetrieverInterfaceFileInfo &>(theOther).myDescriptor;
}

uint RVFotoRetrieverInterfaceFileInfo::hash() const
{
    return myDescriptor.hash();
}

bool RVFotoRetrieverInterfaceFileInfo::isWritable() const
{
    // The video loader writes its formats, but neither pixels nor metadata of a photo.
    const RVMediaFormat format = myDescriptor.mediaFormat();
    return !format.isVideoFormat() && RVMediaLoader::instance()->isSupportedWritableFormat(format);
}

void RVFotoRetrieverInterfaceFileInfo::storeDrawable(const RVDrawable &theDrawable)
{
    if (!isWritable()) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverInterfaceFileInfo::storeDrawable kann nicht in diese Datei schreiben"
                             << myDescriptor.absoluteFilePath();
        return;
    }
    // The file's own metadata goes along in the same replacement, so the photo is never
    // left without it. The new pixels are upright.
    RVMetaData metaData(myDescriptor.fileInfo());
    metaData.setExifRotation(IMAGE_ORIENTATION_NORMAL);
    if (!RVMediaLoader::instance()->save(myDescriptor, theDrawable, metaData))
        qCWarning(rvFotoLog) << "RVFotoRetrieverInterfaceFileInfo::storeDrawable - Kann Datei nicht anlegen!"
                             << myDescriptor.absoluteFilePath();
    myDescriptor.refresh();
}

void RVFotoRetrieverInterfaceFileInfo::storeMetaData(RVFotoMetaData *theMetaData)
{
    if (!isWritable()) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverInterfaceFileInfo::storeMetaData kann nicht in diese Datei schreiben. "
                                "Mglicherweise liegt ein Video vor?";
        return;
    }
    if (!theMetaData)
        return;
    // Onto the file's own blocks: camera data, keywords, profile and marks the value does
    // not hold stay as they are. Blocks that cannot be read make the write fail.
    RVNativeMetaDataExiv2 native(myDescriptor.fileInfo());
    native.takeFieldsOf(*theMetaData);
    if (!native.store(myDescriptor.fileInfo()))
        qCWarning(rvFotoLog) << "RVFotoRetrieverInterfaceFileInfo::storeMetaData could not write"
                             << myDescriptor.absoluteFilePath();
    myDescriptor.refresh();
}

RVMediaDescriptor RVFotoRetrieverInterfaceFileInfo::medium() const
{
    return myDescriptor;
}
