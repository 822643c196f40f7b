/*
 * Turns button clicks into steps of a slider and reports how far the value can still move. The
 * slider holds the value and the range; this class adds the default, the number of steps and the
 * inverted flag. When the slider's value changes, valueChanged goes out first, then the buttons
 * are enabled or disabled and the two limit signals follow. Changes that move a limit but not the
 * value have to trigger that report themselves.
 */
#include "guiwidgets/navigation/RVZoomSliderImpl.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QHBoxLayout>

namespace {

RVPixmapButton *createButton(QWidget *theParent, const char *theIconId, const QString &theObjectName,
                             const QString &theToolTip)
{
    auto *button = new RVPixmapButton(theParent, RVGUIWidgetsConfig::loadIconById(QLatin1String(theIconId)), false,
                                      QPen(Qt::NoPen));
    button->setObjectName(theObjectName);
    button->setToolTip(RVToolTip(theToolTip, QIcon::Normal, QIcon::Off));
    return button;
}

} // namespace

RVZoomSliderImpl::RVZoomSliderImpl(QWidget *theParent, int theMinimum, int theMaximum, int theDefaultValue,
                                   int theNumberOfStepsWithAutomatic)
    : QWidget(theParent)
    , mySlider(new QSlider(Qt::Horizontal, this))
    , myLeftButton(createButton(this, "but_control_zoom_out", QStringLiteral("leftButton"), tr("Verkleinern")))
    , myRightButton(createButton(this, "but_control_zoom_in", QStringLiteral("rightButton"), tr("Vergrößern")))
    , myDefaultValue(theDefaultValue)
    , myNumberOfStepsWithAutomatic(theNumberOfStepsWithAutomatic)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(myLeftButton);
    connect(myLeftButton, &QAbstractButton::clicked, this, &RVZoomSliderImpl::zoomOut);

    mySlider->setObjectName(QStringLiteral("slider"));
    mySlider->setMinimumWidth(40);
    mySlider->setMinimumHeight(30);
    layout->addWidget(mySlider, 1);
    // Qt calls receivers in the order of connection, so listeners hear the new value before the
    // limits that belong to it.
    connect(mySlider, &QSlider::valueChanged, this, &RVZoomSliderImpl::valueChanged);
    connect(mySlider, &QSlider::valueChanged, this, &RVZoomSliderImpl::emitCanZoomInAndCanZoomOut);
    // Both buttons must exist by now, since the report of the limits enables or disables them.
    setRange(theMinimum, theMaximum, theDefaultValue);

    layout->addWidget(myRightButton);
    connect(myRightButton, &QAbstractButton::clicked, this, &RVZoomSliderImpl::zoomIn);
}

int RVZoomSliderImpl::value() const
{
    return mySlider->value();
}

int RVZoomSliderImpl::minimum() const
{
    return mySlider->minimum();
}

int RVZoomSliderImpl::maximum() const
{
    return mySlider->maximum();
}

int RVZoomSliderImpl::defaultValue() const
{
    return myDefaultValue;
}

int RVZoomSliderImpl::numberOfStepsWithAutomatic() const
{
    return myNumberOfStepsWithAutomatic;
}

bool RVZoomSliderImpl::invertedControls() const
{
    return myInvertedControls;
}

// In a range of 0 to 10 with the value at 10 this is false; with inverted controls zooming in
// lowers the value, so it is true there.
bool RVZoomSliderImpl::canZoomIn() const
{
    return myInvertedControls ? minimum() < value() : value() < maximum();
}

bool RVZoomSliderImpl::canZoomOut() const
{
    return myInvertedControls ? value() < maximum() : minimum() < value();
}

void RVZoomSliderImpl::setValue(int theNewValue)
{
    if (theNewValue != value())
        mySlider->setValue(theNewValue);
}

void RVZoomSliderImpl::setRange(int theMinimum, int theMaximum, int theDefault)
{
    const int before = value();
    myDefaultValue = theDefault;
    // This may already clamp the value and emit: going from 50 to a range of 0 to 10 with default
    // 5, listeners hear 10 and then 5.
    mySlider->setRange(theMinimum, theMaximum);
    // Needs the new default and the new minimum, so it follows both assignments.
    tickOnTheDefault();
    zoomToDefault();
    // A value change has reported the new limits already; an unchanged value has not.
    if (value() == before)
        emitCanZoomInAndCanZoomOut(value());
}

