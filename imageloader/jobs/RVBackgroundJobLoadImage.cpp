/*
 * Has the shared media loader decode one file as a still image, with no frame and variant 0, when
 * the job runs, and keeps the image for the caller.
 */
#include "imageloader/jobs/RVBackgroundJobLoadImage.h"

#include "imageloader/loader/RVMediaLoader.h"

RVBackgroundJobLoadImage::RVBackgroundJobLoadImage(const QFileInfo &theFile, const QSize &theSize,
                                                   RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myFile(theFile)
    , mySize(theSize)
{
}

RVBackgroundJobLoadImage::~RVBackgroundJobLoadImage() = default;

void RVBackgroundJobLoadImage::doStuff()
{
    myImage = RVMediaLoader::instance()->bitmap(RVMediaDescriptor(myFile, RVVideoFrameDescriptor(), 0), mySize);
}
