/*
 * Pairs a large push button with a small tool button for one widget action and shows at most one
 * of them. A single flag picks the side, and the action's own visibility can hide both. Toggling
 * the flag and changes of the action both lead to updateVisibility, which sets the two buttons
 * afresh. Clicking the small button triggers the action, whose checked state flows back to it.
 */
#include "guiwidgets/navigation/RVNavigationPaneItem.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

// Guarded pointers, as the action or a button may be destroyed while the item lives; it then reads
// as null.
struct RVNavigationPaneItemImpl
{
    QPointer<QWidgetAction> myAction;
    QPointer<QPushButton> myLargeButton;
    QPointer<QToolButton> mySmallButton;
    bool myLargeButtonActive = true;
};

RVNavigationPaneItem::RVNavigationPaneItem(QWidgetAction *theAction, QWidget *theParent)
    : QObject(theParent)
    , d(std::make_unique<RVNavigationPaneItemImpl>())
{
    d->myAction = theAction;
    d->myLargeButton = createWidget(theAction, theParent);
    // largeButton() stays null, which is how the pane tells that the action has to be refused.
    if (!d->myLargeButton)
        return;
    d->mySmallButton = createToolButton(theAction, theParent);
    connect(theAction, &QAction::changed, this, &RVNavigationPaneItem::updateVisibility);
}

RVNavigationPaneItem::~RVNavigationPaneItem() = default;

QPushButton *RVNavigationPaneItem::createWidget(QWidgetAction *theAction, QWidget *theParent)
{
    QWidget *widget = theAction->requestWidget(theParent);
    auto *button = qobject_cast<QPushButton *>(widget);
    if (!button) {
        if (widget)
            theAction->releaseWidget(widget);
        return nullptr;
    }
    button->setMinimumHeight(30);
    button->setMaximumHeight(30);
    // A style sheet evaluates selectors on a dynamic property when it is applied, so the property
    // is set before setStyleSheet.
    button->setProperty("AlignButtonTextLeft", true);
    button->setVisible(theAction->isVisible());
    button->setStyleSheet(qApp->styleSheet());
    return button;
}

QToolButton *RVNavigationPaneItem::createToolButton(QWidgetAction *theAction, QWidget *theParent)
{
    auto *button = new QToolButton(theParent);
    button->setFixedSize(30, 30);
    button->setText(theAction->text());
    button->setIcon(theAction->icon());
    button->setToolTip(theAction->toolTip());
    button->setObjectName(theAction->property("ActionHumanReadableName").toString() + QStringLiteral("_QToolButton"));
    // Must precede setChecked, which has no effect on a button that is not checkable.
    button->setCheckable(theAction->isCheckable());
    button->setChecked(theAction->isChecked());
    button->hide();
    // setChecked emits no clicked, so the state that toggled brings back does not trigger the
    // action again.
    connect(button, &QToolButton::clicked, theAction, &QAction::trigger, Qt::DirectConnection);
    connect(theAction, &QAction::toggled, button, &QToolButton::setChecked);
    return button;
}

QPushButton *RVNavigationPaneItem::largeButton() const
{
    return d->myLargeButton;
}

QToolButton *RVNavigationPaneItem::smallButton() const
{
    return d->mySmallButton;
}

QWidgetAction *RVNavigationPaneItem::sourceAction() const
{
    return d->myAction;
}

bool RVNavigationPaneItem::isLargeButtonVisible() const
{
    return d->myLargeButtonActive;
}

int RVNavigationPaneItem::heightOfLargeButton() const
{
    return d->myLargeButton ? d->myLargeButton->sizeHint().height() : 0;
}

bool RVNavigationPaneItem::isActionVisible() const
{
    return d->myAction && d->myAction->isVisible();
}

bool RVNavigationPaneItem::isActionEnabled() const
{
    return d->myAction && d->myAction->isEnabled();
}

bool RVNavigationPaneItem::isVisibleLarge() const
{
    return isActionVisible() && d->myLargeButtonActive;
}

bool RVNavigationPaneItem::isVisibleCollapsed() const
{
    return isActionVisible() && !d->myLargeButtonActive;
}

// Works for a hidden action too: the choice is kept and shows once a change of the action makes it
// visible.
void RVNavigationPaneItem::setActiveButtonToLargeButton(bool theLargeFlag)
{
    if (theLargeFlag == d->myLargeButtonActive)
        return;
    d->myLargeButtonActive = theLargeFlag;
    updateVisibility();
}

bool RVNavigationPaneItem::tryToggleToLarge(bool theLargeFlag)
{
    // Returns false for a hidden action, so that toggleUpToNItemsToLarge in the pane moves on to
    // the next item without counting this one.
    if (!isActionVisible() || d->myLargeButtonActive == theLargeFlag)
        return false;
    setActiveButtonToLargeButton(theLargeFlag);
    return true;
}

void RVNavigationPaneItem::updateVisibility()
{
    if (d->myLargeButton) {
        d->myLargeButton->setVisible(isVisibleLarge());
        d->myLargeButton->setEnabled(isActionEnabled());
    }
    if (d->mySmallButton) {
        d->mySmallButton->setVisible(isVisibleCollapsed());
        d->mySmallButton->setEnabled(isActionEnabled());
    }
}
