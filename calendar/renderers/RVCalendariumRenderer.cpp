/*
 * Works out the dates, names, sizes and cells of a calendar and paints them. render() fills the
 * area's background and then calls renderBase() for the contents. For a day cell the holiday cache
 * decides the cell type, and that type picks colours, paddings, font and pen from the parameters.
 * setCalendarInformation() belongs before measuring and drawing, because the area size it stores
 * scales fonts and cell sizes. Fonts and pens are kept on first use in members that const methods
 * fill without a lock, so one renderer must not serve two threads at once.
 */
#include "calendar/renderers/RVCalendariumRenderer.h"

#include "calendar/events/RVCalendarEventRegistry.h"
#include "calendar/holidays/RVCalendariumHolidayCache.h"
#include "calendar/renderers/RVCalendariumTextPainter.h"
#include "core/cmdline/RVApplicationLocale.h"
#include "core/geometry/RVMath.h"
#include "xml/calendar/RVCalendariumConfig.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The long side of the area that fonts and cell sizes are made for.
constexpr double REFERENCE_SIDE = 2970.0;
// Within 50 units of the reference side, from 2920 to 3020, sizes are taken as they are;
// convertedSize() scales only outside this range.
constexpr double UNSCALED_FROM = 2920.0;
constexpr double UNSCALED_TO = 3020.0;
// Day cells get texts and pictures only above this size.
constexpr double TEXT_CELL_WIDTH = 100.0;
constexpr double TEXT_CELL_HEIGHT = 50.0;

// Read only where a date is left open: the clock's local time takes the C library's time zone
// lock, which renderers made on many threads would wait on.
QDate orFirstOfNextYear(const std::optional<QDate> &theDate)
{
    // A date left open and read in 2024 becomes 1 January 2025. A date that is set is passed on
    // unchecked.
    return theDate ? *theDate : QDate(QDate::currentDate().year() + 1, 1, 1);
}

// Strips all other flags so that the switch in calendarMonth() can compare with single month
// flags.
int monthBits(RVCalendarRenderingInformation theInformation)
{
    return theInformation & (CALENDAR_RENDER_MONTH_NUMBER | CALENDAR_RENDER_MONTH_SHORT | CALENDAR_RENDER_MONTH_LONG);
}

} // namespace

// The shared singleton serves until setHolidayCache() puts another cache in its place.
RVCalendariumRenderer::RVCalendariumRenderer(const RVCalendariumParameters &theParameters)
    : myParameters(theParameters)
    , myHolidayCache(RVCalendariumHolidayCache::instance())
{
}

RVCalendariumRenderer::~RVCalendariumRenderer() = default;

QSize RVCalendariumRenderer::minimumSizeHint() const
{
    return QSize(400, 300);
}

// Measuring fonts and pens may stay: they come from the parameters alone and do not depend on the
// area.
void RVCalendariumRenderer::setCalendarInformation(const QDate &theCurrent, const QDate &theStart, const QDate &theEnd,
                                                   const QSizeF &theAreaSize)
{
    myCurrentDate = theCurrent;
    myCalendarStartDate = theStart;
    myCalendarEndDate = theEnd;
    myAreaSize = theAreaSize;
    // Their sizes follow the area.
    myFonts.clear();
}

// Nothing has to be dropped here, since cell types and texts are asked for anew with the current
// configuration each time.
void RVCalendariumRenderer::setHolidayConfig(const RVCalendariumHolidayConfig &theConfig)
{
    myHolidayConfig = theConfig;
}

// The former cache is not deleted, and theCache is used without a null check by later cells. It
// must therefore be a real object that lives as long as this renderer draws.
void RVCalendariumRenderer::setHolidayCache(RVCalendariumHolidayCache *theCache)
{
    myHolidayCache = theCache;
}

// The background has to come first, because the cells are painted over it.
void RVCalendariumRenderer::render(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    drawBackground(thePainter, theRect);
    renderBase(thePainter, theRect, theDate);
}

bool RVCalendariumRenderer::gridShow() const
{
    return myParameters.showGrid();
}

QColor RVCalendariumRenderer::gridColor() const
{
    return myParameters.gridColor();
}

bool RVCalendariumRenderer::isOpaqueColor(const QColor &theColor)
{
    return RVCalendariumParameters::isOpaqueColor(theColor);
}

bool RVCalendariumRenderer::shouldIPaintTheBorder(RVCalendarCellType theType, const bool &theEven) const
{
    return myParameters.shouldIPaintTheBorder(theType, theEven);
}

bool RVCalendariumRenderer::shouldIPaintTheBackground(RVCalendarCellType theType, const bool &theEven) const
{
    return myParameters.shouldIPaintTheBackground(theType, theEven);
}

RVCalendarRenderingInformation RVCalendariumRenderer::renderingInformation() const
{
    return myParameters.renderingInformation();
}

// For a value made of several bits, one matching bit is enough.
bool RVCalendariumRenderer::hasRenderingFlag(RVCalendarRenderingInformation theFlag) const
{
    return (renderingInformation() & theFlag) != 0;
}

RVCalendarBorderType RVCalendariumRenderer::borderType(RVCalendarCellType theType) const
{
    return myParameters.borderType(theType);
}

int RVCalendariumRenderer::cellPaddingLeft(RVCalendarCellType theType) const
{
    return myParameters.cellPaddingLeft(theType);
}

