/*
 * Keeps three numbers together: the inner slider's, the spin box's and the one of the
 * QAbstractSlider base, which is what the outside hears about. A change of the slider goes to the
 * spin box and then, through synchronize(), to the base, which emits the control's own
 * valueChanged. A change of the spin box goes to the slider first and reaches the base from there.
 * The comparisons before each write end the echo between the two widgets.
 */
#include "guiwidgets/parameters/RVHorizontalSlider.h"

#include <QHBoxLayout>
#include <QSpinBox>

// Plain pointers suffice, because the layout and both widgets are children of the control, which
// deletes them.
class RVHorizontalSliderImpl
{
public:
    QHBoxLayout *myLayout = nullptr;
    QSlider *mySlider = nullptr;
    QSpinBox *mySpinBox = nullptr;
};

RVHorizontalSlider::RVHorizontalSlider(QWidget *theParent)
    : QAbstractSlider(theParent)
    , d(std::make_unique<RVHorizontalSliderImpl>())
{
    d->myLayout = new QHBoxLayout(this);
    d->myLayout->setSpacing(6);
    d->myLayout->setContentsMargins(4, 4, 4, 4);
    d->mySlider = new QSlider(Qt::Horizontal, this);
    d->mySpinBox = new QSpinBox(this);
    d->myLayout->addWidget(d->mySlider);
    d->myLayout->addWidget(d->mySpinBox);
    connect(d->mySpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RVHorizontalSlider::changeSlider,
            Qt::DirectConnection);
    connect(d->mySlider, &QSlider::valueChanged, this, &RVHorizontalSlider::changeSpinBox, Qt::DirectConnection);
    // With tracking off, the slider's valueChanged waits for the release while sliderMoved comes
    // during the drag. It feeds only the spin box, so the control's value waits too.
    connect(d->mySlider, &QSlider::sliderMoved, this, &RVHorizontalSlider::changeSpinBox, Qt::DirectConnection);
    // Connected after changeSpinBox(), so that the spin box is normally up to date when the
    // control's valueChanged goes out and a listener calls value().
    connect(d->mySlider, &QSlider::valueChanged, this, &RVHorizontalSlider::synchronize, Qt::DirectConnection);
}

RVHorizontalSlider::~RVHorizontalSlider() = default;

// Hides the base's value(), which is not virtual: a call through a QAbstractSlider pointer reads
// the base's number instead.
int RVHorizontalSlider::value() const
{
    return d->mySpinBox->value();
}

void RVHorizontalSlider::setMinimum(int theMinimum)
{
    d->mySlider->setMinimum(theMinimum);
    d->mySpinBox->setMinimum(theMinimum);
    QAbstractSlider::setMinimum(theMinimum);
}

void RVHorizontalSlider::setMaximum(int theMaximum)
{
    // The slider goes first: standing at 80 with a new maximum of 50, it clamps to 50 and its
    // signal takes 50 to the base, and to the spin box unless that has the focus.
    d->mySlider->setMaximum(theMaximum);
    d->mySpinBox->setMaximum(theMaximum);
    QAbstractSlider::setMaximum(theMaximum);
}

void RVHorizontalSlider::setRange(int theMinimum, int theMaximum)
{
    d->mySlider->setRange(theMinimum, theMaximum);
    QAbstractSlider::setRange(theMinimum, theMaximum);
}

int RVHorizontalSlider::minimum() const
{
    return d->mySlider->minimum();
}

int RVHorizontalSlider::maximum() const
{
    return d->mySlider->maximum();
}

void RVHorizontalSlider::setUnit(const QString &theUnit)
{
    d->mySpinBox->setSuffix(theUnit);
    d->mySpinBox->setMinimumWidth(60);
}

void RVHorizontalSlider::setSpinBoxStyleSheet(const QString &theStyleSheet)
{
    d->mySpinBox->setStyleSheet(theStyleSheet);
}

void RVHorizontalSlider::setSliderStyleSheet(const QString &theStyleSheet)
{
    d->mySlider->setStyleSheet(theStyleSheet);
}

void RVHorizontalSlider::setTickPosition(QSlider::TickPosition thePosition)
{
    d->mySlider->setTickPosition(thePosition);
}

QSlider::TickPosition RVHorizontalSlider::tickPosition() const
{
    return d->mySlider->tickPosition();
}

void RVHorizontalSlider::setTickInterval(int theInterval)
{
    d->mySlider->setTickInterval(theInterval);
}

void RVHorizontalSlider::setSingleStep(int theStep)
{
    d->mySlider->setSingleStep(theStep);
}

int RVHorizontalSlider::singleStep() const
{
    return d->mySlider->singleStep();
}

void RVHorizontalSlider::setPageStep(int theStep)
{
    d->mySlider->setPageStep(theStep);
}

int RVHorizontalSlider::pageStep() const
{
    return d->mySlider->pageStep();
}

void RVHorizontalSlider::setTracking(bool theTracking)
{
    d->mySlider->setTracking(theTracking);
}

bool RVHorizontalSlider::hasTracking() const
{
    return d->mySlider->hasTracking();
}

// With tracking off this moves only the handle; the value takes over the position when the slider
// is released.
void RVHorizontalSlider::setSliderPosition(int thePosition)
{
    d->mySlider->setSliderPosition(thePosition);
}

int RVHorizontalSlider::sliderPosition() const
{
    return d->mySlider->sliderPosition();
}

void RVHorizontalSlider::setSliderDown(bool theDown)
{
    d->mySlider->setSliderDown(theDown);
}

bool RVHorizontalSlider::isSliderDown() const
{
    return d->mySlider->isSliderDown();
}

void RVHorizontalSlider::setInvertedControls(bool theInverted)
{
    d->mySlider->setInvertedControls(theInverted);
}

bool RVHorizontalSlider::invertedControls() const
{
    return d->mySlider->invertedControls();
}

void RVHorizontalSlider::setInvertedAppearance(bool theInverted)
{
    d->mySlider->setInvertedAppearance(theInverted);
}

bool RVHorizontalSlider::invertedAppearance() const
{
    return d->mySlider->invertedAppearance();
}

void RVHorizontalSlider::setValue(int theValue)
{
    d->mySlider->setValue(theValue);
}

// Only the inner slider turns; the spin box stays beside it in the horizontal layout.
void RVHorizontalSlider::setOrientation(Qt::Orientation theOrientation)
{
    d->mySlider->setOrientation(theOrientation);
}

void RVHorizontalSlider::changeSpinBox(int theValue)
{
    if (d->mySpinBox->hasFocus())
        return;
    // For setValue(30) at 20, the slider's signal sets the spin box to 30, whose signal calls
    // changeSlider(), which finds 30 already there and stops.
    if (d->mySpinBox->value() != theValue)
        d->mySpinBox->setValue(theValue);
}

void RVHorizontalSlider::changeSlider(int theValue)
{
    // A drag with tracking off changes the spin box through sliderMoved; without this return, the
    // spin box would set the slider's value in the middle of the drag.
    if (d->mySlider->isSliderDown())
        return;
    if (d->mySlider->value() != theValue)
        d->mySlider->setValue(theValue);
}

void RVHorizontalSlider::synchronize(int)
{
    // The qualified call is needed: a plain setValue() would go back to the inner slider and leave
    // the base unchanged.
    QAbstractSlider::setValue(d->mySlider->value());
}

// Serves the value property, so that it reads the number whose change the control's valueChanged
// announces.
int RVHorizontalSlider::controlValue() const
{
    return QAbstractSlider::value();
}
