/*
 * Answers questions about a photo by forwarding to the cache manager and deriving simple facts
 * from the metadata that comes back. Questions of origin walk up the parent-child registry until
 * it returns an invalid photo, while questions about local files are settled from the URL. The
 * class keeps no state, so each call asks again. A namespace-scope initializer also installs an
 * RVFotoFacts object that answers from these same functions.
 */
#include "foto/cache/RVFotoAccess.h"

#include "core/kernel/RVInstalled.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoFacts.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/retrievers/RVFotoRetriever.h"
#include "foto/retrievers/RVFotoRetrieverData.h"
#include "foto/video/RVVideo.h"

#include <memory>

namespace {
RVFoto parentOf(const RVFoto &theFoto)
{
    return RVFotoParentChildRelationshipRegistry::instance()->parent(theFoto, RELATIONSHIP_ANY);
}

// The facts the photo model and the retrievers below the caches ask for.
class AccessFacts : public RVFotoFacts
{
public:
    // These overrides only forward, so an answer obtained through RVFotoFacts agrees with a direct
    // call of RVFotoAccess.
    RVFotoMetaData metaData(const RVFoto &theFoto) const override { return RVFotoAccess::metaData(theFoto); }
    int adobeRating(const RVFoto &theFoto) const override { return RVFotoAccess::adobeRating(theFoto); }
    quint32 pictureTakenEpoch(const RVFoto &theFoto) const override { return RVFotoAccess::pictureTakenEpoch(theFoto); }
    QFileInfo localFileInfo(const RVFoto &theFoto) const override { return RVFotoAccess::localFileInfo(theFoto); }
    bool isVideo(const RVFoto &theFoto) const override { return RVFotoAccess::isVideo(theFoto); }
};

// Never deleted: background jobs may still ask while the process ends.
[[maybe_unused]] const bool FACTS_INSTALLED = RVInstalled<RVFotoFacts>::install(new AccessFacts);
} // namespace

RVFotoCacheManager *RVFotoAccess::fotoCacheManager()
{
    return RVFotoCacheManager::instance();
}

RVDrawable RVFotoAccess::drawable(const RVFoto &theFoto, const QSize &theSize,
                                  const RVBackgroundJobPriority &thePriority, RVFotoCacheResultHint *theHint)
{
    return fotoCacheManager()->drawable(theFoto, theSize, thePriority, theHint);
}

RVDrawable RVFotoAccess::thumbnail(const RVFoto &theFoto, const RVBackgroundJobPriority &thePriority)
{
    return drawable(theFoto, FOTO_CACHE_SIZE_THUMB, thePriority);
}

RVDrawable RVFotoAccess::midRes(const RVFoto &theFoto, const RVBackgroundJobPriority &thePriority)
{
    return drawable(theFoto, FOTO_CACHE_SIZE_MIDRES, thePriority);
}

RVDrawable RVFotoAccess::fullRes(const RVFoto &theFoto, const RVBackgroundJobPriority &thePriority)
{
    return drawable(theFoto, FOTO_CACHE_SIZE_FULL, thePriority);
}

void RVFotoAccess::storeDrawable(const RVFoto &theFoto, const RVDrawable &theDrawable,
                                 const RVBackgroundJobPriority &thePriority)
{
    fotoCacheManager()->storeDrawable(theFoto, theDrawable, thePriority);
}

RVFotoMetaData RVFotoAccess::metaData(const RVFoto &theFoto)
{
    return fotoCacheManager()->metaData(theFoto);
}

void RVFotoAccess::storeMetaData(const RVFoto &theFoto, const RVFotoMetaData &theMetaData,
                                 const RVBackgroundJobPriority &thePriority)
{
    fotoCacheManager()->storeMetaData(theFoto, theMetaData, thePriority);
}

RVGeoPosition RVFotoAccess::geoPosition(const RVFoto &theFoto)
{
    // Like the other getters derived from metadata, this makes one metadata request per call,
    // which may load the photo when nothing is cached.
    return metaData(theFoto).geoPosition();
}

bool RVFotoAccess::isGeoTagged(const RVFoto &theFoto)
{
    return geoPosition(theFoto).isValid();
}

int RVFotoAccess::adobeRating(const RVFoto &theFoto)
{
    return metaData(theFoto).adobeRating();
}

QDateTime RVFotoAccess::pictureTaken(const RVFoto &theFoto)
{
    return metaData(theFoto).pictureTaken();
}

quint32 RVFotoAccess::pictureTakenEpoch(const RVFoto &theFoto)
{
    return metaData(theFoto).epochPictureTaken();
}

