/*
 * Turns the attributes and child texts of DOM elements into typed values, with a default for what
 * is missing. Element overloads such as intAttribute hand their attribute map to the map
 * overloads, which fetch the raw text through rawValue or firstValue and convert it with helpers
 * such as fastDecodeInt, toReal and booleanValue. Rectangles take a longer path: readAxes runs a
 * segment reader on each axis, and segmentRule derives start and length from two of start, end,
 * length and centre. The constant tables are the only state held here, so calls need no particular
 * order.
 */
#include "xml/dom/RVXMLParser.h"

#include "core/geometry/RV254DPI.h"

#include <limits>
#include <type_traits>

// Order is priority: firstValue takes the first name with a non-blank value. With left="3" and
// x="5" the result is 3; with a blank left it is 5.
const QStringList RVXMLParser::myLeftNames {QStringLiteral("left"), QStringLiteral("x"), QStringLiteral("lleft")};
// XML names are case-sensitive, so each accepted spelling needs its own entry.
const QStringList RVXMLParser::myCenterXNames {QStringLiteral("centerX"), QStringLiteral("centerx")};
const QStringList RVXMLParser::myRightNames {QStringLiteral("right")};
const QStringList RVXMLParser::myWidthNames {QStringLiteral("width")};
const QStringList RVXMLParser::myTopNames {QStringLiteral("top"), QStringLiteral("y")};
const QStringList RVXMLParser::myCenterYNames {QStringLiteral("centerY"), QStringLiteral("centery")};
const QStringList RVXMLParser::myBottomNames {QStringLiteral("bottom")};
const QStringList RVXMLParser::myHeightNames {QStringLiteral("height")};

// booleanValue lowers the text before it searches these two lists, so an entry with a capital
// letter could never match.
const QStringList RVXMLParser::myBooleanValueTrue {QStringLiteral("1"), QStringLiteral("yes"), QStringLiteral("true"),
                                                   QStringLiteral("on"), QStringLiteral("enabled")};
const QStringList RVXMLParser::myBooleanValueFalse {QStringLiteral("0"), QStringLiteral("no"), QStringLiteral("false"),
                                                    QStringLiteral("off"), QStringLiteral("disabled")};

const QString RVXMLParser::myWidthName = QStringLiteral("width");
const QString RVXMLParser::myHeightName = QStringLiteral("height");

