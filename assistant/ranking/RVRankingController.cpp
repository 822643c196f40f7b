/*
 * Drives a ranking as a chain of background jobs: measure the photos, cluster them, score each
 * cluster, tag the best. Each job reports its end through the event queue to recordJobDone, which
 * deletes it and starts the next step once the current step has no jobs left. A change of photos
 * or settings drops the later steps and starts again. The mutex is recursive because the locked
 * methods call one another. Jobs hold plain pointers to evaluators and clusters, and myLiveJobs
 * keeps these alive until the job is gone.
 */
#include "assistant/ranking/RVRankingController.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/evaluators/RVEvaluatorColorfulness.h"
#include "assistant/evaluators/RVEvaluatorExposure.h"
#include "assistant/evaluators/RVEvaluatorFace.h"
#include "assistant/evaluators/RVEvaluatorSimilarity.h"
#include "assistant/evaluators/RVEvaluatorSobel.h"
#include "assistant/evaluators/RVEvaluatorStars.h"
#include "assistant/jobs/RVBackgroundJobEvaluateFotos.h"
#include "assistant/jobs/RVBackgroundJobEvaluateSimilarities.h"
#include "assistant/jobs/RVBackgroundJobMakeClusters.h"
#include "assistant/jobs/RVBackgroundJobSelectTopFotos.h"
#include "assistant/log/RVAssistantLog.h"
#include "assistant/scores/RVEvaluatorCache.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QCoreApplication>

namespace {
const int PREPARE_DELAY_MS = 300;
/// The longest sleep between two deliveries of job reports, so the GUI stays responsive.
const unsigned int WAIT_STEP_MS = 20;
const int FIRST_GROUP = 5;
/// Steps above this many show the progress bar.
const int PROGRESS_BAR_STEPS = 10;

const char *yesNo(bool theValue)
{
    return theValue ? "true" : "false";
}
} // namespace

RVRankingController::RVRankingController()
{
    myPrepareTimer.setSingleShot(true);
    connect(&myPrepareTimer, &QTimer::timeout, this, &RVRankingController::prepareImages);
}

RVRankingController::~RVRankingController()
{
    // recordJobDone is called from processEvents in this same thread, so it can take the recursive
    // mutex although it is held here. With myDestroying set it only deletes the job and starts no
    // further step.
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myDestroying = true;
    myPrepareTimer.stop();
    for (auto it = myLiveJobs.constBegin(); it != myLiveJobs.constEnd(); ++it)
        it.key()->markCancelled();
    // Each job reports its end through the event queue; recordJobDone deletes it.
    while (!myLiveJobs.isEmpty()) {
        QCoreApplication::processEvents();
        if (!myLiveJobs.isEmpty())
            RVPlatformIndependent::instance()->msleep(WAIT_STEP_MS);
    }
}

// Restarts even while photos are still being measured: groups for the new photos join the running
// ones, and clustering begins when all have reported.
void RVRankingController::setFotos(const RVFotoList &theFotos, int theCountImageTargetNumber)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myFotos = theFotos;
    myTargetNumber = theCountImageTargetNumber;
    startRanking();
}

void RVRankingController::setCountImageTargetNumber(int theNumber)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myTargetNumber = theNumber;
    startLateRanking();
}

void RVRankingController::setFaceDetectionWeight(const RVFaceDetectionSetting &theSetting)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myFaceWeight = theSetting.weight();
    startLateRanking();
}

void RVRankingController::setEvaluatorFlags(RVEvaluatorFlags theFlags)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (theFlags == myEvaluatorFlags)
        return;
    // Evaluation jobs are left to finish. Clearing the cache before they end would let them mark
    // photos in it again under the old flags.
    stopAnyRunningLaterJobs();
    myWaiting = true;
    wait();
    myWaiting = false;
    // A ranking asked for meanwhile is the one started below.
    myRestartRequested = false;
    // Without this, splitList would regard the photos as handed out, and none would be measured
    // with the new evaluators.
    myHandedOutFotos.clear();
    RVEvaluatorCache::instance()->clearAll();
    myEvaluatorFlags = theFlags;
    startRanking();
}

