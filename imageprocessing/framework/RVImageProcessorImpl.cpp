/*
 * Runs one image effect: it holds the source, the parameters and the cancel flag, and supplies the
 * steps around the derived class's result(). The facade enters through run(), which first limits
 * the number parameters. The cancel flag is atomic, as another thread may set it while result()
 * works. A preview makes a second processor on a smaller source, hands it the parameter values and
 * runs it through its own facade. Derived classes adapt these steps through hooks such as
 * previewProcessor() and rangeBoundsOnlyEditor().
 */
#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include "core/geometry/RVMath.h"
#include "guiwidgets/parameters/RVParameterDescription.h"
#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"
#include "imageprocessing/framework/RVImageProcessor.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/framework/RVScaledImageCache.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <algorithm>
#include <cmath>

namespace {
const QString ENABLED_PARAMETER = QStringLiteral("ImageProcessorEnabled");
}

RVImageProcessorImpl::RVImageProcessorImpl(const QImage &theSource, const QString &theEffectName)
    : myParameters(theEffectName, theEffectName)
    , myProgressSignalizer(new RVProgressSignalizer)
    , mySourceImage(theSource)
    , myEffectName(theEffectName)
{
    // The enable switch is an ordinary parameter, so it travels with the container, but it is
    // hidden from the dialogs. It is added before the constructor body of a derived class can add
    // its own parameters.
    QSharedPointer<RVParameterDescriptionAbstract> enabled(new RVParameterDescription);
    enabled->setParameterName(ENABLED_PARAMETER);
    enabled->setDefaultValue(true);
    enabled->setValue(true);
    enabled->setCheckable(false);
    enabled->setVisibleName(tr("An/Aus"));
    enabled->setUIVisiblity(false);
    addParameter(enabled, myParameters.nextFreeRow(), 0);
}

RVImageProcessorImpl::~RVImageProcessorImpl() = default;

QImage RVImageProcessorImpl::run()
{
    clampParameters();
    myProgressSignalizer->beginRun();
    const QImage image = result();
    // Cleared after the run, not before it: a cancel that arrives before result() starts must
    // still count, while the next run has to begin without it.
    myCancelled.store(false);
    myProgressSignalizer->finishRun();
    return image;
}

// Brings number parameters into their range before a run, so that result() need not check them.
// With a range of 1 to 10 and a default of 0, the accepted span is 0 to 10: 0.5 stays, -5 becomes
// the default 0 and 12 becomes 10.
void RVImageProcessorImpl::clampParameters()
{
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : myParameters.parameters()) {
        const auto *number = dynamic_cast<const RVParameterDescriptionNumber *>(parameter.data());
        if (!number)
            continue;
        const QString name = number->parameterName();
        bool isNumber = false;
        const double value = number->value().toDouble(&isNumber);
        // NaN is caught here because it compares false with both limits and would pass the range
        // test below.
        if (!isNumber || std::isnan(value)) {
            myParameters.setValueToDefault(name);
            continue;
        }
        bool hasMinimum = false;
        bool hasMaximum = false;
        const double minimum = number->min().toDouble(&hasMinimum);
        const double maximum = number->max().toDouble(&hasMaximum);
        // The negated comparison also catches a NaN limit, for which minimum > maximum would be
        // false. Without a usable range only infinite values are reset; with one, an infinite
        // value ends at the nearer limit.
        if (rangeBoundsOnlyEditor(name) || !hasMinimum || !hasMaximum || !(minimum <= maximum)) {
            if (!std::isfinite(value))
                myParameters.setValueToDefault(name);
            continue;
        }
        // Some effects start from a default outside their range (a tint of 0 changes nothing),
        // so the default counts as within it.
        const QVariant fallback = parameter->defaultValue();
        const double low = std::min(minimum, fallback.toDouble());
        const double high = std::max(maximum, fallback.toDouble());
        if (value < low)
            myParameters.setValue(name, low == minimum ? number->min() : fallback);
        else if (value > high)
            myParameters.setValue(name, high == maximum ? number->max() : fallback);
    }
}

void RVImageProcessorImpl::setSourceImage(const QImage &theImage)
{
    mySourceImage = theImage;
}

QImage RVImageProcessorImpl::sourceImage() const
{
    return mySourceImage;
}

QImage RVImageProcessorImpl::sourceImageScaled(const QSize &theSize) const
{
    return RVScaledImageCache::instance()->scaled(mySourceImage, theSize);
}

QImage RVImageProcessorImpl::sectionOfSourceImage(const QRect &theRect) const
{
    // Parts of theRect outside the source do not shrink the result; QImage fills them with zero
    // pixels.
    return mySourceImage.copy(theRect);
}

