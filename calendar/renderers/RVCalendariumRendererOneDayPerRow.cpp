/*
 * Draws a month as a table with one row per day, from left to right the week number, the day
 * number, the weekday name and the extra columns. The first three keep their natural widths, or 0
 * when switched off by their flags, and the extra columns share the rest of the area. renderBase
 * walks down the days with a running y and hands each row to the weekday and column helpers; the
 * week cell is drawn once per week, on the last row it covers. Header, rows and week cells line up
 * because they use the same width and height methods.
 */
#include "calendar/renderers/RVCalendariumRendererOneDayPerRow.h"

#include "core/geometry/RVMath.h"
#include "xml/calendar/RVCalendariumConfig.h"

#include <algorithm>

namespace {

constexpr int MAXIMUM_COLUMNS = 10;

} // namespace

// Keeps the count between 1 and 10: 0 gives one column, which the day's texts need, and 14 gives
// ten. The lower bound also keeps the width divisions in renderHead and renderColumn away from
// zero.
int RVCalendariumRendererOneDayPerRow::numberEmptyOfColumns() const
{
    return std::clamp(parameters().countExtraInformation(), 1, MAXIMUM_COLUMNS);
}

double RVCalendariumRendererOneDayPerRow::planedNormalCellWidth() const
{
    return maxContentWidth();
}

double RVCalendariumRendererOneDayPerRow::planedWeekOfYearWidth() const
{
    return hasRenderingFlag(CALENDAR_RENDER_WEEK_OF_YEAR) ? widthOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, true) : 0;
}

double RVCalendariumRendererOneDayPerRow::panedHeadWidth() const
{
    return hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK) ? maxHeadWidth() : 0;
}

// The area is not used: these columns are not scaled, and any spare width goes to the extra
// columns.
double RVCalendariumRendererOneDayPerRow::widthOfCell(const QRectF &, RVCalendarCellType theType) const
{
    switch (theType) {
    case CALENDAR_CELL_TYPE_HEAD_WEEKDAY:
    case CALENDAR_CELL_TYPE_HEAD_SATURDAY:
    case CALENDAR_CELL_TYPE_HEAD_SUNDAY:
    case CALENDAR_CELL_TYPE_HEAD_HOLIDAY:
    case CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION:
        return panedHeadWidth();
    case CALENDAR_CELL_TYPE_WEEKDAY:
    case CALENDAR_CELL_TYPE_SATURDAY:
    case CALENDAR_CELL_TYPE_SUNDAY:
    case CALENDAR_CELL_TYPE_HOLIDAY:
    case CALENDAR_CELL_TYPE_SCHOOL_VACATION:
        return planedNormalCellWidth();
    case CALENDAR_CELL_TYPE_WEEK_OF_YEAR:
        return planedWeekOfYearWidth();
    default:
        return 0;
    }
}

