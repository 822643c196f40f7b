#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/video/RVVideo.h"
#include "rvvideoanalysis_export.h"
#include "videoanalysis/cedd/RVCedd.h"

#include <QHash>
#include <QImage>

/*
 * The key-frame search of a video: samples every 25th frame, groups consecutive samples
 * into scenes by their CEDD distance, reports the middle sample of each scene and fills up
 * to at least three frames. Short videos and unseekable ones are sampled at fixed steps.
 * Everything but construction and countPings() runs in the job's worker thread.
 */
class RVVIDEOANALYSIS_EXPORT RVVideoAnalysis : public RVBackgroundJob
{
    Q_OBJECT

public:
    static constexpr int ourSampleDistance = 25;
    static constexpr int ourMaximumWindow = 20;
    static constexpr qreal ourFirstThreshold = 85;
    static constexpr qreal ourLastThreshold = 75;
    static constexpr int ourShortVideoFrames = 249;
    static constexpr int ourUnseekableDistance = 200;
    static constexpr int ourMinimumFrames = 3;
    static constexpr int ourStartDelaySeconds = 5;

    explicit RVVideoAnalysis(const RVVideo &theVideo);

    int countPings() override;

    /// Tests shorten the start delay; a negative value restores it.
    static void setStartDelayForTesting(int theMilliseconds);

signals:
    void imageFound(RVFoto theImage);

public slots:
    void recordFoundFoto(RVFoto theImage);

protected:
    void doStuff() override;

private:
    void analyze();
    void analyzeShortMovie();
    void fake();
    void fillUpTo3Frames();
    void selectBestFotoFromWindow();
    void fakeFrameFound(int theFrame);
    bool wasFound(int theFrame) const;
    RVFoto frameFoto(int theFrame) const;
    QImage image(const RVFoto &theFoto) const;
    RVCedd cedd(const RVFoto &theFoto) const;
    qreal distance(const RVCedd &theCedd, const RVFoto &theFoto) const;

    const RVVideo myVideo;
    // Read once here, so that countPings() from the extractor's thread and the worker never
    // share the video's lazily filled caches.
    const int myNumFrames;
    const bool myIsUnseekable;
    RVFotoList myWindow;
    RVFotoList myFoundFrames;
    mutable QHash<RVFoto, RVCedd> myCeddCache;
};
