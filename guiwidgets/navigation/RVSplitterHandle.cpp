/*
 * Turns a vertical drag into one-step signals once it reaches the increment, then lets
 * QSplitterHandle process the same move; with the step mode off, moves go straight to the base
 * class.
 */
#include "guiwidgets/navigation/RVSplitterHandle.h"

#include <QMouseEvent>

struct RVSplitterHandleImpl
{
    int myIncrement = 1;
    bool myUseOnlySpecifiedIncrement = false;
};

RVSplitterHandle::RVSplitterHandle(Qt::Orientation theOrientation, QSplitter *theParent)
    : QSplitterHandle(theOrientation, theParent)
    , d(std::make_unique<RVSplitterHandleImpl>())
{
}

RVSplitterHandle::~RVSplitterHandle() = default;

void RVSplitterHandle::setIncrement(int theIncrement)
{
    d->myIncrement = theIncrement;
}

int RVSplitterHandle::increment() const
{
    return d->myIncrement;
}

void RVSplitterHandle::setUseOnlySpecifiedIncrement(bool theFlag)
{
    d->myUseOnlySpecifiedIncrement = theFlag;
}

bool RVSplitterHandle::useOnlySpecifiedIncrement() const
{
    return d->myUseOnlySpecifiedIncrement;
}

void RVSplitterHandle::mouseMoveEvent(QMouseEvent *theEvent)
{
    if (d->myUseOnlySpecifiedIncrement) {
        // The position is relative to the handle: with an increment of 30, y = 29 is ignored, y =
        // 30 emits a decrease and y = -75 a single increase. The test for 0 matters when the
        // increment is 0 or less.
        const int distance = theEvent->pos().y();
        if (distance == 0 || qAbs(distance) < d->myIncrement) {
            theEvent->ignore();
            return;
        }
        if (distance > 0)
            Q_EMIT decreaseHeightBySpecifiedIncrement(1);
        else
            Q_EMIT increaseHeightBySpecifiedIncrement(1);
    }
    QSplitterHandle::mouseMoveEvent(theEvent);
}
