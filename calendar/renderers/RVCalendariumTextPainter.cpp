/*
 * Draws and measures text from three linked stores: fonts, text widths per font, and finished
 * layouts. drawText() first asks laysOut() whether to handle the text here and otherwise hands it
 * to QPainter; laidOut() then finds or builds the layout, which drawText() aligns, clips and
 * paints. Layouts refer to fonts by index, so the font store may be emptied only together with
 * them. Nothing here locks, so an object must stay on its own thread.
 */
#include "calendar/renderers/RVCalendariumTextPainter.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

// The flags whose effect the code below reproduces; one other bit is enough to send the text to
// QPainter.
constexpr int OWN_FLAGS = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom |
    Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip;
// Marks the next length variant of a text.
constexpr ushort LENGTH_VARIANT = 0x9c;
// What is kept at most: a thread's renderers paint the few fonts and texts of the shipped
// layouts at a few sizes, far fewer.
constexpr std::size_t MAXIMUM_FONTS = 256;
constexpr std::size_t MAXIMUM_WIDTHS = 256;
constexpr std::size_t MAXIMUM_LAYOUTS = 1024;

// theValue of theText, measured by theMeasure on first use and kept in theKept.
template <typename Value, typename Measure>
Value kept(std::map<QString, Value> &theKept, const QString &theText, Measure theMeasure)
{
    const auto found = theKept.find(theText);
    if (found != theKept.end())
        return found->second;
    // A full map is emptied as a whole. Callers do not notice, as they get a copy of the value and
    // no reference into the map.
    if (theKept.size() >= MAXIMUM_WIDTHS)
        theKept.clear();
    return theKept.emplace(theText, theMeasure()).first->second;
}

} // namespace

std::size_t RVCalendariumTextPainter::FontKeyHash::operator()(const FontKey &theKey) const
{
    return qHash(theKey.font, uint(theKey.dpi));
}

RVCalendariumTextPainter &RVCalendariumTextPainter::ofThisThread()
{
    static thread_local RVCalendariumTextPainter painter;
    return painter;
}

bool RVCalendariumTextPainter::laysOut(const QPainter &thePainter, int theFlags, const QString &theText)
{
    const QFont &font = thePainter.font();
    // Right-to-left text takes the width of its leading spaces into right alignment.
    return (theFlags & ~OWN_FLAGS) == 0 && thePainter.layoutDirection() != Qt::RightToLeft &&
        !theText.isRightToLeft() && !theText.contains(QLatin1Char('\t')) && !theText.contains(QChar(LENGTH_VARIANT)) &&
        !font.underline() && !font.overline() && !font.strikeOut();
}

std::size_t RVCalendariumTextPainter::keptFont(const QFont &theFont, int theDpi)
{
    const auto found = myFontIndex.find({theFont, theDpi});
    if (found != myFontIndex.end())
        return found->second;
    // Indices start again from 0 after this, so layouts kept under an old index would be found for
    // a different font if they stayed.
    if (myFonts.size() >= MAXIMUM_FONTS) {
        myLayouts.clear();
        myFontIndex.clear();
        myFonts.clear();
    }
    // A font takes the resolution of the device it is used on; a painter's font has it already
    // and stays the same object.
    QImage device(1, 1, QImage::Format_Mono);
    // Dots per metre are whole numbers: 96 dpi gives 3779.5, rounded to 3780, and Qt turns 3780 *
    // 0.0254 = 96.01 back into 96. The assertion below checks this round trip.
    device.setDotsPerMeterX(qRound(theDpi / 0.0254));
    device.setDotsPerMeterY(qRound(theDpi / 0.0254));
    Q_ASSERT(device.logicalDpiY() == theDpi);
    const QFont font(theFont, &device);
    const QFontMetricsF metrics(font);
    myFonts.push_back({font, metrics.leading(), metrics.height(), QFontMetrics(font).height(), {}, {}});
    myFontIndex.emplace(FontKey {theFont, theDpi}, myFonts.size() - 1);
    return myFonts.size() - 1;
}

QSizeF RVCalendariumTextPainter::sizeF(const QFont &theFont, int theDpi, const QString &theText)
{
    // This reference holds until the next keptFont() call, which may move or empty the vector.
    KeptFont &font = myFonts[keptFont(theFont, theDpi)];
    const qreal width = kept(font.widths, theText, [&] { return QFontMetricsF(font.font).horizontalAdvance(theText); });
    return QSizeF(width, font.height);
}

QSize RVCalendariumTextPainter::size(const QFont &theFont, int theDpi, const QString &theText)
{
    KeptFont &font = myFonts[keptFont(theFont, theDpi)];
    const int width =
        kept(font.pixelWidths, theText, [&] { return QFontMetrics(font.font).horizontalAdvance(theText); });
    return QSize(width, font.pixelHeight);
}

// The layout steps of QPainter::drawText() for the flags of OWN_FLAGS, on the kept font.
const RVCalendariumTextPainter::LaidOutText &RVCalendariumTextPainter::laidOut(const QPainter &thePainter,
                                                                               const QSizeF &theSize, int theFlags,
                                                                               const QString &theText)
{
    // keptFont() must come before the lookup because it may empty myLayouts. The key has the size
    // but not the position, so equal cells in different places share one layout.
    const LayoutKey key {keptFont(thePainter.font(), thePainter.device()->logicalDpiY()), theText, theFlags, theSize,
                         thePainter.layoutDirection()};
    const auto found = myLayouts.find(key);
    if (found != myLayouts.end())
        return *found->second;
    if (myLayouts.size() >= MAXIMUM_LAYOUTS)
        myLayouts.clear();

    QString text = theText;
    // QTextLayout breaks lines at LineSeparator, not at a newline. The key keeps the text as it
    // was passed.
    for (QChar &c : text) {
        if (c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    const KeptFont &font = myFonts[key.font];
    const bool wordWrap = theFlags & Qt::TextWordWrap;
    QTextOption option;
    option.setTextDirection(key.direction);
    // Lines are laid out flush left; drawText() shifts them for the real alignment, which would be
    // applied twice if it were also set here.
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
        // Lines that would start at or below the bottom edge are left out and do not count in the
        // height used for alignment; the last one kept may stick out.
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
    // Text higher than the area gets a negative top: 14 high in 10 gives -4 at the bottom and -2
    // when centred. Without either flag it stays at 0.
    qreal top = 0;
    if (theFlags & Qt::AlignBottom)
        top = theRect.height() - text.height;
    else if (theFlags & Qt::AlignVCenter)
        top = (theRect.height() - text.height) / 2;
    // The offset of the whole block, as wide as its widest line, needed only for the clip test;
    // each line gets its own in the loop.
    qreal left = 0;
    if (theFlags & Qt::AlignRight)
        left = theRect.width() - text.width;
    else if (theFlags & Qt::AlignHCenter)
        left = (theRect.width() - text.width) / 2;

    const bool clipped = !(theFlags & Qt::TextDontClip) &&
        !theRect.contains(QRectF(theRect.x() + left, theRect.y() + top, text.width, text.height));
    if (clipped) {
        // IntersectClip keeps the caller's clip in force, and this save() needs the restore()
        // after the loop.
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
        // The line adds its own position from the layout, so top is the same for each line.
        line.draw(&thePainter, QPointF(theRect.x() + left, theRect.y() + top));
    }
    if (clipped)
        thePainter.restore();
}
