#include "RVPhotoConverter.h"

#include "RVImageProcessor.h"
#include "RVMath.h"

#include <QTransform>

#include <array>
#include <atomic>

struct RVPhotoConverterImpl
{
    QImage mySourceImage;
    QImage myResultImage;
    QString myPhotoName;
    std::atomic<bool> myAutoDestroy {false};
    // A cancel of the current job; the thread passes on one that came before it connected
    // the effect.
    std::atomic<bool> myCancelRequested {false};
    RVPhotoConverter::CONVERTJOB myJob = RVPhotoConverter::CONVERTJOB(0);
    // Written before the thread starts, read by it.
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
    d->mySourceImage = theImage;
    d->myPhotoName = theName;
}

QImage RVPhotoConverter::getPhoto() const
{
    return d->myResultImage;
}

void RVPhotoConverter::setAutoDestroy(bool theAutoDestroyFlag)
{
    d->myAutoDestroy.store(theAutoDestroyFlag);
}

void RVPhotoConverter::cutThreaded(const QRect &theRect)
{
    d->myParameters = {double(theRect.left()), double(theRect.top()), double(theRect.right()), double(theRect.bottom()),
                       0.0};
    startJob(CUT);
}

void RVPhotoConverter::rotateByDegreesThreaded(int theDegrees)
{
    d->myParameters = {double(theDegrees), 0.0, 0.0, 0.0, 0.0};
    startJob(ROTATE_BY_DEGREES);
}

void RVPhotoConverter::applyImageProcessorThreaded(QSharedPointer<RVImageProcessor> theProcessor)
{
    d->myProcessor = theProcessor;
    startJob(APPLY_IMAGE_PROCESSOR);
}

void RVPhotoConverter::startJob(CONVERTJOB theJob)
{
    d->myJob = theJob;
    d->myCancelRequested.store(false);
    start(QThread::InheritPriority);
}

void RVPhotoConverter::run()
{
    processImage();
}

void RVPhotoConverter::processImage()
{
    const std::array<double, 5> &parameters = d->myParameters;
    switch (d->myJob) {
    case ROTATE_BY_DEGREES:
        rotateByDegrees(RVMath::roundToInt(parameters[0]));
        break;
    case CUT:
        cut(QRect(QPoint(RVMath::roundToInt(parameters[0]), RVMath::roundToInt(parameters[1])),
                  QPoint(RVMath::roundToInt(parameters[2]), RVMath::roundToInt(parameters[3]))));
        break;
    case APPLY_IMAGE_PROCESSOR:
        applyImageProcessor(d->myProcessor);
        break;
    default:
        // Red-eye removal (job 2) comes with its effect.
        break;
    }
}

void RVPhotoConverter::cut(const QRect &theRect)
{
    d->myResultImage = d->mySourceImage.copy(theRect);
}

void RVPhotoConverter::rotateByDegrees(int theDegrees)
{
    d->myResultImage = d->mySourceImage.transformed(QTransform().rotate(theDegrees), Qt::SmoothTransformation);
}

void RVPhotoConverter::applyImageProcessor(const QSharedPointer<RVImageProcessor> &theProcessor)
{
    if (!theProcessor)
        return;
    const QMetaObject::Connection cancelling =
        connect(this, &RVPhotoConverter::cancelled, theProcessor.data(), &RVImageProcessor::cancel);
    const QMetaObject::Connection relay = connect(theProcessor.data(), &RVImageProcessor::progress, this,
                                                  &RVPhotoConverter::setProgress, Qt::QueuedConnection);
    // A cancel that came before the connection above reached nothing.
    if (d->myCancelRequested.load())
        theProcessor->cancel();
    theProcessor->setSourceImage(d->mySourceImage);
    const QImage image = theProcessor->result();
    disconnect(cancelling);
    disconnect(relay);
    d->myResultImage = image.convertToFormat(QImage::Format_ARGB32);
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
