/*
 * Draws the numbers of a slider scale. paintEvent writes the two ends itself and takes the values
 * between from intermediateLabels, which computes them anew from the current width.
 */
#include "guiwidgets/inputs/RVLabeledSlider.h"

#include <QPainter>

RVLabeledSlider::RVLabeledSlider(QWidget *theParent, int theMinimum, int theMaximum, int theStep)
    : QWidget(theParent)
    , myMinimum(theMinimum)
    , myMaximum(theMaximum)
    , myStep(theStep)
{
    setMinimumSize(100, 20);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QVector<QPair<int, QRect>> RVLabeledSlider::intermediateLabels() const
{
    QVector<QPair<int, QRect>> labels;
    if (myStep <= 0)
        return labels;
    // Widened before the subtraction, since the distance between two ints may not fit an int.
    const qint64 count = (qint64(myMaximum) - myMinimum) / myStep;
    if (count < 2)
        return labels;
    const double pitch = double(width() - 10) / count;
    // Below a pixel the labels would only pile up; this also bounds the loop by the width.
    if (pitch < 1.0)
        return labels;
    for (qint64 k = 1; k < count; ++k) {
        // Centred on tick k: for 0 to 100 in steps of 25 at width 210 the pitch is 50, so k = 1
        // gets x 30 and width 50, with its middle at 55, which is 5 + 1 * 50.
        const QRect rect(int((k - 1) * pitch + pitch / 2 + 5), 0, int(pitch), height());
        labels.append({int(k * myStep + myMinimum), rect});
    }
    return labels;
}

void RVLabeledSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, QString::number(myMinimum));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, QString::number(myMaximum));
    for (const QPair<int, QRect> &label : intermediateLabels())
        painter.drawText(label.second, Qt::AlignCenter, QString::number(label.first));
}
