/*
 * Holds the values of a text format in one shared, copy-on-write block and carries them between
 * Qt's text formats, XML attributes and style texts. Getters read the block through a const
 * pointer and so never copy it; a write through the non-const pointer first detaches it from other
 * formats. Bits of a change set choose what textCharFormat(), blockFormat() and merge() hand over,
 * and parseTextStyle() returns such a set for the keys it found. Font sizes and margins from files
 * pass range checks on their way in, whereas the setters check no range.
 */
#include "modelbase/text/RVTextFormat.h"

#include "core/geometry/RV254DPI.h"
#include "core/geometry/RVMath.h"
#include "xml/dom/RVXMLParser.h"

#include <QBrush>
#include <QDebugStateSaver>
#include <QMap>
#include <QPen>
#include <QSharedData>
#include <QStringList>

#include <cmath>

namespace {

// Both margins of a default format, and the vertical one for constructors that are given an indent
// margin only.
constexpr double DEFAULT_MARGIN = 50.0;
// The two weights on QFont's scale that setFontBold() chooses between. WEIGHT_NORMAL is also the
// threshold: a weight of 57 counts as bold, 50 itself does not.
constexpr int WEIGHT_BOLD = 75;
constexpr int WEIGHT_NORMAL = 50;
/// Sizes from files outside these are taken for mistakes and leave the size alone.
constexpr int MINIMUM_STYLE_POINT_SIZE = 1;
// One limit for points and pixels alike; 10000 itself is still accepted.
constexpr int MAXIMUM_FONT_SIZE = 10000;

// write() and read() share these names. After a rename, the attribute in existing files would read
// as absent: a colour would turn transparent, while font, alignment and margins would stay as they
// were.
const QString ATTRIBUTE_FONT = QStringLiteral("font");
const QString ATTRIBUTE_FOREGROUND = QStringLiteral("foregroundColor");
const QString ATTRIBUTE_BACKGROUND = QStringLiteral("backgroundColor");
const QString ATTRIBUTE_ALIGNMENT = QStringLiteral("Alignment");
const QString ATTRIBUTE_INDENT = QStringLiteral("IndentMargin");
const QString ATTRIBUTE_VERTICAL_INDENT = QStringLiteral("VerticalIndentMargin");
/// What read() takes for an absent alignment or margin.
constexpr int NO_ALIGNMENT = -1;
constexpr double NO_MARGIN = -1.0;

/// theRead within ourMaximumMargin either way; theCurrent when it is absent or no number.
double marginFrom(double theRead, double theCurrent)
{
    // NaN has to be sorted out before qBound(), whose comparisons have no meaningful result for
    // it. NO_MARGIN needs its own test because -1 lies within the bounds and would pass as a
    // margin.
    if (theRead == NO_MARGIN || std::isnan(theRead))
        return theCurrent;
    // 25000 becomes 10000, -25000 becomes -10000, and an infinite value ends at the bound of its
    // sign.
    return qBound(-RVTextFormat::ourMaximumMargin, theRead, RVTextFormat::ourMaximumMargin);
}

// Keys are looked up exactly as spelled here, so "Fill" is not found; the units below are matched
// without regard to case.
const QString STYLE_FONT_STYLE = QStringLiteral("font-style");
const QString STYLE_FONT_WEIGHT = QStringLiteral("font-weight");
const QString STYLE_FONT_FAMILY = QStringLiteral("font-family");
const QString STYLE_FILL = QStringLiteral("fill");
const QString STYLE_FONT_SIZE = QStringLiteral("font-size");
const QString STYLE_TEXT_ALIGN = QStringLiteral("text-align");
const QString STYLE_NORMAL = QStringLiteral("normal");
const QString UNIT_PIXELS = QStringLiteral("px");
const QString UNIT_POINTS = QStringLiteral("pt");

// An invalid QColor does not compare equal to Qt::transparent. The block's constructor and
// setBGColor() both map the one to the other, so that formats without a background compare equal.
QColor backgroundOrTransparent(const QColor &theColor)
{
    return theColor.isValid() ? theColor : QColor(Qt::transparent);
}

QFont bound(const QFont &theFont)
{
    return RV254DPI::instance()->createFont(theFont);
}

// The match is exact; "left", an empty value and unknown words all end at AlignLeft.
Qt::Alignment styleAlignment(const QString &theValue)
{
    if (theValue == QLatin1String("right"))
        return Qt::AlignRight;
    if (theValue == QLatin1String("center"))
        return Qt::AlignCenter;
    if (theValue == QLatin1String("justify"))
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

/// The points of a style's font-size value; 0 when it reads as no number.
double stylePointSize(QString theValue, double theResolution)
{
    if (theValue.endsWith(UNIT_PIXELS, Qt::CaseInsensitive))
        return RVMath::pixelToPoint(theValue.remove(UNIT_PIXELS, Qt::CaseInsensitive).toDouble(), theResolution);
    return theValue.remove(UNIT_POINTS, Qt::CaseInsensitive).toDouble();
}

/// The font of a "font" attribute. Its size is the file's, so one that Qt's whole-number
/// sizes cannot hold (or that would cost letters metres high) keeps thePrevious size.
QFont fontFromText(const QString &theText, const QFont &thePrevious)
{
    QFont font;
    font.fromString(theText);
    const double points = font.pointSizeF();
    // A QFont is sized either in points or in pixels and reports -1 for the other, so both are
    // tested.
    if ((points > 0 && !(points <= MAXIMUM_FONT_SIZE)) || font.pixelSize() > MAXIMUM_FONT_SIZE) {
        // With a previous font of 12 points, 20000 points from the file become 12. A previous font
        // sized in pixels reports -1 points and hands on its pixel size instead.
        if (thePrevious.pointSizeF() > 0)
            font.setPointSizeF(thePrevious.pointSizeF());
        else
            font.setPixelSize(thePrevious.pixelSize());
    }
    return font;
}

// Lists the set bits from lowest to highest for the debug output: Qt::AlignCenter, 0x84, gives
// "QFlags(0x4|0x80)", and no alignment gives "QFlags()".
QString alignmentText(Qt::Alignment theAlignment)
{
    QStringList bits;
    for (int bit = 0; bit < 32; ++bit) {
        // Unsigned, since the loop reaches bit 31, whose value does not fit into a signed int.
        const uint value = 1u << bit;
        if (uint(theAlignment) & value)
            bits << QStringLiteral("0x") + QString::number(value, 16);
    }
    return QStringLiteral("QFlags(") + bits.join(QLatin1Char('|')) + QLatin1Char(')');
}

} // namespace

// QSharedData supplies the reference count, and a detach runs the implicit copy constructor. A new
// member must therefore be copyable by value, and it must also be added to operator==().
class RVTextFormatImpl : public QSharedData
{
public:
    RVTextFormatImpl(const QFont &theFont, const QColor &theFGColor, const QColor &theBGColor,
                     Qt::Alignment theAlignment, double theIndentMargin, double theVerticalIndentMargin,
                     const RVOutlineConfig &theOutline, bool theValid)
        : myFont(theFont)
        , myFGColor(theFGColor)
        , myBGColor(backgroundOrTransparent(theBGColor))
        , myAlignment(theAlignment)
        , myIndentMargin(theIndentMargin)
        , myVerticalIndentMargin(theVerticalIndentMargin)
        , myOutline(theOutline)
        , myValid(theValid)
    {
    }

