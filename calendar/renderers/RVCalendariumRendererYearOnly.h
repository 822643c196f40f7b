#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * Only the year, or every year of the calendar, in one YEAR cell.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererYearOnly : public RVCalendariumRenderer
{
    Q_OBJECT

public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    QSize minimumSizeHint() const override;
    bool rendersMonthInformation() const override;

    using RVCalendariumRenderer::calendarYear;
    /// The year text; an invalid date names the calendar's years.
    QString calendarYear(const QDate &theDate) const;

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
