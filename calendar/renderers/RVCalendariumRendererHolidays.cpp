/*
 * Turns a month's holiday and vacation texts into date ranges and paints them as wrapped rich
 * text. renderBase gets the HTML from createHolidayDescription, which reads the holiday cache day
 * by day, and lays it out in a text document sized to the area less the weekday cell's padding.
 * The background is drawn first, then the text over it.
 */
#include "calendar/renderers/RVCalendariumRendererHolidays.h"

#include "calendar/holidays/RVCalendariumHolidayCache.h"

#include <QTextDocument>

#include <algorithm>

namespace {

// The painted document shows text only: nothing it names is loaded.
class RVResourcelessDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

struct Entry
{
    QDate start;
    QDate end;
    QString text;
};

} // namespace

bool RVCalendariumRendererHolidays::rendersMonthInformation() const
{
    return false;
}

// Works in two passes: the days up to the month's end fill the entries in order of first
// appearance, then entries touching a month edge are followed into the neighbouring months.
// Without texts the paragraph is empty.
QString RVCalendariumRendererHolidays::createHolidayDescription(const QDate &theDate)
{
    RVCalendariumHolidayCache *cache = holidayCache();
    const RVCalendariumHolidayConfig config = holidayConfig();
    const QDate start = startDate(theDate);
    QList<Entry> entries;
    // An invalid date has month 0 and stays invalid after addDays, so without the isValid test an
    // invalid start would loop forever.
    for (QDate day = start; day.isValid() && day.month() == start.month(); day = day.addDays(1)) {
        for (const QString &text : cache->descriptions(day, config)) {
            if (text.isEmpty())
                continue;
            auto known = std::find_if(entries.begin(), entries.end(),
                                      [&text](const Entry &theEntry) { return theEntry.text == text; });
            if (known != entries.end())
                known->end = day;
            else
                entries.append({day, day, text});
        }
    }
    const QString format = tr("d.M", "Format of Days: d means day, M means Month, yy means Jear");
    QStringList texts;
    for (Entry &entry : entries) {
        // For a vacation from 22 December to 6 January, the January pass finds 1.1 to 6.1 and this
        // step moves the start back to 22.12.
        if (entry.start.day() == 1) {
            while (cache->descriptions(entry.start.addDays(-1), config).contains(entry.text))
                entry.start = entry.start.addDays(-1);
        }
        if (entry.end.day() == entry.end.daysInMonth()) {
            while (cache->descriptions(entry.end.addDays(1), config).contains(entry.text))
                entry.end = entry.end.addDays(1);
        }
        // The texts come from a replaceable resource file: markup in them stays text.
        const QString text = entry.text.toHtmlEscaped();
        const QString from = entry.start.toString(format), to = entry.end.toString(format);
        // The three forms are "1.5: text", "25.12/26.12: text" and "22.12-6.1: text". Filling the
        // places in one arg call keeps a "%1" inside a text from being replaced.
        if (entry.start == entry.end)
            texts << QStringLiteral("%1: %2").arg(from, text);
        else if (entry.end == entry.start.addDays(1))
            texts << QStringLiteral("%1/%2: %3").arg(from, to, text);
        else
            texts << QStringLiteral("%1-%2: %3").arg(from, to, text);
    }
    return QStringLiteral("<p>") + texts.join(QStringLiteral(", ")) + QStringLiteral("</p>");
}

void RVCalendariumRendererHolidays::renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate)
{
    const RVCalendarCellType type = CALENDAR_CELL_TYPE_WEEKDAY;
    const int left = cellPaddingLeft(type), top = cellPaddingTop(type);
    RVResourcelessDocument document;
    document.setDefaultFont(font(type));
    document.setHtml(QStringLiteral("<font color=\"%1\">%2</font>")
                         .arg(fontColor(type, true).name(), createHolidayDescription(theDate)));
    document.setPageSize(
        QSizeF(theRect.width() - left - cellPaddingRight(type), theRect.height() - top - cellPaddingBottom(type)));
    drawCellBackground(thePainter, theRect, type, CALENDAR_BORDER_NONE, true);
    // The document draws from the painter's origin, so the origin moves to the padded corner and
    // back by the same amounts for the caller.
    thePainter.translate(theRect.x() + left, theRect.y() + top);
    document.drawContents(&thePainter);
    thePainter.translate(-(theRect.x() + left), -(theRect.y() + top));
}
