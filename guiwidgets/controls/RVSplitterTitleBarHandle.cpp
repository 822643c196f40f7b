/*
 * Resizes a target widget by dragging, through its width limits. The press records the start
 * position, size and limits, each move sets minimum and maximum to the same width, and the release
 * puts the recorded limits back. The press therefore has to come first.
 */
#include "guiwidgets/controls/RVSplitterTitleBarHandle.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QMainWindow>
#include <QMouseEvent>

RVSplitterTitleBarHandle::RVSplitterTitleBarHandle(QWidget *theParent, QWidget *theTarget, QMainWindow *theMainWindow)
    : QLabel(theParent)
    , myTarget(theTarget)
    , myMainWindow(theMainWindow)
{
    setCursor(Qt::SplitHCursor);
    setPixmap(RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_splitter_titlebar_handle"), 'a'));
}

void RVSplitterTitleBarHandle::mousePressEvent(QMouseEvent *theEvent)
{
    myPressPosition = theEvent->globalPos();
    myDragging = true;
    // Only the room the central widget can give up may be gained. A dock 200 wide beside a central
    // widget 600 wide with a minimum hint of 350 may grow to 450. Without a central widget the
    // spare is 0 and the dock can only shrink.
    int spare = 0;
    if (QWidget *central = myMainWindow ? myMainWindow->centralWidget() : nullptr)
        spare = qMax(0, central->width() - central->minimumSizeHint().width());
    myPressSize = myTarget->size();
    myMaximumAllowedWidth = myPressSize.width() + spare;
    myTargetMinimumWidth = myTarget->minimumWidth();
    myTargetMaximumWidth = myTarget->maximumWidth();
    QLabel::mousePressEvent(theEvent);
}

void RVSplitterTitleBarHandle::mouseMoveEvent(QMouseEvent *theEvent)
{
    if (myDragging) {
        // Global positions are needed because the grip moves along with the edge it drags.
        int width = myPressSize.width() + (theEvent->globalPos().x() - myPressPosition.x());
        // The minimum is applied last, so it wins should the two limits conflict.
        width = qMax(qMin(width, myMaximumAllowedWidth), myTargetMinimumWidth);
        // Saves a new layout for moves that leave the width as it is, such as purely vertical
        // ones.
        if (width != myLastWidth || myPressSize.height() != myLastHeight) {
            myLastWidth = width;
            myLastHeight = myPressSize.height();
            myTarget->setMinimumWidth(width);
            myTarget->setMaximumWidth(width);
            myTarget->adjustSize();
        }
    }
    QLabel::mouseMoveEvent(theEvent);
}

void RVSplitterTitleBarHandle::mouseReleaseEvent(QMouseEvent *theEvent)
{
    myDragging = false;
    myTarget->setMinimumWidth(myTargetMinimumWidth);
    myTarget->setMaximumWidth(myTargetMaximumWidth);
    QLabel::mouseReleaseEvent(theEvent);
}