int RVCalendariumRenderer::cellPaddingRight(RVCalendarCellType theType) const
{
    return myParameters.cellPaddingRight(theType);
}

int RVCalendariumRenderer::cellPaddingTop(RVCalendarCellType theType) const
{
    return myParameters.cellPaddingTop(theType);
}

int RVCalendariumRenderer::cellPaddingBottom(RVCalendarCellType theType) const
{
    return myParameters.cellPaddingBottom(theType);
}

int RVCalendariumRenderer::cellBorderWidth(RVCalendarCellType theType) const
{
    return myParameters.cellBorderWidth(theType);
}

int RVCalendariumRenderer::textAlignment(RVCalendarCellType theType) const
{
    return myParameters.textAlignment(theType);
}

QColor RVCalendariumRenderer::cellBorderColor(RVCalendarCellType theType, bool theEven) const
{
    return myParameters.cellBorderColor(theType, theEven);
}

QColor RVCalendariumRenderer::backgroundColor(RVCalendarCellType theType, bool theEven) const
{
    return myParameters.backgroundColor(theType, theEven);
}

QColor RVCalendariumRenderer::fontColor(RVCalendarCellType theType, bool theEven) const
{
    return myParameters.fontColor(theType, theEven);
}

// The font at reference size, not fitted to the area. widthOfCellType() and
// minimumHeightOfCellType() scale the measured result with convertedSize(), so measuring with
// font() would scale twice.
QFont RVCalendariumRenderer::measuringFont(RVCalendarCellType theType) const
{
    auto found = myMeasuringFonts.find(theType);
    if (found == myMeasuringFonts.end())
        found = myMeasuringFonts.emplace(theType, myParameters.font(theType)).first;
    return found->second;
}

// The font for painting, fitted to the area and kept until setCalendarInformation() clears it. A
// 50 pixel font on an area with a long side of 1485 becomes 25 pixels, as 50 * 1485 / 2970 = 25.
QFont RVCalendariumRenderer::font(RVCalendarCellType theType) const
{
    auto found = myFonts.find(theType);
    if (found == myFonts.end()) {
        QFont font = myParameters.font(theType);
        // The parameters bound the size; a tiny area must not give a pixel size of 0.
        font.setPixelSize(std::max(1, int(convertedSize(font.pixelSize()))));
        found = myFonts.emplace(theType, font).first;
    }
    return found->second;
}

// Scales by the long side, so an area gets the same sizes upright and lying. A length of 100
// becomes 200 at a long side of 5940 and stays 100 at 3000. An area without width or height leaves
// the value unchanged, which also avoids sizes of 0.
double RVCalendariumRenderer::convertedSize(double theX) const
{
    if (myAreaSize.width() <= 0 || myAreaSize.height() <= 0)
        return theX;
    const double longSide = std::max(myAreaSize.width(), myAreaSize.height());
    if (longSide < UNSCALED_FROM || longSide > UNSCALED_TO)
        return theX * longSide / REFERENCE_SIDE;
    return theX;
}

// A valid date is moved by the month offset and keeps its day where the target month has it: 31
// January plus one month is the last day of February. Without a valid date the result is the first
// of the current date's month, and the offset is not applied.
QDate RVCalendariumRenderer::startDate(const QDate &theDate) const
{
    if (theDate.isValid())
        return theDate.addMonths(myParameters.offsetMonth());
    const QDate current = orFirstOfNextYear(myCurrentDate);
    return QDate(current.year(), current.month(), 1);
}

// Without a valid date the calendar's start is moved by the offset and then set to the first of
// its month: 15 March 2024 with an offset of 2 gives 1 May 2024.
QDate RVCalendariumRenderer::startDateOfCalendar(const QDate &theDate) const
{
    if (theDate.isValid())
        return theDate.addMonths(myParameters.offsetMonth());
    const QDate start = orFirstOfNextYear(myCalendarStartDate).addMonths(myParameters.offsetMonth());
    return QDate(start.year(), start.month(), 1);
}

// A valid date gives the last day of its shifted month: 10 January 2024 with an offset of 1 gives
// 29 February 2024. Otherwise the calendar's end is shifted but not extended to the end of its
// month.
QDate RVCalendariumRenderer::endDateOfCalendar(const QDate &theDate) const
{
    if (theDate.isValid()) {
        const QDate start = startDate(theDate);
        return QDate(start.year(), start.month(), start.daysInMonth());
    }
    return orFirstOfNextYear(myCalendarEndDate).addMonths(myParameters.offsetMonth());
}

// QDate counts Monday as 1 and Sunday as 7, so Thursday 16 May 2024 goes back three days to 13
// May. The result may lie in the month or year before.
QDate RVCalendariumRenderer::mondayOfWeekWithDay(const QDate &theDate)
{
    return theDate.addDays(-(theDate.dayOfWeek() - 1));
}

