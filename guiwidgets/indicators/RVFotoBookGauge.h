#pragma once

#include "rvguiwidgets_export.h"

#include <QBrush>
#include <QWidget>

/*
 * A thin bar that tells how offered photos fill a photo book: the filling degree (photos
 * offered against what the book holds) is drawn as a green part and a grey rest, or a red
 * one when the book cannot hold them all, with a sentence on the bar and a tool tip.
 *
 * A vertical gauge grows upwards. A filling degree that is not a finite number, or is
 * negative, is painted as 0; value() still returns it.
 */
class RVGUIWIDGETS_EXPORT RVFotoBookGauge : public QWidget
{
    Q_OBJECT

public:
    RVFotoBookGauge(QWidget *theParent, Qt::Orientation theOrientation);

    double value() const { return myValue; }
    /// The photos offered.
    int inValue() const { return myImagesIn; }
    /// The photos that will be used.
    int outValue() const { return myImagesOut; }
    bool isVertical() const { return myOrientation == Qt::Vertical; }

    /// The green share of the bar: the filling degree up to 1, beyond it its reciprocal.
    double relativeGreen() const;
    /// The length of the green part of a bar theLength long.
    int greenLength(int theLength) const;
    QString labelText() const;

    QBrush greenBrush() const;
    QBrush redBrush() const;
    QBrush greyBrush() const;
    /// The brush of the rest: red when the photos do not all fit, grey otherwise.
    QBrush secondBrush() const;

public Q_SLOTS:
    void setValue(double theValue);
    void setValues(int theImagesIn, int theImagesOut, double theFillingDegree);

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    /// The filling degree as painted.
    double shownValue() const;
    int thickness() const;

    double myValue = 0.0;
    int myImagesIn = 0;
    int myImagesOut = 0;
    const Qt::Orientation myOrientation;
};
