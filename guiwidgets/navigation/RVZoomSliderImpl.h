#pragma once

#include <QSlider>
#include <QWidget>

class RVPixmapButton;

/*
 * The inside of an RVZoomSlider: the slider between its two buttons and the stepping.
 * The left button carries the zoom-out icon and runs zoomOut(), the right one the
 * zoom-in icon and zoomIn(); inverted controls swap which way each step goes.
 */
class RVZoomSliderImpl : public QWidget
{
    Q_OBJECT

public:
    RVZoomSliderImpl(QWidget *theParent, int theMinimum, int theMaximum, int theDefaultValue,
                     int theNumberOfStepsWithAutomatic);

    int value() const;
    int minimum() const;
    int maximum() const;
    int defaultValue() const;
    int numberOfStepsWithAutomatic() const;
    bool invertedControls() const;

    /// Whether zoomIn() could still change the value.
    bool canZoomIn() const;
    /// Whether zoomOut() could still change the value.
    bool canZoomOut() const;

    /// The left button (zoom-out icon).
    RVPixmapButton *leftButton() const { return myLeftButton; }
    /// The right button (zoom-in icon).
    RVPixmapButton *rightButton() const { return myRightButton; }

    void setValue(int theNewValue);
    void setRange(int theMinimum, int theMaximum, int theDefault);
    void setNumberOfStepsWithAutomatic(int theNumberOfSteps);
    void setTickPosition(QSlider::TickPosition theTickPosition);
    void setTracking(bool theOn);
    void setTickInterval(int theInterval);
    void setInvertedControls(bool theInvertedFlag);
    void setSliderVisible(bool theVisibleFlag);
    void zoomToDefault();

    /// One step up, clamped to the range; reports the limits afterwards in any case.
    void zoomInWorker();
    /// One step down, clamped to the range; reports the limits afterwards in any case.
    void zoomOutWorker();

public Q_SLOTS:
    void zoomIn();
    void zoomOut();

Q_SIGNALS:
    void valueChanged(int value);
    void canZoomIn(bool theCanZoomIn);
    void canZoomOut(bool theCanZoomOut);

private Q_SLOTS:
    /// The buttons and the can-signals follow the limits of the current value.
    void emitCanZoomInAndCanZoomOut(int theValue);

private:
    void step(int theDirection);
    void tickOnTheDefault();

    QSlider *mySlider;
    RVPixmapButton *myLeftButton;
    RVPixmapButton *myRightButton;
    int myDefaultValue = 0;
    int myNumberOfStepsWithAutomatic = 0;
    bool myInvertedControls = false;
};
