/*
 * Holds an area's settings in a shared block and answers most questions by forwarding to the
 * layout or colour schema copied into it. Reading through the const pointer leaves the block
 * shared, while non-const access in a setter detaches it first, so a change stays with this object
 * and does not reach its copies. read() fills the block from an element's attributes, the schemas
 * first because later attributes overwrite values inside the layout copy, and write() stores the
 * schema names with the area's own values. In font() the schema's font meets the area's family and
 * size change.
 */
#include "calendar/parameters/RVCalendariumParameters.h"

#include "calendar/log/RVCalendarLog.h"
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"
#include "core/geometry/RVMath.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QImage>
#include <QSharedData>

#include <cmath>
#include <limits>

namespace {
// font() converts points to pixels with this value, while fontMetrics() takes its resolution from
// RVMath, so a change here does not reach the device the metrics are made for.
const int FONT_DPI = 200;
} // namespace

// Detaching copies this block with its implicit copy constructor, so each member has to be a value
// that may be copied on its own.
class RVCalendariumParametersImpl : public QSharedData
{
public:
    // Replaces the whole colour schema, so area colours set earlier in the old copy are gone after
    // a successful call. A failed lookup leaves them alone.
    void setColorSchema(const QString &theName)
    {
        if (theName.isEmpty()) {
            qCWarning(rvCalendarLog) << "RVCalendariumParametersImpl::setColorSchema: no name defined !";
            return;
        }
        // Looked up by the untranslated name, which write() stores.
        const RVCalendariumColorSchema schema = RVCalendariumColorSchemaListModel::instance()->findSchema(theName);
        if (schema.isValid())
            myColorSchema = schema;
        else
            qCWarning(rvCalendarLog) << QStringLiteral("RVCalendariumParametersImpl::setColorSchema: name: ") +
                    theName + QStringLiteral(" not found !");
    }

    // Replaces the whole layout copy and with it the month offset, holiday switch, grid, rendering
    // flags and column headers kept there. Whoever sets both has to name the schema first, as
    // read() does.
    void setLayoutSchema(const QString &theName)
    {
        if (theName.isEmpty()) {
            qCWarning(rvCalendarLog) << "RVCalendariumParametersImpl::setLayoutSchema: no LayoutSchemaName defined !";
            return;
        }
        const RVCalendariumLayoutSchema schema = RVCalendariumLayoutSchemaListModel::instance()->findSchema(theName);
        if (schema.isValid())
            myLayoutSchema = schema;
        else
            qCWarning(rvCalendarLog) << QStringLiteral(
                                            "RVCalendariumParametersImpl::setLayoutSchema: LayoutSchemaName: ") +
                    theName + QStringLiteral(" not found !");
    }

    RVCalendariumLayoutSchema myLayoutSchema;
    RVCalendariumColorSchema myColorSchema;
    // While this is empty, each cell type keeps the family its layout schema gives it; otherwise
    // one family serves all types.
    QString myFontName;
    // A change, not a size: 0 keeps the schema's sizes, 50 turns 12 points into 18 and -50 turns
    // them into 6.
    int myFontSizePercentage = 0;
};

// Allocates the block at once. No move operations are declared, so a "move" copies and d is never
// left null, which the accessors rely on when they use it unchecked.
RVCalendariumParameters::RVCalendariumParameters()
    : d(new RVCalendariumParametersImpl)
{
}

// Defaulted here and not in the header because copying and deleting the block needs the complete
// RVCalendariumParametersImpl. A copy just raises the reference count.
RVCalendariumParameters::RVCalendariumParameters(const RVCalendariumParameters &theOther) = default;
RVCalendariumParameters &RVCalendariumParameters::operator=(const RVCalendariumParameters &theOther) = default;
RVCalendariumParameters::~RVCalendariumParameters() = default;

