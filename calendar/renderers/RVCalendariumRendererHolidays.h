#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * The public holidays and school vacations of a month as one paragraph of rich text.
 * The texts come from a resource file that a writable copy may replace: they are escaped,
 * and the document loads no resources.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererHolidays : public RVCalendariumRenderer
{
    Q_OBJECT

public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    bool rendersMonthInformation() const override;

    /// The month's entries as "<p>", the entries joined by ", " and "</p>".
    QString createHolidayDescription(const QDate &theDate);

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
