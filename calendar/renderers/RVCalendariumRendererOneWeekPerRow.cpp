/*
 * Paints one month with a row per Monday-based week, below an optional title and weekday head.
 * renderBase() resolves the start date and week count, gets its heights through heightOfCell(),
 * draws the parts from top to bottom and lays the grid lines over them last. heightOfCell() splits
 * the area anew on each call through rowHeights(), so its results fit together only for the same
 * rectangle and week count.
 */
#include "calendar/renderers/RVCalendariumRendererOneWeekPerRow.h"

QSize RVCalendariumRendererOneWeekPerRow::minimumSizeHint() const
{
    const bool head = hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK);
    const double width = head ? 5 * widthOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false) +
            widthOfCellType(CALENDAR_CELL_TYPE_HEAD_SATURDAY, false) +
            widthOfCellType(CALENDAR_CELL_TYPE_HEAD_SUNDAY, false)
                              : 5 * widthOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false) +
            widthOfCellType(CALENDAR_CELL_TYPE_SATURDAY, false) + widthOfCellType(CALENDAR_CELL_TYPE_SUNDAY, false);
    // Six rows whatever the month, because 31 days that begin on a Saturday touch six weeks: 2
    // days, four full weeks and 1 day. The hint therefore does not change with the month shown.
    int height = int(6 * minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false));
    if (head)
        height = int(height + minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false));
    if (rendersMonthInformation())
        height = int(height + minimumHeightOfCellType(CALENDAR_CELL_TYPE_TITLE, false));
    return QSize(int(width), height);
}

bool RVCalendariumRendererOneWeekPerRow::rendersMonthInformation() const
{
    return hasRenderingFlag(CALENDAR_RENDER_TITLE);
}

double RVCalendariumRendererOneWeekPerRow::widthOfCell(const QRectF &theRect, RVCalendarCellType) const
{
    // The measured width cancels out, leaving a seventh of the area: with 700 units and a measured
    // 20, 20 * (700 / 140) = 100.
    const double width = widthOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false);
    return width * (theRect.width() / (7 * width));
}

double RVCalendariumRendererOneWeekPerRow::heightOfCell(const QRectF &theRect, RVCalendarCellType theType,
                                                        const QDate &theDate) const
{
    const int weeks = numberOfWeeks(theDate);
    const RowHeights heights = rowHeights(theRect, weeks);
    switch (theType) {
    case CALENDAR_CELL_TYPE_TITLE:
        return heights.title;
    case CALENDAR_CELL_TYPE_WEEKDAY:
        return heights.row;
    case CALENDAR_CELL_TYPE_HEAD_WEEKDAY:
        return heights.head;
    // Saturday, Sunday and holiday types also land here, so the height of a day row must be asked
    // for with CALENDAR_CELL_TYPE_WEEKDAY.
    default:
        return 0;
    }
}

void RVCalendariumRendererOneWeekPerRow::renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    const QDate start = startDate(theDate);
    const int weeks = numberOfWeeks(start);
    const double x = theRect.x(), top = theRect.y();
    const double width = widthOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY);
    const double title = heightOfCell(theRect, CALENDAR_CELL_TYPE_TITLE, start);
    const double head = heightOfCell(theRect, CALENDAR_CELL_TYPE_HEAD_WEEKDAY, start);
    const double row = heightOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY, start);
    double y = top;
    if (rendersMonthInformation()) {
        drawCell(thePainter, QRectF(x, y, theRect.width(), title), CALENDAR_CELL_TYPE_TITLE,
                 QStringLiteral(" ") + calendarMonth(start), true);
        y += title;
    }
    if (hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK)) {
        for (int day = 1; day <= 7; ++day)
            drawCell(thePainter, QRectF(x + (day - 1) * width, y, width, head), headCellTypeWeekDay(day),
                     stringFromDayName(day, true), true);
        y += head;
    }
    // The date runs on across the rows and is not reset. In a month that starts on a Wednesday the
    // first two cells hold the previous month's Monday and Tuesday and are drawn empty.
    QDate date = mondayOfWeekWithDay(start);
    for (int week = 0; week < weeks; ++week) {
        for (int column = 0; column < 7; ++column, date = date.addDays(1)) {
            const QRectF cell(x + column * width, y + week * row, width, row);
            if (date.month() == start.month())
                drawDayNumberCell(thePainter, cell, date);
            else
                drawEmptyCell(thePainter, cell, date);
        }
    }
    QVector<QLine> lines;
    const double gridTop = top + title, gridBottom = gridTop + head + weeks * row;
    double lineX = x;
    for (int column = 1; column < 7; ++column) {
        // The sum stays fractional and only the line is truncated: from x 0 with width 100.5 the
        // first lines fall at 100, 201 and 301, so the truncation does not add up.
        lineX += width;
        lines << QLine(int(lineX), int(gridTop), int(lineX), int(gridBottom));
    }
    for (int week = 0; week < weeks; ++week) {
        const int lineY = int(gridTop + head + week * row);
        lines << QLine(int(x), lineY, int(x + theRect.width()), lineY);
    }
    drawGridLines(thePainter, lines);
}
