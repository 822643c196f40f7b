#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * All days of the month side by side under the title and an optional weekday head.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererOneRow : public RVCalendariumRenderer
{
public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    QSize minimumSizeHint() const override;
    bool rendersMonthInformation() const override;

    double widthOfCell(const QRectF &theRect, RVCalendarCellType theType, const QDate &theDate) const;
    double heightOfCell(const QRectF &theRect, RVCalendarCellType theType) const;

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