bool RVImageProcessorImpl::sourceImageIs8BitIndexedFormat() const
{
    return mySourceImage.format() == QImage::Format_Indexed8;
}

qint64 RVImageProcessorImpl::countSourceImagePixels() const
{
    // Widened before multiplying: 50000 x 50000 is 2,500,000,000, more than a 32-bit int holds.
    return qint64(mySourceImage.width()) * mySourceImage.height();
}

// Sets both the flag that isCancelled() reads and the signalizer's own, then cuts the progress
// connection so that no further step is passed on after finished() goes out.
void RVImageProcessorImpl::cancel()
{
    myCancelled.store(true);
    myProgressSignalizer->setCancelled(true);
    disconnectProgressSignalizer();
    emit finished(false);
}

bool RVImageProcessorImpl::isCancelled() const
{
    return myCancelled.load();
}

bool RVImageProcessorImpl::resetCancel()
{
    // Reads and clears in one atomic step, so a cancel from another thread cannot slip in between
    // and be lost.
    return myCancelled.exchange(false);
}

// Sets the flag alone, for an implementation such as the composer that announces the cancel in its
// own way.
void RVImageProcessorImpl::markCancelled()
{
    myCancelled.store(true);
}

QImage RVImageProcessorImpl::runPreview(RVImageProcessor &theProcessor)
{
    // Must come before result(), because createMagickWandWrapper() looks at the flag when the
    // effect asks for its wrapper.
    theProcessor.d->myReportsProgress = false;
    return theProcessor.result();
}

void RVImageProcessorImpl::setParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters)
{
    for (auto entry = theParameters.cbegin(); entry != theParameters.cend(); ++entry) {
        if (entry.value().second)
            myParameters.setValue(entry.key(), entry.value().first);
        else
            myParameters.setValueToDefault(entry.key());
    }
}

void RVImageProcessorImpl::setParameters(const QList<QSharedPointer<RVParameterDescriptionAbstract>> &theParameters)
{
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : theParameters) {
        // Only the value is handed over, looked up by name, so the range and default held here
        // stay in force. Previews take over the settings this way. Null entries are skipped.
        if (parameter)
            myParameters.setValue(parameter->parameterName(), parameter->value());
    }
}

void RVImageProcessorImpl::setParameters(const RVParameterDescriptionContainer &theContainer)
{
    // effectName() reads a field of its own and keeps its answer whatever names theContainer
    // brings.
    myParameters = theContainer;
}

void RVImageProcessorImpl::setUIParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters)
{
    myParameters.setUIParameters(theParameters);
}

RVParameterDescriptionContainer &RVImageProcessorImpl::parameters()
{
    return myParameters;
}

RVParameterDescriptionContainer RVImageProcessorImpl::parameterContainer() const
{
    return myParameters;
}

void RVImageProcessorImpl::setParameterValue(const QString &theName, int theValue)
{
    myParameters.setValue(theName, theValue);
}

void RVImageProcessorImpl::setParameterDefaultValue(const QString &theName, int theValue)
{
    myParameters.setDefaultValue(theName, theValue);
}

// With theCheckEnabled set, a parameter that is switched off counts as 0 whatever value it holds.
// The value is read as a double and rounded, so 2.7 gives 3 where a plain cast would give 2.
int RVImageProcessorImpl::parameterIntValue(const QString &theName, bool theCheckEnabled) const
{
    if (theCheckEnabled) {
        const QSharedPointer<RVParameterDescriptionAbstract> parameter = myParameters.parameter(theName);
        if (parameter && !parameter->isEnabled())
            return 0;
    }
    return RVMath::roundToInt(myParameters.value(theName).toDouble());
}

bool RVImageProcessorImpl::enabled() const
{
    return myParameters.value(ENABLED_PARAMETER).toBool();
}

void RVImageProcessorImpl::setEnabled(bool theEnabledFlag)
{
    myParameters.setValue(ENABLED_PARAMETER, theEnabledFlag);
}

QString RVImageProcessorImpl::enabledParameterName()
{
    return ENABLED_PARAMETER;
}

QString RVImageProcessorImpl::effectName() const
{
    return myEffectName;
}

void RVImageProcessorImpl::setEffectName(const QString &theName)
{
    myEffectName = theName;
}

void RVImageProcessorImpl::setMaximumThreadCount(int theMaxThreadCount)
{
    myMaxThreadCount = theMaxThreadCount;
}