namespace {

const QString STR_COMMA = QStringLiteral(",");
const QString STR_DOT = QStringLiteral(".");
const QChar CHAR_MINUS = QLatin1Char('-');

// The static inside the function is built on first use, so the format is ready even for a static
// initialiser that runs before this file's own.
const QString &timeFormat()
{
    static const QString TIMEFORMAT = QStringLiteral("yyyyMMddHHmm");
    return TIMEFORMAT;
}

// The raw value of an attribute; false when the map has no item of that name.
bool rawValue(const QDomNamedNodeMap &theMap, const QString &theName, QString *theValue)
{
    // A missing name leaves theValue untouched. An attribute that is present but empty still
    // returns true, which lets callers tell the two cases apart.
    const QDomNode item = theMap.namedItem(theName);
    if (item.isNull())
        return false;
    *theValue = item.nodeValue();
    return true;
}

// The first name of the list whose trimmed value is not empty.
bool firstValue(const QDomNamedNodeMap &theMap, const QStringList &theNames, QString *theValue)
{
    for (const QString &name : theNames) {
        QString value;
        if (rawValue(theMap, name, &value)) {
            value = value.trimmed();
            if (!value.isEmpty()) {
                *theValue = value;
                return true;
            }
        }
    }
    // Nothing was written to theValue on this path; the intAttribute overload with a list and a
    // default relies on that.
    return false;
}

// A locale-independent real; 0.0 when the text does not convert.
double toReal(const QString &theText)
{
    bool ok = false;
    const double value = theText.toDouble(&ok);
    return ok ? value : 0.0;
}

// The segment rule for int and double. Sums are taken in a wider type so that no
// combination of values from a file can overflow; an int result that does not fit
// counts as no segment.
template <typename T, typename Lookup>
bool segmentRule(Lookup theLookup, const QStringList &theStartNames, const QStringList &theCenterNames,
                 const QStringList &theEndNames, const QStringList &theLengthNames, T theNone, T *theStart,
                 T *theLength)
{
    using Wide = std::conditional_t<std::is_integral<T>::value, qint64, double>;
    // A failed int lookup leaves its variable alone, while a failed double lookup stores the
    // marker. A value may therefore be used only after its own lookup returned true.
    T start = 0;
    T end = 0;
    T length = 0;
    T center = 0;
    Wide resultStart = 0;
    Wide resultLength = 0;
    bool found = true;
    const bool hasStart = theLookup(theStartNames, &start);
    const bool hasEnd = theLookup(theEndNames, &end);
    // Start and end win over everything else, and a length given as well is ignored: left 10,
    // right 30 and width 5 give start 10 and length 20.
    if (hasStart && hasEnd) {
        resultStart = start;
        resultLength = Wide(end) - start;
    } else {
        const bool hasLength = theLookup(theLengthNames, &length);
        if (hasStart && hasLength) {
            resultStart = start;
            resultLength = length;
        } else if (hasEnd && hasLength) {
            // The start is counted back from the end: right 30 and width 20 give start 10.
            resultStart = Wide(end) - length;
            resultLength = length;
        } else {
            // Reached only when start, end and length supply fewer than two values, so a centre
            // never overrides a pair of those.
            const bool hasCenter = theLookup(theCenterNames, &center);
            if (hasCenter && hasLength) {
                // For int the half is cut toward zero: centre 10 and length 5 give start 10 - 2 =
                // 8. For double the start is 7.5.
                resultStart = Wide(center) - Wide(length) / 2;
                resultLength = length;
            } else if (hasCenter && hasStart) {
                resultStart = start;
                // The centre lies halfway, so start 5 and centre 12 give length 2 * 7 = 14.
                resultLength = 2 * (Wide(center) - start);
            } else if (hasCenter && hasEnd) {
                // The length comes first because the start is derived from it: centre 10 and end
                // 16 give length 12, then start 4.
                resultLength = 2 * (Wide(end) - center);
                resultStart = end - resultLength;
            } else {
                found = false;
            }
        }
    }
    // Doubles skip the range test. For int, start -2000000000 and end 2000000000 give length
    // 4000000000, which does not fit, so the segment is refused.
    if (std::is_integral<T>::value) {
        const auto fits = [](Wide theValue) {
            return theValue >= std::numeric_limits<T>::lowest() && theValue <= std::numeric_limits<T>::max();
        };
        found = found && fits(resultStart) && fits(resultLength);
    }
    *theStart = found ? T(resultStart) : theNone;
    *theLength = found ? T(resultLength) : T(0);
    // Both outputs are set on either path; on failure they hold theNone and 0.
    return found;
}

// The segment rule on both axes; the vertical one is read only when the horizontal one succeeded.
template <typename T, typename Segment>
bool readAxes(const QDomNamedNodeMap &theMap, Segment theSegment, T *theX, T *theWidth, T *theY, T *theHeight)
{
    return theSegment(theMap, RVXMLParser::myLeftNames, RVXMLParser::myCenterXNames, RVXMLParser::myRightNames,
                      RVXMLParser::myWidthNames, theX, theWidth) &&
        theSegment(theMap, RVXMLParser::myTopNames, RVXMLParser::myCenterYNames, RVXMLParser::myBottomNames,
                   RVXMLParser::myHeightNames, theY, theHeight);
}

} // namespace

double RVXMLParser::notANumber()
{
    // An ordinary number that can be compared. A real NaN is unequal even to itself, so the test
    // in readSegmentF would take each missing value for a present one.
    static const double marker = std::numeric_limits<double>::max();
    return marker;
}

QString RVXMLParser::attribute(const QDomElement &theElement, const QString &theName, const QString &theDefault)
{
    // The trimming and default rules live in the map overload; the lower, int, double and bool
    // versions below forward in the same way.
    return attribute(theElement.attributes(), theName, theDefault);
}

QString RVXMLParser::lowerAttribute(const QDomElement &theElement, const QString &theName, const QString &theDefault)
{
    return lowerAttribute(theElement.attributes(), theName, theDefault);
}

int RVXMLParser::intAttribute(const QDomElement &theElement, const QString &theName, int theDefault)
{
    return intAttribute(theElement.attributes(), theName, theDefault);
}

double RVXMLParser::doubleAttribute(const QDomElement &theElement, const QString &theName, double theDefault)
{
    return doubleAttribute(theElement.attributes(), theName, theDefault);
}