void RVRankingController::startRanking()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (myDestroying)
        return;
    // While wait() delivers events, a slot may ask for a ranking. Jobs launched then would still
    // use the old flags and prolong the wait, so the request is only noted.
    if (myWaiting) {
        myRestartRequested = true;
        return;
    }
    emit rankingStarting();
    stopAnyRunningLaterJobs();
    // With nothing to choose from or nothing wanted, the answer is known without a job; the same
    // holds below when every photo is wanted.
    if (myFotos.isEmpty() || myTargetNumber == 0) {
        emit rankingReady(RVFotoList());
        return;
    }
    if (myTargetNumber == myFotos.count()) {
        emit rankingReady(myFotos);
        return;
    }
    const int steps = estimateRankingSteps();
    if (steps > PROGRESS_BAR_STEPS) {
        emit initProgressBar(steps, tr("Analyse der Fotos"));
        emit setProgressVisible(true);
        myProgressShown = true;
    }
    prepareImages();
}

void RVRankingController::startLateRanking()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    // While photos are being measured, nothing needs a restart: startClustering and
    // startSimilarityCheck read the target number and the face weight when their turn comes.
    if (myStatus != RankingPreparing)
        startRanking();
}

void RVRankingController::prepareImagesSoon()
{
    // Each call starts the delay afresh, so a burst of calls leads to one prepareImages, 300 ms
    // after the last.
    myPrepareTimer.stop();
    myPrepareTimer.start(PREPARE_DELAY_MS);
}

void RVRankingController::prepareImages()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (myDestroying)
        return;
    trySetStatus(RankingPreparing);
    const Evaluators evaluators = generateEvaluators();
    QList<RVFotoList> groups = splitList(myFotos);
    // If every photo has been handed out before, an empty job still runs, because the next step
    // starts only when an evaluation job reports.
    if (groups.isEmpty())
        groups.append(RVFotoList());
    for (const RVFotoList &group : qAsConst(groups)) {
        RVBackgroundJob *job = new RVBackgroundJobEvaluateFotos(group, *evaluators);
        // Reports are queued, so none can arrive during this loop and empty the set before the
        // last group is in it.
        myEvaluationJobs.insert(job);
        launch(job, evaluators);
    }
}

// Cuts the photos not handed out yet into groups. The photo that closes a group opens the next one
// without being counted, so the first group holds 5 and later ones up to 6: 12 new photos give 5,
// 6 and 1.
QList<RVFotoList> RVRankingController::splitList(const RVFotoList &theFotos)
{
    QList<RVFotoList> groups;
    RVFotoList group;
    int counter = 0;
    for (const RVFoto &foto : theFotos) {
        if (myHandedOutFotos.contains(foto))
            continue;
        if (counter < FIRST_GROUP) {
            ++counter;
        } else {
            groups.append(group);
            group.clear();
            counter = 0;
        }
        group.append(foto);
    }
    if (!group.isEmpty())
        groups.append(group);
    // Marked only after the loop, which tests against the photos of earlier calls.
    for (const RVFoto &foto : theFotos)
        myHandedOutFotos.insert(foto);
    return groups;
}

int RVRankingController::estimateRankingSteps() const
{
    // A rough figure in whole numbers, not a count of the jobs: 10 wanted of 20 gives 2 + 5 + 2 =
    // 9 and no progress bar, 40 of 200 gives 8 + 50 + 2 = 60 and shows one.
    return myTargetNumber / 5 + myFotos.count() / 4 + 2;
}

void RVRankingController::launch(RVBackgroundJob *theJob, const Evaluators &theEvaluators,
                                 const QSharedPointer<RVClusterList> &theList)
{
    // Entry and connection come before schedule(), as a quick job could otherwise finish unheard
    // and never be deleted. The queued connection brings the report into the controller's thread.
    myLiveJobs.insert(theJob, qMakePair(theEvaluators, theList));
    connect(theJob, &RVBackgroundJob::jobFinished, this, &RVRankingController::recordJobDone, Qt::QueuedConnection);
    theJob->schedule();
}

