/*
 * Lays out a month as a grid with weeks as columns and Monday to Sunday as rows below a row of
 * week numbers. renderBase picks one of two variants by the DAYS_OF_WEEK_ONLY_IN_FRONT flag: names
 * beside the days in the week columns, or one name column at the left. Both take their sizes from
 * the width and height methods, which scale the natural cell sizes to the area, and draw the
 * separator lines last so that cell backgrounds do not cover them. The start date passed to the
 * width methods must be the one used to count the weeks, or the columns would not fill the area.
 */
#include "calendar/renderers/RVCalendariumRendererOneColumnPerWeek.h"

#include "xml/calendar/RVCalendariumConfig.h"

#include <algorithm>

namespace {

bool isDayType(RVCalendarCellType theType)
{
    switch (theType) {
    case CALENDAR_CELL_TYPE_WEEKDAY:
    case CALENDAR_CELL_TYPE_SATURDAY:
    case CALENDAR_CELL_TYPE_SUNDAY:
    case CALENDAR_CELL_TYPE_HOLIDAY:
    case CALENDAR_CELL_TYPE_SCHOOL_VACATION:
        return true;
    default:
        return false;
    }
}

bool isHeadType(RVCalendarCellType theType)
{
    switch (theType) {
    case CALENDAR_CELL_TYPE_HEAD_WEEKDAY:
    case CALENDAR_CELL_TYPE_HEAD_SATURDAY:
    case CALENDAR_CELL_TYPE_HEAD_SUNDAY:
    case CALENDAR_CELL_TYPE_HEAD_HOLIDAY:
    case CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION:
        return true;
    default:
        return false;
    }
}

} // namespace

// Reserves six week columns, the most that a month can touch: 31 days starting on a Sunday have
// one day in the first week and two in the sixth.
QSize RVCalendariumRendererOneColumnPerWeek::minimumSizeHint() const
{
    if (hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK_ONLY_IN_FRONT))
        return minimumSizeWithWeekdaysInFront();
    const bool head = hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK);
    const double days = 6 * widthOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false) +
        (head ? 6 * widthOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false) : 0);
    const double weeks = 6 * widthOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, false);
    // A column must hold either its day cells or its week number, so the wider of the two sums
    // counts. The padding of the week cells is added in both cases.
    const int width = int(std::max(days, weeks)) +
        6 * (cellPaddingLeft(CALENDAR_CELL_TYPE_WEEK_OF_YEAR) + cellPaddingRight(CALENDAR_CELL_TYPE_WEEK_OF_YEAR));
    // One row for the week numbers and seven for the days; with weekday names the head cell sets
    // the height of a day row.
    const double height = minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, false) +
        7 * minimumHeightOfCellType(head ? CALENDAR_CELL_TYPE_HEAD_WEEKDAY : CALENDAR_CELL_TYPE_WEEKDAY, false);
    return QSize(width, int(height));
}

bool RVCalendariumRendererOneColumnPerWeek::rendersMonthInformation() const
{
    return false;
}

// Scales the natural heights to the area. Day rows are cut to whole units and the week row takes
// the remainder, so the eight rows add up exactly: with height 100, a day of 12 and a week number
// of 10, 100 / 94 * 12 gives 12 per day and 16 for the week row.
double RVCalendariumRendererOneColumnPerWeek::heightOfCell(const QRectF &theRect, RVCalendarCellType theType) const
{
    const double day = minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false);
    const double row =
        int(theRect.height() / (7 * day + minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, false)) * day);
    if (theType == CALENDAR_CELL_TYPE_WEEK_OF_YEAR)
        return theRect.height() - 7 * row;
    return isDayType(theType) || isHeadType(theType) ? row : 0;
}

