/*
 * Shows the model's folders in a tree and turns clicks and calls into path signals. Clicks,
 * selectFile and selectFolder meet in selectDirectory, which emits directoryChanged. The current
 * path is not stored but read from the tree's selection, so scrolling to it depends on the
 * selection being made first. Sorting, filters and refreshes are passed on to the model.
 */
#include "guiwidgets/pickers/RVDirView.h"

#include "guiwidgets/pickers/RVDirModel.h"
#include "guiwidgets/pickers/RVDirViewImpl.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

RVDirView::RVDirView(bool theLazyChildCount, QWidget *theParent, bool theShowFileSources)
    : QWidget(theParent)
    , d(std::make_unique<RVDirViewImpl>())
{
    d->myModel->setLazyChildCount(theLazyChildCount);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QTreeView *tree = new QTreeView(this);
    d->myTree = tree;
    tree->setObjectName(QStringLiteral("RVDirViewTree"));
    tree->setModel(d->myModel);
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    tree->setHeader(new QHeaderView(Qt::Horizontal, tree));
    tree->header()->hide();
    tree->setColumnWidth(0, 400);
    // Columns 1 to 3 of a QDirModel hold size, type and date; hiding them leaves the name.
    for (int column : {1, 2, 3})
        tree->setColumnHidden(column, true);
    tree->setAlternatingRowColors(true);
    // Rows of one font and icon size: the tree then measures one row, not every row above
    // the one it scrolls to or selects.
    tree->setUniformRowHeights(true);
    // Where /Volumes does not exist the index is invalid and expand() does nothing.
    tree->expand(d->myModel->index(QStringLiteral("/Volumes")));
    connect(tree, &QTreeView::clicked, this, &RVDirView::selectDirectory);

    // Adding the box to the layout makes it a child of the view. Without that it keeps no parent,
    // and the destructor of RVDirViewImpl deletes it.
    if (theShowFileSources) {
        layout->addWidget(d->myFileSourceBox, 0);
        // textActivated follows a choice by the user only, so setFileSource() does not emit
        // fileSourceChanged.
        connect(d->myFileSourceBox, &QComboBox::textActivated, this, &RVDirView::fileSourceChanged);
        layout->addWidget(tree, 1);
    } else {
        layout->addWidget(tree, 0);
    }
}

RVDirView::~RVDirView() = default;

void RVDirView::setSorting(QDir::SortFlags theSorting)
{
    d->myModel->setSorting(theSorting);
}

void RVDirView::setFilters(QDir::Filters theFilters)
{
    d->myModel->setFilter(theFilters);
}

void RVDirView::setNameFilters(const QStringList &theNameFilters)
{
    d->myModel->setNameFilters(theNameFilters);
}

void RVDirView::setLazyChildCount(bool on)
{
    d->myModel->setLazyChildCount(on);
}

void RVDirView::refresh()
{
    // This class sets no root index on the tree, so rootIndex() is invalid and the whole tree is
    // re-read.
    d->myModel->refresh(d->myTree->rootIndex());
    Q_EMIT refreshDirectory();
}

void RVDirView::refreshFolder(const QString &thePath)
{
    // QDirModel::refresh of an invalid index re-reads the whole tree, which a folder the
    // model never read needs anyway.
    d->myModel->refresh(d->myModel->index(thePath));
    Q_EMIT refreshDirectory();
}

void RVDirView::addFileSource(const QString &theSource)
{
    d->myFileSourceBox->addItem(theSource);
}

void RVDirView::setFileSource(const QString &theSource)
{
    d->myFileSourceBox->setCurrentIndex(
        d->myFileSourceBox->findText(theSource, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString RVDirView::currentPath() const
{
    // A clicked row is selected across its columns, whose indexes all belong to one entry, so the
    // first is enough.
    const QModelIndexList selected = d->myTree->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : d->myModel->filePath(selected.first());
}

void RVDirView::selectDirectory(const QModelIndex &index)
{
    Q_EMIT directoryChanged(d->myModel->filePath(index));
}

void RVDirView::selectFile(const QString &thePath)
{
    const QModelIndex index = d->myModel->index(thePath, 0);
    if (index.isValid())
        selectDirectory(index);
}

void RVDirView::selectFolder(const QString &thePath)
{
    const QString path = QDir::toNativeSeparators(thePath);
    if (path == currentPath())
        return;
    const QModelIndex index = d->myModel->index(path);
    // With Current, each call replaces the selection the previous one made.
    d->myTree->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Current);
    selectDirectory(index);
    // Climbs from the folder to the top level, whose parent is invalid and ends the loop. The tree
    // remembers an expanded folder even while its ancestors are still closed.
    for (QModelIndex folder = index; folder.isValid(); folder = folder.parent())
        d->myTree->expand(folder);
    ensureCurrentPathIsVisible();
}

void RVDirView::ensureCurrentPathIsVisible()
{
    // With nothing selected the path is empty, its index invalid, and scrollTo() has no effect.
    d->myTree->scrollTo(d->myModel->index(currentPath()), QAbstractItemView::EnsureVisible);
}

void RVDirView::showEvent(QShowEvent *theEvent)
{
    QWidget::showEvent(theEvent);
    // A folder selected before the view was shown may lie outside the visible part once the tree
    // has its real size.
    ensureCurrentPathIsVisible();
}

void RVDirView::contextMenuEvent(QContextMenuEvent *)
{
    auto *menu = new QMenu(this);
    QAction *refreshAction = menu->addAction(tr("Aktualisieren"));
    // The action lives only as long as the menu, so F5 is no shortcut of the view itself.
    refreshAction->setShortcut(QKeySequence(QStringLiteral("F5")));
    connect(refreshAction, &QAction::triggered, this, &RVDirView::refresh);
    // exec() returns after the menu has closed and a chosen refresh has run. Deleting the menu
    // then keeps the view from gathering one child per right-click.
    menu->exec(QCursor::pos());
    delete menu;
}
