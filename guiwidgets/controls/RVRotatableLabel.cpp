/*
 * Draws a line of text in one of four directions by turning the painter rather than the widget.
 * The size hint swaps its sides for the vertical directions to match.
 */
#include "guiwidgets/controls/RVRotatableLabel.h"

#include <QPainter>

RVRotatableLabel::RVRotatableLabel(QWidget *theParent, Qt::WindowFlags theFlags)
    : QFrame(theParent, theFlags)
{
}

RVRotatableLabel::RVRotatableLabel(const QString &theText, Rotation theRotation, QWidget *theParent,
                                   Qt::WindowFlags theFlags)
    : QFrame(theParent, theFlags)
    , myText(theText)
    , myRotation(theRotation)
{
}

QSize RVRotatableLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    QSize size(metrics.horizontalAdvance(myText), metrics.height());
    if (isVertical())
        size.transpose();
    // Added after the swap, so the extra always goes to the widget's width: a text of 80 by 16
    // asks for 90 by 16 lying flat and 26 by 80 upright.
    size.rwidth() += 10;
    return size;
}

QSize RVRotatableLabel::minimumSizeHint() const
{
    return sizeHint();
}

void RVRotatableLabel::setText(const QString &theText)
{
    myText = theText;
    update();
}

void RVRotatableLabel::setRotation(Rotation theRotation)
{
    myRotation = theRotation;
    updateGeometry();
}

void RVRotatableLabel::setAlignment(Qt::Alignment theAlignment)
{
    myAlignment = theAlignment;
    update();
}

void RVRotatableLabel::paintEvent(QPaintEvent *theEvent)
{
    QFrame::paintEvent(theEvent);
    QPainter painter(this);
    QRect area = contentsRect();
    const int w = area.width();
    const int h = area.height();
    // The translation acts in the turned coordinates and brings the text area back into view. For
    // a contents rectangle at 0,0, Clockwise maps a text point (x, y) to (w - y, x), so reading
    // runs downwards; CounterClockwise maps it to (y, h - x), running upwards.
    switch (myRotation) {
    case Clockwise:
        painter.rotate(90);
        painter.translate(0, -w);
        break;
    case CounterClockwise:
        painter.rotate(-90);
        painter.translate(-h, 0);
        break;
    case UpsideDown:
        painter.rotate(180);
        painter.translate(-w, -h);
        break;
    case NoRotation:
        break;
    }
    if (isVertical())
        area.setSize(QSize(h, w));
    // Alignment follows the reading direction: AlignLeft means the top when clockwise and the
    // bottom when counter-clockwise.
    painter.drawText(area, int(myAlignment), myText);
}
