/*
 * Paints a month as three rows of fourteen days, counted from the Monday of the week that holds
 * the start date. The shape is fixed, so heightOfCell() needs no date and widthOfCell() is a plain
 * division. renderBase() moves y down past the title and head, fills the cells from there and
 * draws the grid over them.
 */
#include "calendar/renderers/RVCalendariumRendererTwoWeeksPerRow.h"

namespace {

// 3 * 14 = 42 days hold any month: at most 6 days come before the first, and 6 + 31 = 37.
constexpr int ROWS = 3;
constexpr int COLUMNS = 14;

} // namespace

QSize RVCalendariumRendererTwoWeeksPerRow::minimumSizeHint() const
{
    const double width = COLUMNS *
        widthOfCellType(hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK) ? CALENDAR_CELL_TYPE_HEAD_WEEKDAY
                                                                       : CALENDAR_CELL_TYPE_WEEKDAY,
                        false);
    double height = ROWS * minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false) +
        minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false);
    if (hasRenderingFlag(CALENDAR_RENDER_TITLE))
        height += minimumHeightOfCellType(CALENDAR_CELL_TYPE_TITLE, false);
    return QSize(int(width), int(height));
}

bool RVCalendariumRendererTwoWeeksPerRow::rendersMonthInformation() const
{
    return hasRenderingFlag(CALENDAR_RENDER_TITLE);
}

double RVCalendariumRendererTwoWeeksPerRow::widthOfCell(const QRectF &theRect, RVCalendarCellType) const
{
    return theRect.width() / COLUMNS;
}

double RVCalendariumRendererTwoWeeksPerRow::heightOfCell(const QRectF &theRect, RVCalendarCellType theType) const
{
    const RowHeights heights = rowHeights(theRect, ROWS);
    switch (theType) {
    case CALENDAR_CELL_TYPE_WEEKDAY:
    case CALENDAR_CELL_TYPE_SATURDAY:
    case CALENDAR_CELL_TYPE_SUNDAY:
    case CALENDAR_CELL_TYPE_HOLIDAY:
    // The head types of holidays and school vacations count as day rows here. Only
    // CALENDAR_CELL_TYPE_HEAD_WEEKDAY gives the height of the head; the Saturday and Sunday heads
    // fall to the default and give 0.
    case CALENDAR_CELL_TYPE_HEAD_HOLIDAY:
    case CALENDAR_CELL_TYPE_SCHOOL_VACATION:
    case CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION:
        return heights.row;
    case CALENDAR_CELL_TYPE_HEAD_WEEKDAY:
        return heights.head;
    case CALENDAR_CELL_TYPE_TITLE:
        return heights.title;
    default:
        return 0;
    }
}

void RVCalendariumRendererTwoWeeksPerRow::renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    const QDate start = startDate(theDate);
    const QDate monday = mondayOfWeekWithDay(start);
    const double x = theRect.x(), top = theRect.y();
    const double width = widthOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY);
    const double title = heightOfCell(theRect, CALENDAR_CELL_TYPE_TITLE);
    const double head = heightOfCell(theRect, CALENDAR_CELL_TYPE_HEAD_WEEKDAY);
    const double row = heightOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY);
    double y = top;
    if (rendersMonthInformation()) {
        drawCell(thePainter, QRectF(x, y, theRect.width(), title), CALENDAR_CELL_TYPE_TITLE,
                 QStringLiteral(" ") + calendarMonth(start), true);
        y += title;
    }
    if (hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK)) {
        for (int i = 0; i < COLUMNS; ++i) {
            // Column 7 wraps round to day 1, the second Monday. The parity comes from the dates of
            // the first row, so each half of the head follows the week right below it.
            const int day = i % 7 + 1;
            drawCell(thePainter, QRectF(x + i * width, y, width, head), headCellTypeWeekDay(day),
                     stringFromDayName(day, true), isEvenWeek(monday.addDays(i)));
        }
        y += head;
    }
    QDate date = monday;
    for (int r = 0; r < ROWS; ++r) {
        for (int column = 0; column < COLUMNS; ++column, date = date.addDays(1)) {
            const QRectF cell(x + column * width, y + r * row, width, row);
            // The month number alone is enough, as 42 days never reach the same month of another
            // year. With the first on a Thursday, cells 0 to 2 are empty and the third row, from
            // cell 28, starts with the 26th.
            if (date.month() == start.month())
                drawDayNumberCell(thePainter, cell, date);
            else
                drawEmptyCell(thePainter, cell, date);
        }
    }
    QVector<QLine> lines;
    const double gridTop = top + title, gridBottom = y + ROWS * row;
    // Vertical lines start below the title and so divide the head as well, while the horizontal
    // ones start at y, below the head.
    for (int column = 1; column < COLUMNS; ++column) {
        const int lineX = int(x + column * width);
        lines << QLine(lineX, int(gridTop), lineX, int(gridBottom));
    }
    for (int r = 0; r < ROWS; ++r) {
        const int lineY = int(y + r * row);
        lines << QLine(int(x), lineY, int(x + theRect.width()), lineY);
    }
    drawGridLines(thePainter, lines);
}
