/*
 * Draws the year text in one cell that fills the area. calendarYear() builds the text for both the
 * drawing and the size hint; the hint passes an invalid date, which makes it take the years from
 * the calendar's start and end.
 */
#include "calendar/renderers/RVCalendariumRendererYearOnly.h"

#include <algorithm>

QSize RVCalendariumRendererYearOnly::minimumSizeHint() const
{
    const QSizeF text = maximumSizeOfStrings(CALENDAR_CELL_TYPE_YEAR, {calendarYear(QDate())});
    const double width =
        text.width() + cellPaddingLeft(CALENDAR_CELL_TYPE_YEAR) + cellPaddingRight(CALENDAR_CELL_TYPE_YEAR);
    const double height =
        text.height() + cellPaddingTop(CALENDAR_CELL_TYPE_YEAR) + cellPaddingBottom(CALENDAR_CELL_TYPE_YEAR);
    return QSize(int(width), int(height));
}

bool RVCalendariumRendererYearOnly::rendersMonthInformation() const
{
    return false;
}

QString RVCalendariumRendererYearOnly::calendarYear(const QDate &theDate) const
{
    int firstYear, lastYear, shownYear;
    if (theDate.isValid()) {
        firstYear = lastYear = shownYear = theDate.year();
    } else {
        firstYear = startDateOfCalendar(theDate).year();
        lastYear = endDateOfCalendar(theDate).year();
        shownYear = startDate(theDate).year();
    }
    const RVCalendarRenderingInformation flags = renderingInformation();
    QString text;
    if (flags & CALENDAR_RENDER_YEAR_SCHOOL)
        text = tr("Schuljahr ");
    // With an invalid date the shown start can differ from the calendar's first year, and the
    // later of the two is used; with a valid date both are equal.
    if (!(flags & CALENDAR_RENDER_ALL_YEARS))
        return text + calendarYear(std::max(firstYear, shownYear), flags);
    const QString headers = parameters().columnHeaders();
    const QString separator = headers.isEmpty() ? QStringLiteral("/") : headers;
    // A valid date makes this loop run once. Years 2024 to 2026 give three parts with two
    // separators between them.
    for (int year = firstYear; year <= lastYear; ++year) {
        if (year > firstYear)
            text += separator;
        text += calendarYear(year, flags);
    }
    return text;
}

void RVCalendariumRendererYearOnly::renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    drawCell(thePainter, theRect, CALENDAR_CELL_TYPE_YEAR, calendarYear(theDate), true);
}