bool RVXMLParser::boolAttribute(const QDomElement &theElement, const QString &theName, bool theDefault)
{
    return boolAttribute(theElement.attributes(), theName, theDefault);
}

QColor RVXMLParser::colorAttribute(const QDomElement &theElement, const QString &theName, const QColor &theDefault)
{
    QString value;
    // A missing attribute never yields an invalid colour: without a valid default the result is
    // transparent.
    if (!rawValue(theElement.attributes(), theName, &value))
        return theDefault.isValid() ? theDefault : QColor(Qt::transparent);
    // A present value is never the null text, which would read as an invalid colour.
    return readColor(value.isNull() ? QStringLiteral("") : value);
}

QDateTime RVXMLParser::dateTimeAttribute(const QDomElement &theElement, const QString &theName,
                                         const QString &theDefaultText)
{
    // The default is text in the same format and takes the place of a missing attribute only. A
    // value that is present but does not parse gives an invalid QDateTime.
    return QDateTime::fromString(attribute(theElement, theName, theDefaultText), timeFormat());
}

QDateTime RVXMLParser::dateTimeAttribute(const QDomElement &theElement, const QString &theName,
                                         Qt::DateFormat theFormat, const QDateTime &theDefault)
{
    QString value;
    if (!rawValue(theElement.attributes(), theName, &value))
        return theDefault;
    // Here a value that does not parse gives theDefault, just as a missing attribute does.
    const QDateTime dateTime = QDateTime::fromString(value.trimmed(), theFormat);
    return dateTime.isValid() ? dateTime : theDefault;
}

QString RVXMLParser::referenceID(const QDomElement &theElement, const QString &theDefault)
{
    return lowerAttribute(theElement, QStringLiteral("referenceid"), theDefault);
}

QString RVXMLParser::attribute(const QDomNamedNodeMap &theMap, const QString &theName, const QString &theDefault)
{
    QString value;
    // Only a missing attribute gives the default; one that holds nothing but blanks gives an empty
    // string.
    return rawValue(theMap, theName, &value) ? value.trimmed() : theDefault;
}

QString RVXMLParser::lowerAttribute(const QDomNamedNodeMap &theMap, const QString &theName, const QString &theDefault)
{
    // The default is lowered along with a value that was read, so referenceID also returns its
    // default in lower case.
    return attribute(theMap, theName, theDefault).toLower();
}

int RVXMLParser::intAttribute(const QDomNamedNodeMap &theMap, const QString &theName, int theDefault)
{
    // The null default makes missing and blank attributes look alike, and both give theDefault.
    // Text that is present but not a whole number gives 0 instead: "12.5" and "12px" both read 0.
    const QString value = attribute(theMap, theName, QString());
    return value.isEmpty() ? theDefault : fastDecodeInt(value, nullptr);
}

double RVXMLParser::doubleAttribute(const QDomNamedNodeMap &theMap, const QString &theName, double theDefault)
{
    const QString value = attribute(theMap, theName, QString());
    // A decimal comma is accepted: "1,5" becomes "1.5" before conversion. Text that still does not
    // convert gives 0.0, not theDefault.
    return value.isEmpty() ? theDefault : toReal(normalizeDecimalPoint(value));
}

bool RVXMLParser::boolAttribute(const QDomNamedNodeMap &theMap, const QString &theName, bool theDefault)
{
    // A missing attribute arrives as a null text, matches no word and so ends in theDefault.
    return booleanValue(lowerAttribute(theMap, theName, QString()), theDefault);
}

QColor RVXMLParser::colorAttribute(const QDomNamedNodeMap &theMap, const QString &theName, const QColor &theDefault)
{
    QString value;
    if (!rawValue(theMap, theName, &value))
        return theDefault.isValid() ? theDefault : QColor(Qt::transparent);
    value = value.trimmed();
    return readColor(value.isNull() ? QStringLiteral("") : value);
}

bool RVXMLParser::intAttribute(const QDomNamedNodeMap &theMap, const QStringList &theNames, int *theValue)
{
    QString value;
    // The first non-blank name decides, even when its text is no number: left="abc" with x="5"
    // stores 0 and returns true.
    if (!firstValue(theMap, theNames, &value))
        return false;
    *theValue = fastDecodeInt(value, nullptr);
    return true;
}

