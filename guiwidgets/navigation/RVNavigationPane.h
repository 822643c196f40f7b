#pragma once

#include "rvguiwidgets_export.h"

#include <QWidget>

#include <memory>

class QActionGroup;
class QPushButton;
class QToolButton;
class QWidgetAction;
class RVNavigationPaneItem;
struct RVNavigationPaneImpl;

/*
 * A pane of large, full-width buttons stacked above a bar of small square buttons, one
 * pair per action. hideButtons moves large buttons into the bar as small ones and
 * showButtons brings them back, the most recently added first; the bar shows while it
 * holds a visible small button. An RVSplitter drives both from its handle, one button
 * per step of the handle.
 *
 * Each action must make a QPushButton as its widget; an action that does not is refused.
 */
class RVGUIWIDGETS_EXPORT RVNavigationPane : public QWidget
{
    Q_OBJECT

public:
    explicit RVNavigationPane(QWidget *theParent);
    ~RVNavigationPane() override;

    /// Adds a large button below the earlier ones and its small button right of the earlier ones.
    void addAction(QWidgetAction *theAction);
    /// addAction for each widget action of theGroup, in its order; other actions are skipped.
    void addActionGroup(QActionGroup *theGroup);

    bool tryToggleToLarge(RVNavigationPaneItem *theItem, bool theLargeFlag);
    /// Toggles up to theNumber items, newest first, skipping hidden actions and items already in that state.
    void toggleUpToNItemsToLarge(int theNumber, bool theLargeFlag);
    int countCollapsedVisibleItems() const;
    /// The bar shows exactly while an item shows its small button.
    void updateCollapsedViewVisibility();
    void addPushButtonToLargeView(QPushButton *theButton);
    void addToolButtonToCollapsedView(QToolButton *theButton);

public Q_SLOTS:
    /// Expands theNumberOfButtons items; one more when the bar would go (it frees its own height).
    void showButtons(int theNumberOfButtons);
    /// Collapses theNumberOfButtons items; one more when the bar has to appear (it takes a button's height).
    void hideButtons(int theNumberOfButtons);

private:
    void createToolButtonBar();
    void createNavigationPane();

    const std::unique_ptr<RVNavigationPaneImpl> d;
};
