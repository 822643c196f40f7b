/*
 * Keeps the one handle in a static local, created by the first instance() call; a repeated init()
 * replaces the window.
 */
#include "core/gui/RVMainWindowHandle.h"

#include <QMainWindow>

RVMainWindowHandle *RVMainWindowHandle::instance()
{
    static RVMainWindowHandle handle;
    return &handle;
}

void RVMainWindowHandle::init(QMainWindow *theMainWindow)
{
    myMainWindow = theMainWindow;
}

QMainWindow *RVMainWindowHandle::mainWindow() const
{
    return myMainWindow.data();
}