int RVXMLParser::intAttribute(const QDomNamedNodeMap &theMap, const QStringList &theNames, int theDefault)
{
    int value = theDefault;
    // The result can be ignored: when no name has a value, the call leaves the default in place.
    intAttribute(theMap, theNames, &value);
    return value;
}

double RVXMLParser::doubleAttribute(const QDomNamedNodeMap &theMap, const QStringList &theNames, double theDefault)
{
    QString value;
    // The text goes to toReal without normalizeDecimalPoint, so only a point serves as decimal
    // mark here.
    return firstValue(theMap, theNames, &value) ? toReal(value) : theDefault;
}

QString RVXMLParser::text(const QDomNode &theNode, const QString &theName, const QString &theDefault)
{
    // A missing child gives a null element whose text is empty, so missing and empty children both
    // get the default. The text is returned untrimmed.
    const QString value = theNode.firstChildElement(theName).text();
    return value.isEmpty() ? theDefault : value;
}

QString RVXMLParser::text(const QDomNode &theNode, const QString &theChildName, const QString &theName,
                          const QString &theDefault)
{
    const QDomNode child = theNode.namedItem(theChildName);
    // theDefault serves both levels: it is returned when the child is missing, and passed on for
    // when the element inside it is missing or empty.
    return child.isNull() ? theDefault : text(child, theName, theDefault);
}

int RVXMLParser::intText(const QDomNode &theNode, const QString &theName, int theDefault)
{
    const QString value = text(theNode, theName, QString());
    // Text that does not convert gives 0 here, whereas intValue gives its default in that case.
    return value.isEmpty() ? theDefault : fastDecodeInt(value, nullptr);
}

double RVXMLParser::doubleText(const QDomNode &theNode, const QString &theName, double theDefault)
{
    const QString value = text(theNode, theName, QString());
    return value.isEmpty() ? theDefault : toReal(value);
}

bool RVXMLParser::boolText(const QDomNode &theNode, const QString &theName, bool theDefault)
{
    // The child's text is not trimmed as an attribute is, so a word with blanks around it matches
    // neither list and gives theDefault.
    return booleanValue(text(theNode, theName, QString()), theDefault);
}

QDateTime RVXMLParser::dateTimeText(const QDomNode &theNode, const QString &theName, Qt::DateFormat theFormat,
                                    const QDateTime &theDefault)
{
    const QString value = text(theNode, theName, QString());
    if (value.isEmpty())
        return theDefault;
    const QDateTime dateTime = QDateTime::fromString(value, theFormat);
    return dateTime.isValid() ? dateTime : theDefault;
}

int RVXMLParser::intValue(const QDomElement &theElement, int theDefault)
{
    bool ok = false;
    const int value = fastDecodeInt(theElement.text(), &ok);
    return ok ? value : theDefault;
}

QSize RVXMLParser::readSize(const QDomElement &theElement)
{
    // A missing or unreadable attribute counts as 0. Units are not dropped as in readSizeF:
    // "210mm" gives 0 here.
    return QSize(fastDecodeInt(theElement.attribute(myWidthName), nullptr),
                 fastDecodeInt(theElement.attribute(myHeightName), nullptr));
}

