#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * Only the month's title in one MONTH cell; also the layout of unknown types.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererMonthOnly : public RVCalendariumRenderer
{
public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    QSize minimumSizeHint() const override;
    bool rendersMonthInformation() const override;

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