// Counts the rows a month needs when weeks start on Monday: the blanks before day 1 plus the days,
// divided by 7 and rounded up. Six rows fit any month, since at most 6 blanks and 31 days make 37
// of 42 cells; that is the answer when empty weeks may stay.
int RVCalendariumRenderer::numberOfWeeks(const QDate &theDate) const
{
    if (!theDate.isValid() || !hasRenderingFlag(CALENDAR_RENDER_NO_EMPTY_WEEKS))
        return 6;
    const int firstDay = QDate(theDate.year(), theDate.month(), 1).dayOfWeek();
    switch (theDate.daysInMonth()) {
    case 28:
        // Starting on a Monday, 28 days fill four rows exactly; any other start spills into a
        // fifth.
        return firstDay == 1 ? 4 : 5;
    case 29:
        return 5;
    case 30:
        // From a Saturday, 5 blanks and 30 days just fill 35 cells; from a Sunday it is 36 and a
        // sixth row is needed.
        return firstDay <= 6 ? 5 : 6;
    default:
        // With 31 days the limit is a Friday: 4 blanks and 31 days make 35 cells.
        return firstDay <= 5 ? 5 : 6;
    }
}

// The parity chooses between the two colour sets of a cell type. 1 January 2021 lies in week 53 of
// 2020 and counts as even. An invalid date has week number 0 and is even too.
bool RVCalendariumRenderer::isEvenWeek(const QDate &theDate)
{
    const int week = theDate.weekNumber();
    // Days of January in week 53 follow week 52 and are shown like it.
    return week % 2 == 0 || (theDate.month() == 1 && week == 53);
}

// Takes running day counters as well as 1 to 7: 13 is reduced to 6, a Saturday, and 14 to 7, a
// Sunday. Values below 1 count as weekdays.
RVCalendarCellType RVCalendariumRenderer::contentCellTypeWeekDay(int theDay)
{
    while (theDay > 7)
        theDay -= 7;
    if (theDay == 6)
        return CALENDAR_CELL_TYPE_SATURDAY;
    if (theDay == 7)
        return CALENDAR_CELL_TYPE_SUNDAY;
    return CALENDAR_CELL_TYPE_WEEKDAY;
}

// Goes through the content type so that numbers above 7 are reduced here in the same way.
RVCalendarCellType RVCalendariumRenderer::headCellTypeWeekDay(int theDay)
{
    switch (contentCellTypeWeekDay(theDay)) {
    case CALENDAR_CELL_TYPE_SATURDAY:
        return CALENDAR_CELL_TYPE_HEAD_SATURDAY;
    case CALENDAR_CELL_TYPE_SUNDAY:
        return CALENDAR_CELL_TYPE_HEAD_SUNDAY;
    default:
        return CALENDAR_CELL_TYPE_HEAD_WEEKDAY;
    }
}

// Saturdays and Sundays keep their own type even on a holiday, and the cache is not asked for
// them. On other days a public holiday takes precedence over a school vacation. An invalid date
// has day 0, finds no tags and ends as a weekday.
RVCalendarCellType RVCalendariumRenderer::contentCellType(const QDate &theDate) const
{
    if (theDate.dayOfWeek() <= 5) {
        const auto tags = myHolidayCache->tags(theDate, myHolidayConfig);
        // The switches of the holiday configuration decide about the colouring. The parameters'
        // showHolidays() has no part in it; that one governs the texts in
        // describeOfficialHoidays().
        if (myHolidayConfig.showHolidays() && tags.contains(RVCalendariumHoliday::HOLIDAY_FREE))
            return CALENDAR_CELL_TYPE_HOLIDAY;
        if (myHolidayConfig.showSchoolVacations() && tags.contains(RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION))
            return CALENDAR_CELL_TYPE_SCHOOL_VACATION;
    }
    return contentCellTypeWeekDay(theDate.dayOfWeek());
}

// Derived from the content type, so that a head cell and its day cell agree on holidays and
// vacations.
RVCalendarCellType RVCalendariumRenderer::headCellType(const QDate &theDate) const
{
    switch (contentCellType(theDate)) {
    case CALENDAR_CELL_TYPE_HOLIDAY:
        return CALENDAR_CELL_TYPE_HEAD_HOLIDAY;
    case CALENDAR_CELL_TYPE_SCHOOL_VACATION:
        return CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION;
    default:
        return headCellTypeWeekDay(theDate.dayOfWeek());
    }
}

// Days run from 1 for Monday to 7 for Sunday, as in QDate. The words come from the calendar
// configuration and not from the locale.
QString RVCalendariumRenderer::stringFromDayName(int theDay, bool theShort)
{
    const RVCalendariumConfig *words = RVCalendariumConfig::instance();
    return theShort ? words->readDayNameShort(theDay) : words->readDayNameLong(theDay);
}

QString RVCalendariumRenderer::stringFromDayName(int theDay) const
{
    return stringFromDayName(theDay, hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK_SHORT));
}

QString RVCalendariumRenderer::sundayName() const
{
    return sundayName(hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK_SHORT));
}

QString RVCalendariumRenderer::saturdayName() const
{
    return saturdayName(hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK_SHORT));
}

QStringList RVCalendariumRenderer::weekdayNames() const
{
    return weekdayNames(hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK_SHORT));
}

QString RVCalendariumRenderer::sundayName(bool theShort)
{
    return stringFromDayName(7, theShort);
}

QString RVCalendariumRenderer::saturdayName(bool theShort)
{
    return stringFromDayName(6, theShort);
}

QStringList RVCalendariumRenderer::weekdayNames(bool theShort)
{
    QStringList names;
    for (int day = 1; day <= 5; ++day)
        names << stringFromDayName(day, theShort);
    return names;
}

