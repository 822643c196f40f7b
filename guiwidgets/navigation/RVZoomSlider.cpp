/*
 * Puts an RVZoomSliderImpl into a narrow frame and passes calls on to it and its signals outwards.
 * The value, the range and the stepping live in the inner widget; the frame keeps no copy of them.
 * It also makes extra tool buttons, which work by clicking the inner buttons and so go through the
 * same stepping and the same limits.
 */
#include "guiwidgets/navigation/RVZoomSlider.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVToolButton.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/navigation/RVZoomSliderImpl.h"

#include <QHBoxLayout>

RVZoomSlider::RVZoomSlider(QWidget *theParent, int theMinimum, int theMaximum, int theDefaultValue,
                           int theNumberOfStepsWithAutomatic)
    : QFrame(theParent)
    , d(std::make_unique<RVZoomSliderImpl>(this, theMinimum, theMaximum, theDefaultValue,
                                           theNumberOfStepsWithAutomatic))
{
    // The frame may shrink but never grows beyond 180 pixels, and its height stays at the size
    // hint.
    setMaximumWidth(180);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d.get());
    // The inner widget sets its starting range in its own constructor, before these connections
    // exist, so construction emits none of the three signals here.
    connect(d.get(), &RVZoomSliderImpl::valueChanged, this, &RVZoomSlider::valueChanged);
    // QOverload<bool> picks the signal, since the inner class also has a query of the same name
    // without arguments.
    connect(d.get(), QOverload<bool>::of(&RVZoomSliderImpl::canZoomIn), this, &RVZoomSlider::canZoomIn);
    connect(d.get(), QOverload<bool>::of(&RVZoomSliderImpl::canZoomOut), this, &RVZoomSlider::canZoomOut);
}

// The inner widget is also a child of the frame. The member d goes before the QWidget base does,
// so the widget has left the list of children by the time the base deletes them, and it is deleted
// once.
RVZoomSlider::~RVZoomSlider() = default;

int RVZoomSlider::value() const
{
    return d->value();
}

int RVZoomSlider::minimum() const
{
    return d->minimum();
}

int RVZoomSlider::maximum() const
{
    return d->maximum();
}

int RVZoomSlider::defaultValue() const
{
    return d->defaultValue();
}

int RVZoomSlider::numberOfStepsWithAutomatic() const
{
    return d->numberOfStepsWithAutomatic();
}

RVPixmapButton *RVZoomSlider::zoomInButton() const
{
    return d->leftButton();
}

RVPixmapButton *RVZoomSlider::zoomOutButton() const
{
    return d->rightButton();
}

RVToolButton *RVZoomSlider::createNewZoomOutButton(QWidget *theParent) const
{
    // The left button is the right target here, because its click runs the inner zoomOut().
    RVToolButton *button =
        createToolButton(theParent, "but_control_zoom_out", QStringLiteral("zoomOutToolButton"), zoomInButton());
    connect(d.get(), QOverload<bool>::of(&RVZoomSliderImpl::canZoomOut), button, &QWidget::setEnabled);
    return button;
}

RVToolButton *RVZoomSlider::createNewZoomInButton(QWidget *theParent) const
{
    // The mirror case: the click of the right button runs the inner zoomIn().
    RVToolButton *button =
        createToolButton(theParent, "but_control_zoom_in", QStringLiteral("zoomInToolButton"), zoomOutButton());
    connect(d.get(), QOverload<bool>::of(&RVZoomSliderImpl::canZoomIn), button, &QWidget::setEnabled);
    return button;
}

RVToolButton *RVZoomSlider::createToolButton(QWidget *theParent, const char *theIconId, const QString &theObjectName,
                                             RVPixmapButton *theClicked) const
{
    auto *button = new RVToolButton(theParent, nullptr);
    button->setIcon(RVGUIWidgetsConfig::loadIconById(QLatin1String(theIconId)));
    button->setObjectName(theObjectName);
    // A click on a disabled button does nothing in Qt, so the new button cannot step beyond a
    // limit at which its partner is disabled.
    connect(button, &QAbstractButton::clicked, theClicked, &QAbstractButton::click);
    return button;
}

void RVZoomSlider::setValue(int theNewValue)
{
    d->setValue(theNewValue);
}

void RVZoomSlider::setRange(int theMinimum, int theMaximum, int theDefault)
{
    d->setRange(theMinimum, theMaximum, theDefault);
}

void RVZoomSlider::setNumberOfStepsWithAutomatic(int theNumberOfSteps)
{
    d->setNumberOfStepsWithAutomatic(theNumberOfSteps);
}

void RVZoomSlider::setTickPosition(const QSlider::TickPosition &theTickPosition)
{
    d->setTickPosition(theTickPosition);
}

void RVZoomSlider::setTracking(bool on)
{
    d->setTracking(on);
}

void RVZoomSlider::setTickInterval(int ti)
{
    d->setTickInterval(ti);
}

void RVZoomSlider::setInvertedControls(bool theInvertedFlag)
{
    d->setInvertedControls(theInvertedFlag);
}

// A default outside the range ends at the nearer bound, because the slider clamps it.
void RVZoomSlider::zoomToDefault()
{
    d->zoomToDefault();
}

void RVZoomSlider::zoomIn()
{
    d->zoomIn();
}

void RVZoomSlider::zoomOut()
{
    d->zoomOut();
}

void RVZoomSlider::setSliderVisible(bool theVisibleFlag)
{
    d->setSliderVisible(theVisibleFlag);
}
