#pragma once

#include "rvguiwidgets_export.h"

#include <QObject>

#include <memory>

class QPushButton;
class QToolButton;
class QWidget;
class QWidgetAction;
struct RVNavigationPaneItemImpl;

/*
 * One action of an RVNavigationPane: its large button (the QPushButton that the action
 * makes) and its small square button, of which the one of the current state shows while
 * the action is visible. Both follow the action's visibility and enabled state.
 *
 * The item belongs to the pane, its buttons too; a destroyed button or action is never
 * touched again. An action that makes no QPushButton gives an item without buttons.
 */
class RVGUIWIDGETS_EXPORT RVNavigationPaneItem : public QObject
{
    Q_OBJECT

public:
    /// The buttons and the item itself are children of theParent.
    RVNavigationPaneItem(QWidgetAction *theAction, QWidget *theParent);
    ~RVNavigationPaneItem() override;

    QPushButton *largeButton() const;
    QToolButton *smallButton() const;
    QWidgetAction *sourceAction() const;

    /// Whether the large button is the active one (the small one otherwise).
    bool isLargeButtonVisible() const;
    /// The height of the large button's size hint; 0 without one.
    int heightOfLargeButton() const;
    bool isActionVisible() const;
    bool isActionEnabled() const;
    /// The action is visible and the large button active.
    bool isVisibleLarge() const;
    /// The action is visible and the small button active.
    bool isVisibleCollapsed() const;

    void setActiveButtonToLargeButton(bool theLargeFlag);
    /// Makes the large (or small) button the active one; false when the action is hidden or nothing changes.
    bool tryToggleToLarge(bool theLargeFlag);

    /// The action's widget for theParent when it is a QPushButton, 30 pixels high; null (and the widget released)
    /// otherwise.
    static QPushButton *createWidget(QWidgetAction *theAction, QWidget *theParent);
    /// A hidden 30 x 30 tool button that shows, triggers and follows the action.
    static QToolButton *createToolButton(QWidgetAction *theAction, QWidget *theParent);

public Q_SLOTS:
    /// Shows the button of the current state while the action is visible; both enabled as the action is.
    void updateVisibility();

private:
    const std::unique_ptr<RVNavigationPaneItemImpl> d;
};