QString RVCalendariumRenderer::dayNameFromDate(const QDate &theDate) const
{
    return dayNameFromDate(theDate, hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK_SHORT));
}

QString RVCalendariumRenderer::dayNameFromDate(const QDate &theDate, bool theShort)
{
    return stringFromDate(theDate, theShort ? QStringLiteral("ddd") : QStringLiteral("dddd"));
}

// Just these four formats, matched as a whole, use the configured words. Any other one goes to the
// application's locale, even if it contains a month or day name, as "d. MMMM" does.
QString RVCalendariumRenderer::stringFromDate(const QDate &theDate, const QString &theFormat)
{
    if (theFormat == QLatin1String("ddd"))
        return stringFromDayName(theDate.dayOfWeek(), true);
    if (theFormat == QLatin1String("dddd"))
        return stringFromDayName(theDate.dayOfWeek(), false);
    if (theFormat == QLatin1String("MMM"))
        return monthShort(theDate.month());
    if (theFormat == QLatin1String("MMMM"))
        return monthLong(theDate.month());
    return RVApplicationLocale::instance()->locale().toString(theDate, theFormat);
}

QString RVCalendariumRenderer::monthLong(int theMonth)
{
    return RVCalendariumConfig::instance()->readMonthNameLong(theMonth);
}

QString RVCalendariumRenderer::monthShort(int theMonth)
{
    return RVCalendariumConfig::instance()->readMonthNameShort(theMonth);
}

QString RVCalendariumRenderer::monthName(int theMonth) const
{
    return calendarMonth(theMonth, renderingInformation());
}

// A number or short name needs exactly its own flag; with no month flag or with several the long
// name is used.
QString RVCalendariumRenderer::calendarMonth(int theMonth, RVCalendarRenderingInformation theInformation)
{
    switch (monthBits(theInformation)) {
    case CALENDAR_RENDER_MONTH_NUMBER:
        return QString::number(theMonth);
    case CALENDAR_RENDER_MONTH_SHORT:
        return monthShort(theMonth);
    default:
        return monthLong(theMonth);
    }
}

// Exactly one of the two year flags must be set. With none or both the text is empty, so a title
// can do without a year.
QString RVCalendariumRenderer::yearName(int theYear) const
{
    switch (renderingInformation() & (CALENDAR_RENDER_YEAR_LONG | CALENDAR_RENDER_YEAR_SHORT)) {
    case CALENDAR_RENDER_YEAR_LONG:
        return QString::number(theYear);
    case CALENDAR_RENDER_YEAR_SHORT:
        return calendarYear(theYear, CALENDAR_RENDER_YEAR_SHORT);
    default:
        return QString();
    }
}

// Differs from yearName() in that it always gives a text: everything but the long flag alone leads
// to the short form.
QString RVCalendariumRenderer::calendarYear(int theYear, RVCalendarRenderingInformation theInformation)
{
    if ((theInformation & (CALENDAR_RENDER_YEAR_LONG | CALENDAR_RENDER_YEAR_SHORT)) == CALENDAR_RENDER_YEAR_LONG)
        return QString::number(theYear);
    // Two digits padded with a zero: 2024 gives '24 and 2007 gives '07. The remainder of a
    // negative year is negative, hence std::abs().
    return QStringLiteral("'%1").arg(std::abs(theYear % 100), 2, 10, QLatin1Char('0'));
}

// A valid date is taken as it is, without the month offset; an invalid one is replaced by
// startDate().
QString RVCalendariumRenderer::calendarMonth(const QDate &theDate) const
{
    const QDate date = theDate.isValid() ? theDate : startDate(theDate);
    // Both values go into a single arg() call, so translations may swap them and a percent sign
    // inside a name is not taken for a placeholder.
    return tr("%1 %2", "%1 = Monat, %2 = Jahr. Englische Version wahrscheinlich: '%2 %1'")
        .arg(monthName(date.month()), yearName(date.year()));
}

QStringList RVCalendariumRenderer::describeOfficialHoidays(const QDate &theDate) const
{
    if (!myParameters.showHolidays())
        return QStringList();
    QStringList texts = myHolidayCache->descriptions(theDate, myHolidayConfig);
    // QString() compares equal to any empty string, so this drops all entries without a text. They
    // would otherwise take up lines in drawCellHoliday().
    texts.removeAll(QString());
    return texts;
}

// Personal events are described whether or not the parameters show holidays.
QStringList RVCalendariumRenderer::describePersonalHolidays(const QDate &theDate) const
{
    return RVCalendarEventRegistry::instance()->descriptions(theDate, myHolidayConfig);
}

// Official texts come first, and drawCellHoliday() fills the top of a cell from the front of this
// list.
QStringList RVCalendariumRenderer::describeHolidays(const QDate &theDate) const
{
    return describeOfficialHoidays(theDate) + describePersonalHolidays(theDate);
}

QImage RVCalendariumRenderer::holidayPicture(const QDate &theDate) const
{
    return RVCalendarEventRegistry::instance()->eventImage(theDate, myHolidayConfig);
}

// An empty text has no size at all here, not even the height of a line. Without a device the text
// is measured at printer resolution.
QSizeF RVCalendariumRenderer::minimumSizeFont(const QFont &theFont, const QString &theText, QPaintDevice *theDevice)
{
    if (theText.isEmpty())
        return QSizeF(0, 0);
    return RVCalendariumTextPainter::ofThisThread().sizeF(
        theFont, theDevice ? theDevice->logicalDpiY() : RVMath::ourPrinterResolution, theText);
}