// Two objects that still share a block are equal without comparing schemas. Otherwise all four
// members must match; the way a percentage was set does not count, so setFontSize(2) equals
// setFontSizePercentage(20).
bool RVCalendariumParameters::operator==(const RVCalendariumParameters &theOther) const
{
    return d.constData() == theOther.d.constData() ||
        (d->myLayoutSchema == theOther.d->myLayoutSchema && d->myColorSchema == theOther.d->myColorSchema &&
         d->myFontName == theOther.d->myFontName && d->myFontSizePercentage == theOther.d->myFontSizePercentage);
}

bool RVCalendariumParameters::isValid() const
{
    return d->myColorSchema.isValid() && d->myLayoutSchema.isValid();
}

RVCalendariumLayoutSchema RVCalendariumParameters::layoutSchema() const
{
    return d->myLayoutSchema;
}

RVCalendariumColorSchema RVCalendariumParameters::colorSchema() const
{
    return d->myColorSchema;
}

// Takes the schema as given, unlike the overload by name: an invalid one is stored too and makes
// isValid() false.
void RVCalendariumParameters::setLayoutSchema(const RVCalendariumLayoutSchema &theSchema)
{
    d->myLayoutSchema = theSchema;
}

void RVCalendariumParameters::setColorSchema(const RVCalendariumColorSchema &theSchema)
{
    d->myColorSchema = theSchema;
}

// Access through d detaches a shared block before the name is looked up, so even an unknown name
// costs this object its sharing.
void RVCalendariumParameters::setLayoutSchema(const QString &theName)
{
    d->setLayoutSchema(theName);
}

void RVCalendariumParameters::setColorSchema(const QString &theName)
{
    d->setColorSchema(theName);
}

QString RVCalendariumParameters::colorSchemaName() const
{
    return d->myColorSchema.name();
}

RVCalendariumType RVCalendariumParameters::type() const
{
    return d->myLayoutSchema.type();
}

int RVCalendariumParameters::offsetMonth() const
{
    return d->myLayoutSchema.offsetMonth();
}

void RVCalendariumParameters::setOffsetMonth(int theOffset)
{
    d->myLayoutSchema.setOffsetMonth(theOffset);
}

bool RVCalendariumParameters::showHolidays() const
{
    return d->myLayoutSchema.showHolidays();
}

void RVCalendariumParameters::setShowHolidays(bool theShow)
{
    d->myLayoutSchema.setShowHolidays(theShow);
}

bool RVCalendariumParameters::showGrid() const
{
    return d->myLayoutSchema.gridShow();
}

void RVCalendariumParameters::setShowGrid(bool theShow)
{
    d->myLayoutSchema.setGridShow(theShow);
}

RVCalendarRenderingInformation RVCalendariumParameters::renderingInformation() const
{
    return d->myLayoutSchema.renderingInformation();
}

void RVCalendariumParameters::setRenderingInformation(RVCalendarRenderingInformation theInformation)
{
    d->myLayoutSchema.setRenderingInformation(theInformation);
}

RVCalendarAreaShape RVCalendariumParameters::areaShape() const
{
    return d->myLayoutSchema.areaShape();
}

QString RVCalendariumParameters::columnHeaders() const
{
    return d->myLayoutSchema.columnHeaders();
}

QStringList RVCalendariumParameters::columnHeadersList() const
{
    return d->myLayoutSchema.columnHeadersList();
}

void RVCalendariumParameters::setColumnHeaders(const QString &theHeaders)
{
    d->myLayoutSchema.setColumnHeaders(theHeaders);
}

void RVCalendariumParameters::setColumnHeaders(const QStringList &theHeaders)
{
    d->myLayoutSchema.setColumnHeaders(theHeaders);
}

int RVCalendariumParameters::countExtraInformation() const
{
    return d->myLayoutSchema.countColumnHeaders();
}

QColor RVCalendariumParameters::bgColor() const
{
    return d->myColorSchema.bgColor();
}

QColor RVCalendariumParameters::gridColor() const
{
    return d->myColorSchema.gridColor();
}

