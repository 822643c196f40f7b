#include "imageprocessing/converter/RVPhotoConverter.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"
#include "imageprocessing/framework/RVImageProcessor.h"

#include <QTransform>

#include <array>
#include <atomic>
#include <mutex>

struct RVPhotoConverterImpl
{
    // Guards the images, the job, its parameters and the processor between the owner's
    // thread and the worker (QThread's own start and wait are invisible to ThreadSanitizer).
    mutable std::mutex myMutex;
    QImage mySourceImage;
    QImage myResultImage;
    QString myPhotoName;
    std::atomic<bool> myAutoDestroy {false};
    // A cancel of the current job; the thread passes on one that came before it connected
    // the effect.
    std::atomic<bool> myCancelRequested {false};
    RVPhotoConverter::CONVERTJOB myJob = RVPhotoConverter::CONVERTJOB(0);
    std::array<double, 5> myParameters {};
    QSharedPointer<RVImageProcessor> myProcessor;
};

RVPhotoConverter::RVPhotoConverter(QObject *theParent)
    : QThread(theParent)
    , d(new RVPhotoConverterImpl)
{
    connect(this, &QThread::finished, this, &RVPhotoConverter::hasFinished);
}

RVPhotoConverter::~RVPhotoConverter() = default;

void RVPhotoConverter::setPhoto(const QImage &theImage, const QString &theName)
{
    std::lock_guard<std::mutex> lock(d->myMutex);
    d->mySourceImage = theImage;
    d->myPhotoName = theName;
}

QImage RVPhotoConverter::getPhoto() const
{
    std::lock_guard<std::mutex> lock(d->myMutex);
    return d->myResultImage;
}

void RVPhotoConverter::setAutoDestroy(bool theAutoDestroyFlag)
{
    d->myAutoDestroy.store(theAutoDestroyFlag);
}

void RVPhotoConverter::cutThreaded(const QRect &theRect)
{
    startJob(CUT,
             {double(theRect.left()), double(theRect.top()), double(theRect.right()), double(theRect.bottom()), 0.0});
}

void RVPhotoConverter::rotateByDegreesThreaded(int theDegrees)
{
    startJob(ROTATE_BY_DEGREES, {double(theDegrees), 0.0, 0.0, 0.0, 0.0});
}

void RVPhotoConverter::removeRedEyeThreaded(const QRect &theRect, bool theFlag)
{
    startJob(REMOVE_RED_EYE,
             {double(theRect.left()), double(theRect.top()), double(theRect.width()), double(theRect.height()),
              theFlag ? 1.0 : -1.0});
}

void RVPhotoConverter::applyImageProcessorThreaded(QSharedPointer<RVImageProcessor> theProcessor)
{
    {
        std::lock_guard<std::mutex> lock(d->myMutex);
        d->myProcessor = theProcessor;
    }
    startJob(APPLY_IMAGE_PROCESSOR, {});
}

void RVPhotoConverter::startJob(CONVERTJOB theJob, const std::array<double, 5> &theParameters)
{
    {
        std::lock_guard<std::mutex> lock(d->myMutex);
        d->myJob = theJob;
        d->myParameters = theParameters;
    }
    d->myCancelRequested.store(false);
    start(QThread::InheritPriority);
}

void RVPhotoConverter::run()
{
    processImage();
}

void RVPhotoConverter::processImage()
{
    std::unique_lock<std::mutex> lock(d->myMutex);
    const CONVERTJOB job = d->myJob;
    const std::array<double, 5> parameters = d->myParameters;
    const QImage source = d->mySourceImage;
    const QSharedPointer<RVImageProcessor> processor = d->myProcessor;
    lock.unlock();

    QImage result;
    switch (job) {
    case ROTATE_BY_DEGREES:
        result = rotateByDegrees(source, RVMath::roundToInt(parameters[0]));
        break;
    case CUT:
        result = cut(source,
                     QRect(QPoint(RVMath::roundToInt(parameters[0]), RVMath::roundToInt(parameters[1])),
                           QPoint(RVMath::roundToInt(parameters[2]), RVMath::roundToInt(parameters[3]))));
        break;
    case REMOVE_RED_EYE:
        result =
            removeRedEye(source,
                         QRect(QPoint(int(parameters[0]), int(parameters[1])),
                               QPoint(int(parameters[0] + parameters[2] - 1), int(parameters[1] + parameters[3] - 1))),
                         parameters[4] > 0.0);
        break;
    case APPLY_IMAGE_PROCESSOR:
        result = applyImageProcessor(source, processor);
        break;
    default:
        return;
    }
    lock.lock();
    d->myResultImage = result;
}

QImage RVPhotoConverter::cut(const QImage &theSource, const QRect &theRect)
{
    return theSource.copy(theRect);
}

QImage RVPhotoConverter::rotateByDegrees(const QImage &theSource, int theDegrees)
{
    return theSource.transformed(QTransform().rotate(theDegrees), Qt::SmoothTransformation);
}

QImage RVPhotoConverter::removeRedEye(const QImage &theSource, const QRect &theRect, bool theFlag)
{
    QSharedPointer<RVImageProcessorRedEyeRemoval> processor(new RVImageProcessorRedEyeRemoval(theSource));
    processor->setEyeParameters(theRect, theFlag);
    return applyImageProcessor(theSource, processor);
}

QImage RVPhotoConverter::applyImageProcessor(const QImage &theSource,
                                             const QSharedPointer<RVImageProcessor> &theProcessor)
{
    if (!theProcessor)
        return QImage();
    const QMetaObject::Connection cancelling =
        connect(this, &RVPhotoConverter::cancelled, theProcessor.data(), &RVImageProcessor::cancel);
    const QMetaObject::Connection relay = connect(theProcessor.data(), &RVImageProcessor::progress, this,
                                                  &RVPhotoConverter::setProgress, Qt::QueuedConnection);
    // A cancel that came before the connection above reached nothing.
    if (d->myCancelRequested.load())
        theProcessor->cancel();
    theProcessor->setSourceImage(theSource);
    const QImage image = theProcessor->result();
    disconnect(cancelling);
    disconnect(relay);
    return image.convertToFormat(QImage::Format_ARGB32);
}

void RVPhotoConverter::setProgress(const QString &theFunctionName, const QString &theSubFunctionName,
                                   int theCurrentStep, int theTotalStepNumber)
{
    emit progress(theCurrentStep, theTotalStepNumber);
    emit processName(theFunctionName, theSubFunctionName);
}

void RVPhotoConverter::cancel()
{
    d->myCancelRequested.store(true);
    emit cancelled();
}

void RVPhotoConverter::hasFinished()
{
    if (d->myAutoDestroy.load())
        deleteLater();
}