// The largest width and the largest height are collected separately and may come from different
// names. Each name is measured in the font of its own day type.
QSizeF RVCalendariumRenderer::minimumSizeWeekdays(bool theShort, QPaintDevice *theDevice) const
{
    QSizeF size(0, 0);
    for (int day = 1; day <= 7; ++day) {
        const QSizeF name =
            minimumSizeFont(font(contentCellTypeWeekDay(day)), stringFromDayName(day, theShort), theDevice);
        size = size.expandedTo(name);
    }
    return size;
}

// Measures in pixels at printer resolution and converts to units at the end. The empty string is
// measured first so that an empty list has a size as well; minimumHeightOfCellType() depends on
// that.
QSizeF RVCalendariumRenderer::maximumSizeOfStrings(RVCalendarCellType theType, const QStringList &theTexts) const
{
    RVCalendariumTextPainter &measure = RVCalendariumTextPainter::ofThisThread();
    const QFont font = measuringFont(theType);
    QSize size = measure.size(font, RVMath::ourPrinterResolution, QString());
    for (const QString &text : theTexts)
        size = size.expandedTo(measure.size(font, RVMath::ourPrinterResolution, text));
    return QSizeF(size.width() * ourPixelToUnits, size.height() * ourPixelToUnits);
}

// Shares the height in proportion to the minimum heights. With a height of 700, six rows, day 50,
// head 40 and title 60 the sum is 400 and the scale 1.75: the title gets 105, a row 87 and the
// head the remaining 73. theRows must be at least 1.
RVCalendariumRenderer::RowHeights RVCalendariumRenderer::rowHeights(const QRectF &theRect, int theRows) const
{
    const double title =
        hasRenderingFlag(CALENDAR_RENDER_TITLE) ? minimumHeightOfCellType(CALENDAR_CELL_TYPE_TITLE, false) : 0;
    const bool hasHead = hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK);
    const double head = hasHead ? minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false) : 0;
    const double day = minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false);
    const double scale = theRect.height() / (theRows * day + head + title);
    RowHeights heights;
    heights.title = int(title * scale);
    if (hasHead) {
        heights.row = int(scale * day);
        // The head takes what rounding down left over, so that title, head and rows add up to the
        // full height.
        heights.head = theRect.height() - theRows * heights.row - heights.title;
    } else {
        // Without a head nothing else could take up the remainder, so the rows keep their
        // fractions.
        heights.row = (theRect.height() - heights.title) / theRows;
    }
    return heights;
}

// Measures a sample text for the type, scales it to the area and adds paddings, which are not
// scaled, and 1. A sample 40 wide with paddings of 5 on a long side of 1485 gives 20 + 10 + 1 =
// 31. Types without a sample get just paddings and 1.
double RVCalendariumRenderer::widthOfCellType(RVCalendarCellType theType, bool theRotated) const
{
    double width = 0;
    switch (theType) {
    case CALENDAR_CELL_TYPE_WEEKDAY:
    case CALENDAR_CELL_TYPE_SATURDAY:
    case CALENDAR_CELL_TYPE_SUNDAY:
    case CALENDAR_CELL_TYPE_HOLIDAY:
    case CALENDAR_CELL_TYPE_HEAD_HOLIDAY:
    case CALENDAR_CELL_TYPE_SCHOOL_VACATION:
    case CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION:
        // Two digits are the most a day number has.
        width = maximumSizeOfStrings(theType, {QStringLiteral("22")}).width();
        break;
    case CALENDAR_CELL_TYPE_HEAD_WEEKDAY:
        width = maximumSizeOfStrings(theType, weekdayNames()).width();
        break;
    case CALENDAR_CELL_TYPE_HEAD_SATURDAY:
        width = maximumSizeOfStrings(theType, {saturdayName()}).width();
        break;
    case CALENDAR_CELL_TYPE_HEAD_SUNDAY:
        width = maximumSizeOfStrings(theType, {sundayName()}).width();
        break;
    case CALENDAR_CELL_TYPE_HEAD_EMPTY:
        // Still goes through convertedSize() below, so at a long side of 1485 it becomes 10.
        width = 20;
        break;
    case CALENDAR_CELL_TYPE_WEEK_OF_YEAR: {
        const QSizeF sample = maximumSizeOfStrings(
            theType, {RVCalendariumConfig::instance()->readCalendarWeekShort() + QStringLiteral(" 55")});
        // Rotated text runs along the column, so its height takes up the width;
        // minimumHeightOfCellType() swaps the two the other way round.
        width = theRotated ? sample.height() : sample.width();
        break;
    }
    default:
        break;
    }
    return cellPaddingLeft(theType) + convertedSize(width) + cellPaddingRight(theType) + 1;
}

double RVCalendariumRenderer::minimumHeightOfCellType(RVCalendarCellType theType, bool theRotated) const
{
    double height;
    if (theType == CALENDAR_CELL_TYPE_WEEK_OF_YEAR) {
        const QSizeF sample = maximumSizeOfStrings(
            theType, {RVCalendariumConfig::instance()->readCalendarWeekShort() + QStringLiteral(" 55")});
        height = theRotated ? sample.width() : sample.height();
    } else {
        // No sample is needed, as the height of the font's empty string is used for all other
        // types.
        height = maximumSizeOfStrings(theType, {}).height();
    }
    return convertedSize(height) + cellPaddingTop(theType) + cellPaddingBottom(theType) + 1;
}

