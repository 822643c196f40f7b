/*
 * Paints twelve months side by side, each as a list of 31 rows under a month title. renderBase()
 * cuts the area into equal strips and calls renderMonth() for each, counting months from the start
 * date, so the planner may run across a change of year. Each row has a number cell and a name
 * cell, coloured by the kind of day and the parity of its week. Column widths come from text
 * measured on the painter's device, whereas the size hint measures at printer resolution.
 */
#include "calendar/renderers/RVCalendariumRendererYear.h"

#include "core/geometry/RVMath.h"

#include <algorithm>

namespace {

constexpr int MONTHS = 12;
// Fixed for every month, so that equal day numbers stand at the same height across the year.
constexpr int ROWS = 31;

} // namespace

QSize RVCalendariumRendererYear::minimumSizeHint() const
{
    // The one-pixel image is never painted on; it only carries the printer's resolution, which
    // must be set before the fonts are measured for it.
    QImage image(1, 1, QImage::Format_ARGB32);
    const int dotsPerMetre = qRound(RVMath::printerResolution2dpm());
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    const QSizeF sample = minimumSizeFont(font(CALENDAR_CELL_TYPE_HEAD_WEEKDAY), QStringLiteral("AB"), &image);
    const QSizeF names = minimumSizeWeekdays(false, &image);
    const int days = minimumSizeDays(&image);
    return QSize(int((names.width() + sample.width() + days) * 10 * ourPixelToUnits),
                 int((names.height() + sample.height()) * 28 * ourPixelToUnits));
}

bool RVCalendariumRendererYear::rendersMonthInformation() const
{
    return true;
}

int RVCalendariumRendererYear::minimumSizeDays(QPaintDevice *theDevice) const
{
    int width = 0;
    for (const RVCalendarCellType type :
         {CALENDAR_CELL_TYPE_HEAD_WEEKDAY, CALENDAR_CELL_TYPE_HEAD_SATURDAY, CALENDAR_CELL_TYPE_HEAD_SUNDAY})
        width = std::max(width, int(minimumSizeFont(font(type), QStringLiteral("33"), theDevice).width()));
    return width;
}

void RVCalendariumRendererYear::renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    const QDate start = startDate(theDate);
    const double width = theRect.width() / MONTHS;
    for (int i = 0; i < MONTHS; ++i)
        renderMonth(thePainter, QRectF(theRect.x() + i * width, theRect.y(), width, theRect.height()),
                    start.addMonths(i));
}

// theFirst must be the first of a month, since the printed day number is the row index and is not
// taken from the date.
void RVCalendariumRendererYear::renderMonth(QPainter &thePainter, const QRectF &theRect, const QDate &theFirst)
{
    QPaintDevice *device = thePainter.device();
    // The column headers act here as a switch only: if set, the weekday goes into the number cell
    // and the number into the name cell.
    const bool headers = !parameters().columnHeaders().isEmpty();
    // A narrow area must not push the number cells into the next month.
    const double numberWidth =
        std::min(theRect.width(),
                 minimumSizeDays(device) +
                     minimumSizeFont(font(headers ? CALENDAR_CELL_TYPE_HEAD_WEEKDAY : CALENDAR_CELL_TYPE_WEEKDAY),
                                     QStringLiteral("BB"), device)
                         .width());
    const double nameWidth = std::max(0.0, theRect.width() - numberWidth);
    const double title =
        3 * minimumSizeFont(font(CALENDAR_CELL_TYPE_SPECIAL_DAY), QStringLiteral("ABC"), device).height();
    const bool even = isEvenWeek(theFirst);
    const QRectF titleCell(theRect.x(), theRect.y(), theRect.width(), title);
    drawCellBackground(thePainter, titleCell, CALENDAR_CELL_TYPE_SPECIAL_DAY, CALENDAR_BORDER_NONE, even);
    drawCellText(thePainter, titleCell, CALENDAR_CELL_TYPE_SPECIAL_DAY,
                 stringFromDate(theFirst, QStringLiteral("MMMM")), 0, even);
    // The title height follows the font, not the area, so a low area would give negative rows:
    // height 20 with title 30 gives 0 instead. Height 340 gives (340 - 30) / 31 = 10.
    const double row = std::max(0.0, (theRect.height() - title) / ROWS);
    for (int i = 1; i <= ROWS; ++i) {
        const QDate date = theFirst.addDays(i - 1);
        const bool dateEven = isEvenWeek(date);
        const double top = theRect.y() + title + (i - 1) * row;
        const QRectF numberCell(theRect.x(), top, numberWidth, row);
        const QRectF nameCell(theRect.x() + numberWidth, top, nameWidth, row);
        // Short months run over into the next one: in April, row 31 is the first of May. Such rows
        // still get both backgrounds, so each strip is filled to the bottom.
        if (date.month() != theFirst.month()) {
            drawCellBackground(thePainter, numberCell, CALENDAR_CELL_TYPE_EMPTY, CALENDAR_BORDER_NONE, dateEven);
            drawCellBackground(thePainter, nameCell, CALENDAR_CELL_TYPE_HEAD_EMPTY, CALENDAR_BORDER_NONE, dateEven);
            continue;
        }
        const QString weekday = stringFromDate(date, QStringLiteral("ddd"));
        const QString number = QString::number(i);
        drawCell(thePainter, numberCell, contentCellType(date), QStringLiteral(" %1 ").arg(headers ? weekday : number),
                 dateEven);
        const RVCalendarCellType head = headCellType(date);
        drawCellBackground(thePainter, nameCell, head, CALENDAR_BORDER_NONE, dateEven);
        drawCellText(thePainter, nameCell, head, QStringLiteral("  ") + (headers ? number : weekday), 0, dateEven);
    }
}
