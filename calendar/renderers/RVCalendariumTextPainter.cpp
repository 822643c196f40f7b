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
// The laid-out texts kept at most; a renderer paints one area, with far fewer texts.
constexpr std::size_t MAXIMUM_LAYOUTS = 1024;

} // namespace

bool RVCalendariumTextPainter::laysOut(const QPainter &thePainter, int theFlags, const QString &theText)
{
    const QFont &font = thePainter.font();
    // Right-to-left text takes the width of its leading spaces into right alignment.
    return (theFlags & ~OWN_FLAGS) == 0 && thePainter.layoutDirection() != Qt::RightToLeft &&
        !theText.isRightToLeft() && !theText.contains(QLatin1Char('\t')) && !theText.contains(QChar(LENGTH_VARIANT)) &&
        !font.underline() && !font.overline() && !font.strikeOut();
}

std::size_t RVCalendariumTextPainter::loadedFont(const QPainter &thePainter)
{
    const QFont &font = thePainter.font();
    const int dpi = thePainter.device()->logicalDpiY();
    for (std::size_t i = 0; i < myFonts.size(); ++i) {
        if (myFonts[i].dpi == dpi && myFonts[i].font == font)
            return i;
    }
    myFonts.push_back({font, dpi, QFontMetricsF(font).leading()});
    return myFonts.size() - 1;
}

// The layout steps of QPainter::drawText() for the flags of OWN_FLAGS, on the kept font.
const RVCalendariumTextPainter::LaidOutText &RVCalendariumTextPainter::laidOut(const QPainter &thePainter,
                                                                               const QSizeF &theSize, int theFlags,
                                                                               const QString &theText)
{
    const LayoutKey key {loadedFont(thePainter), theText, theFlags, theSize, thePainter.layoutDirection()};
    const auto found = myLayouts.find(key);
    if (found != myLayouts.end())
        return *found->second;
    if (myLayouts.size() >= MAXIMUM_LAYOUTS)
        myLayouts.clear();

    QString text = theText;
    for (QChar &c : text) {
        if (c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    const LoadedFont &font = myFonts[key.font];
    const bool wordWrap = theFlags & Qt::TextWordWrap;
    QTextOption option;
    option.setTextDirection(key.direction);
    option.setAlignment(Qt::AlignLeft);
    if (!wordWrap)
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    auto laid = std::make_unique<LaidOutText>();
    QTextLayout &layout = laid->layout;
    layout.setText(text);
    layout.setFont(font.font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const qreal lineWidth = wordWrap ? qMax<qreal>(0, theSize.width()) : 0x01000000;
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
        if (!(theFlags & Qt::TextDontClip) && height >= theSize.height())
            break;
    }
    layout.endLayout();
    laid->width = width;
    laid->height = height;
    return *myLayouts.emplace(key, std::move(laid)).first->second;
}

// The drawing steps of QPainter::drawText().
void RVCalendariumTextPainter::drawText(QPainter &thePainter, const QRectF &theRect, int theFlags,
                                        const QString &theText)
{
    if (!laysOut(thePainter, theFlags, theText)) {
        thePainter.drawText(theRect, theFlags, theText);
        return;
    }
    if (theText.isEmpty())
        return;
    const LaidOutText &text = laidOut(thePainter, theRect.size(), theFlags, theText);
    qreal top = 0;
    if (theFlags & Qt::AlignBottom)
        top = theRect.height() - text.height;
    else if (theFlags & Qt::AlignVCenter)
        top = (theRect.height() - text.height) / 2;
    qreal left = 0;
    if (theFlags & Qt::AlignRight)
        left = theRect.width() - text.width;
    else if (theFlags & Qt::AlignHCenter)
        left = (theRect.width() - text.width) / 2;

    const bool clipped = !(theFlags & Qt::TextDontClip) &&
        !theRect.contains(QRectF(theRect.x() + left, theRect.y() + top, text.width, text.height));
    if (clipped) {
        thePainter.save();
        thePainter.setClipRect(theRect, Qt::IntersectClip);
    }
    for (int i = 0; i < text.layout.lineCount(); ++i) {
        const QTextLine line = text.layout.lineAt(i);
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