// Each type has its own font and paddings, so the widest is known only after measuring all three.
double RVCalendariumRenderer::maxContentWidth() const
{
    return max3(widthOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false), widthOfCellType(CALENDAR_CELL_TYPE_SATURDAY, false),
                widthOfCellType(CALENDAR_CELL_TYPE_SUNDAY, false));
}

double RVCalendariumRenderer::maxHeadWidth() const
{
    return max3(widthOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false),
                widthOfCellType(CALENDAR_CELL_TYPE_HEAD_SATURDAY, false),
                widthOfCellType(CALENDAR_CELL_TYPE_HEAD_SUNDAY, false));
}

double RVCalendariumRenderer::max3(double theFirst, double theSecond, double theThird)
{
    return std::max({theFirst, theSecond, theThird});
}

// A transparent background ends the method before the outline is considered. The rectangle is one
// unit smaller than the area, because a pen of width 1 would otherwise put its right and bottom
// lines outside.
void RVCalendariumRenderer::drawBackground(QPainter &thePainter, const QRectF &theRect)
{
    const QColor background = myParameters.bgColor();
    if (!isOpaqueColor(background))
        return;
    const QColor outline = myParameters.outlineColor();
    const QRectF rect(theRect.x(), theRect.y(), theRect.width() - 1, theRect.height() - 1);
    thePainter.save();
    thePainter.setPen(QPen(outline, 1, Qt::SolidLine));
    thePainter.setBrush(background);
    if (myParameters.areaShape() == CALENDAR_AREA_CIRCLE) {
        if (isOpaqueColor(outline))
            thePainter.drawEllipse(rect);
    } else if (outline.isValid() && outline.alpha() == 0) {
        thePainter.fillRect(rect, background);
    } else if (outline.isValid()) {
        // drawRect() fills with the brush and draws the outline with the pen in one call.
        thePainter.drawRect(rect);
    }
    thePainter.restore();
}

// CALENDAR_BORDER_NONE asks for the sides the cell type itself defines, and other values replace
// them. They cannot give a border to a type that has none, because shouldIPaintTheBorder() checks
// the type's own sides first.
void RVCalendariumRenderer::drawCellBackground(QPainter &thePainter, const QRectF &theRect, RVCalendarCellType theType,
                                               RVCalendarBorderType theBorders, bool theEven)
{
    // The painter's state is put back by hand: save() copies it, and its brush and device font
    // count on data Qt shares among all threads.
    const bool antialiased = thePainter.testRenderHint(QPainter::Antialiasing);
    if (shouldIPaintTheBackground(theType, theEven)) {
        QColor color = backgroundColor(theType, theEven);
        // Replaces the colour's own alpha and does not multiply with it, so a half-transparent
        // schema colour is painted with myBackgroundOpacity as well.
        color.setAlphaF(myBackgroundOpacity);
        // With antialiasing, cells that meet at a fractional coordinate would both blend their
        // edge and leave a faint seam.
        thePainter.setRenderHint(QPainter::Antialiasing, false);
        thePainter.fillRect(theRect, color);
        thePainter.setRenderHint(QPainter::Antialiasing, antialiased);
    }
    if (!shouldIPaintTheBorder(theType, theEven))
        return;
    // Kept as a copy, because createBorderPen() replaces the painter's pen.
    const QPen previous = thePainter.pen();
    const int sides = theBorders != CALENDAR_BORDER_NONE ? theBorders : borderType(theType);
    createBorderPen(thePainter, theEven, theType);
    const double x = theRect.x(), y = theRect.y(), w = theRect.width(), h = theRect.height();
    // The sides are bits and are tested one by one. The lines run on the edges of the rectangle,
    // so the right line of a cell falls on the left line of its neighbour.
    if (sides & CALENDAR_BORDER_LEFT)
        thePainter.drawLine(QLineF(x, y, x, y + h));
    if (sides & CALENDAR_BORDER_RIGHT)
        thePainter.drawLine(QLineF(x + w, y, x + w, y + h));
    if (sides & CALENDAR_BORDER_TOP)
        thePainter.drawLine(QLineF(x, y, x + w, y));
    if (sides & CALENDAR_BORDER_BOTTOM)
        thePainter.drawLine(QLineF(x, y + h, x + w, y + h));
    thePainter.setPen(previous);
    // Needed although the hint was already put back after the fill: createBorderPen() may have
    // switched it on.
    thePainter.setRenderHint(QPainter::Antialiasing, antialiased);
}

