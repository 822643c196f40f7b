#pragma once

#include "rvguiwidgets_export.h"

#include <QLabel>
#include <QPoint>
#include <QSize>

class QMainWindow;

/*
 * The grip of a left dock's title bar. Dragging it fixes the dock's width between its
 * minimum and its width plus the spare width of the main window's central widget; on
 * release the dock's own minimum and maximum widths apply again.
 */
class RVGUIWIDGETS_EXPORT RVSplitterTitleBarHandle : public QLabel
{
    Q_OBJECT

public:
    RVSplitterTitleBarHandle(QWidget *theParent, QWidget *theTarget, QMainWindow *theMainWindow);

protected:
    void mousePressEvent(QMouseEvent *theEvent) override;
    void mouseMoveEvent(QMouseEvent *theEvent) override;
    void mouseReleaseEvent(QMouseEvent *theEvent) override;

private:
    bool myDragging = false;
    QWidget *myTarget;
    QMainWindow *myMainWindow;
    int myMaximumAllowedWidth = 0;
    int myTargetMinimumWidth = 0;
    int myTargetMaximumWidth = 0;
    QPoint myPressPosition;
    QSize myPressSize = QSize(-1, -1);
    int myLastWidth = -1;
    int myLastHeight = -1;
};
