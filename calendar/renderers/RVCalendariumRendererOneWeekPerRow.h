#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * A row per week and a column per weekday, with an optional title row and weekday head.
 * Rows are truncated to whole units and the head takes the rest, so the parts fill the area.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererOneWeekPerRow : public RVCalendariumRenderer
{
public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    QSize minimumSizeHint() const override;
    bool rendersMonthInformation() const override;

    double widthOfCell(const QRectF &theRect, RVCalendarCellType theType) const;
    double heightOfCell(const QRectF &theRect, RVCalendarCellType theType, const QDate &theDate) const;

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
