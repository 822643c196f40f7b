#include "foto/retrievers/RVFotoRetrieverData.h"

#include "core/kernel/RVInstalled.h"
#include "foto/log/RVFotoLog.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/metadata/RVNativeMetaDataExiv2.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoFacts.h"
#include "imageloader/loader/RVMediaLoader.h"

#include <QBuffer>

#include <memory>

RVFotoRetrieverData::~RVFotoRetrieverData() = default;

const RVMediaLoader *RVFotoRetrieverData::imageLoader() const
{
    return RVMediaLoader::instance();
}

RVDrawable RVFotoRetrieverData::loadDrawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const
{
    return imageLoader()->drawable(theDescriptor, theSize);
}

RVNativeMetaDataExiv2 *RVFotoRetrieverData::createNativeMetaData() const
{
    return new RVNativeMetaDataExiv2(RVInstalled<RVFotoFacts>::get().metaData(foto()));
}

QByteArray RVFotoRetrieverData::convertThisFileToFormat(const RVMediaFormat &theFormat)
{
    const RVDrawable pixels = drawable(QSize(-1, -1));
    if (pixels.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!imageLoader()->save(&buffer, theFormat, pixels)) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverData::convertThisFileToFormat could not encode" << foto().url();
        return QByteArray();
    }
    const std::unique_ptr<RVNativeMetaDataExiv2> metaData(createNativeMetaData());
    metaData->store(&buffer);
    return bytes;
}
