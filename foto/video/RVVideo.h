#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QFileInfo>
#include <QList>
#include <QString>

/*
 * A video as a source of frame photos. Duration, frame rate and frame count are asked of
 * the video loader on first use and kept; the caches are filled from const operations, so
 * an object is used by one thread at a time. A video the loader cannot read, one of at most
 * one frame and one of no length give finite, non-negative answers: frame 0 at 0 s.
 */
class RVFOTO_EXPORT RVVideo
{
public:
    /// The video is the photo's topmost source, so a frame or a copy of one leads back to it.
    explicit RVVideo(const RVFoto &theFoto);

    /// The longest video accepted, in seconds.
    static int maxVideoLength();

    RVFoto foto() const { return myFoto; }
    QFileInfo fileInfo() const;
    int rotation() const { return myRotation; }
    void setRotation(int theRotation) { myRotation = theRotation; }

    /// MTS files cannot be sought frame by frame.
    bool isCrappyUnseekableVideo() const;
    int defaultFrame() const;
    int durationInMS() const;
    double durationInSeconds() const;
    double frameRate() const;
    int numFrames() const;

    RVFoto frame(int theNumber) const;
    RVFotoList frames() const;
    /// From theFirst to theLast, both included.
    RVFotoList frames(int theFirst, int theLast) const;
    RVFotoList frames(const QList<int> &theNumbers) const;
    /// Every 200th frame from frame 0.
    RVFotoList keyframes() const;
    RVFotoList framesInTimeIntervall(int theStartMS, int theEndMS) const;

    /// The time of a frame in seconds.
    double timeAt(int theFrame) const;
    double timeAt(const RVFoto &theFrame) const;
    /// The frame shown at a time given in milliseconds.
    int frameAt(int theMS) const;
    /// "hh:mm:ss.zzz / hh:mm:ss.zzz": the frame's time and the length.
    QString formatedTimeAt(const RVFoto &theFrame) const;

    /// The caches take part: a video whose caches were filled differs from a fresh one.
    bool operator==(const RVVideo &theOther) const;

private:
    /// No frame lies after another: at most one frame, or no length.
    bool hasNoTimeLine() const;

    RVFoto myFoto;
    mutable double myNumFrames;
    mutable int myDurationInMS;
    mutable int myFrameRate;
    int myRotation;
};