// Builds a pen on first use and keeps it for each combination of use, type and parity. Entries are
// not dropped when the area changes. The reference points into myPens; callers hand it straight to
// setPen(), which makes its own copy.
const QPen &RVCalendariumRenderer::pen(PenUse theUse, RVCalendarCellType theType, bool theEven) const
{
    const auto key = std::make_tuple(theUse, theType, theEven);
    auto found = myPens.find(key);
    if (found != myPens.end())
        return found->second;
    QPen made;
    if (theUse == PenUse::Text) {
        made = QPen(fontColor(theType, theEven), 1, Qt::SolidLine);
    } else {
        made = QPen(cellBorderColor(theType, theEven), cellBorderWidth(theType), Qt::SolidLine, Qt::SquareCap,
                    Qt::BevelJoin);
        // A cosmetic pen keeps its width in device pixels, while a normal pen of width 2 at a
        // scale of 0.25 would shrink to half a pixel. The normal pen gets flat caps, so its lines
        // end exactly at the corners; the square caps of the preview reach half a width further.
        if (theUse == PenUse::PreviewBorder)
            made.setCosmetic(true);
        else
            made.setCapStyle(Qt::FlatCap);
    }
    return myPens.emplace(key, made).first->second;
}

// May leave antialiasing switched on, so the caller has to put back both the hint and the pen, as
// drawCellBackground() does.
void RVCalendariumRenderer::createBorderPen(QPainter &thePainter, bool theEven, RVCalendarCellType theType)
{
    // The horizontal scale of the painter. A quarter turn makes it 0, so rotated painters get the
    // normal pen, as do scales of 0.1 and less.
    const double scale = thePainter.transform().m11();
    // A scaled-down preview: thin lines would vanish.
    const bool preview = scale > 0.1 && scale < 1.0;
    if (preview)
        thePainter.setRenderHint(QPainter::Antialiasing, true);
    thePainter.setPen(pen(preview ? PenUse::PreviewBorder : PenUse::Border, theType, theEven));
}

// An alignment of 0 stands for the one the cell type defines. Font and pen stay set on the painter
// afterwards, so callers that still need their own must save them.
void RVCalendariumRenderer::drawCellText(QPainter &thePainter, const QRectF &theRect, RVCalendarCellType theType,
                                         const QString &theText, int theAlignment, bool theEven)
{
    const QColor color = fontColor(theType, theEven);
    if (!isOpaqueColor(color))
        return;
    thePainter.setFont(font(theType));
    thePainter.setPen(pen(PenUse::Text, theType, theEven));
    const QRectF inner = theRect.adjusted(cellPaddingLeft(theType), cellPaddingTop(theType), -cellPaddingRight(theType),
                                          -cellPaddingBottom(theType));
    RVCalendariumTextPainter::ofThisThread().drawText(
        thePainter, inner, theAlignment != 0 ? theAlignment : textAlignment(theType), theText);
}

void RVCalendariumRenderer::drawCell(QPainter &thePainter, const QRectF &theRect, RVCalendarCellType theType,
                                     const QString &theText, bool theEven)
{
    drawCellBackground(thePainter, theRect, theType, CALENDAR_BORDER_NONE, theEven);
    drawCellText(thePainter, theRect, theType, theText, 0, theEven);
}

// The background comes first, then texts and picture, and the number last. A picture takes the
// place of the number, while a day with texts but no picture shows both.
void RVCalendariumRenderer::drawDayNumberCell(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    const bool even = isEvenWeek(theDate);
    const RVCalendarCellType type = contentCellType(theDate);
    drawCellBackground(thePainter, theRect, type, CALENDAR_BORDER_NONE, even);
    bool drewPicture = false;
    // Both comparisons are strict: a cell 100 wide gets just its number, however high it is.
    if (theRect.width() > TEXT_CELL_WIDTH && theRect.height() > TEXT_CELL_HEIGHT)
        drewPicture = drawCellHoliday(thePainter, theRect, theDate, even);
    if (!drewPicture)
        drawCellText(thePainter, theRect, type, QString::number(theDate.day()), 0, even);
}

