/*
 * Describes the layout of one calendar schema: its type, area shape, column headers, month offset
 * and, per cell type, font, border and paddings. read() takes the area's own attributes first,
 * then the cells, and finally lets some types inherit the layout of another. The cell getters all
 * pass through one lookup, which answers a shared default for a type without an entry. The data
 * sits in an implicitly shared block that is copied when a shared object is changed.
 */
#include "calendar/schemas/RVCalendariumLayoutSchema.h"

#include "xml/dom/RVXMLParser.h"

#include <QMap>
#include <QSharedData>

namespace {
// Column headers are kept as one text with this between them. A header that itself contains it
// would come back as two.
const QString HEADER_SEPARATOR = QStringLiteral("$$");

// Cell types that take another's layout unless the file gives them one of their own.
const std::pair<RVCalendarCellType, RVCalendarCellType> COMPLETION[] = {
    {CALENDAR_CELL_TYPE_SATURDAY, CALENDAR_CELL_TYPE_SCHOOL_VACATION},
    {CALENDAR_CELL_TYPE_SUNDAY, CALENDAR_CELL_TYPE_HOLIDAY},
    {CALENDAR_CELL_TYPE_HEAD_SATURDAY, CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION},
    {CALENDAR_CELL_TYPE_HEAD_SUNDAY, CALENDAR_CELL_TYPE_HEAD_HOLIDAY}};

// Made on first use: a font made while the library loads would come before the
// application object, which Qt's font database needs.
const RVCalendariumLayoutCellInfo &nullInfo()
{
    // Const and built once, so its reference can be given out for every type without an entry and
    // stays valid after the call.
    static const RVCalendariumLayoutCellInfo theInfo;
    return theInfo;
}
} // namespace

// The shared block behind the schema. Its initial values are those of a schema that has not been
// read, and its helpers turn attribute texts into enum values through EnumHelper.
class RVCalendariumLayoutSchemaImpl : public QSharedData
{
public:
    // The lookup goes by the exact type. The reference points into the map or to the static
    // default, so it must not be kept across a change of the map.
    const RVCalendariumLayoutCellInfo &cellInfo(RVCalendarCellType theType) const
    {
        const auto found = myCellInfos.constFind(theType);
        return found == myCellInfos.constEnd() ? nullInfo() : found.value();
    }

    // An entry the target already has wins. If the source has none either, the target gets a
    // default layout: with a Sunday cell but no Saturday cell, holidays follow Sunday and school
    // vacations get the default.
    void copyCellInfoIfMissing(RVCalendarCellType theSource, RVCalendarCellType theTarget)
    {
        if (!myCellInfos.contains(theTarget))
            myCellInfos.insert(theTarget, myCellInfos.value(theSource, RVCalendariumLayoutCellInfo()));
    }

    RVCalendarCellType calculateCellType(const QString &theText) const
    {
        return EnumHelper::decodeCalendarCellType(theText);
    }

    RVCalendarAreaShape calculateAreaType(const QString &theText) const
    {
        return EnumHelper::decodeCalendarAreaShape(theText);
    }

    void setCalendarType(const QString &theText) { myType = EnumHelper::decodeCalendariumType(theText); }

    void setRenderingInformation(const QString &theText)
    {
        myRenderingInformation = EnumHelper::decodeCalendarRenderingInformation(theText);
    }

    QString myName;
    RVCalendariumType myType = RVCalendariumType(0);
    QString myColumnHeaders;
    bool myGridShow = false;
    RVCalendarAreaShape myAreaShape = CALENDAR_AREA_RECT;
    RVCalendarRenderingInformation myRenderingInformation = CALENDAR_RENDER_YEAR_SHORT;
    int myOffsetMonth = 0;
    QMap<RVCalendarCellType, RVCalendariumLayoutCellInfo> myCellInfos;
    // read() does not touch this, so it stays true until setShowHolidays() is called.
    bool myShowHolidays = true;
};

RVCalendariumLayoutSchema::RVCalendariumLayoutSchema()
    : d(new RVCalendariumLayoutSchemaImpl)
{
}

