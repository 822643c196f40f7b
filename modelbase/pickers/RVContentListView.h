#pragma once

#include "rvmodelbase_export.h"

#include <QItemSelection>
#include <QListView>
#include <QModelIndex>
#include <QSize>

class QAction;
class QMenu;
class RVContentListModel;

/*
 * The icon-mode grid of a design-content picker: its cells fill a fixed number of
 * columns with the proportions of the normal icon size, laid out again on every show and
 * resize with the current item kept. It offers a context menu and accepts drags of its
 * model's format; dropping is the subclass's.
 *
 * Every subclass sets its model, an RVContentListModel, in its constructor: without one
 * the cells keep their size.
 */
class RVMODELBASE_EXPORT RVContentListView : public QListView
{
    Q_OBJECT

public:
    explicit RVContentListView(QWidget *theParent);
    ~RVContentListView() override;

    QSize normalIconSize() const { return myNormalIconSize; }
    /// The width of a cell: the viewport's, less margins and spacing, shared by the
    /// columns; at least 1. A column count below 1 counts as 1.
    int idealItemWidth() const;
    /// The ideal width and the normal proportions; a normal size with a side below 1 counts
    /// as square.
    virtual QSize idealItemSize() const;

    RVContentListModel *contentListModel() const;

    QMenu *contextMenu() { return myContextMenu; }
    void addActionToContextMenu(QAction *theAction);
    void addActionsToContextMenu(const QList<QAction *> &theActions);

public Q_SLOTS:
    void setGridColumnCount(int theGridWidth);
    /// For the selection model's selectionChanged.
    void ensureVisible(QItemSelection theSelected, QItemSelection theDeselected);
    /// For the selection model's currentChanged.
    void ensureVisible(QModelIndex theCurrent, QModelIndex thePrevious);
    void adjustIconSize();
    void setNormalIconSize(QSize theNormalIconSize);

protected:
    void resizeEvent(QResizeEvent *theEvent) override;
    /// Shown at the mouse cursor, when the menu has actions.
    void contextMenuEvent(QContextMenuEvent *theEvent) override;
    void dragEnterEvent(QDragEnterEvent *theEvent) override;
    /// Accepts every move, so that no drop indicator is drawn.
    void dragMoveEvent(QDragMoveEvent *theEvent) override;
    void showEvent(QShowEvent *theEvent) override;
    bool viewportEvent(QEvent *theEvent) override;

private:
    QSize myNormalIconSize {150, 150};
    int myGridColumnCount = 2;
    QMenu *myContextMenu;
};
