#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * Two weeks side by side in each of three rows: always 42 days from the Monday of the
 * month's first week.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererTwoWeeksPerRow : public RVCalendariumRenderer
{
public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    QSize minimumSizeHint() const override;
    bool rendersMonthInformation() const override;

    double widthOfCell(const QRectF &theRect, RVCalendarCellType theType) const;
    double heightOfCell(const QRectF &theRect, RVCalendarCellType theType) const;

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
