/*
 * Finds the faces of a photo by preferring a finished survey in its metadata to the cost of
 * scanning its picture.
 */
#include "assistant/scores/RVFacePositionCache.h"

#include "assistant/log/RVAssistantLog.h"
#include "core/jobs/RVBackgroundJob.h"
#include "foto/cache/RVFotoAccess.h"
#include "imageloader/faces/RVFaceDetection.h"

RVFacePositionCache *RVFacePositionCache::instance()
{
    // Never deleted: pool threads may still ask while the process ends.
    static RVFacePositionCache *theInstance = new RVFacePositionCache;
    return theInstance;
}

RVFacePositions RVFacePositionCache::facePositions(const RVFoto &)
{
    return RVFacePositions();
}

RVFacePositions RVFacePositionCache::detectFacePositions(const RVFoto &theFoto) const
{
    const RVFacePositions stored = RVFotoAccess::facePositions(theFoto);
    // The survey decides, not the number of faces: a complete survey with an empty list is
    // returned without a scan.
    if (stored.isSurveyComplete())
        return stored;
    qCDebug(rvAssistantLog).noquote()
        << QStringLiteral("RVFotoAccess::facePositions scanning image %1").arg(theFoto.url().toString());
    const QImage image = RVFotoAccess::midRes(theFoto, RVBackgroundJobPriorityImmediate).image();
    return RVFaceDetection::instance()->detectFacesSafely(image);
}

void RVFacePositionCache::clear()
{
    std::lock_guard<std::mutex> lock(myMutex);
    // Deleting the lists leaves dangling pointers in the table until the next line, so both steps
    // stay under one lock.
    qDeleteAll(myFacePositions);
    myFacePositions.clear();
}