    QFont myFont;
    QColor myFGColor;
    QColor myBGColor;
    Qt::Alignment myAlignment;
    double myIndentMargin;
    double myVerticalIndentMargin;
    RVOutlineConfig myOutline;
    // Independent of the other members: a default format has usable values and is still not valid.
    bool myValid;
};

// Among the constructors that build a new block, only this one leaves it not valid. Its values are
// filled in all the same, so the getters work, and the first setter makes the format valid with
// the rest at these defaults.
RVTextFormat::RVTextFormat()
    : d(new RVTextFormatImpl(RV254DPI::instance()->createDefaultFont(), Qt::black, Qt::transparent, Qt::AlignLeft,
                             DEFAULT_MARGIN, DEFAULT_MARGIN, RVOutlineConfig(), false))
{
}

// Fills in 50 for the vertical margin; a caller who needs another takes the QSizeF constructor or
// setVerticalIndentMargin().
RVTextFormat::RVTextFormat(const QFont &theFont, const QColor &theFGColor, const QColor &theBGColor,
                           Qt::Alignment theAlignment, double theIndentMargin, const RVOutlineConfig &theOutline)
    : d(new RVTextFormatImpl(bound(theFont), theFGColor, theBGColor, theAlignment, theIndentMargin, DEFAULT_MARGIN,
                             theOutline, true))
{
}

RVTextFormat::RVTextFormat(const QFont &theFont, const QColor &theFGColor, const QColor &theBGColor,
                           Qt::Alignment theAlignment, const QSizeF &theMargins, const RVOutlineConfig &theOutline)
    : d(new RVTextFormatImpl(bound(theFont), theFGColor, theBGColor, theAlignment, theMargins.width(),
                             theMargins.height(), theOutline, true))
{
}

RVTextFormat::RVTextFormat(const QTextCharFormat &theCharFormat, const QTextBlockFormat &theBlockFormat,
                           const QColor &theBGColor, const double &theIndentMargin, const bool &theWithOutline)
    : d(new RVTextFormatImpl(bound(theCharFormat.font()), theCharFormat.foreground().color(), theBGColor, Qt::AlignLeft,
                             theIndentMargin, DEFAULT_MARGIN, RVOutlineConfig(), true))
{
    // intProperty() gives 0 when the block format holds no alignment; the AlignLeft from the
    // initialiser then stays.
    const int alignment = theBlockFormat.intProperty(QTextFormat::BlockAlignment);
    if (alignment != 0)
        d->myAlignment = Qt::Alignment(alignment);
    const QPen outline = theCharFormat.penProperty(QTextFormat::TextOutline);
    // Colour and width are handed over whatever the switch says; theWithOutline affects the switch
    // alone.
    d->myOutline =
        RVOutlineConfig(theWithOutline && outline.color() != QColor(Qt::transparent), outline.color(), outline.width());
}

// Defaulted here and not in the header because QSharedDataPointer needs the complete
// RVTextFormatImpl to copy or delete it, and the header only declares that class. Copying a format
// just raises the reference count.
RVTextFormat::RVTextFormat(const RVTextFormat &theOther) = default;
RVTextFormat &RVTextFormat::operator=(const RVTextFormat &theOther) = default;
RVTextFormat::~RVTextFormat() = default;

QFont RVTextFormat::font() const
{
    return d->myFont;
}

QColor RVTextFormat::fgColor() const
{
    return d->myFGColor;
}

QColor RVTextFormat::bgColor() const
{
    return d->myBGColor;
}

Qt::Alignment RVTextFormat::alignment() const
{
    return d->myAlignment;
}

double RVTextFormat::indentMargin() const
{
    return d->myIndentMargin;
}

double RVTextFormat::verticalIndentMargin() const
{
    return d->myVerticalIndentMargin;
}

// Gives a copy; changes to it reach the format only through setOutlineConfig().
RVOutlineConfig RVTextFormat::outlineConfig() const
{
    return d->myOutline;
}

QColor RVTextFormat::outlineColor() const
{
    return d->myOutline.color();
}

double RVTextFormat::outlineWidth() const
{
    return d->myOutline.width();
}

bool RVTextFormat::isValid() const
{
    return d->myValid;
}

bool RVTextFormat::operator==(const RVTextFormat &theOther) const
{
    // Formats that share one block are equal without a look at the members. Otherwise all members
    // count, the valid flag included, so a valid format no longer equals its copy once one of the
    // two is invalidated.
    if (d == theOther.d)
        return true;
    const RVTextFormatImpl &other = *theOther.d;
    return d->myFont == other.myFont && d->myFGColor == other.myFGColor && d->myBGColor == other.myBGColor &&
        d->myAlignment == other.myAlignment && d->myIndentMargin == other.myIndentMargin &&
        d->myVerticalIndentMargin == other.myVerticalIndentMargin && d->myOutline == other.myOutline &&
        d->myValid == other.myValid;
}

// Starts from an empty format and sets just the properties asked for. Merged into a text, for
// instance by QTextCursor::mergeCharFormat(), the result leaves the other properties there as they
// are.
QTextCharFormat RVTextFormat::textCharFormat(RVTextFormatChangeSet theChanges) const
{
    QTextCharFormat format;
    if (theChanges & TEXT_FORMAT_CHANGE_FONT_FAMILY)
        format.setProperty(QTextFormat::FontFamily, d->myFont.family());
    if (theChanges & TEXT_FORMAT_CHANGE_FONT_POINT_SIZE)
        format.setProperty(QTextFormat::FontPointSize, d->myFont.pointSizeF());
    if (theChanges & TEXT_FORMAT_CHANGE_FOREGROUND_COLOR)
        format.setProperty(QTextFormat::ForegroundBrush, QBrush(d->myFGColor));
    if (theChanges & TEXT_FORMAT_CHANGE_BOLD)
        format.setProperty(QTextFormat::FontWeight, d->myFont.weight() > WEIGHT_NORMAL ? WEIGHT_BOLD : 0);
    // Oblique counts as italic, since the property is a mere switch. False is set explicitly too,
    // so that merging the result can take italics away.
    if (theChanges & TEXT_FORMAT_CHANGE_ITALIC)
        format.setProperty(QTextFormat::FontItalic, d->myFont.style() != QFont::StyleNormal);
    // The property holds a QTextCharFormat::UnderlineStyle, where 1 is SingleUnderline and 0 is
    // NoUnderline.
    if (theChanges & TEXT_FORMAT_CHANGE_UNDERLINE)
        format.setProperty(QTextFormat::TextUnderlineStyle, d->myFont.underline() ? 1 : 0);
    // The colour and width bits take effect only together with the outline bit, unlike in merge(),
    // where each works alone.
    if (theChanges & TEXT_FORMAT_CHANGE_OUTLINE) {
        QPen pen = format.penProperty(QTextFormat::TextOutline);
        if (theChanges & TEXT_FORMAT_CHANGE_OUTLINE_COLOR)
            pen.setColor(d->myOutline.color());
        if (theChanges & TEXT_FORMAT_CHANGE_OUTLINE_WIDTH)
            pen.setWidth(d->myOutline.width());
        format.setProperty(QTextFormat::TextOutline, pen);
    }
    return format;
}

QTextBlockFormat RVTextFormat::blockFormat(RVTextFormatChangeSet theChanges) const
{
    QTextBlockFormat format;
    if (theChanges & TEXT_FORMAT_CHANGE_ALIGNMENT)
        format.setProperty(QTextFormat::BlockAlignment, int(d->myAlignment));
    return format;
}

void RVTextFormat::write(QDomElement &theElement) const
{
    theElement.setAttribute(ATTRIBUTE_FONT, d->myFont.toString());
    // A plain decimal of the 32-bit value 0xAARRGGBB, alpha included: opaque black is written as
    // 4278190080.
    theElement.setAttribute(ATTRIBUTE_FOREGROUND, QString::number(d->myFGColor.rgba()));
    theElement.setAttribute(ATTRIBUTE_BACKGROUND, QString::number(d->myBGColor.rgba()));
    // The flags go out as one decimal number; AlignCenter, 0x84, becomes 132.
    theElement.setAttribute(ATTRIBUTE_ALIGNMENT, QString::number(int(d->myAlignment)));
    // The shortest text that reads back as the same double.
    theElement.setAttribute(ATTRIBUTE_INDENT, QString::number(d->myIndentMargin, 'g', QLocale::FloatingPointShortest));
    theElement.setAttribute(ATTRIBUTE_VERTICAL_INDENT,
                            QString::number(d->myVerticalIndentMargin, 'g', QLocale::FloatingPointShortest));
}

void RVTextFormat::setFont(const QFont &theFont)
{
    d->myFont = theFont;
    d->myValid = true;
}

void RVTextFormat::setFontFamily(const QString &theFamily)
{
    d->myFont.setFamily(theFamily);
    d->myValid = true;
}

// thePointSize must be above 0: QFont refuses other sizes with a warning and keeps its own, yet
// the format becomes valid all the same. A font sized in pixels changes to one sized in points.
void RVTextFormat::setFontPointSize(int thePointSize)
{
    d->myFont.setPointSize(thePointSize);
    d->myValid = true;
}

void RVTextFormat::setFontBold(bool theBold)
{
    d->myFont.setWeight(theBold ? WEIGHT_BOLD : WEIGHT_NORMAL);
    d->myValid = true;
}

void RVTextFormat::setFontItalic(bool theItalic)
{
    d->myFont.setStyle(theItalic ? QFont::StyleItalic : QFont::StyleNormal);
    d->myValid = true;
}

void RVTextFormat::setFontUnderline(bool theUnderline)
{
    d->myFont.setUnderline(theUnderline);
    d->myValid = true;
}

// Stored as given; unlike a background, an invalid text colour is not turned into transparent.
void RVTextFormat::setFGColor(const QColor &theColor)
{
    d->myFGColor = theColor;
    d->myValid = true;
}

void RVTextFormat::setBGColor(const QColor &theColor)
{
    d->myBGColor = backgroundOrTransparent(theColor);
    d->myValid = true;
}

void RVTextFormat::setAlignment(Qt::Alignment theAlignment)
{
    d->myAlignment = theAlignment;
    d->myValid = true;
}

// Not bounded here: ourMaximumMargin applies to the margins that read() takes from a file.
void RVTextFormat::setIndentMargin(double theMargin)
{
    d->myIndentMargin = theMargin;
    d->myValid = true;
}

void RVTextFormat::setVerticalIndentMargin(double theMargin)
{
    d->myVerticalIndentMargin = theMargin;
    d->myValid = true;
}

void RVTextFormat::setOutlineConfig(const RVOutlineConfig &theOutline)
{
    d->myOutline = theOutline;
    d->myValid = true;
}

// Changes the switch alone, and the colour and width setters leave the switch alone in turn.
// Setting up an outline from scratch takes all three calls or one setOutlineConfig().
void RVTextFormat::setOutlineEnabled(const bool &theEnabled)
{
    d->myOutline.setEnabled(theEnabled);
    d->myValid = true;
}

void RVTextFormat::setOutlineColor(const QColor &theColor)
{
    d->myOutline.setColor(theColor);
    d->myValid = true;
}

void RVTextFormat::setOutlineWidth(double theWidth)
{
    // 2.9 becomes 2, and 0.9 becomes 0, which draws nothing even when the outline is switched on.
    d->myOutline.setWidth(RVMath::truncateToInt(theWidth));
    d->myValid = true;
}

// Changes the format in place and does not start from defaults. A format reused for several
// elements therefore carries font, alignment and margins over from one to the next where the
// attributes are absent; the colours are replaced each time. The outline is not touched.
void RVTextFormat::read(const QDomNode &theNode)
{
    const QDomElement element = theNode.toElement();
    const QString font = RVXMLParser::attribute(element, ATTRIBUTE_FONT, QString());
    if (!font.isEmpty())
        d->myFont = fontFromText(font, d->myFont);
    d->myFGColor = RVXMLParser::colorAttribute(element, ATTRIBUTE_FOREGROUND, QColor(Qt::transparent));
    d->myBGColor = RVXMLParser::colorAttribute(element, ATTRIBUTE_BACKGROUND, QColor(Qt::transparent));
    const int alignment = RVXMLParser::intAttribute(element, ATTRIBUTE_ALIGNMENT, NO_ALIGNMENT);
    if (alignment != NO_ALIGNMENT)
        d->myAlignment = Qt::Alignment(alignment);
    d->myIndentMargin =
        marginFrom(RVXMLParser::doubleAttribute(element, ATTRIBUTE_INDENT, NO_MARGIN), d->myIndentMargin);
    d->myVerticalIndentMargin = marginFrom(RVXMLParser::doubleAttribute(element, ATTRIBUTE_VERTICAL_INDENT, NO_MARGIN),
                                           d->myVerticalIndentMargin);
    // Even an element with none of the attributes leaves the format valid.
    d->myValid = true;
}

RVTextFormatChangeSet RVTextFormat::parseTextStyle(const QString &theStyle, double theResolution)
{
    // A later entry replaces an earlier one with the same key, so "fill:red;fill:blue" keeps blue.
    // The value is the text between the first and second colon, and a part without a colon gets an
    // empty one. With the map, keys are applied in the fixed order below, whatever their order in
    // the text.
    QMap<QString, QString> entries;
    for (const QString &part : theStyle.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        entries.insert(part.section(QLatin1Char(':'), 0, 0).trimmed(), part.section(QLatin1Char(':'), 1, 1).trimmed());

    RVTextFormatChangeSet changes;
    auto entry = entries.constFind(STYLE_FONT_STYLE);
    if (entry != entries.constEnd()) {
        setFontItalic(*entry != STYLE_NORMAL);
        changes |= TEXT_FORMAT_CHANGE_ITALIC;
    }
    entry = entries.constFind(STYLE_FONT_WEIGHT);
    if (entry != entries.constEnd()) {
        setFontBold(*entry != STYLE_NORMAL);
        changes |= TEXT_FORMAT_CHANGE_BOLD;
    }
    entry = entries.constFind(STYLE_FONT_FAMILY);
    if (entry != entries.constEnd()) {
        setFontFamily(*entry);
        changes |= TEXT_FORMAT_CHANGE_FONT_FAMILY;
    }
    entry = entries.constFind(STYLE_FILL);
    if (entry != entries.constEnd()) {
        // An empty or unknown colour name gives an invalid QColor, for which black is set; the bit
        // is reported all the same.
        const QColor color(*entry);
        setFGColor(color.isValid() ? color : QColor(Qt::black));
        changes |= TEXT_FORMAT_CHANGE_FOREGROUND_COLOR;
    }
    entry = entries.constFind(STYLE_FONT_SIZE);
    if (entry != entries.constEnd()) {
        // An empty size calls no setter, so neither the size nor the valid flag changes.
        if (!entry->isEmpty()) {
            // Saturating, so that huge, infinite or undefined sizes (a pixel size at a
            // resolution of 0) fall outside the range instead of overflowing.
            const int points = RVMath::truncateToInt(stylePointSize(*entry, theResolution));
            // "12.9pt" was cut to 12 and is set; "0.5pt" was cut to 0 and is dropped.
            if (points >= MINIMUM_STYLE_POINT_SIZE && points <= MAXIMUM_FONT_SIZE)
                setFontPointSize(points);
        }
        // The bit reports the key, not a change. A caller who passes the set on to merge() or
        // textCharFormat() after a dropped size hands over the size the font had before.
        changes |= TEXT_FORMAT_CHANGE_FONT_POINT_SIZE;
    }
    entry = entries.constFind(STYLE_TEXT_ALIGN);
    if (entry != entries.constEnd()) {
        setAlignment(styleAlignment(*entry));
        changes |= TEXT_FORMAT_CHANGE_ALIGNMENT;
    }
    return changes;
}

// Wraps the single enumerator in a set, so that both overloads share one implementation.
void RVTextFormat::merge(const RVTextFormat &theOther, RVTextFormatChanges theChanges)
{
    merge(theOther, RVTextFormatChangeSet(theChanges));
}

void RVTextFormat::merge(const RVTextFormat &theOther, RVTextFormatChangeSet theChanges)
{
    // A copy, so that merging a format into itself reads values not yet changed.
    const RVTextFormat other = theOther;
    // The copy keeps theOther's block alive, so this reference stays good after the first write
    // below detaches the format.
    const QFont &font = other.d->myFont;
    if (theChanges & TEXT_FORMAT_CHANGE_FONT_FAMILY)
        d->myFont.setFamily(font.family());
    // A font sized in pixels reports -1 points, which setPointSizeF() does not accept; this format
    // then keeps its own size.
    if ((theChanges & TEXT_FORMAT_CHANGE_FONT_POINT_SIZE) && font.pointSizeF() > 0)
        d->myFont.setPointSizeF(font.pointSizeF());
    if (theChanges & TEXT_FORMAT_CHANGE_FOREGROUND_COLOR)
        d->myFGColor = other.d->myFGColor;
    if (theChanges & TEXT_FORMAT_CHANGE_BACKGROUND_COLOR)
        d->myBGColor = other.d->myBGColor;
    if (theChanges & TEXT_FORMAT_CHANGE_ALIGNMENT)
        d->myAlignment = other.d->myAlignment;
    // Carries over bold or not bold, never the exact weight: 63 becomes 75, and 25 becomes 50.
    if (theChanges & TEXT_FORMAT_CHANGE_BOLD)
        d->myFont.setWeight(font.weight() > WEIGHT_NORMAL ? WEIGHT_BOLD : WEIGHT_NORMAL);
    if (theChanges & TEXT_FORMAT_CHANGE_ITALIC)
        d->myFont.setStyle(font.style() != QFont::StyleNormal ? QFont::StyleItalic : QFont::StyleNormal);
    if (theChanges & TEXT_FORMAT_CHANGE_UNDERLINE)
        d->myFont.setUnderline(font.underline());
    // One bit covers both margins; they cannot be merged singly.
    if (theChanges & TEXT_FORMAT_CHANGE_INDENT) {
        d->myIndentMargin = other.d->myIndentMargin;
        d->myVerticalIndentMargin = other.d->myVerticalIndentMargin;
    }
    const RVOutlineConfig &outline = other.d->myOutline;
    if (theChanges & TEXT_FORMAT_CHANGE_OUTLINE_COLOR)
        d->myOutline.setColor(outline.color());
    if (theChanges & TEXT_FORMAT_CHANGE_OUTLINE_WIDTH)
        d->myOutline.setWidth(outline.width());
    // The switch follows theOther's colour and width, not the ones this format ends up with. If
    // the outline there is switched on but 0 wide, this one is switched off, even when its own
    // width is 3 and the width bit is not set.
    if (theChanges & TEXT_FORMAT_CHANGE_OUTLINE)
        d->myOutline.setEnabled(outline.enabled() && outline.color() != QColor(Qt::transparent) &&
                                outline.width() != 0);
    d->myValid = true;
}

RVTextFormat RVTextFormat::merged(const RVTextFormat &theOther, RVTextFormatChanges theChanges) const
{
    return merged(theOther, RVTextFormatChangeSet(theChanges));
}

// The result shares this format's block until merge() writes to it; that write detaches the result
// and leaves this format unchanged.
RVTextFormat RVTextFormat::merged(const RVTextFormat &theOther, RVTextFormatChangeSet theChanges) const
{
    RVTextFormat result = *this;
    result.merge(theOther, theChanges);
    return result;
}

// The next setter makes the format valid again with all the kept values, not just the one it sets.
void RVTextFormat::invalidate()
{
    d->myValid = false;
}

QDebug operator<<(QDebug theDebug, const RVTextFormat &theFormat)
{
    // Puts the caller's spacing and quoting settings back on return, since nospace() and noquote()
    // change them on the stream.
    const QDebugStateSaver saver(theDebug);
    // The outline is not printed, so formats that differ only there give the same text.
    theDebug.nospace().noquote() << "Font : " << theFormat.font()
                                 << "\nFont Pointsize : " << theFormat.font().pointSize()
                                 << "\nFGColor : " << theFormat.fgColor() << "\nBGColor : " << theFormat.bgColor()
                                 << "\nAlignment : " << alignmentText(theFormat.alignment())
                                 << "\nIndentMargin : " << theFormat.indentMargin()
                                 << "\nVerticalIndentMargin : " << theFormat.verticalIndentMargin()
                                 << "\nIsValid : " << (theFormat.isValid() ? "true" : "false");
    return theDebug;
}
