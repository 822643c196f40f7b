/*
 * Compares the source with a second image through ImageMagick and keeps the three errors in fields
 * for later reading. Both images have to be set before result(), which overwrites all three errors
 * on either branch. The previews put reduced or cut-out copies of both images into a temporary
 * processor and return its picture.
 */
#include "imageprocessing/framework/RVImageProcessorCompareImpl.h"

#include "imageprocessing/framework/RVImageProcessorCompare.h"
#include "imageprocessing/log/RVImageProcessingLog.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <QDebug>

#include <limits>

RVImageProcessorCompareImpl::RVImageProcessorCompareImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Compare"))
{
}

RVImageProcessorCompareImpl::~RVImageProcessorCompareImpl() = default;

void RVImageProcessorCompareImpl::setImageParameters(const QImage &theSecond)
{
    mySecondImage = theSecond;
}

double RVImageProcessorCompareImpl::absoluteError() const
{
    return myAbsoluteError;
}

double RVImageProcessorCompareImpl::absoluteMeanError() const
{
    return myMeanAbsoluteError;
}

double RVImageProcessorCompareImpl::peakError() const
{
    return myPeakAbsoluteError;
}

QImage RVImageProcessorCompareImpl::result()
{
    connectProgressSignalizer();
    const QImage source = sourceImage();
    QImage image;
    // Two null images have the same size, 0 x 0, so the pixel count is tested too; without it they
    // would reach ImageMagick.
    if (source.size() == mySecondImage.size() && countSourceImagePixels() != 0) {
        image = createMagickWandWrapper().compare(source, mySecondImage, myAbsoluteError, myMeanAbsoluteError,
                                                  myPeakAbsoluteError);
    } else {
        qCDebug(rvImageProcessingLog) << "RVImageProcessorCompareImpl Image sizes differ :"
                                      << "Source Image : " << source.size()
                                      << "Second Image : " << mySecondImage.size();
        myAbsoluteError = myMeanAbsoluteError = myPeakAbsoluteError = std::numeric_limits<float>::max();
        image = source;
        // fill() detaches image from the source first, so the stored source keeps its pixels.
        image.fill(Qt::red);
    }
    disconnectProgressSignalizer();
    emit finished(true);
    return image;
}

QImage RVImageProcessorCompareImpl::generatePreview(QSize theTargetSize)
{
    RVImageProcessorCompare preview(sourceImageScaled(theTargetSize));
    // The second image must shrink along with the source, as result() compares equal sizes only.
    preview.setImageParameters(mySecondImage.scaled(theTargetSize, Qt::KeepAspectRatio, Qt::FastTransformation));
    return runPreview(preview);
}

QImage RVImageProcessorCompareImpl::generatePreview(QRect theSourceRect)
{
    RVImageProcessorCompare preview(sectionOfSourceImage(theSourceRect));
    // copy() returns the size of a non-empty rectangle even where it reaches past the image, so
    // both sections match in size.
    preview.setImageParameters(mySecondImage.copy(theSourceRect));
    return runPreview(preview);
}

QString RVImageProcessorCompareImpl::progressLabel() const
{
    // Progress reports carry this fixed text, whereas the effect name given to the base class goes
    // through tr().
    return QStringLiteral("Compare");
}
