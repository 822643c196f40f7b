#pragma once

#include "rvguiwidgets_export.h"

#include <QImage>
#include <QWidget>

class QPainter;
class RVHeadlineStyle;

/*
 * The three-piece background of a header bar: the start picture at the left, the middle
 * picture after it and then repeated (whole, or its rightmost tileWidth columns) up to
 * the right edge, or with a tile width of 0 stretched over the whole room between start
 * and end, and the end picture over the right edge. Its height is the tallest
 * picture's. The wizard status bar derives from it.
 */
class RVGUIWIDGETS_EXPORT RVHeadlineBackgroundWidget : public QWidget
{
    Q_OBJECT

public:
    /// theStyle is used only while constructing; a null style gives no pictures.
    RVHeadlineBackgroundWidget(const RVHeadlineStyle *theStyle, int theTileWidth, QWidget *theParent);

    /// Paints the pieces across theWidth; a tile width of 0 stretches the middle, another
    /// step below 1 repeats nothing.
    static void paintBackground(QPainter *thePainter, int theWidth, const QImage &theStart, const QImage &theMiddle,
                                const QImage &theEnd, int theTileWidth);

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    int myTileWidth;
    QImage myStart;
    QImage myMiddle;
    QImage myEnd;
};
