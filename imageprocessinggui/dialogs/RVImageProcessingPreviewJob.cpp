#include "imageprocessinggui/dialogs/RVImageProcessingPreviewJob.h"

#include "imageprocessing/framework/RVImageProcessor.h"

RVImageProcessingPreviewJob::RVImageProcessingPreviewJob(QSharedPointer<RVImageProcessor> theProcessor,
                                                         const QSize &theSize, quint64 theRequest)
    // High: the user waits for it, while thumbnails and caches fill in the background.
    : RVBackgroundJob(RVBackgroundJobPriorityHigh)
    , myProcessor(std::move(theProcessor))
    , mySize(theSize)
    , myRequest(theRequest)
{
}

RVImageProcessingPreviewJob::~RVImageProcessingPreviewJob() = default;

void RVImageProcessingPreviewJob::doStuff()
{
    myPreview = myProcessor->generatePreview(mySize);
}
