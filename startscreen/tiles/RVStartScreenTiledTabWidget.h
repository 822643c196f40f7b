#pragma once

#include "rvstartscreen_export.h"
#include "startscreen/tiles/RVStartScreenTile.h"

#include <QHash>

class QDomElement;
class QSignalMapper;
class QStackedWidget;

/*
 * The start screen's tab widget: one page tile per tab, stacked, under a bar of picture tab
 * buttons that overlap from left to right with the current one on top. At depth 0 its pages
 * are the start screen's sides and its layout sets the global scale. Built completely in
 * the constructor.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenTiledTabWidget : public RVStartScreenTile
{
    Q_OBJECT

public:
    /// The tabs are the "button" children of theElement, then its "tab" children.
    RVStartScreenTiledTabWidget(QWidget *theParent, const QDomElement *theElement, int theSidePos, int theDepth);
    ~RVStartScreenTiledTabWidget() override;

    /// Adds the next tab; theParent and theIndex have no effect.
    void addTab(QWidget *theParent, QDomElement *theElement, int theIndex);
    void raiseProduct(int theSidePos, int theTabPos) override;

    int currentIndex() const;
    int count() const { return myTabCount; }
    /// The button of a tab with a name; null for other tabs.
    QWidget *button(int theTab) const { return myTabButtons.value(theTab); }
    QWidget *buttonBar() const { return myButtonBar; }
    QStackedWidget *pages() const { return myPages; }

public Q_SLOTS:
    /// Shows tab theButton and gives its button the current look; a number of no tab only
    /// resets the buttons.
    void setActiveButton(int theButton);
    /// Switches the page only.
    void setCurrentIndex(int theIndex);

Q_SIGNALS:
    void tabChanged(int theTab);

private:
    QStackedWidget *myPages;
    QWidget *myButtonBar;
    QSignalMapper *myTabMapper;
    QHash<int, QWidget *> myTabButtons;
    int myBarWidth;
    int myBarHeight;
    int myTabCount;
};
