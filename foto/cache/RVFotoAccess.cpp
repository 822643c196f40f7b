#include "foto/cache/RVFotoAccess.h"

#include "foto/metadata/RVFotoMetaData.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/retrievers/RVFotoRetrieverInterface.h"
#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "imageloader/loader/RVMediaLoader.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/metadata/RVMetaDataCache.h"

#include <memory>

quint32 RVFotoAccess::pictureTakenEpoch(const RVFoto &theFoto)
{
    const auto *key = dynamic_cast<const RVFotoKeyFileInfo *>(&theFoto.key());
    if (!key)
        return 0;
    const QDateTime taken = RVMediaLoader::instance()->recordingDate(key->medium());
    return taken.isValid() ? quint32(taken.toSecsSinceEpoch()) : 0;
}

int RVFotoAccess::adobeRating(const RVFoto &theFoto)
{
    if (!theFoto.isLocalFile())
        return 0;
    const QSharedPointer<const RVMetaData> metaData = RVMetaDataCache::instance()->metaData(localFileInfo(theFoto));
    return metaData ? metaData->adobeRating() : 0;
}

bool RVFotoAccess::isVideo(const RVFoto &theFoto)
{
    return theFoto.fileFormat().isVideoFormat();
}

QFileInfo RVFotoAccess::localFileInfo(const RVFoto &theFoto)
{
    const QString path = theFoto.url().toLocalFile();
    return path.isEmpty() ? QFileInfo() : QFileInfo(path);
}

RVFotoMetaData RVFotoAccess::metaData(const RVFoto &theFoto)
{
    const std::unique_ptr<RVFotoRetrieverInterface> retriever(theFoto.key().createRetrieverInterface());
    if (!retriever)
        return RVFotoMetaData();
    const std::unique_ptr<RVFotoRetrieverMetaData> source(retriever->retrieveMetaData());
    return source->metaData();
}