double RVCalendariumRendererOneDayPerRow::widthOfCalendarWeek(const QRectF &theRect) const
{
    return widthOfCell(theRect, CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
}

// A single header that is empty or "1" counts as no header. Two empty headers still give a header
// row, since the exception holds for a list of one.
bool RVCalendariumRendererOneDayPerRow::hasHead() const
{
    const QStringList headers = parameters().columnHeadersList();
    if (headers.isEmpty())
        return false;
    return !(headers.size() == 1 && (headers.first().isEmpty() || headers.first() == QLatin1String("1")));
}

// Divides the height evenly among the days and, if present, the header row, which is as high as a
// day: 310 with 30 days and a header gives 31 rows of 10. A date that is not valid counts as 31
// days.
double RVCalendariumRendererOneDayPerRow::heightOfCell(const QRectF &theRect, RVCalendarCellType theType,
                                                       const QDate &theDate) const
{
    const int days = theDate.isValid() ? theDate.daysInMonth() : 31;
    const bool head = hasHead();
    const double row = theRect.height() / (head ? days + 1 : days);
    switch (theType) {
    case CALENDAR_CELL_TYPE_WEEKDAY:
    case CALENDAR_CELL_TYPE_SATURDAY:
    case CALENDAR_CELL_TYPE_SUNDAY:
    case CALENDAR_CELL_TYPE_HEAD_WEEKDAY:
    case CALENDAR_CELL_TYPE_HEAD_SATURDAY:
    case CALENDAR_CELL_TYPE_HEAD_SUNDAY:
    case CALENDAR_CELL_TYPE_HOLIDAY:
    case CALENDAR_CELL_TYPE_HEAD_HOLIDAY:
    case CALENDAR_CELL_TYPE_SCHOOL_VACATION:
    case CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION:
        return row;
    case CALENDAR_CELL_TYPE_HEAD_EMPTY:
        return head ? row : 0;
    default:
        return 0;
    }
}

// Writes the header texts above the extra columns; the background of the row must already be drawn
// by the caller.
void RVCalendariumRendererOneDayPerRow::renderHead(QPainter &thePainter, int theColumns, double theHeight,
                                                   const QRectF &theRect)
{
    const QStringList headers = parameters().columnHeadersList();
    if (headers.size() == 1 && headers.first() == QLatin1String("1"))
        return;
    // The fixed columns are skipped, and the rest is divided as in renderColumn so that headers
    // stand over their columns: width 500, offset 100 and four columns give 100 each.
    const double offset = widthOfCalendarWeek(theRect) + planedNormalCellWidth() + panedHeadWidth();
    const double width = (theRect.width() - offset) / theColumns;
    // Headers beyond the columns would fall outside the area.
    for (int i = 0; i < std::min(theColumns, int(headers.size())); ++i)
        drawCellText(thePainter, QRectF(theRect.x() + offset + i * width, theRect.y(), width, theHeight),
                     CALENDAR_CELL_TYPE_HEAD_WEEKDAY, headers.at(i), Qt::AlignCenter, true);
}

void RVCalendariumRendererOneDayPerRow::renderWeekday(QPainter &thePainter, QDate theDay, double theY, double theX,
                                                      const QRectF &theRect, double theWidth)
{
    const RVCalendarCellType type = headCellType(theDay);
    const bool even = isEvenWeek(theDay);
    const QRectF cell(theX, theY, theWidth, heightOfCell(theRect, type, theDay));
    drawCellBackground(thePainter, cell, type, CALENDAR_BORDER_NONE, even);
    drawCellText(thePainter, cell, type, dayNameFromDate(theDay), Qt::AlignLeft | Qt::AlignVCenter, even);
}

// Draws the week cell from the top of the week's first row to the bottom of theDay's row, so
// theDay must be the last day of that week within the month.
void RVCalendariumRendererOneDayPerRow::renderCalendarWeek(QPainter &thePainter, QDate theDay, const QRectF &theRect,
                                                           double theY, double theWeekTop)
{
    const double width = widthOfCalendarWeek(theRect);
    // Without the week column a turned text would be drawn over the day cells.
    if (width <= 0)
        return;
    const bool even = isEvenWeek(theDay);
    const double row = heightOfCell(theRect, headCellType(theDay), theDay);
    // With rows of 10, a first week from Wednesday to Sunday has its top at 0 and theY at 40,
    // which gives a height of 40 + 10 - 0 = 50.
    const QRectF cell(theRect.x(), theWeekTop, width, theY + row - theWeekTop);
    drawCellBackground(thePainter, cell, CALENDAR_CELL_TYPE_WEEK_OF_YEAR, CALENDAR_BORDER_NONE, even);
    // Turns the painter around the centre of the cell so that the text runs upwards. The
    // background is painted before this, in the upright cell, and restore brings back the caller's
    // coordinates.
    thePainter.save();
    thePainter.translate(cell.center());
    thePainter.rotate(-90);
    thePainter.translate(-cell.center());
    const QRectF turned = RVMath::rotateRect(cell, -90);
    // The text needs room along the turned cell. A week of one row gets none: that is a month
    // starting on a Sunday, where theDay is the 1st, or one ending on a Monday.
    if (turned.width() > minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, false) + 20 && theDay.day() != 1 &&
        theDay.dayOfWeek() != 1)
        drawCellText(thePainter, turned, CALENDAR_CELL_TYPE_WEEK_OF_YEAR,
                     tr("%1 %2", "flip 1 and 2 to write '1 KW' instead of 'KW 1' ")
                         .arg(RVCalendariumConfig::instance()->readCalendarWeekShort())
                         .arg(theDay.weekNumber()),
                     0, even);
    thePainter.restore();
}

