/*
 * Stacks large buttons over a bar of small ones and moves actions between the two. addAction turns
 * an action into an item that makes both buttons, then places each in its layout. Both layouts
 * keep a fixed last entry, the bar or a spacer, and new buttons go in just before it, so the
 * constructor has to set these up first. hideButtons and showButtons correct the requested number
 * for the bar's own height, toggle items and then update the bar.
 */
#include "guiwidgets/navigation/RVNavigationPane.h"

#include "guiwidgets/log/RVGUIWidgetsLog.h"
#include "guiwidgets/navigation/RVNavigationPaneItem.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

// Owns none of these objects: they are children of the pane, which destroys this struct before its
// QWidget base deletes them.
struct RVNavigationPaneImpl
{
    explicit RVNavigationPaneImpl(QObject *theOwner)
        : mySmallButtons(new QButtonGroup(theOwner))
        , myLargeButtons(new QButtonGroup(theOwner))
    {
    }

    /// Most recently added first; children of the pane.
    QList<RVNavigationPaneItem *> myItems;
    QWidget *myToolButtonBar = nullptr;
    QButtonGroup *mySmallButtons;
    QButtonGroup *myLargeButtons;
};

RVNavigationPane::RVNavigationPane(QWidget *theParent)
    : QWidget(theParent)
    , d(std::make_unique<RVNavigationPaneImpl>(this))
{
    new QVBoxLayout(this);
    // Large and small buttons need a group each, because within one exclusive group the two
    // checkable buttons of an action would uncheck each other.
    d->mySmallButtons->setExclusive(true);
    d->myLargeButtons->setExclusive(true);
    createToolButtonBar();
    createNavigationPane();
}

RVNavigationPane::~RVNavigationPane() = default;

void RVNavigationPane::createToolButtonBar()
{
    d->myToolButtonBar = new QWidget(this);
    d->myToolButtonBar->setMinimumHeight(30);
    d->myToolButtonBar->setMaximumHeight(30);
    d->myToolButtonBar->setObjectName(QStringLiteral("NavigationPaneToolButtonBar"));
    auto *layout = new QHBoxLayout(d->myToolButtonBar);
    layout->setDirection(QBoxLayout::LeftToRight);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(0);
}

void RVNavigationPane::createNavigationPane()
{
    QLayout *paneLayout = layout();
    paneLayout->setSizeConstraint(QLayout::SetMaximumSize);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    paneLayout->addWidget(d->myToolButtonBar);
    d->myToolButtonBar->hide();
}

void RVNavigationPane::addAction(QWidgetAction *theAction)
{
    if (!theAction) {
        qCWarning(rvGuiWidgetsLog) << "RVNavigationPane::addAction -- no action";
        return;
    }
    auto *item = new RVNavigationPaneItem(theAction, this);
    if (!item->largeButton()) {
        qCWarning(rvGuiWidgetsLog) << "RVNavigationPane::addAction -- refusing an action that makes no QPushButton:"
                                   << theAction->objectName();
        // Nothing else is left to undo: without a large button the item has made no small button
        // and no connection.
        delete item;
        return;
    }
    // Must come before addPushButtonToLargeView, which sums the heights over myItems and would
    // otherwise miss the new button.
    d->myItems.prepend(item);
    addPushButtonToLargeView(item->largeButton());
    addToolButtonToCollapsedView(item->smallButton());
}

void RVNavigationPane::addActionGroup(QActionGroup *theGroup)
{
    for (QAction *action : theGroup->actions()) {
        if (auto *widgetAction = qobject_cast<QWidgetAction *>(action))
            addAction(widgetAction);
    }
}

void RVNavigationPane::addPushButtonToLargeView(QPushButton *theButton)
{
    auto *paneLayout = static_cast<QBoxLayout *>(layout());
    paneLayout->insertWidget(paneLayout->count() - 1, theButton);
    d->myLargeButtons->addButton(theButton);
    int height = 0;
    for (const RVNavigationPaneItem *item : qAsConst(d->myItems))
        height += item->heightOfLargeButton();
    setMaximumHeight(height);
}

void RVNavigationPane::addToolButtonToCollapsedView(QToolButton *theButton)
{
    d->mySmallButtons->addButton(theButton);
    auto *barLayout = static_cast<QBoxLayout *>(d->myToolButtonBar->layout());
    barLayout->insertWidget(barLayout->count() - 1, theButton);
}

bool RVNavigationPane::tryToggleToLarge(RVNavigationPaneItem *theItem, bool theLargeFlag)
{
    return theItem->tryToggleToLarge(theLargeFlag);
}

void RVNavigationPane::toggleUpToNItemsToLarge(int theNumber, bool theLargeFlag)
{
    for (RVNavigationPaneItem *item : qAsConst(d->myItems)) {
        if (theNumber <= 0)
            return;
        // Only a real toggle uses up the count.
        if (tryToggleToLarge(item, theLargeFlag))
            --theNumber;
    }
}

int RVNavigationPane::countCollapsedVisibleItems() const
{
    return int(std::count_if(d->myItems.cbegin(), d->myItems.cend(),
                             [](const RVNavigationPaneItem *theItem) { return theItem->isVisibleCollapsed(); }));
}

void RVNavigationPane::updateCollapsedViewVisibility()
{
    d->myToolButtonBar->setVisible(countCollapsedVisibleItems() > 0);
}

void RVNavigationPane::hideButtons(int theNumberOfButtons)
{
    if (theNumberOfButtons == 0)
        return;
    // From a hidden bar, a request for 1 collapses 2 items: 60 pixels of large buttons go and the
    // bar takes 30 back, a net gain of one button. isHidden, unlike isVisible, does not depend on
    // the pane itself being shown.
    if (d->myToolButtonBar->isHidden())
        ++theNumberOfButtons;
    toggleUpToNItemsToLarge(theNumberOfButtons, false);
    updateCollapsedViewVisibility();
}

void RVNavigationPane::showButtons(int theNumberOfButtons)
{
    if (theNumberOfButtons == 0)
        return;
    // With 2 items collapsed, a request for 1 expands both (2 <= 1 + 1), the second using the 30
    // pixels the bar gives up. With 3 collapsed, it expands 1 and the bar stays.
    if (countCollapsedVisibleItems() <= theNumberOfButtons + 1)
        ++theNumberOfButtons;
    toggleUpToNItemsToLarge(theNumberOfButtons, true);
    updateCollapsedViewVisibility();
}
