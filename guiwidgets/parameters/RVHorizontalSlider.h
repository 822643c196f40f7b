#pragma once

#include "rvguiwidgets_export.h"

#include <QAbstractSlider>
#include <QSlider>

#include <memory>

class RVHorizontalSliderImpl;

/*
 * A slider with a spin box beside it. The control's own value and range follow the inner
 * slider, and the spin box shows the same number. Echoes never overwrite what the user is
 * doing: the spin box ignores the slider while it has the keyboard focus, the slider
 * ignores the spin box while the user holds it. With tracking off, dragging moves the spin
 * box live and changes the value on release.
 */
class RVGUIWIDGETS_EXPORT RVHorizontalSlider : public QAbstractSlider
{
    Q_OBJECT
    // Writing the value moves the inner slider, so the spin box follows.
    Q_PROPERTY(int value READ controlValue WRITE setValue USER true)

public:
    explicit RVHorizontalSlider(QWidget *theParent = nullptr);
    ~RVHorizontalSlider() override;

    /// The spin box's number.
    int value() const;
    /// Sets the bound on the inner slider, the spin box and the control.
    void setMinimum(int theMinimum);
    void setMaximum(int theMaximum);
    /// The inner slider's and the control's range; the spin box keeps its own.
    void setRange(int theMinimum, int theMaximum);
    int minimum() const;
    int maximum() const;
    /// The spin box's suffix; the spin box becomes at least 60 pixels wide.
    void setUnit(const QString &theUnit);
    void setSpinBoxStyleSheet(const QString &theStyleSheet);
    void setSliderStyleSheet(const QString &theStyleSheet);

    void setTickPosition(QSlider::TickPosition thePosition);
    QSlider::TickPosition tickPosition() const;
    void setTickInterval(int theInterval);
    void setSingleStep(int theStep);
    int singleStep() const;
    void setPageStep(int theStep);
    int pageStep() const;
    void setTracking(bool theTracking);
    bool hasTracking() const;
    void setSliderPosition(int thePosition);
    int sliderPosition() const;
    void setSliderDown(bool theDown);
    bool isSliderDown() const;
    void setInvertedControls(bool theInverted);
    bool invertedControls() const;
    void setInvertedAppearance(bool theInverted);
    bool invertedAppearance() const;

public Q_SLOTS:
    /// Moves the inner slider; the spin box and the control's value follow.
    void setValue(int theValue);
    void setOrientation(Qt::Orientation theOrientation);

private Q_SLOTS:
    void changeSpinBox(int theValue);
    void changeSlider(int theValue);
    void synchronize(int theValue);

private:
    int controlValue() const;

    const std::unique_ptr<RVHorizontalSliderImpl> d;
};
