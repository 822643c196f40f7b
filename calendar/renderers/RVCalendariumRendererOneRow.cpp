/*
 * Draws a month as a strip of equally wide day cells below a title and, if the flag is set, a row
 * of weekday names. renderBase asks widthOfCell and heightOfCell for the measures and moves y down
 * from one band to the next. Names and numbers use the same x for the same index, which keeps them
 * in line.
 */
#include "calendar/renderers/RVCalendariumRendererOneRow.h"

// Counts 22 + 5 + 4 = 31 cells, the split of a 31-day month that starts on a Thursday.
QSize RVCalendariumRendererOneRow::minimumSizeHint() const
{
    const double width = 22 * widthOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false) +
        5 * widthOfCellType(CALENDAR_CELL_TYPE_HEAD_SATURDAY, false) +
        4 * widthOfCellType(CALENDAR_CELL_TYPE_HEAD_SUNDAY, false);
    const double height = minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false) +
        minimumHeightOfCellType(CALENDAR_CELL_TYPE_TITLE, false) +
        minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false);
    return QSize(int(width), int(height));
}

bool RVCalendariumRendererOneRow::rendersMonthInformation() const
{
    return true;
}

// The cell type does not matter, as the days share the width evenly; a date that is not valid
// counts as 31 days.
double RVCalendariumRendererOneRow::widthOfCell(const QRectF &theRect, RVCalendarCellType, const QDate &theDate) const
{
    return theRect.width() / (theDate.isValid() ? theDate.daysInMonth() : 31);
}

// Scales the bands in use to the area, with the day row taking the rounding remainder. With height
// 99 and natural heights of 12, 10 and 18 the scale is 2.475, giving 29, 24 and 99 - 53 = 46. A
// band switched off counts as 0 and leaves its space to the others.
double RVCalendariumRendererOneRow::heightOfCell(const QRectF &theRect, RVCalendarCellType theType) const
{
    const double title =
        hasRenderingFlag(CALENDAR_RENDER_TITLE) ? minimumHeightOfCellType(CALENDAR_CELL_TYPE_TITLE, false) : 0;
    const double head = hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK)
        ? minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false)
        : 0;
    const double day = minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false);
    const double scale = theRect.height() / (title + head + day);
    const double titleHeight = int(title * scale);
    const double headHeight = int(head * scale);
    switch (theType) {
    case CALENDAR_CELL_TYPE_TITLE:
        return titleHeight;
    case CALENDAR_CELL_TYPE_HEAD_WEEKDAY:
        return headHeight;
    case CALENDAR_CELL_TYPE_WEEKDAY:
        return theRect.height() - titleHeight - headHeight;
    default:
        return 0;
    }
}

void RVCalendariumRendererOneRow::renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    const QDate start = startDate(theDate);
    const double x = theRect.x();
    const double width = widthOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY, start);
    const double title = heightOfCell(theRect, CALENDAR_CELL_TYPE_TITLE);
    const double head = heightOfCell(theRect, CALENDAR_CELL_TYPE_HEAD_WEEKDAY);
    const double row = heightOfCell(theRect, CALENDAR_CELL_TYPE_WEEKDAY);
    double y = theRect.y();
    drawCell(thePainter, QRectF(x, y, theRect.width(), title), CALENDAR_CELL_TYPE_TITLE,
             QStringLiteral(" ") + calendarMonth(start), true);
    y += title;
    // Counting starts from the 1st, whichever day the start date is.
    const QDate first(start.year(), start.month(), 1);
    if (hasRenderingFlag(CALENDAR_RENDER_DAYS_OF_WEEK)) {
        for (int i = 0; i < start.daysInMonth(); ++i) {
            const QDate day = first.addDays(i);
            drawCell(thePainter, QRectF(x + i * width, y, width, head), headCellType(day),
                     stringFromDate(day, QStringLiteral("ddd")), isEvenWeek(day));
        }
        // Moves on just when names were drawn; otherwise the days follow directly below the title.
        y += head;
    }
    for (int i = 0; i < start.daysInMonth(); ++i)
        drawDayNumberCell(thePainter, QRectF(x + i * width, y, width, row), first.addDays(i));
}
