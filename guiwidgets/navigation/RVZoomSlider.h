#pragma once

#include "rvguiwidgets_export.h"

#include <QFrame>
#include <QSlider>

#include <memory>

class RVPixmapButton;
class RVToolButton;
class RVZoomSliderImpl;

/*
 * A compact zoom control: a horizontal slider between a zoom-out button on the left and
 * a zoom-in button on the right. Each button moves the value by one of a number of equal
 * steps of the range (by the slider's single step when that number is below 1) and is
 * disabled at its end of the range; canZoomIn and canZoomOut tell other controls whether
 * a further step is possible. Every value change emits valueChanged, then canZoomIn, then
 * canZoomOut; a button step reports the two limits once more afterwards.
 *
 * Note the pairing of the button accessors: zoomInButton() is the LEFT button (zoom-out
 * icon) and zoomOutButton() the RIGHT one (zoom-in icon).
 */
class RVGUIWIDGETS_EXPORT RVZoomSlider : public QFrame
{
    Q_OBJECT

public:
    RVZoomSlider(QWidget *theParent, int theMinimum, int theMaximum, int theDefaultValue,
                 int theNumberOfStepsWithAutomatic);
    ~RVZoomSlider() override;

    int value() const;
    int minimum() const;
    int maximum() const;
    int defaultValue() const;
    int numberOfStepsWithAutomatic() const;

    /// The left button, which carries the zoom-out icon.
    RVPixmapButton *zoomInButton() const;
    /// The right button, which carries the zoom-in icon.
    RVPixmapButton *zoomOutButton() const;

    /// A tool button with the zoom-out icon that clicks zoomInButton() and is enabled while zooming out is possible.
    RVToolButton *createNewZoomOutButton(QWidget *theParent) const;
    /// A tool button with the zoom-in icon that clicks zoomOutButton() and is enabled while zooming in is possible.
    RVToolButton *createNewZoomInButton(QWidget *theParent) const;

public Q_SLOTS:
    /// Moves the slider unless theNewValue is the current value; the slider clamps it to the range.
    void setValue(int theNewValue);
    /// Sets the range and the default, puts a tick on the default and goes to the default.
    void setRange(int theMinimum, int theMaximum, int theDefault);
    void setNumberOfStepsWithAutomatic(int theNumberOfSteps);
    void setTickPosition(const QSlider::TickPosition &theTickPosition);
    void setTracking(bool on);
    /// Overrides the tick on the default until the next range, tick position or step count.
    void setTickInterval(int ti);
    /// Swaps the directions of the buttons and of the slider.
    void setInvertedControls(bool theInvertedFlag);
    void zoomToDefault();
    void zoomIn();
    void zoomOut();
    /// Shows or hides the slider alone; the buttons stay.
    void setSliderVisible(bool theVisibleFlag);

Q_SIGNALS:
    void valueChanged(int value);
    void canZoomIn(bool theCanZoomIn);
    void canZoomOut(bool theCanZoomOut);

private:
    RVToolButton *createToolButton(QWidget *theParent, const char *theIconId, const QString &theObjectName,
                                   RVPixmapButton *theClicked) const;

    const std::unique_ptr<RVZoomSliderImpl> d;
};
