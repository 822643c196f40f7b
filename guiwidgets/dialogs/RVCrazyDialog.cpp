/*
 * Reveals a dialog through a grid of shrinking holes in its window mask. showEvent() applies the
 * mask for progress 0 before starting the time line, whose values then drive calcMask() up to 1,
 * where no holes remain. With animated windows switched off the mask is left alone.
 */
#include "guiwidgets/dialogs/RVCrazyDialog.h"

#include "guiwidgets/frame/RVConfigGUI.h"

#include <QRegion>

RVCrazyDialog::RVCrazyDialog(QWidget *theParent, Qt::WindowFlags theFlags)
    : QDialog(theParent, theFlags)
    , myTimeLine(800)
{
    myTimeLine.setFrameRange(0, 10);
    connect(&myTimeLine, &QTimeLine::valueChanged, this, &RVCrazyDialog::calcMask);
}

void RVCrazyDialog::showEvent(QShowEvent *theEvent)
{
    if (RVConfigGUI::instance()->animatedWindows()) {
        calcMask(0);
        myTimeLine.start();
    }
    QDialog::showEvent(theEvent);
}

void RVCrazyDialog::calcMask(qreal thePercentage)
{
    const int w = width();
    const int h = height();
    // Before the first layout the dialog may have no size: there are no cells to cut.
    if (w < 1 || h < 1) {
        clearMask();
        return;
    }
    int columns = 10;
    int rows = 10;
    // The longer side gets 10 cells and the shorter one a proportional number, at least 1 so that
    // the divisions below hold: 800 x 400 gives 10 columns and 5 rows of 80 x 80.
    if (w >= h)
        rows = int(qMax(10.0 * h / w, 1.0));
    else
        columns = int(qMax(10.0 * w / h, 1.0));
    const int cellWidth = w / columns;
    const int cellHeight = h / rows;

    QRegion region(-100, -100, w + 200, h + 200);
    if (thePercentage != 1.0) {
        // The share of each cell still cut out. At progress 0.5 an 80-pixel cell has a half width
        // of 20, so the first hole, centred at 39, covers 40 pixels from 19 on.
        const qreal t = 1.0 - qMin(thePercentage, qreal(1.0));
        const int halfWidth = int(cellWidth * t * 0.5);
        const int halfHeight = int(cellHeight * t * 0.5);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const int x = (2 * j * cellWidth + cellWidth - 1) / 2;
                const int y = (2 * i * cellHeight + cellHeight - 1) / 2;
                region -= QRegion(x - halfWidth, y - halfHeight, 2 * halfWidth, 2 * halfHeight);
            }
        }
    }
    setMask(region);
}
