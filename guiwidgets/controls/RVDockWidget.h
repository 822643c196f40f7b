#pragma once

#include "rvguiwidgets_export.h"

#include <QDockWidget>

class QMainWindow;

/// A dock widget with an optional empty title bar, and the two docks the programs use.
class RVGUIWIDGETS_EXPORT RVDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    RVDockWidget(const QString &theTitle, QWidget *theParent, Qt::WindowFlags theFlags, bool theEmptyTitleBar);

    /// A fixed dock on the left of theMainWindow whose title bar drags its width.
    static RVDockWidget *createLeftDockWidget(const QString &theTitle, QMainWindow *theMainWindow);
    /// A fixed dock without title bar for tool boxes; not added to any window.
    static RVDockWidget *createToolBoxDockWidget(const QString &theTitle, QWidget *theParent);

    /// The text of the title bar widget; the dock's own window title stays.
    void setTitleBarText(const QString &theText);
};
