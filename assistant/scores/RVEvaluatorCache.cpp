/*
 * Answers the evaluators' reads and writes of shared scores, each call under one lock. The
 * per-photo getters and setters take no lock themselves but pass their table to value() or
 * setValue(), which do. The mutex is not recursive, so a method that holds it must not call
 * another locking method. Each call is atomic only by itself: between reading a value and storing
 * a new one another thread may have stored its own, and the later store wins.
 */
#include "assistant/scores/RVEvaluatorCache.h"

namespace {
// Differs from a stored quota of 0, so callers can tell the two apart; for the other measures a
// missing entry and a stored 0 look alike.
const double NO_FACE_QUOTA = -1.0;
}

RVEvaluatorCache *RVEvaluatorCache::instance()
{
    // Never deleted: pool threads may still ask while the process ends.
    static RVEvaluatorCache *theInstance = new RVEvaluatorCache;
    return theInstance;
}

bool RVEvaluatorCache::isEvaluated(const RVFoto &theFoto) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myEvaluated.contains(theFoto);
}

void RVEvaluatorCache::markEvaluated(const RVFoto &theFoto)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myEvaluated.insert(theFoto);
}

// The mark can come before the scores: until the job has stored its results, isEvaluated() is
// already true while the getters still return their defaults.
bool RVEvaluatorCache::tryMarkEvaluated(const RVFoto &theFoto)
{
    std::lock_guard<std::mutex> lock(myMutex);
    if (myEvaluated.contains(theFoto))
        return false;
    myEvaluated.insert(theFoto);
    return true;
}

double RVEvaluatorCache::value(const QHash<RVFoto, double> &theTable, const RVFoto &theFoto, double theDefault) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return theTable.value(theFoto, theDefault);
}

void RVEvaluatorCache::setValue(QHash<RVFoto, double> *theTable, const RVFoto &theFoto, double theValue)
{
    std::lock_guard<std::mutex> lock(myMutex);
    theTable->insert(theFoto, theValue);
}

double RVEvaluatorCache::sobelC(const RVFoto &theFoto) const
{
    return value(mySobelC, theFoto, 0.0);
}

double RVEvaluatorCache::light(const RVFoto &theFoto) const
{
    return value(myLight, theFoto, 0.0);
}

double RVEvaluatorCache::colorfulness(const RVFoto &theFoto) const
{
    return value(myColorfulness, theFoto, 0.0);
}

double RVEvaluatorCache::faceQuota(const RVFoto &theFoto) const
{
    return value(myFaceQuota, theFoto, NO_FACE_QUOTA);
}

void RVEvaluatorCache::setSobelC(const RVFoto &theFoto, double theValue)
{
    setValue(&mySobelC, theFoto, theValue);
}

void RVEvaluatorCache::setLight(const RVFoto &theFoto, double theValue)
{
    setValue(&myLight, theFoto, theValue);
}

void RVEvaluatorCache::setColorfulness(const RVFoto &theFoto, double theValue)
{
    setValue(&myColorfulness, theFoto, theValue);
}

void RVEvaluatorCache::setFaceQuota(const RVFoto &theFoto, double theValue)
{
    setValue(&myFaceQuota, theFoto, theValue);
}

double RVEvaluatorCache::similarity(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    // The key is built before locking, which keeps its work outside the section that other threads
    // wait for.
    const RVSimilarityKey key(theFirst, theSecond);
    std::lock_guard<std::mutex> lock(myMutex);
    return mySimilarities.value(key, 0.0);
}

void RVEvaluatorCache::setSimilarity(const RVFoto &theFirst, const RVFoto &theSecond, double theValue)
{
    const RVSimilarityKey key(theFirst, theSecond);
    std::lock_guard<std::mutex> lock(myMutex);
    mySimilarities.insert(key, theValue);
}

void RVEvaluatorCache::invalidateSimilarity(const RVFoto &theFoto)
{
    std::lock_guard<std::mutex> lock(myMutex);
    // The photo may be either half of a key, so the whole table is scanned. erase() already
    // returns the next entry; advancing after it as well would skip one.
    for (auto it = mySimilarities.begin(); it != mySimilarities.end();) {
        if (it.key().contains(theFoto))
            it = mySimilarities.erase(it);
        else
            ++it;
    }
}

RVFotoList RVEvaluatorCache::coverImages() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myCoverImages;
}

void RVEvaluatorCache::setCoverImages(const RVFotoList &theFotos)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCoverImages = theFotos;
}

void RVEvaluatorCache::clearCoverFotos()
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCoverImages.clear();
}

void RVEvaluatorCache::clearAll()
{
    // One lock spans all the tables, so no reader meets a half-emptied cache. Emptying myEvaluated
    // lets tryMarkEvaluated() succeed again for photos seen before.
    std::lock_guard<std::mutex> lock(myMutex);
    myCoverImages.clear();
    mySimilarities.clear();
    mySobelC.clear();
    myLight.clear();
    myColorfulness.clear();
    myFaceQuota.clear();
    myEvaluated.clear();
}
