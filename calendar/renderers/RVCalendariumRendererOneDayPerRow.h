#pragma once

#include "calendar/renderers/RVCalendariumRenderer.h"

/*
 * A row per day of the month: the week number turned on its side, the day, its name and
 * the extra information columns, the first with the day's texts and picture.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererOneDayPerRow : public RVCalendariumRenderer
{
    Q_OBJECT

public:
    using RVCalendariumRenderer::RVCalendariumRenderer;

    QSize minimumSizeHint() const override;
    bool rendersMonthInformation() const override;

    int numberEmptyOfColumns() const;
    double planedNormalCellWidth() const;
    double planedWeekOfYearWidth() const;
    double panedHeadWidth() const;
    double widthOfCell(const QRectF &theRect, RVCalendarCellType theType) const;
    double widthOfCalendarWeek(const QRectF &theRect) const;
    bool hasHead() const;
    double heightOfCell(const QRectF &theRect, RVCalendarCellType theType, const QDate &theDate) const;
    void renderHead(QPainter &thePainter, int theColumns, double theHeight, const QRectF &theRect);
    void renderWeekday(QPainter &thePainter, QDate theDay, double theY, double theX, const QRectF &theRect,
                       double theWidth);
    void renderCalendarWeek(QPainter &thePainter, QDate theDay, const QRectF &theRect, double theY, double theWeekTop);
    void renderColumn(QPainter &thePainter, const QRectF &theRect, QDate theDay, double theY, double theX,
                      int theColumns);

protected:
    void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) override;
};