void RVImageProcessorImpl::setMaximumPriority(QThread::Priority theMaximumPriority)
{
    myMaxPriority = theMaximumPriority;
}

RVProgressSignalizer *RVImageProcessorImpl::progressSignalizer() const
{
    return myProgressSignalizer.get();
}

RVMagickWandWrapper RVImageProcessorImpl::createMagickWandWrapper() const
{
    // A preview's wrapper gets no signalizer, so ImageMagick work in a preview reports no steps.
    return RVMagickWandWrapper(myReportsProgress ? myProgressSignalizer.get() : nullptr);
}

// Scales the source first and runs the effect on the small copy, leaving this object's source as
// it is. Without a processor from previewProcessor() the result is a null image.
QImage RVImageProcessorImpl::generatePreview(QSize theTargetSize)
{
    const std::unique_ptr<RVImageProcessor> processor = preparedPreview(sourceImageScaled(theTargetSize));
    return processor ? runPreview(*processor) : QImage();
}

QImage RVImageProcessorImpl::generatePreview(QRect theSourceRect)
{
    const std::unique_ptr<RVImageProcessor> processor = preparedPreview(sectionOfSourceImage(theSourceRect));
    return processor ? runPreview(*processor) : QImage();
}

// An effect overrides this to return its own kind of processor on the given source, or overrides
// generatePreview() itself, as the compare and composer implementations do.
std::unique_ptr<RVImageProcessor> RVImageProcessorImpl::previewProcessor(const QImage &) const
{
    return nullptr;
}

void RVImageProcessorImpl::adjustPreview(RVImageProcessorImpl &, const QImage &) const
{
}

bool RVImageProcessorImpl::previewTakesParameters() const
{
    return true;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorImpl::preparedPreview(const QImage &theSource) const
{
    std::unique_ptr<RVImageProcessor> processor = previewProcessor(theSource);
    if (!processor)
        return processor;
    RVImageProcessorImpl &preview = *processor->d;
    if (previewTakesParameters())
        preview.setParameters(myParameters.parameters());
    // Comes after the parameters are copied, so that an effect can still change single values for
    // the smaller image; the other order would overwrite its changes.
    adjustPreview(preview, theSource);
    return processor;
}

void RVImageProcessorImpl::addParameter(const QSharedPointer<RVParameterDescriptionAbstract> &theParameter, int theRow,
                                        int theColumn)
{
    myParameters.add(theParameter, theRow, theColumn);
}

// UniqueConnection makes a repeated call harmless: a second connection would deliver each step
// twice.
void RVImageProcessorImpl::connectProgressSignalizer()
{
    // Direct: the reports come from the working thread (or ImageMagick's threads), and the
    // chain up to the facade runs there.
    const auto direct = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
    connect(myProgressSignalizer.get(), &RVProgressSignalizer::progressChanged, this,
            &RVImageProcessorImpl::emitProgress, direct);
    // The string form reaches the slot's form without argument (a cancel).
    connect(this, SIGNAL(operationCanceled()), myProgressSignalizer.get(), SLOT(setCancelled()), direct);
}

void RVImageProcessorImpl::disconnectProgressSignalizer()
{
    disconnect(myProgressSignalizer.get(), &RVProgressSignalizer::progressChanged, this,
               &RVImageProcessorImpl::emitProgress);
    // A connection made with the string form has to be removed with the same signal and slot
    // strings.
    disconnect(this, SIGNAL(operationCanceled()), myProgressSignalizer.get(), SLOT(setCancelled()));
}

// Runs another effect as one part of this one, with its progress going out under its own labels.
// The caller sets the source of theProcessor beforehand and still owns it afterwards.
QImage RVImageProcessorImpl::applySubProcessor(RVImageProcessor *theProcessor)
{
    const QMetaObject::Connection relay =
        connect(theProcessor, &RVImageProcessor::progress, this, &RVImageProcessorImpl::progress, Qt::DirectConnection);
    const QImage image = theProcessor->result();
    disconnect(relay);
    return image;
}

// Returning true for a name makes clampParameters() leave finite values outside the range alone,
// so the range then limits input in the dialog only.
bool RVImageProcessorImpl::rangeBoundsOnlyEditor(const QString &) const
{
    return false;
}

QString RVImageProcessorImpl::progressLabel() const
{
    return myEffectName;
}

// Adds the effect's label and the current process name to the bare step counts of the signalizer.
void RVImageProcessorImpl::emitProgress(int theCurrentStep, int theTotalStepNumber)
{
    emit progress(progressLabel(), myProgressSignalizer->processName(), theCurrentStep, theTotalStepNumber);
}