void RVRankingController::recordJobDone(RVBackgroundJob *theJob)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!myLiveJobs.contains(theJob))
        return;
    // The job's thread may still be leaving run(); then it is ours to delete. What it used
    // goes with it unless a newer step holds it too.
    theJob->waitUntilReleased();
    // Fetched before the job is deleted. A clustering job that was dropped no longer equals
    // myClusteringJob, so its list is not taken over.
    const QSharedPointer<RVClusterList> clusters = theJob == myClusteringJob
        ? static_cast<RVBackgroundJobMakeClusters *>(theJob)->clusters()
        : QSharedPointer<RVClusterList>();
    // This may free the evaluators and clusters the job points to, so it has to follow
    // waitUntilReleased().
    myLiveJobs.remove(theJob);
    delete theJob;
    if (myDestroying)
        return;

    emit increaseProgress(1);
    // The member that knows the job tells which step it belonged to. A dropped job is in none of
    // them and moves nothing on.
    if (myEvaluationJobs.remove(theJob)) {
        if (myEvaluationJobs.isEmpty())
            startClustering();
    } else if (theJob == myClusteringJob) {
        myClusteringJob = nullptr;
        myClusterList = clusters;
        startSimilarityCheck();
    } else if (mySimilarityJobs.remove(theJob)) {
        if (mySimilarityJobs.isEmpty())
            startTopSelection();
    } else if (theJob == mySelectionJob) {
        mySelectionJob = nullptr;
        emit rankingReady(selectedFotos());
        hideProgress();
        myStatus = RankingIdle;
    }
}

void RVRankingController::startClustering()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    qCDebug(rvAssistantLog) << "RVSorvikRankingController::startClustering() mit " << myFotos.count() << "Bildern "
                            << "Flags: " << myClusteringFlags;
    if (!trySetStatus(RankingClustering))
        return;
    myClusteringJob = new RVBackgroundJobMakeClusters(myFotos, myClusteringFlags, myTargetNumber);
    launch(myClusteringJob);
}

void RVRankingController::startSimilarityCheck()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!trySetStatus(RankingSimilarityCheck))
        return;
    // A clustering job that gave no list is treated like an empty list.
    const QList<RVCluster *> clusters = myClusterList ? myClusterList->clusters() : QList<RVCluster *>();
    qCDebug(rvAssistantLog) << "RVSorvikRankingController::startSimilarityCheck() "
                            << "Anzahl Cluster: " << clusters.count()
                            << " Anzahl Bilder über Cluster: " << (myClusterList ? myClusterList->countFotos() : 0);
    // Without a cluster there is nothing to score: the chain goes on, so that it ends.
    if (clusters.isEmpty()) {
        startTopSelection();
        return;
    }
    const Evaluators evaluators = generateEvaluators();
    // Added only here, because similarity links items within a cluster and there are none while
    // single photos are measured. It must come before the loop, since each job copies the
    // evaluator list when it is built.
    if (useEvaluator(UseSimilarity))
        evaluators->append(new RVEvaluatorSimilarity(1.0));
    for (RVCluster *cluster : clusters) {
        RVBackgroundJob *job = new RVBackgroundJobEvaluateSimilarities(cluster, *evaluators);
        mySimilarityJobs.insert(job);
        launch(job, evaluators, myClusterList);
    }
}

void RVRankingController::startTopSelection()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!trySetStatus(RankingTopSelection))
        return;
    // The list may be null; the job then does nothing, but its report still ends the ranking with
    // an empty selection.
    mySelectionJob = new RVBackgroundJobSelectTopFotos(myClusterList, myTargetNumber);
    launch(mySelectionJob, Evaluators(), myClusterList);
}

// The single gate for a step: on false the caller must not launch its job. prepareImages can
// ignore the result because RankingPreparing is accepted from every state.
bool RVRankingController::trySetStatus(RankingStatus theStatus)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!statusChangeOK(myStatus, theStatus)) {
        qCWarning(rvAssistantLog) << "could not change status from " << int(myStatus) << " to " << int(theStatus);
        return false;
    }
    myStatus = theStatus;
    return true;
}

// The comparisons rest on the order in which the enum lists its states, so moving a state there
// changes which steps are accepted. Top selection is stricter and follows the similarity check
// alone, even when there was no cluster to score.
bool RVRankingController::statusChangeOK(RankingStatus theFrom, RankingStatus theTo) const
{
    switch (theTo) {
    case RankingCancelled:
    case RankingIdle:
    case RankingPreparing:
        return true;
    case RankingClustering:
        return theFrom > RankingIdle;
    case RankingSimilarityCheck:
        return theFrom > RankingPreparing;
    case RankingTopSelection:
        return theFrom == RankingSimilarityCheck;
    }
    return false;
}