quint32 RVFotoAccess::secondsDistance(const RVFoto &theFoto, const RVFoto &theOther)
{
    const quint32 first = pictureTakenEpoch(theFoto);
    const quint32 second = pictureTakenEpoch(theOther);
    // The values are unsigned, so the smaller must be taken from the larger: 100 and 130 give 30,
    // while 100 - 130 would wrap to 4294967266. An unknown time counts as 0, which makes the
    // distance the other photo's whole epoch value.
    return first > second ? first - second : second - first;
}

QSize RVFotoAccess::preferredSize(const RVFoto &theFoto)
{
    return metaData(theFoto).preferredSize();
}

RVOrientation RVFotoAccess::orientation(const RVFoto &theFoto)
{
    const QSize size = preferredSize(theFoto);
    // A default QSize has -1 on both sides and so ends here, before the comparison that would
    // otherwise call it portrait.
    if (size.width() == size.height())
        return ORIENTATION_QUADRATIC;
    return size.height() < size.width() ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT;
}

RVFacePositions RVFotoAccess::facePositions(const RVFoto &theFoto)
{
    return fotoCacheManager()->facePositions(theFoto);
}

QByteArray RVFotoAccess::file(const RVFoto &theFoto, const RVMediaFormat &theFormat)
{
    RVFotoRetriever retriever = fotoCacheManager()->retriever(theFoto);
    // The bytes come from the retriever directly, not from the drawable cache. The unique_ptr owns
    // the data and, being declared after the retriever, is destroyed before it. No data gives an
    // empty array.
    const std::unique_ptr<RVFotoRetrieverData> source(retriever.retrieve(FOTO_CACHE_SIZE_FULL));
    return source ? source->file(theFormat) : QByteArray();
}

QString RVFotoAccess::localFilePath(const RVFoto &theFoto)
{
    // Qt returns an empty string here for a URL that is not a local file, and localFileInfo relies
    // on that.
    return theFoto.url().toLocalFile();
}

QFileInfo RVFotoAccess::localFileInfo(const RVFoto &theFoto)
{
    const QString path = localFilePath(theFoto);
    return path.isEmpty() ? QFileInfo() : QFileInfo(path);
}

QString RVFotoAccess::visibleDescription(const RVFoto &theFoto)
{
    return theFoto.isLocalFile() ? localFileInfo(theFoto).fileName() : theFoto.description();
}

bool RVFotoAccess::fotoExists(const RVFoto &theFoto)
{
    return !theFoto.isLocalFile() || localFileInfo(theFoto).exists();
}

bool RVFotoAccess::isWritable(const RVFoto &theFoto)
{
    // Goes by the scheme alone; the file's existence and permissions play no part in the answer.
    return theFoto.url().scheme() == QLatin1String("file");
}

bool RVFotoAccess::isVideo(const RVFoto &theFoto)
{
    return theFoto.fileFormat().isVideoFormat();
}

RVFoto RVFotoAccess::findFirstSourceVideo(const RVFoto &theFoto)
{
    // Starts at the parent, so a video without a video ancestor yields the null photo.
    // isVideoFrame and fotoAllowsClipping rest on this.
    for (RVFoto current = parentOf(theFoto); current.isValid(); current = parentOf(current))
        if (isVideo(current))
            return current;
    return RVFoto();
}

bool RVFotoAccess::isVideoFrame(const RVFoto &theFoto)
{
    return findFirstSourceVideo(theFoto).isValid();
}

bool RVFotoAccess::fotoAllowsClipping(const RVFoto &theFoto)
{
    return !isVideoFrame(theFoto);
}

RVFotoList RVFotoAccess::sourceVideos(const RVFoto &theFoto)
{
    RVFotoList result;
    // Starts at the photo itself, unlike findFirstSourceVideo. For a video A whose parent is video
    // B this gives A, B, whereas the other function gives only B.
    for (RVFoto current = theFoto; current.isValid(); current = parentOf(current))
        if (isVideo(current))
            result.append(current);
    return result;
}

bool RVFotoAccess::isVideoExceedingMaximumLength(const RVFoto &theFoto)
{
    // The format is tested first, so the duration is asked of videos only. A video of exactly the
    // maximum length already counts as exceeding it.
    return isVideo(theFoto) && RVVideo(theFoto).durationInSeconds() >= RVVideo::maxVideoLength();
}

RVFoto RVFotoAccess::source(const RVFoto &theFoto, RVFotoRelationshipNature theNature)
{
    return RVFotoParentChildRelationshipRegistry::instance()->source(theFoto, theNature);
}

bool RVFotoAccess::isFaceDetectionUseful(const RVFoto &theFoto)
{
    // The question is put to the source the registry returns for the photo, so a picture derived
    // from a map is judged by that map. isAnaglyph goes by the source in the same way.
    return !source(theFoto, RELATIONSHIP_ANY).isLocrMap();
}

bool RVFotoAccess::isAnaglyph(const RVFoto &theFoto)
{
    return source(theFoto, RELATIONSHIP_ANY).fileFormat().isAnaglyph();
}