QSizeF RVXMLParser::readSizeF(const QDomElement &theElement)
{
    // Only a trailing unit is dropped: "210mm" reads 210, while "1e3" stays an exponent.
    const auto read = [&theElement](const QString &theName) -> qreal {
        // Letters and underscores are cut from the end until another character stops the loop:
        // "210mm" shrinks from size 5 to 3. In "1e3" the final digit stops it at once. A text of
        // letters alone shrinks to nothing and reads 0.0.
        const QString value = theElement.attribute(theName).trimmed();
        int size = value.size();
        while (size > 0) {
            const QChar c = value.at(size - 1);
            if (!(c == QLatin1Char('_') || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                  (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
                break;
            --size;
        }
        bool ok = false;
        // The number is parsed in single precision and then widened, so digits beyond what a float
        // holds are lost.
        const float number = value.leftRef(size).toFloat(&ok);
        return ok ? qreal(number) : 0.0;
    };
    return QSizeF(read(myWidthName), read(myHeightName));
}

QFont RVXMLParser::readFont(const QDomElement &theElement)
{
    // Point sizes of the files are meant at 254 dpi.
    QFont font = RV254DPI::instance()->createDefaultFont();
    font.setWeight(boolAttribute(theElement, QStringLiteral("bold"), false) ? QFont::Bold : QFont::Normal);
    font.setFamily(attribute(theElement, QStringLiteral("face"), QStringLiteral("Arial")));
    font.setStyle(boolAttribute(theElement, QStringLiteral("italic"), false) ? QFont::StyleItalic : QFont::StyleNormal);
    // The size attribute wins, then fontsize, then 12. A blank size falls through to fontsize, but
    // an unreadable one reads 0 and does not.
    const int size =
        intAttribute(theElement, QStringLiteral("size"), intAttribute(theElement, QStringLiteral("fontsize"), 12));
    // QFont needs a point size above zero; for 0 or less the font keeps the size that
    // createDefaultFont gave it.
    if (size > 0)
        font.setPointSize(size);
    return font;
}

QPointF RVXMLParser::readPointF(const QDomNamedNodeMap &theMap, const QString &theXName, const QString &theYName,
                                double theXDefault, double theYDefault)
{
    return QPointF(doubleAttribute(theMap, theXName, theXDefault), doubleAttribute(theMap, theYName, theYDefault));
}

QRectF RVXMLParser::readRectF(const QDomNamedNodeMap &theMap, const QString &theXName, const QString &theYName,
                              const QString &theWidthName, const QString &theHeightName)
{
    // Each missing or blank attribute counts as 1.0. The result is not normalized, so a negative
    // width stays negative, unlike in the overload that takes only the map.
    return QRectF(doubleAttribute(theMap, theXName, 1.0), doubleAttribute(theMap, theYName, 1.0),
                  doubleAttribute(theMap, theWidthName, 1.0), doubleAttribute(theMap, theHeightName, 1.0));
}

QRect RVXMLParser::readRect(const QDomNamedNodeMap &theMap)
{
    int x = 0;
    int width = 0;
    int y = 0;
    int height = 0;
    // Both axes must succeed; a complete horizontal segment without a vertical one still gives a
    // null rectangle.
    if (!readAxes(theMap, &RVXMLParser::readSegment, &x, &width, &y, &height))
        return QRect();
    // Inclusive edges, swapped when the far edge lies more than one unit before the near one.
    const auto edges = [](qint64 theStart, qint64 theLength) {
        // Start 10 and length 5 give edges 10 and 14. Length 0 gives 10 and 9, which is not
        // swapped and stays an empty span. Length -5 gives 10 and 4, swapped to 4 and 10.
        qint64 first = theStart;
        qint64 last = theStart + theLength - 1;
        if (last < first - 1)
            std::swap(first, last);
        return std::make_pair(first, last);
    };
    const auto horizontal = edges(x, width);
    const auto vertical = edges(y, height);
    // Start and length each fit an int, but their sum may not. The edges are therefore computed in
    // qint64 and tested before the casts below.
    for (qint64 edge : {horizontal.first, horizontal.second, vertical.first, vertical.second}) {
        if (edge < std::numeric_limits<int>::min() || edge > std::numeric_limits<int>::max())
            return QRect();
    }
    return QRect(QPoint(int(horizontal.first), int(vertical.first)),
                 QPoint(int(horizontal.second), int(vertical.second)));
}

QRectF RVXMLParser::readRectF(const QDomNamedNodeMap &theMap)
{
    double x = 0;
    double width = 0;
    double y = 0;
    double height = 0;
    if (!readAxes(theMap, &RVXMLParser::readSegmentF, &x, &width, &y, &height))
        return QRectF(0, 0, 0, 0);
    // Normalizing moves the origin when a length is negative: x 10 with width -5 becomes x 5 with
    // width 5.
    return QRectF(x, y, width, height).normalized();
}

bool RVXMLParser::readSegment(const QDomNamedNodeMap &theMap, const QStringList &theStartNames,
                              const QStringList &theCenterNames, const QStringList &theEndNames,
                              const QStringList &theLengthNames, int *theStart, int *theLength)
{
    // The lookup hides the value type from segmentRule. When no two values determine a segment,
    // theStart gets the largest int and theLength 0.
    const auto lookup = [&theMap](const QStringList &theNames, int *theValue) {
        return intAttribute(theMap, theNames, theValue);
    };
    return segmentRule(lookup, theStartNames, theCenterNames, theEndNames, theLengthNames,
                       std::numeric_limits<int>::max(), theStart, theLength);
}

bool RVXMLParser::readSegmentF(const QDomNamedNodeMap &theMap, const QStringList &theStartNames,
                               const QStringList &theCenterNames, const QStringList &theEndNames,
                               const QStringList &theLengthNames, double *theStart, double *theLength)
{
    // doubleAttribute has no success flag, so the marker serves as the default and comparing with
    // it tells whether a value was found.
    const auto lookup = [&theMap](const QStringList &theNames, double *theValue) {
        *theValue = doubleAttribute(theMap, theNames, notANumber());
        return *theValue != notANumber();
    };
    return segmentRule(lookup, theStartNames, theCenterNames, theEndNames, theLengthNames, notANumber(), theStart,
                       theLength);
}

QDomElement RVXMLParser::findChildWithAttribute(const QDomNode &theNode, const QString &theAttributeName,
                                                const QString &theValue)
{
    for (QDomElement child = theNode.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // A missing attribute reads as a null string, which Qt treats as equal to an empty one.
        // Without hasAttribute, a search for an empty value would match children that lack the
        // attribute. The comparison is exact, including case, and covers direct children only.
        if (child.hasAttribute(theAttributeName) && child.attribute(theAttributeName) == theValue)
            return child;
    }
    return QDomElement();
}

// Reads leading blanks, an optional minus, digits and trailing blanks. A failure returns 0 and
// sets theOk to false, so a caller that passes null cannot tell unreadable text from a real 0.
int RVXMLParser::fastDecodeInt(const QString &theText, bool *theOk)
{
    const auto finish = [theOk](int theValue, bool theSuccess) {
        if (theOk)
            *theOk = theSuccess;
        return theValue;
    };
    if (theText.isEmpty())
        return finish(0, false);
    const QChar *it = theText.constData();
    const QChar *const end = it + theText.size();
    while (it != end && it->isSpace())
        ++it;
    // Only a minus is taken as a sign; a leading plus is no digit and makes the text fail.
    const bool negative = it != end && *it == CHAR_MINUS;
    if (negative)
        ++it;
    // The magnitude is checked before it can leave the int range, so nothing wraps.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (; it != end; ++it) {
        const ushort code = it->unicode();
        // ASCII is decided by comparison alone. Other characters go through digitValue, so decimal
        // digits of other scripts count too; it gives -1 for a character that is no digit.
        const int digit = code < 128 ? (code >= '0' && code <= '9' ? code - '0' : -1) : it->digitValue();
        if (digit < 0)
            break;
        // Before this line value is at most 2147483648, so ten times that plus a digit fits easily
        // in qint64. The limit then accepts "-2147483648" but refuses "2147483648".
        value = value * 10 + digit;
        if (value > limit)
            return finish(0, false);
    }
    // After the digits only blanks may follow: "12 " reads 12, while "12px" fails as a whole
    // instead of giving 12.
    for (; it != end; ++it) {
        if (!it->isSpace())
            return finish(0, false);
    }
    return finish(int(negative ? -value : value), true);
}

QColor RVXMLParser::readColor(const QString &theText)
{
    if (theText.isNull())
        return QColor();
    // Qt's parser takes the keywords and "#" followed by 3, 6, 8 (alpha first), 9 or 12
    // hex digits.
    QColor color;
    color.setNamedColor(theText);
    if (color.isValid())
        return color;
    bool ok = false;
    // Otherwise the text is a decimal number holding alpha, red, green and blue from the highest
    // byte down: "4294901760" is 0xFFFF0000, opaque red. Text that is no number gives a fully
    // transparent but valid colour.
    const uint argb = theText.simplified().toUInt(&ok, 10);
    return QColor::fromRgba(ok ? argb : 0u);
}

bool RVXMLParser::booleanValue(const QString &theText, bool theDefault)
{
    // Lowering makes "Yes" and "TRUE" match. Blanks are not removed here, so callers that want
    // them ignored must trim first.
    const QString word = theText.toLower();
    if (myBooleanValueTrue.contains(word))
        return true;
    if (myBooleanValueFalse.contains(word))
        return false;
    return theDefault;
}

QString RVXMLParser::normalizeDecimalPoint(const QString &theText)
{
    // Works on a copy because replace changes the string in place. Each comma becomes a point, so
    // "1,234.5" turns into "1.234.5", which no longer converts.
    return QString(theText).replace(STR_COMMA, STR_DOT);
}
