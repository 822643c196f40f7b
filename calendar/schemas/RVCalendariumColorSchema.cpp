/*
 * Keeps the colours of one calendar schema and answers which background, border and text colour a
 * cell type has in even and odd weeks. read() takes the name and area colours from the element,
 * then its cells, and last fills in types that borrow another's look. The cell colour getters
 * share one lookup, which falls back to a fixed default. Methods that change something detach the
 * shared block first, so other copies keep their state.
 */
#include "calendar/schemas/RVCalendariumColorSchema.h"

#include "xml/dom/RVXMLParser.h"

#include <QCoreApplication>
#include <QMap>
#include <QSharedData>

namespace {
const char TRANSLATION_CONTEXT[] = "RVTranslateSchema";

// Cell types that look like another unless the file gives them colours of their own.
const std::pair<RVCalendarCellType, RVCalendarCellType> COMPLETION[] = {
    {CALENDAR_CELL_TYPE_SATURDAY, CALENDAR_CELL_TYPE_SCHOOL_VACATION},
    {CALENDAR_CELL_TYPE_SUNDAY, CALENDAR_CELL_TYPE_HOLIDAY},
    {CALENDAR_CELL_TYPE_HEAD_SATURDAY, CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION},
    {CALENDAR_CELL_TYPE_HEAD_SUNDAY, CALENDAR_CELL_TYPE_HEAD_HOLIDAY}};

// cellInfo() hands this out by reference, so the fallback has to outlive the call. A local static
// does, and the language guards its construction when several threads arrive first together.
const RVCalendariumColorCellInfo &defaultCellInfo()
{
    static const RVCalendariumColorCellInfo theInfo;
    return theInfo;
}
} // namespace

class RVCalendariumColorSchemaImpl : public QSharedData
{
public:
    QString translateName(const QString &theName) const
    {
        // The source text goes in as UTF-8, the form Qt reads it in: a name with umlauts
        // stays whole under any locale.
        return QCoreApplication::translate(TRANSLATION_CONTEXT, theName.toUtf8().constData());
    }

    RVCalendarCellType calculateCellType(const QString &theText) const
    {
        return EnumHelper::decodeCalendarCellType(theText);
    }

    // A source without an entry supplies the default colours, so the target has an entry
    // afterwards either way. With a Saturday cell as the only one, school vacations get the
    // Saturday colours and holidays the white and black default.
    void copyCellInfoIfMissing(RVCalendarCellType theSource, RVCalendarCellType theTarget)
    {
        if (!myCellInfos.contains(theTarget))
            myCellInfos.insert(theTarget, myCellInfos.value(theSource, RVCalendariumColorCellInfo()));
    }

    // The reference points into the map or to the static default, so use it before the map changes
    // again.
    const RVCalendariumColorCellInfo &cellInfo(RVCalendarCellType theType) const
    {
        const auto found = myCellInfos.constFind(theType);
        return found == myCellInfos.constEnd() ? defaultCellInfo() : found.value();
    }

    QString myName;
    // Worked out in setName() only: a translator installed later does not show here until the name
    // is set again.
    QString myTranslatedName;
    QColor myOutlineColor;
    QColor myGridColor;
    QColor myBgColor;
    QMap<RVCalendarCellType, RVCalendariumColorCellInfo> myCellInfos;
};

RVCalendariumColorSchema::RVCalendariumColorSchema()
    : d(new RVCalendariumColorSchemaImpl)
{
}

// Defaulted here because copying and deleting through QSharedDataPointer needs the complete Impl
// class, which the header only declares.
RVCalendariumColorSchema::RVCalendariumColorSchema(const RVCalendariumColorSchema &theOther) = default;
RVCalendariumColorSchema &RVCalendariumColorSchema::operator=(const RVCalendariumColorSchema &theOther) = default;
RVCalendariumColorSchema::~RVCalendariumColorSchema() = default;

