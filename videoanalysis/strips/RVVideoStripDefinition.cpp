/*
 * Builds the picture of a film strip from a video and its configuration. render() asks
 * fullResFrames() for the loaded and rotated images and hands them to the image grid, which
 * composes the result. Loading and turning are static helpers that need no definition.
 */
#include "videoanalysis/strips/RVVideoStripDefinition.h"

#include "foto/cache/RVFotoAccess.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"

#include <QTransform>

RVVideoStripDefinition::RVVideoStripDefinition(const RVFoto &theSafeVideo, const RVVideoStripConfig &theConfig)
    : mySafeVideo(theSafeVideo)
    , myConfig(theConfig)
{
}

RVVideoStripDefinition::~RVVideoStripDefinition() = default;

QList<QImage> RVVideoStripDefinition::fullResFrames() const
{
    const RVFotoList frames = myConfig.frames();
    if (frames.isEmpty())
        return applyRotation({RVFotoAccess::fullRes(mySafeVideo, RVBackgroundJobPriorityImmediate).image()});
    return applyRotation(fullResImages(frames));
}

QList<QImage> RVVideoStripDefinition::applyRotation(const QList<QImage> &theImages) const
{
    return rotated(theImages, myConfig.rotation(), Qt::FastTransformation);
}

QImage RVVideoStripDefinition::render() const
{
    RVImageProcessorImageGrid grid;
    grid.setImages(fullResFrames());
    const RVParameterDescriptionContainer parameters = myConfig.parameters();
    // An empty set is not passed on, which leaves the grid with its own settings.
    if (!parameters.isEmpty())
        grid.setParameters(parameters);
    return grid.result();
}

QList<QImage> RVVideoStripDefinition::fullResImages(const RVFotoList &theFrames)
{
    QList<QImage> images;
    // Of eight frames the first six are loaded, in list order.
    for (int i = 0; i < theFrames.size() && i < ourMaximumFrames; ++i)
        images.append(RVFotoAccess::fullRes(theFrames.at(i), RVBackgroundJobPriorityImmediate).image());
    return images;
}

QList<QImage> RVVideoStripDefinition::rotated(const QList<QImage> &theImages, int theDegrees,
                                              Qt::TransformationMode theMode)
{
    QTransform transform;
    transform.rotate(theDegrees, Qt::ZAxis);
    if (transform.isIdentity())
        return theImages;
    QList<QImage> result;
    // Width and height swap at a quarter turn, so 640 x 480 becomes 480 x 640. A null image stays
    // null and keeps its place in the list.
    for (const QImage &image : theImages)
        result.append(image.transformed(transform, theMode));
    return result;
}
