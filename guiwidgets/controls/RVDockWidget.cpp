/*
 * A dock widget that expands horizontally, with two factory functions for docks the user cannot
 * move, float or close: one with a splitter title bar, one with an empty bar.
 */
#include "guiwidgets/controls/RVDockWidget.h"

#include "guiwidgets/controls/RVSplitterTitleBar.h"

#include <QMainWindow>

RVDockWidget::RVDockWidget(const QString &theTitle, QWidget *theParent, Qt::WindowFlags theFlags, bool theEmptyTitleBar)
    : QDockWidget(theTitle, theParent, theFlags)
{
    // Without a title bar widget Qt draws its own bar; an empty widget replaces it, and the dock
    // takes ownership.
    if (theEmptyTitleBar)
        setTitleBarWidget(new QWidget);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    setSizePolicy(policy);
}

RVDockWidget *RVDockWidget::createLeftDockWidget(const QString &theTitle, QMainWindow *theMainWindow)
{
    auto *dock = new RVDockWidget(theTitle, theMainWindow, Qt::WindowFlags(), false);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // Keeps a right click on the dock from reaching the main window's context menu.
    dock->setContextMenuPolicy(Qt::PreventContextMenu);
    dock->setTitleBarWidget(new RVSplitterTitleBar(dock, theMainWindow));
    theMainWindow->addDockWidget(Qt::LeftDockWidgetArea, dock);
    return dock;
}

// Unlike createLeftDockWidget, this leaves adding the dock to a main window to the caller.
RVDockWidget *RVDockWidget::createToolBoxDockWidget(const QString &theTitle, QWidget *theParent)
{
    auto *dock = new RVDockWidget(theTitle, theParent, Qt::WindowFlags(), true);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    return dock;
}

void RVDockWidget::setTitleBarText(const QString &theText)
{
    QWidget *titleBar = titleBarWidget();
    // A bar of another kind only gets the text as its window title; with no bar widget the call
    // does nothing.
    if (auto *splitterBar = qobject_cast<RVSplitterTitleBar *>(titleBar))
        splitterBar->setText(theText);
    else if (titleBar)
        titleBar->setWindowTitle(theText);
}
