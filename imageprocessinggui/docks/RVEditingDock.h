#pragma once

#include "imageprocessinggui/docks/RVSaveImageOptionsWidget.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QLayout>

/// What the three editing docks share: the save row at their foot, whose signals each dock
/// relays as its own, and the tool tip of the dock's close button.
namespace RVEditingDock {

/// Creates the save row as a child of theDock, puts it into theLayout and relays its signals
/// to the dock's saveImage(), saveImageAs() and discardChanges().
template <class Dock>
RVSaveImageOptionsWidget *embedSaveRow(Dock *theDock, QLayout *theLayout)
{
    auto *row = new RVSaveImageOptionsWidget(theDock);
    theLayout->addWidget(row);
    QObject::connect(row, &RVSaveImageOptionsWidget::discardImageChanges, theDock, &Dock::discardChanges);
    QObject::connect(row, &RVSaveImageOptionsWidget::saveAsOriginal, theDock, &Dock::saveImage);
    QObject::connect(row, &RVSaveImageOptionsWidget::saveUnderNewName, theDock, &Dock::saveImageAs);
    return row;
}

/// Gives the dock's own close button a tool tip; a style without one is left alone.
inline void setCloseButtonToolTip(QDockWidget *theDock, const QString &theToolTip)
{
    if (auto *button = theDock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
        button->setToolTip(theToolTip);
}

} // namespace RVEditingDock
