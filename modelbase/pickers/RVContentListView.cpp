#include "modelbase/pickers/RVContentListView.h"

#include "modelbase/pickers/RVContentListModel.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QWidget>

#include <algorithm>

RVContentListView::RVContentListView(QWidget *theParent)
    : QListView(theParent)
    , myContextMenu(new QMenu(this))
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setSpacing(8);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setLayoutMode(QListView::SinglePass);
    setBatchSize(20);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

RVContentListView::~RVContentListView() = default;

int RVContentListView::idealItemWidth() const
{
    // Wide arithmetic: the count comes unchecked through a public slot.
    const qint64 columns = std::max(1, myGridColumnCount);
    const QMargins margins = contentsMargins();
    const qint64 room =
        qint64(viewport()->width()) - margins.left() - margins.right() - (columns + 1) * qint64(spacing());
    return int(std::max<qint64>(1, room / columns));
}

QSize RVContentListView::idealItemSize() const
{
    const int width = idealItemWidth();
    const bool square = myNormalIconSize.width() < 1 || myNormalIconSize.height() < 1;
    const float ratio = square ? 1.0f : float(myNormalIconSize.height()) / float(myNormalIconSize.width());
    // Bounded before the conversion, which an out-of-range float would make undefined.
    const float height = std::min(std::max(ratio * float(width), 1.0f), float(QWIDGETSIZE_MAX));
    return QSize(width, int(height));
}

RVContentListModel *RVContentListView::contentListModel() const
{
    return dynamic_cast<RVContentListModel *>(model());
}

void RVContentListView::addActionToContextMenu(QAction *theAction)
{
    myContextMenu->addAction(theAction);
}

void RVContentListView::addActionsToContextMenu(const QList<QAction *> &theActions)
{
    for (QAction *action : theActions)
        addActionToContextMenu(action);
}

void RVContentListView::setGridColumnCount(int theGridWidth)
{
    if (theGridWidth == myGridColumnCount)
        return;
    myGridColumnCount = theGridWidth;
    adjustIconSize();
}

void RVContentListView::ensureVisible(QItemSelection theSelected, QItemSelection theDeselected)
{
    Q_UNUSED(theDeselected)
    const QModelIndexList indexes = theSelected.indexes();
    if (indexes.isEmpty())
        return;
    update(indexes.first());
    scrollTo(indexes.first(), QAbstractItemView::EnsureVisible);
}

void RVContentListView::ensureVisible(QModelIndex theCurrent, QModelIndex thePrevious)
{
    Q_UNUSED(thePrevious)
    if (theCurrent.isValid())
        scrollTo(theCurrent, QAbstractItemView::EnsureVisible);
}

void RVContentListView::adjustIconSize()
{
    RVContentListModel *listModel = contentListModel();
    if (!listModel)
        return;
    const QSize size = idealItemSize();
    listModel->setIconSize(size);
    // A grid a cell and a spacing wide, so that the columns the cell width was made for fit:
    // Qt wraps a row of cells and spacings that fills the viewport exactly.
    setGridSize(size + QSize(spacing(), spacing()));
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    reset();
    if (current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::Select | QItemSelectionModel::Current);
}

void RVContentListView::setNormalIconSize(QSize theNormalIconSize)
{
    if (theNormalIconSize == myNormalIconSize)
        return;
    myNormalIconSize = theNormalIconSize;
    if (RVContentListModel *listModel = contentListModel())
        listModel->setIconSize(myNormalIconSize);
    adjustIconSize();
}

void RVContentListView::resizeEvent(QResizeEvent *theEvent)
{
    QListView::resizeEvent(theEvent);
    adjustIconSize();
}

void RVContentListView::contextMenuEvent(QContextMenuEvent *theEvent)
{
    Q_UNUSED(theEvent)
    if (myContextMenu->actions().isEmpty())
        return;
    myContextMenu->exec(QCursor::pos());
}

void RVContentListView::dragEnterEvent(QDragEnterEvent *theEvent)
{
    const RVContentListModel *listModel = contentListModel();
    if (acceptDrops() && listModel && theEvent->mimeData() && theEvent->mimeData()->hasFormat(listModel->mimeType()))
        theEvent->acceptProposedAction();
}

void RVContentListView::dragMoveEvent(QDragMoveEvent *theEvent)
{
    theEvent->accept();
}

void RVContentListView::showEvent(QShowEvent *theEvent)
{
    QListView::showEvent(theEvent);
    adjustIconSize();
    reset();
}

bool RVContentListView::viewportEvent(QEvent *theEvent)
{
    const bool handled = QListView::viewportEvent(theEvent);
    if (theEvent->type() == QEvent::Resize)
        adjustIconSize();
    return handled;
}
