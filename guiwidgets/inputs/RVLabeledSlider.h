#pragma once

#include "rvguiwidgets_export.h"

#include <QPair>
#include <QRect>
#include <QVector>
#include <QWidget>

/*
 * The number scale of a slider of the same width: the minimum at the left end, the
 * maximum at the right end and the values at the tick positions between, which run from
 * 5 pixels inside the left edge to 5 pixels inside the right edge.
 *
 * A step that is not positive, or ticks closer than a pixel, leave only the two ends.
 */
class RVGUIWIDGETS_EXPORT RVLabeledSlider : public QWidget
{
    Q_OBJECT

public:
    RVLabeledSlider(QWidget *theParent, int theMinimum, int theMaximum, int theStep);

    /// The values between the ends with the rectangles they are centred in, left to right.
    QVector<QPair<int, QRect>> intermediateLabels() const;

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    const int myMinimum;
    const int myMaximum;
    const int myStep;
};
