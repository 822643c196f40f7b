#pragma once

#include "rvcore_export.h"

#include <QPointer>

class QMainWindow;

/// The application's main window, the default parent of library dialogs; null before
/// init() and after the window has been destroyed. Used in the GUI thread.
class RVCORE_EXPORT RVMainWindowHandle
{
public:
    static RVMainWindowHandle *instance();

    void init(QMainWindow *theMainWindow);
    QMainWindow *mainWindow() const;

private:
    RVMainWindowHandle() = default;

    QPointer<QMainWindow> myMainWindow;
};
