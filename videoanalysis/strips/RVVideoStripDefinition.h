#pragma once

#include "foto/model/RVFoto.h"
#include "foto/video/RVVideoStripConfig.h"
#include "rvvideoanalysis_export.h"

#include <QImage>
#include <QList>

/*
 * One film strip of a video in a document: the container's copy of the video and the
 * frames, rotation and grid parameters of the strip. Renders the strip at full resolution.
 */
class RVVIDEOANALYSIS_EXPORT RVVideoStripDefinition
{
public:
    /// The most fields a strip has; frames beyond them are left out, so a stored
    /// configuration cannot make a render load any number of full-resolution frames.
    static constexpr int ourMaximumFrames = 6;

    RVVideoStripDefinition(const RVFoto &theSafeVideo, const RVVideoStripConfig &theConfig);
    RVVideoStripDefinition(const RVVideoStripDefinition &theOther) = default;
    virtual ~RVVideoStripDefinition();

    RVFoto safeVideo() const { return mySafeVideo; }
    RVVideoStripConfig config() const { return myConfig; }

    /// The images of the strip, rotated; without frames the video's own picture.
    QList<QImage> fullResFrames() const;
    /// Turned by the configuration's rotation, fast; unchanged for 0.
    QList<QImage> applyRotation(const QList<QImage> &theImages) const;
    QImage render() const;

    /// The full-resolution images of the first ourMaximumFrames photos, loaded at once.
    static QList<QImage> fullResImages(const RVFotoList &theFrames);
    /// theImages turned by theDegrees about the z axis; unchanged when that is the identity.
    static QList<QImage> rotated(const QList<QImage> &theImages, int theDegrees, Qt::TransformationMode theMode);

private:
    RVFoto mySafeVideo;
    RVVideoStripConfig myConfig;
};
