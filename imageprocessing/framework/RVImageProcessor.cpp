/*
 * Hands calls on to the owned implementation and sends that object's signals out as its own. Most
 * methods reach the implementation method of the same name, while result() enters through run().
 * No state is kept here besides the pointer, so a setting made through the facade is at once what
 * the implementation works with.
 */
#include "imageprocessing/framework/RVImageProcessor.h"

#include "imageprocessing/framework/RVImageProcessorImpl.h"

namespace {
// Queued calls of the composer's addProcessor carry the pointer.
const int REGISTRATION = qRegisterMetaType<RVImageProcessor *>();
} // namespace

// The implementation must be a non-null heap object, because the unique_ptr deletes it. A listener
// that is itself connected directly runs inside the emitting call and holds up the effect until it
// returns.
RVImageProcessor::RVImageProcessor(RVImageProcessorImpl *theImplementation)
    : d(theImplementation)
{
    connect(d.get(), &RVImageProcessorImpl::progress, this, &RVImageProcessor::progress, Qt::DirectConnection);
    connect(d.get(), &RVImageProcessorImpl::operationCanceled, this, &RVImageProcessor::operationCanceled,
            Qt::DirectConnection);
    connect(d.get(), &RVImageProcessorImpl::finished, this, &RVImageProcessor::finished, Qt::DirectConnection);
}

// Defaulted here because deleting the implementation needs its complete type, which the header
// only forward-declares.
RVImageProcessor::~RVImageProcessor() = default;

void RVImageProcessor::setSourceImage(const QImage &theImage)
{
    d->setSourceImage(theImage);
}

void RVImageProcessor::setParameters(const QList<QSharedPointer<RVParameterDescriptionAbstract>> &theParameters)
{
    d->setParameters(theParameters);
}

void RVImageProcessor::setParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters)
{
    d->setParameters(theParameters);
}

void RVImageProcessor::setParameters(const RVParameterDescriptionContainer &theContainer)
{
    d->setParameters(theContainer);
}

void RVImageProcessor::setUIParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters)
{
    d->setUIParameters(theParameters);
}

RVParameterDescriptionContainer RVImageProcessor::parameterContainer() const
{
    return d->parameterContainer();
}

bool RVImageProcessor::enabled() const
{
    return d->enabled();
}

void RVImageProcessor::setEnabled(bool theEnabledFlag)
{
    d->setEnabled(theEnabledFlag);
}

QString RVImageProcessor::effectName() const
{
    return d->effectName();
}

void RVImageProcessor::setEffectName(const QString &theName)
{
    d->setEffectName(theName);
}

void RVImageProcessor::cancel()
{
    d->cancel();
}

QImage RVImageProcessor::result()
{
    // run() limits the parameters and resets the cancel flag around the effect's own result();
    // calling that directly would skip both.
    return d->run();
}

QImage RVImageProcessor::generatePreview(QSize theTargetSize)
{
    return d->generatePreview(theTargetSize);
}

QImage RVImageProcessor::generatePreview(QRect theSourceRect)
{
    return d->generatePreview(theSourceRect);
}

void RVImageProcessor::setMaximumThreadCount(int theMaxThreadCount)
{
    d->setMaximumThreadCount(theMaxThreadCount);
}

void RVImageProcessor::setMaximumPriority(QThread::Priority theMaximumPriority)
{
    d->setMaximumPriority(theMaximumPriority);
}