// These are defaulted here and not in the header, because QSharedDataPointer needs the complete
// Impl class to copy and release the block.
RVCalendariumLayoutSchema::RVCalendariumLayoutSchema(const RVCalendariumLayoutSchema &theOther) = default;
RVCalendariumLayoutSchema &RVCalendariumLayoutSchema::operator=(const RVCalendariumLayoutSchema &theOther) = default;
RVCalendariumLayoutSchema::~RVCalendariumLayoutSchema() = default;

// Each attribute that is absent is replaced by the default text given here and then decoded like
// text from the file. The result is true whatever the element holds; isValid() tells whether a
// name was found.
bool RVCalendariumLayoutSchema::read(const QDomElement &theCalendarArea)
{
    d->myName = RVXMLParser::attribute(theCalendarArea, QStringLiteral("schema"), QString());
    d->setCalendarType(
        RVXMLParser::attribute(theCalendarArea, QStringLiteral("type"), QStringLiteral("CALENDAR_DEFAULT")));
    d->myColumnHeaders = RVXMLParser::attribute(theCalendarArea, QStringLiteral("extrainformation"), QString());
    // The default names two flags but is one text without a comma, no key: nothing.
    d->setRenderingInformation(
        RVXMLParser::attribute(theCalendarArea, QStringLiteral("renderinfo"),
                               QStringLiteral("CALENDAR_RENDER_YEAR_LONG/CALENDAR_RENDER_DAYS")));
    d->myAreaShape = d->calculateAreaType(
        RVXMLParser::attribute(theCalendarArea, QStringLiteral("areatype"), QStringLiteral("CALENDAR_AREA_RECT")));
    // The comparison is exact and case-sensitive: "True" or "1" leaves the grid off.
    d->myGridShow = RVXMLParser::attribute(theCalendarArea, QStringLiteral("gridshow"), QStringLiteral("false")) ==
        QLatin1String("true");
    d->myOffsetMonth += readOffsetMonth(theCalendarArea);
    for (QDomElement cell = theCalendarArea.firstChildElement(QStringLiteral("cell")); !cell.isNull();
         cell = cell.nextSiblingElement(QStringLiteral("cell"))) {
        const RVCalendarCellType type = d->calculateCellType(
            RVXMLParser::attribute(cell, QStringLiteral("type"), QStringLiteral("CALENDAR_CELL_ALL")));
        // A later cell of the same type replaces the earlier one as a whole; the two are not
        // merged attribute by attribute.
        d->myCellInfos.insert(type, RVCalendariumLayoutCellInfo(cell));
    }
    // Runs after all cells are in the map, as a source cell may come last in the element. Copying
    // earlier would hand out default layouts in its place.
    for (const auto &pair : COMPLETION)
        d->copyCellInfoIfMissing(pair.first, pair.second);
    return true;
}

// An absent attribute gives 0. Values beyond the limit in either direction are cut to it, so a
// wild number in the file cannot move the calendar further than ourMaximumOffsetMonths.
int RVCalendariumLayoutSchema::readOffsetMonth(const QDomElement &theElement)
{
    return qBound(-ourMaximumOffsetMonths, RVXMLParser::intAttribute(theElement, QStringLiteral("offsetmonth"), 0),
                  ourMaximumOffsetMonths);
}

// Only the name decides; a schema without any cells is valid and answers with default layouts.
bool RVCalendariumLayoutSchema::isValid() const
{
    return !d->myName.isEmpty();
}

QString RVCalendariumLayoutSchema::name() const
{
    return d->myName;
}

void RVCalendariumLayoutSchema::setName(const QString &theName)
{
    d->myName = theName;
}

RVCalendariumType RVCalendariumLayoutSchema::type() const
{
    return d->myType;
}

void RVCalendariumLayoutSchema::setType(const RVCalendariumType &theType)
{
    d->myType = theType;
}

RVCalendarRenderingInformation RVCalendariumLayoutSchema::renderingInformation() const
{
    return d->myRenderingInformation;
}

void RVCalendariumLayoutSchema::setRenderingInformation(RVCalendarRenderingInformation theInformation)
{
    d->myRenderingInformation = theInformation;
}

RVCalendarAreaShape RVCalendariumLayoutSchema::areaShape() const
{
    return d->myAreaShape;
}

void RVCalendariumLayoutSchema::setAreaShape(RVCalendarAreaShape theShape)
{
    d->myAreaShape = theShape;
}