// Divides the space from theX to the right edge among the extra columns. The first one also gets
// the day's own content, the others just the background.
void RVCalendariumRendererOneDayPerRow::renderColumn(QPainter &thePainter, const QRectF &theRect, QDate theDay,
                                                     double theY, double theX, int theColumns)
{
    const RVCalendarCellType type = contentCellType(theDay);
    const bool even = isEvenWeek(theDay);
    const double width = (theRect.x() + theRect.width() - theX) / theColumns;
    const double row = heightOfCell(theRect, type, theDay);
    for (int i = 0; i < theColumns; ++i) {
        const QRectF cell(theX + i * width, theY, width, row);
        drawCellBackground(thePainter, cell, type, CALENDAR_BORDER_NONE, even);
        if (i == 0)
            drawCellHolidayWide(thePainter, cell, theDay, even);
    }
}

void RVCalendariumRendererOneDayPerRow::renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    const QDate start = startDate(theDate);
    const int columns = numberEmptyOfColumns();
    double y = theRect.y();
    if (hasHead()) {
        const double head = heightOfCell(theRect, CALENDAR_CELL_TYPE_HEAD_EMPTY, start);
        drawCellBackground(thePainter, QRectF(theRect.x(), y, theRect.width(), head), CALENDAR_CELL_TYPE_HEAD_EMPTY,
                           CALENDAR_BORDER_NONE, true);
        renderHead(thePainter, columns, head, theRect);
        y += head;
    }
    const double weekWidth = widthOfCalendarWeek(theRect);
    const double normalWidth = planedNormalCellWidth();
    const double headWidth = panedHeadWidth();
    double weekTop = y;
    // The rows cover the whole month, whichever day the start date is.
    const QDate first(start.year(), start.month(), 1);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        const double row = heightOfCell(theRect, headCellType(day), day);
        // The top must be noted before the week cell is drawn: when the 1st is a Sunday, both
        // steps happen on the same row.
        if (day.day() == 1 || day.dayOfWeek() == 1)
            weekTop = y;
        // A week closes on Sunday or on the last day of the month, so a cut-off final week gets
        // its cell too.
        if (day.dayOfWeek() == 7 || day.day() == day.daysInMonth())
            renderCalendarWeek(thePainter, day, theRect, y, weekTop);
        double x = theRect.x() + weekWidth;
        drawCell(thePainter, QRectF(x, y, normalWidth, row), contentCellType(day),
                 QStringLiteral(" %1 ").arg(day.day()), isEvenWeek(day));
        x += normalWidth;
        // Without the names x stays put and the extra columns move left; renderHead follows, since
        // its head width is then 0.
        if (hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK)) {
            renderWeekday(thePainter, day, y, x, theRect, headWidth);
            x += headWidth;
        }
        renderColumn(thePainter, theRect, day, y, x, columns);
        y += row;
    }
}

QSize RVCalendariumRendererOneDayPerRow::minimumSizeHint() const
{
    int width = int(maxContentWidth());
    if (hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK))
        width += int(maxHeadWidth());
    if (hasRenderingFlag(CALENDAR_RENDER_WEEK_OF_YEAR))
        width += int(widthOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, false));
    // Reserves 20 for each extra column, so three columns add 60 and a count of 0 still adds 20.
    width += 20 * numberEmptyOfColumns();
    const RVCalendarCellType rows =
        hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK) ? CALENDAR_CELL_TYPE_HEAD_WEEKDAY : CALENDAR_CELL_TYPE_WEEKDAY;
    // Calculated for the longest month plus a header row, whether or not headers are set.
    const double height =
        minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_EMPTY, false) + 31 * minimumHeightOfCellType(rows, false);
    return QSize(width, int(height));
}

bool RVCalendariumRendererOneDayPerRow::rendersMonthInformation() const
{
    return false;
}