bool RVCalendariumColorSchema::read(const QDomElement &theCalendarArea)
{
    setName(RVXMLParser::attribute(theCalendarArea, QStringLiteral("schema"), QString()));
    d->myOutlineColor = RVXMLParser::colorAttribute(theCalendarArea, QStringLiteral("outlinecolor"), QColor());
    // Qt's colour names only: no decimal form, and anything else is invalid.
    const QString grid = theCalendarArea.attribute(QStringLiteral("gridcolor"));
    d->myGridColor = QColor::isValidColor(grid) ? QColor(grid) : QColor();
    d->myBgColor = RVXMLParser::colorAttribute(theCalendarArea, QStringLiteral("bgcolor"), QColor());
    for (QDomElement cell = theCalendarArea.firstChildElement(QStringLiteral("cell")); !cell.isNull();
         cell = cell.nextSiblingElement(QStringLiteral("cell"))) {
        const RVCalendarCellType type = d->calculateCellType(
            RVXMLParser::attribute(cell, QStringLiteral("type"), QStringLiteral("CALENDAR_CELL_ALL")));
        // insert() replaces, so of two cells with the same type the later one counts.
        d->myCellInfos.insert(type, RVCalendariumColorCellInfo(cell));
    }
    // Has to follow the loop: the Saturday and Sunday cells may stand anywhere in the element, and
    // copies taken earlier would miss them.
    for (const auto &pair : COMPLETION)
        d->copyCellInfoIfMissing(pair.first, pair.second);
    return true;
}

bool RVCalendariumColorSchema::isValid() const
{
    return !d->myName.isEmpty();
}

QString RVCalendariumColorSchema::name() const
{
    return d->myName;
}

QString RVCalendariumColorSchema::translatedName() const
{
    return d->myTranslatedName;
}

void RVCalendariumColorSchema::setName(const QString &theName)
{
    d->myName = theName;
    d->myTranslatedName = d->translateName(theName);
}

QColor RVCalendariumColorSchema::outlineColor() const
{
    return d->myOutlineColor;
}

QColor RVCalendariumColorSchema::gridColor() const
{
    return d->myGridColor;
}

QColor RVCalendariumColorSchema::bgColor() const
{
    return d->myBgColor;
}

void RVCalendariumColorSchema::setOutlineColor(const QColor &theColor)
{
    d->myOutlineColor = theColor;
}

void RVCalendariumColorSchema::setGridColor(const QColor &theColor)
{
    d->myGridColor = theColor;
}

void RVCalendariumColorSchema::setBgColor(const QColor &theColor)
{
    d->myBgColor = theColor;
}

QColor RVCalendariumColorSchema::backgroundColor(RVCalendarCellType theType, bool theEven) const
{
    return d->cellInfo(theType).bgColor(theEven);
}

QColor RVCalendariumColorSchema::cellBorderColor(RVCalendarCellType theType, bool theEven) const
{
    return d->cellInfo(theType).cellBorderColor(theEven);
}

QColor RVCalendariumColorSchema::fontColor(RVCalendarCellType theType, bool theEven) const
{
    return d->cellInfo(theType).textColor(theEven);
}

// The grid colour does not take part. Text colours arrive inverted from usedColors(), so black
// text enters as white and is then passed over for its saturation of 0.
QColor RVCalendariumColorSchema::dominantColor() const
{
    QList<QColor> colors {d->myBgColor, d->myOutlineColor};
    for (const RVCalendariumColorCellInfo &info : d->myCellInfos)
        colors += info.usedColors();
    int red = 0;
    int green = 0;
    int blue = 0;
    int count = 0;
    for (const QColor &color : qAsConst(colors)) {
        // This is the HSV saturation, 0 to 255. White, gray and black have 0 and would only pull
        // the mean towards gray.
        if (!color.isValid() || color.saturation() <= 10)
            continue;
        red += color.red();
        green += color.green();
        blue += color.blue();
        ++count;
    }
    if (count == 0)
        return QColor(Qt::gray);
    // Whole-number means per channel, fully opaque: (255, 0, 0) and (0, 0, 255) give (127, 0,
    // 127).
    return QColor(red / count, green / count, blue / count, 255);
}

bool RVCalendariumColorSchema::operator==(const RVCalendariumColorSchema &theOther) const
{
    // Copies that were never changed share one block, so equal pointers settle it without
    // comparing the maps.
    return d.constData() == theOther.d.constData() ||
        (d->myName == theOther.d->myName && d->myOutlineColor == theOther.d->myOutlineColor &&
         d->myGridColor == theOther.d->myGridColor && d->myBgColor == theOther.d->myBgColor &&
         d->myCellInfos == theOther.d->myCellInfos);
}