bool RVCalendariumLayoutSchema::gridShow() const
{
    return d->myGridShow;
}

void RVCalendariumLayoutSchema::setGridShow(bool theShow)
{
    d->myGridShow = theShow;
}

int RVCalendariumLayoutSchema::offsetMonth() const
{
    return d->myOffsetMonth;
}

// Stored as given; the limit in readOffsetMonth() applies to values from the file.
void RVCalendariumLayoutSchema::setOffsetMonth(int theOffset)
{
    d->myOffsetMonth = theOffset;
}

bool RVCalendariumLayoutSchema::showHolidays() const
{
    return d->myShowHolidays;
}

void RVCalendariumLayoutSchema::setShowHolidays(bool theShow)
{
    d->myShowHolidays = theShow;
}

QString RVCalendariumLayoutSchema::columnHeaders() const
{
    return d->myColumnHeaders;
}

// Empty parts are kept, so positions stay aligned with the columns: "A$$$$B" gives "A", an empty
// header and "B".
QStringList RVCalendariumLayoutSchema::columnHeadersList() const
{
    return d->myColumnHeaders.split(HEADER_SEPARATOR);
}

// Never below 1, since splitting a text without a separator, even an empty one, gives one entry.
// The text is split anew on each call.
int RVCalendariumLayoutSchema::countColumnHeaders() const
{
    return columnHeadersList().size();
}

// Expects the joined form, with "$$" between the headers; the overload below builds it from a
// list.
void RVCalendariumLayoutSchema::setColumnHeaders(const QString &theHeaders)
{
    d->myColumnHeaders = theHeaders;
}

// columnHeadersList() undoes this join for headers free of the separator. An empty list, however,
// comes back as one empty header.
void RVCalendariumLayoutSchema::setColumnHeaders(const QStringList &theHeaders)
{
    d->myColumnHeaders = theHeaders.join(HEADER_SEPARATOR);
}

// A type without an entry gets the default font at 254 dpi from the shared default layout.
QFont RVCalendariumLayoutSchema::font(RVCalendarCellType theType) const
{
    return d->cellInfo(theType).font();
}

int RVCalendariumLayoutSchema::cellPaddingTop(RVCalendarCellType theType) const
{
    return d->cellInfo(theType).paddingTop();
}

int RVCalendariumLayoutSchema::cellPaddingBottom(RVCalendarCellType theType) const
{
    return d->cellInfo(theType).paddingBottom();
}

int RVCalendariumLayoutSchema::cellPaddingLeft(RVCalendarCellType theType) const
{
    return d->cellInfo(theType).paddingLeft();
}

int RVCalendariumLayoutSchema::cellPaddingRight(RVCalendarCellType theType) const
{
    return d->cellInfo(theType).paddingRight();
}

// A type without an entry answers 2, the default width, although its border type is
// CALENDAR_BORDER_NONE.
int RVCalendariumLayoutSchema::cellBorderWidth(RVCalendarCellType theType) const
{
    return d->cellInfo(theType).cellBorderWidth();
}

RVCalendarBorderType RVCalendariumLayoutSchema::borderType(RVCalendarCellType theType) const
{
    return d->cellInfo(theType).borderType();
}

// The Qt::Alignment flags as a plain number: Qt::AlignCenter, the default, combines 0x80 and 0x04
// and gives 132.
int RVCalendariumLayoutSchema::textAlignment(RVCalendarCellType theType) const
{
    return int(d->cellInfo(theType).textAlign());
}

bool RVCalendariumLayoutSchema::operator==(const RVCalendariumLayoutSchema &theOther) const
{
    // Two copies that still share their block are equal at once; otherwise the fields are compared
    // one after the other until one differs.
    return d.constData() == theOther.d.constData() ||
        (d->myName == theOther.d->myName && d->myType == theOther.d->myType &&
         d->myColumnHeaders == theOther.d->myColumnHeaders && d->myGridShow == theOther.d->myGridShow &&
         d->myAreaShape == theOther.d->myAreaShape && d->myRenderingInformation == theOther.d->myRenderingInformation &&
         d->myOffsetMonth == theOther.d->myOffsetMonth && d->myShowHolidays == theOther.d->myShowHolidays);
}
