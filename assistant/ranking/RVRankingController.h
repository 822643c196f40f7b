#pragma once

#include "assistant/clusters/RVClusteringFlags.h"
#include "assistant/evaluators/RVEvaluatorList.h"
#include "assistant/ranking/RVEvaluatorFlags.h"
#include "assistant/ranking/RVFaceDetectionSetting.h"
#include "foto/model/RVFotoList.h"
#include "rvassistant_export.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QTimer>

#include <mutex>

class RVBackgroundJob;
class RVClusterList;

/*
 * The host's entry to the assistant: picks the wanted number of good photos from the time
 * clusters of a set, as a chain of background jobs (evaluation, clustering, similarity,
 * selection) ordered by a status machine. Lives in the host's GUI thread; the jobs report
 * back through queued connections, so every step runs in that thread.
 *
 * Jobs, the evaluators of a step and cluster lists are released when their last user is
 * done; the destructor cancels the jobs and waits for them.
 */
class RVASSISTANT_EXPORT RVRankingController : public QObject
{
    Q_OBJECT

public:
    enum RankingStatus : int {
        RankingCancelled = -1,
        RankingIdle = 0,
        RankingPreparing = 1,
        RankingClustering = 2,
        RankingSimilarityCheck = 3,
        RankingTopSelection = 4
    };

    RVRankingController();
    ~RVRankingController() override;

    void setFotos(const RVFotoList &theFotos, int theCountImageTargetNumber);
    void setCountImageTargetNumber(int theNumber);
    void setFaceDetectionWeight(const RVFaceDetectionSetting &theSetting);
    /// Equal flags change nothing; others empty the score cache and rank again.
    void setEvaluatorFlags(RVEvaluatorFlags theFlags);
    /// Takes effect at the next clustering step.
    void setClusteringFlags(RVClusteringFlags theFlags) { myClusteringFlags = theFlags; }

    void startRanking();
    /// Goes on with a running evaluation, otherwise starts anew.
    void startLateRanking();
    void startClustering();
    void startSimilarityCheck();
    void startTopSelection();
    /// One prepare step 300 ms after the last request.
    void prepareImagesSoon();
    void stopAnyRunningLaterJobs();
    /// Until the chain has ended or stopped, delivering the jobs' reports meanwhile.
    void wait();

    RankingStatus status() const { return myStatus; }
    RVFotoList fotos() const { return myFotos; }
    int countImageTargetNumber() const { return myTargetNumber; }
    RVClusteringFlags clusteringFlags() const { return myClusteringFlags; }
    /// The last clustering; valid until the next rankingStarting(). May be null.
    RVClusterList *clusters() const { return myClusterList.data(); }

    RVFotoList selectedFotos() const;
    QList<RVFotoList> clusteredFotos() const;
    QHash<RVFoto, double> similarityScores() const;
    QHash<RVFoto, double> staticScores() const;

    bool statusChangeOK(RankingStatus theFrom, RankingStatus theTo) const;
    bool useEvaluator(RVEvaluatorFlags theFlag) const { return (myEvaluatorFlags & theFlag) != 0; }
    /// Groups of the photos not handed out yet: 5 photos, then 6 each.
    QList<RVFotoList> splitList(const RVFotoList &theFotos);
    int estimateRankingSteps() const;

signals:
    void rankingStarting();
    void rankingReady(const RVFotoList &positiveList);
    void initProgressBar(int progress, const QString &text);
    void setProgress(int value);
    void increaseProgress(int increment = 1);
    void setProgressVisible(bool on);

public slots:
    void cancel();
    void recordJobDone(RVBackgroundJob *theJob);
    /// Only stores theList, which stays its caller's: the controller never deletes it, and
    /// it must outlive the controller's use of it.
    void setClusters(RVClusterList *theList);

protected slots:
    void prepareImages();

private:
    using Evaluators = QSharedPointer<RVEvaluatorList>;

    bool trySetStatus(RankingStatus theStatus);
    bool thereIsARunningJob();
    /// The evaluators the flags choose, owned by the pointer.
    Evaluators generateEvaluators() const;
    /// Connects and schedules theJob, which keeps theEvaluators and theList alive.
    void launch(RVBackgroundJob *theJob, const Evaluators &theEvaluators = Evaluators(),
                const QSharedPointer<RVClusterList> &theList = QSharedPointer<RVClusterList>());
    void hideProgress();

    // Recursive: setFotos -> startRanking -> prepareImages, and setEvaluatorFlags -> wait ->
    // recordJobDone re-enter it in the same thread.
    mutable std::recursive_mutex myMutex;
    RankingStatus myStatus = RankingIdle;
    RVFotoList myFotos;
    RVClusteringFlags myClusteringFlags = CLUSTERING_PLATT;
    int myTargetNumber = 0;
    int myFaceWeight = 0;
    QSet<RVBackgroundJob *> myEvaluationJobs;
    RVBackgroundJob *myClusteringJob = nullptr;
    QSet<RVBackgroundJob *> mySimilarityJobs;
    RVBackgroundJob *mySelectionJob = nullptr;
    QSharedPointer<RVClusterList> myClusterList;
    QTimer myPrepareTimer;
    QSet<RVFoto> myHandedOutFotos;
    RVEvaluatorFlags myEvaluatorFlags = DefaultEvaluatorFlags;

    /// Every job not yet reported finished, with what it uses.
    QHash<RVBackgroundJob *, QPair<Evaluators, QSharedPointer<RVClusterList>>> myLiveJobs;
    bool myProgressShown = false;
    bool myWaiting = false;
    bool myRestartRequested = false;
    bool myDestroying = false;
};
