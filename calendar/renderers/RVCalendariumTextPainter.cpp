#include "calendar/renderers/RVCalendariumTextPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

constexpr int OWN_FLAGS = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom |
    Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip;
// Marks the next length variant of a text.
constexpr ushort LENGTH_VARIANT = 0x9c;

} // namespace

bool RVCalendariumTextPainter::laysOut(const QPainter &thePainter, int theFlags, const QString &theText)
{
    const QFont font = thePainter.font();
    // Right-to-left text takes the width of its leading spaces into right alignment.
    return (theFlags & ~OWN_FLAGS) == 0 && thePainter.layoutDirection() != Qt::RightToLeft &&
        !theText.isRightToLeft() && !theText.contains(QLatin1Char('\t')) && !theText.contains(QChar(LENGTH_VARIANT)) &&
        !font.underline() && !font.overline() && !font.strikeOut();
}

const RVCalendariumTextPainter::LoadedFont &RVCalendariumTextPainter::loadedFont(const QPainter &thePainter)
{
    const QFont &font = thePainter.font();
    const int dpi = thePainter.device()->logicalDpiY();
    for (const LoadedFont &loaded : myFonts) {
        if (loaded.dpi == dpi && loaded.font == font)
            return loaded;
    }
    myFonts.push_back({font, dpi, QFontMetricsF(font).leading()});
    return myFonts.back();
}

// The steps of QPainter::drawText() for the flags of OWN_FLAGS, on the kept font.
void RVCalendariumTextPainter::drawText(QPainter &thePainter, const QRectF &theRect, int theFlags,
                                        const QString &theText)
{
    if (!laysOut(thePainter, theFlags, theText)) {
        thePainter.drawText(theRect, theFlags, theText);
        return;
    }
    if (theText.isEmpty())
        return;
    QString text = theText;
    for (QChar &c : text) {
        if (c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    const LoadedFont &font = loadedFont(thePainter);
    const bool wordWrap = theFlags & Qt::TextWordWrap;
    const bool clip = !(theFlags & Qt::TextDontClip);

    QTextOption option;
    option.setTextDirection(thePainter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    if (!wordWrap)
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    QTextLayout layout(text, font.font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const qreal lineWidth = wordWrap ? qMax<qreal>(0, theRect.width()) : 0x01000000;
    qreal height = -font.leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // Lines start on whole pixels.
        height = qCeil(height + font.leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
        if (clip && height >= theRect.height())
            break;
    }
    layout.endLayout();

    qreal top = 0;
    if (theFlags & Qt::AlignBottom)
        top = theRect.height() - height;
    else if (theFlags & Qt::AlignVCenter)
        top = (theRect.height() - height) / 2;
    qreal left = 0;
    if (theFlags & Qt::AlignRight)
        left = theRect.width() - width;
    else if (theFlags & Qt::AlignHCenter)
        left = (theRect.width() - width) / 2;

    const bool clipped = clip && !theRect.contains(QRectF(theRect.x() + left, theRect.y() + top, width, height));
    if (clipped) {
        thePainter.save();
        thePainter.setClipRect(theRect, Qt::IntersectClip);
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        left = 0;
        if (theFlags & Qt::AlignRight)
            left = theRect.width() - line.horizontalAdvance();
        else if (theFlags & Qt::AlignHCenter)
            left = (theRect.width() - line.horizontalAdvance()) / 2;
        line.draw(&thePainter, QPointF(theRect.x() + left, theRect.y() + top));
    }
    if (clipped)
        thePainter.restore();
}
