/*
 * Fetches three pictures from a style at construction and paints them side by side at each paint
 * event. The pictures fix the height, so only the width varies. paintBackground() is static and
 * works on its arguments alone, so it can also serve other painters and pictures.
 */
#include "guiwidgets/frame/RVHeadlineBackgroundWidget.h"

#include "guiwidgets/frame/RVHeadlineStyle.h"

#include <QPainter>

namespace {

QImage backgroundPiece(const RVHeadlineStyle *theStyle, RVHeadlineItemTypeEnum thePiece)
{
    return theStyle ? theStyle->image(RVHeadlineItem(thePiece, Qt::AlignCenter)) : QImage();
}

} // namespace

RVHeadlineBackgroundWidget::RVHeadlineBackgroundWidget(const RVHeadlineStyle *theStyle, int theTileWidth,
                                                       QWidget *theParent)
    : QWidget(theParent)
    , myTileWidth(theTileWidth)
    , myStart(backgroundPiece(theStyle, HEADLINE_ITEM_BACKGROUNDSTART))
    , myMiddle(backgroundPiece(theStyle, HEADLINE_ITEM_BACKGROUNDTILE))
    , myEnd(backgroundPiece(theStyle, HEADLINE_ITEM_BACKGROUNDEND))
{
    // A null image has height 0, so a bar without pictures has no height.
    setFixedHeight(qMax(myStart.height(), qMax(myMiddle.height(), myEnd.height())));
    setAutoFillBackground(true);
}

void RVHeadlineBackgroundWidget::paintBackground(QPainter *thePainter, int theWidth, const QImage &theStart,
                                                 const QImage &theMiddle, const QImage &theEnd, int theTileWidth)
{
    thePainter->drawImage(0, 0, theStart);
    if (theTileWidth == 0) {
        const int stretched = qMax(0, theWidth - theStart.width() - theEnd.width());
        thePainter->drawImage(QRect(theStart.width(), 0, stretched, theMiddle.height()), theMiddle);
    } else {
        const int middleWidth = theMiddle.width();
        const int step = theTileWidth == -1 ? middleWidth : qMin(theTileWidth, middleWidth);
        thePainter->drawImage(theStart.width(), 0, theMiddle);
        // The rightmost columns are repeated: with a start 40 wide, a middle 50 wide and a tile
        // width of 8, columns 42 to 49 are drawn again at x = 90, 98 and so on.
        const QRect tile(middleWidth - step, 0, step, theMiddle.height());
        // A null middle picture makes the step 0, and the check on step then keeps the loop from
        // running forever.
        for (int x = theStart.width() + middleWidth; x < theWidth && step >= 1; x += step) {
            if (step == middleWidth)
                thePainter->drawImage(x, 0, theMiddle);
            else
                thePainter->drawImage(QPoint(x, 0), theMiddle, tile);
        }
    }
    // Drawn last, because the tiles run on to the right edge beneath it.
    thePainter->drawImage(theWidth - theEnd.width(), 0, theEnd);
}

void RVHeadlineBackgroundWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(&painter, width(), myStart, myMiddle, myEnd, myTileWidth);
    painter.end();
}
