/*
 * Paints a filling degree as a two-coloured bar with a sentence on it. The setters store the raw
 * values and schedule a repaint; paintEvent() then derives the green length, the brush of the rest
 * and the label from them. These go through shownValue(), so they agree on how an unusable degree
 * is treated. Painting is written for a horizontal bar, and a vertical one is the same drawing
 * rotated.
 */
#include "guiwidgets/indicators/RVFotoBookGauge.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

const QColor &green()
{
    static const QColor theColor(QStringLiteral("#60B620"));
    return theColor;
}

const QColor &greenBright()
{
    static const QColor theColor = green().lighter(150);
    return theColor;
}

const QColor &red()
{
    static const QColor theColor(QStringLiteral("#CF3F3F"));
    return theColor;
}

const QColor &redBrighter()
{
    static const QColor theColor = red().lighter(150);
    return theColor;
}

QBrush shinyBrush(const QColor &theBase, const QColor &theHighlight, int theThickness)
{
    // The gradient runs across the bar, not along it. With a thickness of 20 the highlight is at
    // full strength from 9 to 11 and fades to theBase at both edges.
    QLinearGradient gradient(0, 0, 0, theThickness);
    gradient.setColorAt(0.0, theBase);
    gradient.setColorAt(0.45, theHighlight);
    gradient.setColorAt(0.55, theHighlight);
    gradient.setColorAt(1.0, theBase);
    return QBrush(gradient);
}

} // namespace

RVFotoBookGauge::RVFotoBookGauge(QWidget *theParent, Qt::Orientation theOrientation)
    : QWidget(theParent)
    , myOrientation(theOrientation)
{
    // Only the thickness is fixed; the layout decides the length.
    if (isVertical())
        setFixedWidth(20);
    else
        setFixedHeight(20);
}

double RVFotoBookGauge::shownValue() const
{
    return std::isfinite(myValue) && myValue > 0.0 ? myValue : 0.0;
}

double RVFotoBookGauge::relativeGreen() const
{
    const double value = shownValue();
    // Above 1 the green part is the share of the photos that fits: a degree of 2.0 gives 0.5, so
    // half of the bar turns red. The division is never by zero, as it is reached only above 1.
    return value <= 1.0 ? value : 1.0 / value;
}

int RVFotoBookGauge::greenLength(int theLength) const
{
    // The cast cuts the fraction off: for a length of 200 and a degree of 1.5, 133.3 becomes 133
    // and the rest gets 67.
    return int(theLength * relativeGreen());
}

QString RVFotoBookGauge::labelText() const
{
    const double value = shownValue();
    // Without a number of offered photos the sentence can rest only on the degree, and a degree of
    // 0 leaves the bar without text.
    if (myImagesIn == 0) {
        if (value == 0.0)
            return QString();
        return value <= 1.0 ? tr("Alle Fotos werden ausgewählt") : tr("Automatische Auswahl findet statt");
    }
    const QString all = tr("Alle %1 Fotos werden ausgewählt").arg(myImagesIn);
    // Equal counts settle the sentence before the degree is looked at, so 10 of 10 photos reads as
    // all of them even with a degree of 0.
    if (myImagesIn == myImagesOut)
        return all;
    if (value == 0.0)
        return tr("Kein Foto von %1 wird ausgewählt").arg(myImagesIn);
    if (value <= 1.0)
        return all;
    return tr("%1 von %2 Fotos werden ausgewählt").arg(myImagesOut).arg(myImagesIn);
}

int RVFotoBookGauge::thickness() const
{
    return isVertical() ? width() : height();
}

QBrush RVFotoBookGauge::greenBrush() const
{
    return shinyBrush(green(), greenBright(), thickness());
}

QBrush RVFotoBookGauge::redBrush() const
{
    return shinyBrush(red(), redBrighter(), thickness());
}

QBrush RVFotoBookGauge::greyBrush() const
{
    return shinyBrush(QColor(QStringLiteral("#D0D0D0")), Qt::white, thickness());
}

QBrush RVFotoBookGauge::secondBrush() const
{
    return shownValue() > 1.0 ? redBrush() : greyBrush();
}

void RVFotoBookGauge::setValue(double theValue)
{
    myValue = theValue;
    setToolTip(theValue > 1.0 ? tr("Einige Fotos werden automatisch aus der Auswahl entfernt.")
                              : tr("Alle Fotos werden berücksichtigt."));
    // update() only queues the painting, which is why setValues() may store the counts after
    // calling setValue() and still have them painted.
    update();
}

void RVFotoBookGauge::setValues(int theImagesIn, int theImagesOut, double theFillingDegree)
{
    setValue(theFillingDegree);
    myImagesIn = theImagesIn;
    myImagesOut = theImagesOut;
}

void RVFotoBookGauge::paintEvent(QPaintEvent *theEvent)
{
    QWidget::paintEvent(theEvent);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    int length = width();
    int barThickness = height();
    if (isVertical()) {
        // After the swap and the rotation about the bottom left corner, x runs upwards: a 20 x 200
        // widget is painted as a bar 200 long and 20 thick, with green starting at the bottom.
        std::swap(length, barThickness);
        painter.translate(0, height());
        painter.rotate(-90);
    }
    const int greenPart = greenLength(length);
    painter.fillRect(0, 0, greenPart, barThickness, greenBrush());
    painter.fillRect(greenPart, 0, length - greenPart, barThickness, secondBrush());
    painter.drawText(QRect(10, 0, length - 20, barThickness), Qt::AlignLeft | Qt::AlignVCenter, labelText());
    // A one pixel pen draws the right and bottom edges at x + width and y + height, so the frame
    // needs one pixel less each way to stay inside the widget.
    painter.drawRect(0, 0, length - 1, barThickness - 1);
}