// Splits the area evenly among the weeks, and each week between name and day in the ratio of their
// natural widths. With width 510, five weeks, a name of 20 and a day of 30, the scale is 2.04, the
// name gets 40 and the day (510 - 200) / 5 = 62.
double RVCalendariumRendererOneColumnPerWeek::widthOfCell(const QRectF &theRect, RVCalendarCellType theType,
                                                          const QDate &theDate) const
{
    if (hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK_ONLY_IN_FRONT))
        return widthOfCellTypeWithWeekdaysInFront(theRect, theType, theDate);
    const int weeks = numberOfWeeks(theDate);
    // Without weekday names the head width is 0, so the day cell takes the full column and the
    // drawing code needs no separate case.
    const double head = hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK) ? maxHeadWidth() : 0;
    const double content = maxContentWidth();
    const double scale = theRect.width() / ((content + head) * weeks);
    const double headWidth = int(scale * head);
    const double contentWidth = (theRect.width() - weeks * headWidth) / weeks;
    if (isHeadType(theType))
        return headWidth;
    if (isDayType(theType))
        return contentWidth;
    // The week number spans the name and the day below it.
    return theType == CALENDAR_CELL_TYPE_WEEK_OF_YEAR ? headWidth + contentWidth : 0;
}

// Here the names take one column in front, and a week column must fit both its number and its
// days. With width 500, five weeks, a head of 20 and content of 30, 500 / 170 * 30 is cut to 88
// per week.
double RVCalendariumRendererOneColumnPerWeek::widthOfCellTypeWithWeekdaysInFront(const QRectF &theRect,
                                                                                 RVCalendarCellType theType,
                                                                                 const QDate &theDate) const
{
    const int weeks = numberOfWeeks(theDate);
    const double head = maxHeadWidth();
    const double content = std::max(widthOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, false), maxContentWidth());
    const double column = int(theRect.width() / (weeks * content + head) * content);
    switch (theType) {
    case CALENDAR_CELL_TYPE_WEEKDAY:
    case CALENDAR_CELL_TYPE_SATURDAY:
    case CALENDAR_CELL_TYPE_SUNDAY:
    case CALENDAR_CELL_TYPE_HOLIDAY:
    case CALENDAR_CELL_TYPE_HEAD_HOLIDAY:
    case CALENDAR_CELL_TYPE_SCHOOL_VACATION:
    case CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION:
    case CALENDAR_CELL_TYPE_WEEK_OF_YEAR:
        return column;
    case CALENDAR_CELL_TYPE_HEAD_WEEKDAY:
    case CALENDAR_CELL_TYPE_HEAD_SATURDAY:
    case CALENDAR_CELL_TYPE_HEAD_SUNDAY:
        // The front column takes what the rounded week columns leave, 500 - 5 * 88 = 60 in the
        // example above, so that the right edge is met exactly.
        return theRect.width() - weeks * column;
    default:
        return 0;
    }
}

// Six week columns and the name column wide; the rows are measured by the head cells, with
// Saturday and Sunday counted separately because their types may have other fonts or padding.
QSize RVCalendariumRendererOneColumnPerWeek::minimumSizeWithWeekdaysInFront() const
{
    const double width = 6 * widthOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, false) +
        widthOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false);
    const double height = minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEK_OF_YEAR, false) +
        5 * minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false) +
        minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_SATURDAY, false) +
        minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_SUNDAY, false);
    return QSize(int(width), int(height));
}