// Drops the steps after measuring. Evaluation jobs go on, since the measures they cache serve the
// next ranking as well, and splitList would not hand out their photos again.
void RVRankingController::stopAnyRunningLaterJobs()
{
    qCDebug(rvAssistantLog) << "Spätere Ranking Jobs stoppen";
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    // Forgotten jobs stay in myLiveJobs until they report, and are deleted then.
    if (myClusteringJob)
        myClusteringJob->markCancelled();
    myClusteringJob = nullptr;
    for (RVBackgroundJob *job : qAsConst(mySimilarityJobs))
        job->markCancelled();
    mySimilarityJobs.clear();
    if (mySelectionJob)
        mySelectionJob->markCancelled();
    mySelectionJob = nullptr;
}

void RVRankingController::setClusters(RVClusterList *theList)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    // The empty deleter leaves ownership with the caller, who must keep the list alive as long as
    // the controller or one of its jobs uses it.
    myClusterList = QSharedPointer<RVClusterList>(theList, [](RVClusterList *) {});
}

void RVRankingController::cancel()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myStatus = RankingCancelled;
    for (RVBackgroundJob *job : qAsConst(myEvaluationJobs))
        job->markCancelled();
    for (RVBackgroundJob *job : qAsConst(mySimilarityJobs))
        job->markCancelled();
    // No rankingReady follows, but the bar goes.
    if (myProgressShown)
        hideProgress();
}

void RVRankingController::hideProgress()
{
    emit setProgressVisible(false);
    myProgressShown = false;
}

// Looks at the jobs of the current chain only; those dropped by stopAnyRunningLaterJobs have left
// these members and are not counted.
bool RVRankingController::thereIsARunningJob()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    return !myEvaluationJobs.isEmpty() || !mySimilarityJobs.isEmpty() || myClusteringJob || mySelectionJob;
}

void RVRankingController::wait()
{
    while (thereIsARunningJob()) {
        qCDebug(rvAssistantLog) << "sleep:"
                                << " prepare: " << myEvaluationJobs.count() << " simil: " << mySimilarityJobs.count()
                                << " Clustering running: " << yesNo(myClusteringJob)
                                << " Selection running: " << yesNo(mySelectionJob);
        // Sleeping alone would never end the loop, because the members are emptied by
        // recordJobDone, which runs from the event queue. The second check saves a sleep when the
        // last job has just reported.
        QCoreApplication::processEvents();
        if (thereIsARunningJob())
            RVPlatformIndependent::instance()->msleep(WAIT_STEP_MS);
    }
}

RVRankingController::Evaluators RVRankingController::generateEvaluators() const
{
    // The list holds plain pointers, so the deleter frees the evaluators along with it. That
    // happens when the last holder lets go, as a rule the entry of the last job in myLiveJobs.
    const Evaluators evaluators(new RVEvaluatorList, [](RVEvaluatorList *theList) {
        qDeleteAll(*theList);
        delete theList;
    });
    if (useEvaluator(UseSobel))
        evaluators->append(new RVEvaluatorSobel(1.0));
    if (useEvaluator(UseExposure))
        evaluators->append(new RVEvaluatorExposure(1.0, 16, 1));
    if (useEvaluator(UseStars))
        evaluators->append(new RVEvaluatorStars(1.0));
    if (useEvaluator(UseColorfulness))
        evaluators->append(new RVEvaluatorColorfulness);
    // A face weight of 0 leaves the evaluator out altogether, even if the flags ask for it.
    if (useEvaluator(UseFace) && myFaceWeight != 0) {
        RVEvaluatorFace *face = new RVEvaluatorFace;
        face->setWeight(myFaceWeight);
        evaluators->append(face);
    }
    return evaluators;
}

RVFotoList RVRankingController::selectedFotos() const
{
    // Before the first clustering there is no list, and this and the getters below return empty
    // results.
    return myClusterList ? myClusterList->allTaggedFotos() : RVFotoList();
}

QList<RVFotoList> RVRankingController::clusteredFotos() const
{
    return myClusterList ? myClusterList->clusteredFotos() : QList<RVFotoList>();
}

QHash<RVFoto, double> RVRankingController::similarityScores() const
{
    return myClusterList ? myClusterList->similarityScores() : QHash<RVFoto, double>();
}

QHash<RVFoto, double> RVRankingController::staticScores() const
{
    return myClusterList ? myClusterList->staticScores() : QHash<RVFoto, double>();
}
