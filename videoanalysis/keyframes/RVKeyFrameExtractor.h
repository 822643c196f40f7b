#pragma once

#include "foto/model/RVFoto.h"
#include "rvvideoanalysis_export.h"

#include <QObject>

#include <memory>

class RVVideoAnalysis;

/*
 * Starts, watches and cancels one key-frame search for the video frame dialog; its signals
 * arrive queued in the extractor's thread. A search runs once: to search again, make a new
 * extractor. Destroying it cancels the search; a job still running then deletes itself
 * when it finishes.
 */
class RVVIDEOANALYSIS_EXPORT RVKeyFrameExtractor : public QObject
{
    Q_OBJECT

public:
    /// theVideoOrFrame: a video photo or any frame photo of the video.
    RVKeyFrameExtractor(const RVFoto &theVideoOrFrame, QObject *theParent);
    ~RVKeyFrameExtractor() override;

    void start();
    void cancel();
    void pause() { }
    void resume() { }
    bool isFinished() const;
    bool isCanceled() const;
    bool isPaused() const { return false; }

signals:
    void foundKeyFrame(RVFoto theKeyFrame);
    void progress(int theProgressInPercent);
    void finished();

private slots:
    void deliverKeyFrame();
    void catchPing();
    void catchFinish();

private:
    struct Handover;

    RVVideoAnalysis *const myJob;
    const std::shared_ptr<Handover> myHandover;
    int myPingCounter;
    bool myIsStarted;
};
