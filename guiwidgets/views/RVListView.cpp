#include "guiwidgets/views/RVListView.h"

RVListView::RVListView(QWidget *theParent)
    : QListView(theParent)
{
}

void RVListView::setGridColumnCount(int theGridWidth)
{
    myGridColumnCount = theGridWidth;
    adjustIconSize();
}

void RVListView::adjustIconSize()
{
    if (myGridColumnCount < 1)
        return;
    const int side = (viewport()->width() - 5 - (myGridColumnCount + 1) * spacing()) / myGridColumnCount;
    setIconSize(QSize(side, side));
    Q_EMIT iconSizeChanged(side);
    reset();
}

void RVListView::resizeEvent(QResizeEvent *theEvent)
{
    QListView::resizeEvent(theEvent);
    adjustIconSize();
    reset();
}

void RVListView::showEvent(QShowEvent *theEvent)
{
    QWidget::showEvent(theEvent);
    adjustIconSize();
}

void RVListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    const QModelIndexList indexes = selected.indexes();
    if (indexes.isEmpty()) {
        Q_EMIT selectedItemChanged(currentIndex());
        return;
    }
    scrollTo(indexes.first(), QAbstractItemView::EnsureVisible);
    Q_EMIT selectedItemChanged(indexes.first());
}