void RVZoomSliderImpl::setNumberOfStepsWithAutomatic(int theNumberOfSteps)
{
    myNumberOfStepsWithAutomatic = theNumberOfSteps;
    tickOnTheDefault();
}

void RVZoomSliderImpl::setTickPosition(QSlider::TickPosition theTickPosition)
{
    mySlider->setTickPosition(theTickPosition);
    // Replaces any interval set through setTickInterval().
    tickOnTheDefault();
}

void RVZoomSliderImpl::setTracking(bool theOn)
{
    mySlider->setTracking(theOn);
}

void RVZoomSliderImpl::setTickInterval(int theInterval)
{
    mySlider->setTickInterval(theInterval);
}

void RVZoomSliderImpl::setInvertedControls(bool theInvertedFlag)
{
    const bool changed = theInvertedFlag != myInvertedControls;
    myInvertedControls = theInvertedFlag;
    // The slider's own keys and wheel have to turn round together with the buttons, and its
    // appearance with them.
    mySlider->setInvertedControls(theInvertedFlag);
    mySlider->setInvertedAppearance(theInvertedFlag);
    // The limits swap sides with the directions.
    if (changed)
        emitCanZoomInAndCanZoomOut(value());
}

void RVZoomSliderImpl::setSliderVisible(bool theVisibleFlag)
{
    mySlider->setVisible(theVisibleFlag);
}

void RVZoomSliderImpl::zoomToDefault()
{
    setValue(myDefaultValue);
}

// The workers always go up or down in value; only here and in zoomOut() does the inverted flag
// choose between them.
void RVZoomSliderImpl::zoomIn()
{
    if (myInvertedControls)
        zoomOutWorker();
    else
        zoomInWorker();
}

void RVZoomSliderImpl::zoomOut()
{
    if (myInvertedControls)
        zoomInWorker();
    else
        zoomOutWorker();
}

void RVZoomSliderImpl::zoomInWorker()
{
    step(1);
}

void RVZoomSliderImpl::zoomOutWorker()
{
    step(-1);
}

void RVZoomSliderImpl::step(int theDirection)
{
    // With a range of 0 to 100 and 8 steps, a step is 12.5: from 50 one step up gives 62.5 and so
    // 62, one step down 37.5 and so 37. Each step starts from the truncated value, so the
    // fractions do not add up.
    const int current = value();
    // In double, so that neither the range nor the sum can overflow an int.
    const double stepSize = myNumberOfStepsWithAutomatic >= 1
        ? (double(maximum()) - double(minimum())) / myNumberOfStepsWithAutomatic
        : double(mySlider->singleStep());
    double candidate = current + theDirection * stepSize;
    // Near an end the step is shortened: 95 + 12.5 = 107.5 becomes 100.
    candidate = qMin(candidate, double(maximum()));
    candidate = qMax(candidate, double(minimum()));
    // Truncated towards zero; inside the range of ints that the clamping leaves.
    const int next = int(candidate);
    if (next != current)
        mySlider->setValue(next);
    emitCanZoomInAndCanZoomOut(value());
}

// Ticks are counted from the minimum, so this interval puts the first one after it on the default:
// a minimum of 10 and a default of 30 give 20, with ticks at 10, 30, 50 and so on. A default equal
// to the minimum gives 0, which leaves the spacing to QSlider.
void RVZoomSliderImpl::tickOnTheDefault()
{
    mySlider->setTickInterval(myDefaultValue - minimum());
}

// The argument is there only to match the slider's signal; the limits are read from the slider.
void RVZoomSliderImpl::emitCanZoomInAndCanZoomOut(int)
{
    // The buttons change before the signals go out, so a listener finds them up to date.
    myLeftButton->setEnabled(canZoomOut());
    myRightButton->setEnabled(canZoomIn());
    Q_EMIT canZoomIn(canZoomIn());
    Q_EMIT canZoomOut(canZoomOut());
}