// Writes the texts at the edges of the cell and fits the picture into the space between. The
// result tells whether a picture was drawn, not whether there were texts, since the caller uses it
// to decide about the day number.
bool RVCalendariumRenderer::drawCellHoliday(QPainter &thePainter, const QRectF &theRect, const QDate &theDate,
                                            bool theEven)
{
    const RVCalendarCellType type = contentCellType(theDate);
    const QColor color = fontColor(type, theEven);
    const QStringList texts = describeHolidays(theDate);
    QRectF work = theRect.adjusted(cellPaddingLeft(type), cellPaddingTop(type), -cellPaddingRight(type),
                                   -cellPaddingBottom(type));
    if (isOpaqueColor(color) && !texts.isEmpty()) {
        QFont textFont = font(type);
        // Texts use half the size of the day number. Halving 1 gives 0, which QFont does not
        // accept, hence the lower bound.
        const int pixelSize = std::max(1, textFont.pixelSize() / 2);
        textFont.setPixelSize(pixelSize);
        thePainter.save();
        thePainter.setFont(textFont);
        thePainter.setPen(pen(PenUse::Text, type, theEven));
        RVCalendariumTextPainter &text = RVCalendariumTextPainter::ofThisThread();
        if (texts.size() == 1) {
            text.drawText(thePainter, work, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, texts.first());
            // Keeps one line and a gap of 5 free for the text: at 20 pixels the picture has to end
            // 25 above the padded bottom.
            work.setBottom(work.bottom() - (pixelSize + 5));
        } else {
            // Rounds down, so with an odd count the bottom gets one more: three texts are split
            // into one above and two below.
            const int topCount = texts.size() / 2;
            const QStringList top = texts.mid(0, topCount);
            const QStringList bottom = texts.mid(topCount);
            text.drawText(thePainter, work, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, top.join('\n'));
            text.drawText(thePainter, work, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, bottom.join('\n'));
            // One line per text is set aside on each side. With 20 pixels and three texts the top
            // moves down by 25 and the bottom up by 45.
            work.setTop(work.top() + pixelSize * top.size() + 5);
            work.setBottom(work.bottom() - (pixelSize * bottom.size() + 5));
        }
        thePainter.restore();
    }
    const QImage picture = holidayPicture(theDate);
    if (picture.isNull())
        return false;
    const QRect target = work.toRect();
    // Paddings and texts can use up a small cell; the caller then draws the number as if there
    // were no picture.
    if (target.width() <= 0 || target.height() <= 0)
        return false;
    // The picture is fitted into the target without distortion and may be smaller in one
    // direction. 300 x 300 in a target of 200 x 100 becomes 100 x 100 and is moved 50 to the
    // right; in height it stays at the top.
    const QImage scaled = picture.scaled(target.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPoint at = target.topLeft();
    if (scaled.width() < target.width())
        at.rx() += (target.width() - scaled.width()) / 2;
    thePainter.drawImage(at, scaled);
    return true;
}

// The arrangement for wide cells: picture on the left, all texts beside it in one run. The day
// number is not drawn here.
void RVCalendariumRenderer::drawCellHolidayWide(QPainter &thePainter, const QRectF &theRect, const QDate &theDate,
                                                bool theEven)
{
    const RVCalendarCellType type = contentCellType(theDate);
    // Margins on top of the paddings: 10 in cells larger than 300 in that direction, otherwise 2.
    // The horizontal one is applied on the left only.
    const double side = theRect.width() > 300 ? 10 : 2;
    const double topAndBottom = theRect.height() > 300 ? 10 : 2;
    QRectF work = theRect.adjusted(cellPaddingLeft(type) + side, cellPaddingTop(type) + topAndBottom,
                                   -cellPaddingRight(type), -cellPaddingBottom(type) - topAndBottom);
    const QImage picture = holidayPicture(theDate);
    if (!picture.isNull() && work.width() >= 1 && work.height() >= 1) {
        const QImage scaled = picture.scaled(work.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        thePainter.drawImage(work.topLeft(), scaled);
        // Texts start 5 to the right of the scaled picture; without a picture they keep the full
        // width.
        work.setLeft(work.left() + scaled.width() + 5);
    }
    const QColor color = fontColor(type, theEven);
    const QStringList texts = describeHolidays(theDate);
    if (!isOpaqueColor(color) || texts.isEmpty())
        return;
    QFont textFont = font(type);
    // Small fonts are not halved: 15 pixels stay 15, while 16 become 8.
    if (textFont.pixelSize() > 15)
        textFont.setPixelSize(textFont.pixelSize() / 2);
    thePainter.save();
    thePainter.setFont(textFont);
    thePainter.setPen(pen(PenUse::Text, type, theEven));
    RVCalendariumTextPainter::ofThisThread().drawText(
        thePainter, work, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, texts.join(QStringLiteral(", ")));
    thePainter.restore();
}

// The date serves just to choose the colours of an even or odd week.
void RVCalendariumRenderer::drawEmptyCell(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    drawCellBackground(thePainter, theRect, CALENDAR_CELL_TYPE_EMPTY, CALENDAR_BORDER_NONE, isEvenWeek(theDate));
}

void RVCalendariumRenderer::drawGridLines(QPainter &thePainter, const QVector<QLine> &theLines) const
{
    if (!gridShow() || !isOpaqueColor(gridColor()))
        return;
    thePainter.save();
    thePainter.setPen(QPen(gridColor(), 1, Qt::SolidLine));
    thePainter.drawLines(theLines);
    thePainter.restore();
}

// theFirst is the cell spacing and theSecond the padding, although the padding is written first.
// The %3 stays in the text as a marker for a later arg(), which replaces the lowest number it
// finds.
QString RVCalendariumRenderer::tableSkeleton(int theFirst, int theSecond)
{
    return QStringLiteral("<table width=\"100%\" height=\"100%\" cellpadding=\"") + QString::number(theSecond) +
        QStringLiteral("\" cellspacing=\"") + QString::number(theFirst) + QStringLiteral("\">%3</table>");
}

QString RVCalendariumRenderer::rowSkeleton()
{
    return QStringLiteral("<tr>%1</tr>");
}

// Spans of 1 or less are left out, as 1 is the default in HTML. The arg() calls work on the single
// attributes, so the %5 added at the end survives for the contents. QColor::name() gives #rrggbb
// and drops the alpha.
QString RVCalendariumRenderer::cellSkeleton(int theRows, int theColumns, const QColor &theColor,
                                            const QString &theWidth)
{
    QString cell = QStringLiteral("<td");
    if (theRows > 1)
        cell += QStringLiteral(" rowspan=\"%1\"").arg(theRows);
    if (theColumns > 1)
        cell += QStringLiteral(" colspan=\"%1\"").arg(theColumns);
    if (theColor.isValid())
        cell += QStringLiteral(" bgcolor=\"%1\"").arg(theColor.name());
    if (!theWidth.isEmpty())
        cell += QStringLiteral(" width=\"%1\"").arg(theWidth);
    return cell + QStringLiteral(">%5</td>");
}