QColor RVCalendariumParameters::outlineColor() const
{
    return d->myColorSchema.outlineColor();
}

void RVCalendariumParameters::setBgColor(const QColor &theColor)
{
    d->myColorSchema.setBgColor(theColor);
}

void RVCalendariumParameters::setGridColor(const QColor &theColor)
{
    d->myColorSchema.setGridColor(theColor);
}

void RVCalendariumParameters::setOutlineColor(const QColor &theColor)
{
    d->myColorSchema.setOutlineColor(theColor);
}

int RVCalendariumParameters::cellPaddingLeft(RVCalendarCellType theType) const
{
    return d->myLayoutSchema.cellPaddingLeft(theType);
}

int RVCalendariumParameters::cellPaddingRight(RVCalendarCellType theType) const
{
    return d->myLayoutSchema.cellPaddingRight(theType);
}

int RVCalendariumParameters::cellPaddingTop(RVCalendarCellType theType) const
{
    return d->myLayoutSchema.cellPaddingTop(theType);
}

int RVCalendariumParameters::cellPaddingBottom(RVCalendarCellType theType) const
{
    return d->myLayoutSchema.cellPaddingBottom(theType);
}

RVCalendarBorderType RVCalendariumParameters::borderType(RVCalendarCellType theType) const
{
    return d->myLayoutSchema.borderType(theType);
}

int RVCalendariumParameters::cellBorderWidth(RVCalendarCellType theType) const
{
    return d->myLayoutSchema.cellBorderWidth(theType);
}

int RVCalendariumParameters::textAlignment(RVCalendarCellType theType) const
{
    return d->myLayoutSchema.textAlignment(theType);
}

QColor RVCalendariumParameters::cellBorderColor(RVCalendarCellType theType, bool theEven) const
{
    return d->myColorSchema.cellBorderColor(theType, theEven);
}

QColor RVCalendariumParameters::backgroundColor(RVCalendarCellType theType, bool theEven) const
{
    return d->myColorSchema.backgroundColor(theType, theEven);
}

QColor RVCalendariumParameters::fontColor(RVCalendarCellType theType, bool theEven) const
{
    return d->myColorSchema.fontColor(theType, theEven);
}

// Scales in points first and converts to pixels last. The renderer works on the pixelSize() of the
// result, which would be -1 for a font that has just a point size.
QFont RVCalendariumParameters::font(RVCalendarCellType theType) const
{
    QFont font = d->myLayoutSchema.font(theType);
    if (!d->myFontName.isEmpty())
        font.setFamily(d->myFontName);
    // The sum is made in double because a percentage near the largest int would overflow when 100
    // is added. At -100 percent or less the product is zero or negative and the lower bound makes
    // it 1 point; a schema font given in pixels reports -1 and ends there as well.
    const double size =
        qBound(1.0, font.pointSizeF() * (double(d->myFontSizePercentage) + 100.0) / 100.0, ourMaximumPointSize);
    font.setPointSizeF(size);
    // Has to follow setPointSizeF(), since the later of the two calls decides what kind of size a
    // QFont carries. The point size is rounded down before it is converted: 10 points with 25
    // percent more are 12.5 and count as 12.
    font.setPixelSize(int(RVMath::point2pixel(int(std::floor(size)), FONT_DPI)));
    return font;
}

// The image exists just to carry a resolution, so one monochrome pixel is enough, and it need not
// outlive the construction of the metrics. QImage wants dots per metre: 200 dpi are about 7874.
QFontMetrics RVCalendariumParameters::fontMetrics(RVCalendarCellType theType) const
{
    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMeter = int(RVMath::printerResolution2dpm());
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return QFontMetrics(font(theType), &device);
}

// Half-transparent colours pass as well; an alpha of 1 out of 255 is enough.
bool RVCalendariumParameters::isOpaqueColor(const QColor &theColor)
{
    return theColor.isValid() && theColor.alpha() != 0;
}

