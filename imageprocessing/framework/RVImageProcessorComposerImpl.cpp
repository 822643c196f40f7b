/*
 * Passes an image through a list of processors, each working on what the previous one returned.
 * During result(), the running processor is tied to the composer by two connections, one for
 * progress going up and one for a cancel going down. The cancel flag covers the gaps between
 * steps, when no processor is connected. Previews walk the same list without these connections.
 */
#include "imageprocessing/framework/RVImageProcessorComposerImpl.h"

#include "imageprocessing/framework/RVImageProcessor.h"

RVImageProcessorComposerImpl::RVImageProcessorComposerImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorComposerImpl::~RVImageProcessorComposerImpl() = default;

void RVImageProcessorComposerImpl::addProcessor(RVImageProcessor *theProcessor)
{
    // A null pointer is ignored. The list must not grow while result() walks it, since that can
    // invalidate the loop's iterators.
    if (theProcessor)
        myProcessors.emplace_back(theProcessor);
}

void RVImageProcessorComposerImpl::cancel()
{
    // The flag is set before the signal goes out: a processor not yet connected misses the signal,
    // but result() then finds the flag.
    markCancelled();
    emit operationCanceled();
}

QImage RVImageProcessorComposerImpl::result()
{
    QImage image = sourceImage();
    for (const std::unique_ptr<RVImageProcessor> &processor : myProcessors) {
        if (isCancelled())
            return sourceImage();
        const QMetaObject::Connection relay = connect(processor.get(), &RVImageProcessor::progress, this,
                                                      &RVImageProcessorImpl::progress, Qt::DirectConnection);
        const QMetaObject::Connection cancelling =
            connect(this, &RVImageProcessorImpl::operationCanceled, processor.get(), &RVImageProcessor::cancel,
                    Qt::DirectConnection);
        // A cancel between the check above and the connection would miss the processor.
        if (isCancelled())
            processor->cancel();
        // Replaces whatever source the processor was given before it joined the chain.
        processor->setSourceImage(image);
        image = processor->result();
        // Left in place, the connection would double the progress reports of this processor in the
        // next run.
        disconnect(relay);
        disconnect(cancelling);
    }
    emit finished(false);
    // A cancel during the last step is noticed only here, and that step's image is dropped.
    return isCancelled() ? sourceImage() : image;
}

QImage RVImageProcessorComposerImpl::generatePreview(QRect theSourceRect)
{
    QImage image = sourceImage();
    QRect rect = theSourceRect;
    for (const std::unique_ptr<RVImageProcessor> &processor : myProcessors) {
        processor->setSourceImage(image);
        image = processor->generatePreview(rect);
        // A section of 50 x 40 at (100, 200) comes back as an image starting at (0, 0), so the
        // next processor must be given (0, 0, 50, 40).
        rect = image.rect();
    }
    return image;
}

QImage RVImageProcessorComposerImpl::generatePreview(QSize theTargetSize)
{
    QImage image = sourceImage();
    for (const std::unique_ptr<RVImageProcessor> &processor : myProcessors) {
        processor->setSourceImage(image);
        image = processor->generatePreview(theTargetSize);
    }
    return image;
}