void RVCalendariumRendererOneColumnPerWeek::renderBase(QPainter &thePainter, const QRectF &theRect,
                                                       const QDate &theDate)
{
    if (hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK_ONLY_IN_FRONT)) {
        renderBaseWithWeekdaysInFront(thePainter, theRect, theDate);
        return;
    }
    const QDate start = startDate(theDate);
    // The grid begins on the Monday of the first week, which may lie in the previous month.
    const QDate monday = mondayOfWeekWithDay(start);
    const int weeks = numberOfWeeks(start);
    const bool head = hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK);
    const double headWidth = widthOfCell(theRect, CALENDAR_CELL_TYPE_HEAD_WEEKDAY, start);
    const double dayWidth = widthOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY, start);
    const double row = heightOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY);
    const double weekHeight = heightOfCell(theRect, CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
    const QString weekWord = RVCalendariumConfig::instance()->readCalendarWeekShort();
    QVector<QLine> lines;
    for (int week = 0; week < weeks; ++week) {
        const double x = theRect.x() + week * (headWidth + dayWidth);
        // The number is taken from the column's Monday. QDate counts ISO weeks, so a January
        // starting on a Friday opens with week 53 of the old year.
        const QDate weekMonday = monday.addDays(7 * week);
        drawCell(
            thePainter, QRectF(x, theRect.y(), headWidth + dayWidth, weekHeight), CALENDAR_CELL_TYPE_WEEK_OF_YEAR,
            tr("%1 %2", "flip 1 and 2 to write '1 KW' instead of 'KW 1' ").arg(weekWord).arg(weekMonday.weekNumber()),
            isEvenWeek(weekMonday));
        for (int i = 0; i < 7; ++i) {
            const QDate day = weekMonday.addDays(i);
            const double y = theRect.y() + weekHeight + i * row;
            if (head)
                drawCell(thePainter, QRectF(x, y, headWidth, row), headCellType(day),
                         stringFromDate(day, QStringLiteral("ddd")), isEvenWeek(day));
            const QRectF cell(x + headWidth, y, dayWidth, row);
            // Days of the neighbouring months keep their place in the grid as empty cells.
            // Comparing the month alone is enough, as the grid spans a few weeks at most.
            if (day.month() == start.month())
                drawDayNumberCell(thePainter, cell, day);
            else
                drawEmptyCell(thePainter, cell, day);
        }
        // Lines go between columns, so the last week gets none at its right edge.
        if (week + 1 < weeks) {
            const int lineX = int(x + headWidth + dayWidth);
            lines << QLine(lineX, int(theRect.y()), lineX, int(theRect.y() + theRect.height()));
        }
    }
    drawGridLines(thePainter, lines);
}

void RVCalendariumRendererOneColumnPerWeek::renderBaseWithWeekdaysInFront(QPainter &thePainter, const QRectF &theRect,
                                                                          const QDate &theDate)
{
    const QDate start = startDate(theDate);
    const QDate monday = mondayOfWeekWithDay(start);
    const int weeks = numberOfWeeks(start);
    const double headWidth = widthOfCellTypeWithWeekdaysInFront(theRect, CALENDAR_CELL_TYPE_HEAD_WEEKDAY, start);
    const double column = widthOfCellTypeWithWeekdaysInFront(theRect, CALENDAR_CELL_TYPE_WEEKDAY, start);
    const double row = heightOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY);
    const double weekHeight = heightOfCell(theRect, CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
    const double x = theRect.x(), top = theRect.y();
    // The corner above the names has no week number, but is filled so that the top row looks
    // continuous.
    drawCellBackground(thePainter, QRectF(x, top, headWidth, weekHeight), CALENDAR_CELL_TYPE_WEEK_OF_YEAR,
                       CALENDAR_BORDER_NONE, isEvenWeek(monday));
    // Day 1 is Monday, matching the row order of the dates below. The names hold for the whole
    // month, so their cell type comes from the weekday number and not from a date.
    for (int day = 1; day <= 7; ++day)
        drawCell(thePainter, QRectF(x, top + weekHeight + (day - 1) * row, headWidth, row), headCellTypeWeekDay(day),
                 stringFromDayName(day, true), true);
    const QString weekWord = RVCalendariumConfig::instance()->readCalendarWeekShort();
    QVector<QLine> lines;
    for (int week = 0; week < weeks; ++week) {
        const double left = x + headWidth + week * column;
        const QDate weekMonday = monday.addDays(7 * week);
        drawCell(
            thePainter, QRectF(left, top, column, weekHeight), CALENDAR_CELL_TYPE_WEEK_OF_YEAR,
            tr("%1 %2", "flip 1 and 2 to write '1 KW' instead of 'KW 1' ").arg(weekWord).arg(weekMonday.weekNumber()),
            isEvenWeek(weekMonday));
        // Days are written with two digits here, the fifth as "05".
        for (int i = 0; i < 7; ++i) {
            const QDate day = weekMonday.addDays(i);
            const QRectF cell(left, top + weekHeight + i * row, column, row);
            if (day.month() == start.month())
                drawCell(thePainter, cell, contentCellType(day), day.toString(QStringLiteral("dd")), isEvenWeek(day));
            else
                drawEmptyCell(thePainter, cell, day);
        }
        // Each line stands at the left edge of its week, so the first one separates the names from
        // the days.
        const int lineX = int(left);
        lines << QLine(lineX, int(top), lineX, int(top + theRect.height()));
    }
    drawGridLines(thePainter, lines);
}