// The border width is not looked at: a type with sides and a visible colour is painted even at
// width 0, which QPen draws as a line one pixel wide.
bool RVCalendariumParameters::shouldIPaintTheBorder(RVCalendarCellType theType, const bool &theEven) const
{
    return borderType(theType) != 0 && isOpaqueColor(cellBorderColor(theType, theEven));
}

bool RVCalendariumParameters::shouldIPaintTheBackground(RVCalendarCellType theType, const bool &theEven) const
{
    return isOpaqueColor(backgroundColor(theType, theEven));
}

QString RVCalendariumParameters::fontName() const
{
    return d->myFontName;
}

void RVCalendariumParameters::setFont(const QString &theFamily)
{
    d->myFontName = theFamily;
}

int RVCalendariumParameters::fontSizePercentage() const
{
    return d->myFontSizePercentage;
}

void RVCalendariumParameters::setFontSizePercentage(int thePercentage)
{
    d->myFontSizePercentage = thePercentage;
}

// A step of 3 becomes 30 percent more and -2 becomes 20 percent less.
void RVCalendariumParameters::setFontSize(int theSize)
{
    // From template files: ten times any int must stay an int.
    d->myFontSizePercentage =
        int(qBound<qint64>(std::numeric_limits<int>::min(), qint64(theSize) * 10, std::numeric_limits<int>::max()));
}

// The order matters: the layout schema brings its own headers, offset and holiday switch, and the
// attributes read after it replace them. Reading the schema later would undo them.
void RVCalendariumParameters::read(const QDomNode &theNode)
{
    const QDomElement element = theNode.toElement();
    setColorSchema(RVXMLParser::attribute(element, QStringLiteral("colorschema"), QString()));
    setLayoutSchema(RVXMLParser::attribute(element, QStringLiteral("layoutschema"), QString()));
    // Without this attribute the headers of the layout schema stay in force.
    const QString headers = RVXMLParser::attribute(element, QStringLiteral("extrainformation"), QString());
    if (!headers.isEmpty())
        setColumnHeaders(headers);
    // Set without a condition, unlike the headers: the offset and the holiday switch that came
    // with the layout schema are replaced in each read.
    setOffsetMonth(RVCalendariumLayoutSchema::readOffsetMonth(element));
    setShowHolidays(RVXMLParser::boolAttribute(element, QStringLiteral("show_holiday"), true));
    d->myFontName = RVXMLParser::attribute(element, QStringLiteral("font"), QStringLiteral("Arial"));
    // The percentage wins whenever it is present, even as 0, and the older steps count only
    // without it. With neither attribute the steps read as 0 and the fonts keep the schema's size.
    if (element.hasAttribute(QStringLiteral("fontsize_percentage")))
        d->myFontSizePercentage = RVXMLParser::intAttribute(element, QStringLiteral("fontsize_percentage"), 0);
    else
        setFontSize(RVXMLParser::intAttribute(element, QStringLiteral("fontsize"), 0));
}

void RVCalendariumParameters::write(QDomElement &theElement) const
{
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("font"), d->myFontName);
    // Sizes are stored in this form only, so an element read with a "fontsize" of 3 gets a
    // "fontsize_percentage" of 30.
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("fontsize_percentage"), d->myFontSizePercentage);
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("colorschema"), d->myColorSchema.name());
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("layoutschema"), d->myLayoutSchema.name());
    if (!columnHeaders().isEmpty())
        RVXMLBuilder::addAttribute(theElement, QStringLiteral("extrainformation"), columnHeaders());
    if (offsetMonth() != 0)
        RVXMLBuilder::addAttribute(theElement, QStringLiteral("offsetmonth"), offsetMonth());
    // Written in both states because read() takes a missing attribute as true; leaving out a 0
    // would switch the holidays on again.
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("show_holiday"), showHolidays() ? 1 : 0);
}
