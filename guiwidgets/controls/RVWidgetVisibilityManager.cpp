/*
 * Listens to the visibility signals of a set of widgets and hides the others when one of them
 * appears. The signal reaches the one-argument handler, which finds the widget through sender()
 * and passes it on to hideAllWidgetsExceptThis(). The widgets are held by QPointer, so the loops
 * skip those that are gone.
 */
#include "guiwidgets/controls/RVWidgetVisibilityManager.h"

#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QDebug>
#include <QList>
#include <QPointer>
#include <QWidget>

struct RVWidgetVisibilityManagerImpl
{
    /// In the order of addition; a destroyed widget is dropped.
    QList<QPointer<QWidget>> myWidgets;
    // Becomes null by itself when the widget is destroyed, so restoreStatus() then does nothing.
    QPointer<QWidget> mySavedWidget;
};

RVWidgetVisibilityManager::RVWidgetVisibilityManager()
    : d(std::make_unique<RVWidgetVisibilityManagerImpl>())
{
}

RVWidgetVisibilityManager::~RVWidgetVisibilityManager() = default;

void RVWidgetVisibilityManager::addWidget(QWidget *theWidget)
{
    if (!theWidget) {
        qCWarning(rvGuiWidgetsLog) << "RVWidgetVisibilityManager::addWidget -- no widget";
        return;
    }
    d->myWidgets.append(theWidget);
    // QWidget has no such signal, so the connection is made by name and resolved at run time.
    connect(theWidget, SIGNAL(visibilityChanged(bool)), this, SLOT(handleWidgetVisibilityChanged(bool)));
    // When destroyed() is emitted, the QPointers to the widget are already null, so removing the
    // null entries removes exactly the dead ones.
    connect(theWidget, &QObject::destroyed, this, [this] { d->myWidgets.removeAll(QPointer<QWidget>()); });
}

void RVWidgetVisibilityManager::showWidget(QWidget *theWidget)
{
    if (theWidget && !theWidget->isVisible())
        toggleWidget(theWidget);
}

void RVWidgetVisibilityManager::hideWidget(QWidget *theWidget)
{
    if (theWidget && theWidget->isVisible())
        toggleWidget(theWidget);
}

void RVWidgetVisibilityManager::hideAll()
{
    // Hiding emits signals whose receivers may change the set; the loop therefore runs over a
    // copy.
    const QList<QPointer<QWidget>> widgets = d->myWidgets;
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget)
            widget->hide();
    }
}

void RVWidgetVisibilityManager::toggleWidget(QWidget *theWidget)
{
    if (theWidget)
        theWidget->setVisible(!theWidget->isVisible());
}

void RVWidgetVisibilityManager::hideAllWidgetsExceptThis(QWidget *theWidgetNotToHide)
{
    const QList<QPointer<QWidget>> widgets = d->myWidgets;
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget && widget != theWidgetNotToHide)
            widget->hide();
    }
    Q_EMIT visibilityChanged();
}

void RVWidgetVisibilityManager::handleWidgetVisibilityChanged(QWidget *theWidget, bool theVisibleFlag)
{
    // The widgets hidden from here report false and end at this test, so hiding does not set off
    // another round.
    if (theWidget && theVisibleFlag)
        hideAllWidgetsExceptThis(theWidget);
}

void RVWidgetVisibilityManager::handleWidgetVisibilityChanged(bool theVisibleFlag)
{
    // sender() is only set during a signal's delivery; a direct call yields null and has no
    // effect.
    handleWidgetVisibilityChanged(qobject_cast<QWidget *>(sender()), theVisibleFlag);
}

void RVWidgetVisibilityManager::saveStatus()
{
    d->mySavedWidget = nullptr;
    for (const QPointer<QWidget> &widget : qAsConst(d->myWidgets)) {
        // isVisible() is also false while a parent is hidden, so the status must be saved before
        // the window disappears.
        if (widget && widget->isVisible()) {
            d->mySavedWidget = widget;
            return;
        }
    }
}

void RVWidgetVisibilityManager::restoreStatus()
{
    showWidget(d->mySavedWidget);
}
