/*
 * Fills the whole area with a single cell holding the title of the start date's month.
 */
#include "calendar/renderers/RVCalendariumRendererMonthOnly.h"

// Measures the title that calendarMonth gives for a null date, so the hint does not follow the
// displayed month; fractions of the size are cut off.
QSize RVCalendariumRendererMonthOnly::minimumSizeHint() const
{
    const QSizeF text = maximumSizeOfStrings(CALENDAR_CELL_TYPE_MONTH, {calendarMonth(QDate())});
    const double width =
        text.width() + cellPaddingLeft(CALENDAR_CELL_TYPE_MONTH) + cellPaddingRight(CALENDAR_CELL_TYPE_MONTH);
    const double height =
        text.height() + cellPaddingTop(CALENDAR_CELL_TYPE_MONTH) + cellPaddingBottom(CALENDAR_CELL_TYPE_MONTH);
    return QSize(int(width), int(height));
}

bool RVCalendariumRendererMonthOnly::rendersMonthInformation() const
{
    return true;
}

void RVCalendariumRendererMonthOnly::renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    drawCell(thePainter, theRect, CALENDAR_CELL_TYPE_MONTH, calendarMonth(startDate(theDate)), true);
}
