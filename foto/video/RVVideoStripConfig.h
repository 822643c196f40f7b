#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "rvfoto_export.h"

class QDebug;
class QDomElement;

/*
 * A film strip made from a video: the chosen frames in strip order, their rotation and the
 * image-grid parameters that lay them out. Saved in project and template files as a child
 * "frames" (attributes "frameNumbers" and "frameRotation") and the parameters' own element.
 */
class RVFOTO_EXPORT RVVideoStripConfig
{
public:
    /// A frame list read from a file with more frames is refused whole: a strip shows a few,
    /// and each frame is a photo of its own.
    static constexpr int ourMaximumFrames = 1000;

    /// The image-grid effect's defaults.
    static const RVParameterDescriptionContainer ourDefaultParameters;

    RVVideoStripConfig();
    RVVideoStripConfig(const RVFotoList &theFrames, const int &theRotation,
                       const RVParameterDescriptionContainer &theParameters);
    /// Reads the form that toXML() writes; the frames are theVideo's (none unless it is a
    /// local video). Empty parts of the frame numbers are dropped; a list of more than
    /// ourMaximumFrames gives no frames and a warning.
    RVVideoStripConfig(const QDomElement &theElement, const RVFoto &theVideo);

    /// Writes nothing unless the strip is valid.
    void toXML(QDomElement &theElement) const;

    RVFotoList frames() const { return myFrames; }
    int rotation() const { return myRotation; }
    RVParameterDescriptionContainer parameters() const { return myParameters; }
    /// At least one frame and parameters.
    bool isValid() const;
    bool showVideoStrip() const;

    bool operator==(const RVVideoStripConfig &theOther) const;
    bool operator!=(const RVVideoStripConfig &theOther) const { return !(*this == theOther); }

private:
    RVFotoList myFrames;
    RVParameterDescriptionContainer myParameters;
    int myRotation;
};

RVFOTO_EXPORT QDebug operator<<(QDebug theDebug, const RVVideoStripConfig &theConfig);
