#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * A year planner: twelve month lists side by side, a row per day.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererYear : public RVCalendariumRenderer
{
public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    QSize minimumSizeHint() const override;
    bool rendersMonthInformation() const override;

    void renderMonth(QPainter &thePainter, const QRectF &theRect, const QDate &theFirst);
    /// The widest "33" in the head fonts on theDevice.
    int minimumSizeDays(QPaintDevice *theDevice) const;

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
