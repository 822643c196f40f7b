#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * A column per week with the week number on top and the days from Monday down; the
 * weekday names go into each column or, with DAYS_OF_WEEK_ONLY_IN_FRONT, once in front.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererOneColumnPerWeek : public RVCalendariumRenderer
{
    Q_OBJECT

public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    QSize minimumSizeHint() const override;
    bool rendersMonthInformation() const override;

    double widthOfCell(const QRectF &theRect, RVCalendarCellType theType, const QDate &theDate) const;
    double heightOfCell(const QRectF &theRect, RVCalendarCellType theType) const;
    double widthOfCellTypeWithWeekdaysInFront(const QRectF &theRect, RVCalendarCellType theType,
                                              const QDate &theDate) const;
    QSize minimumSizeWithWeekdaysInFront() const;
    void renderBaseWithWeekdaysInFront(QPainter &thePainter, const QRectF &theRect, const QDate &theDate);

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
