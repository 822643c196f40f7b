#pragma once

#include "assistant/scores/RVSimilarityKey.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvassistant_export.h"

#include <QHash>
#include <QSet>

#include <mutex>

/*
 * The process-wide store of what the evaluators learn: per-photo measures, pairwise
 * similarities, the photos already evaluated and the cover photos of the last top
 * selection. Used from pool threads and the GUI thread; every operation holds one mutex.
 * A photo or pair without an entry reads 0, the face quota -1.
 */
class RVASSISTANT_EXPORT RVEvaluatorCache
{
public:
    static RVEvaluatorCache *instance();

    bool isEvaluated(const RVFoto &theFoto) const;
    void markEvaluated(const RVFoto &theFoto);
    /// Marks the photo and returns true, or false when it was marked already: one step, so
    /// only one job evaluates a photo.
    bool tryMarkEvaluated(const RVFoto &theFoto);

    double sobelC(const RVFoto &theFoto) const;
    double light(const RVFoto &theFoto) const;
    double colorfulness(const RVFoto &theFoto) const;
    double faceQuota(const RVFoto &theFoto) const;
    void setSobelC(const RVFoto &theFoto, double theValue);
    void setLight(const RVFoto &theFoto, double theValue);
    void setColorfulness(const RVFoto &theFoto, double theValue);
    void setFaceQuota(const RVFoto &theFoto, double theValue);

    double similarity(const RVFoto &theFirst, const RVFoto &theSecond) const;
    void setSimilarity(const RVFoto &theFirst, const RVFoto &theSecond, double theValue);
    /// Removes every pair that holds the photo.
    void invalidateSimilarity(const RVFoto &theFoto);

    RVFotoList coverImages() const;
    void setCoverImages(const RVFotoList &theFotos);
    void clearCoverFotos();

    void clearAll();

private:
    RVEvaluatorCache() = default;

    double value(const QHash<RVFoto, double> &theTable, const RVFoto &theFoto, double theDefault) const;
    void setValue(QHash<RVFoto, double> *theTable, const RVFoto &theFoto, double theValue);

    mutable std::mutex myMutex;
    QHash<RVSimilarityKey, double> mySimilarities;
    QHash<RVFoto, double> mySobelC;
    QHash<RVFoto, double> myLight;
    QHash<RVFoto, double> myColorfulness;
    QHash<RVFoto, double> myFaceQuota;
    QSet<RVFoto> myEvaluated;
    RVFotoList myCoverImages;
};
