#pragma once

#include "rvguiwidgets_export.h"

#include <QWidget>

class QLabel;
class QMainWindow;
class RVSplitterTitleBarHandle;

/// The title bar of a left dock: its title and a grip that drags the dock's width.
class RVGUIWIDGETS_EXPORT RVSplitterTitleBar : public QWidget
{
    Q_OBJECT

public:
    RVSplitterTitleBar(QWidget *theDock, QMainWindow *theMainWindow);

    void setText(const QString &theText);
    QString text() const;
    RVSplitterTitleBarHandle *handle() const { return myHandle; }

private:
    QLabel *myLabel;
    RVSplitterTitleBarHandle *myHandle;
};
