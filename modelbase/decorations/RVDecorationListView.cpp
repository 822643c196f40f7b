/*
 * Selecting and dropping both go through decorationListModel(), so the picker grid does neither
 * until a decoration model is set.
 */
#include "modelbase/decorations/RVDecorationListView.h"

#include "modelbase/decorations/RVAbstractDecorationList.h"
#include "modelbase/decorations/RVDecorationListDelegate.h"
#include "modelbase/decorations/RVDecorationListModel.h"

#include <QDropEvent>
#include <QMimeData>

RVDecorationListView::RVDecorationListView(QWidget *theParent)
    : RVContentListView(theParent)
{
    setItemDelegate(new RVDecorationListDelegate(this));
}

RVDecorationListView::~RVDecorationListView() = default;

RVDecorationListModel *RVDecorationListView::decorationListModel() const
{
    // The cast gives null without a model as well as for a model of another class, so callers must
    // test the result.
    return qobject_cast<RVDecorationListModel *>(model());
}

bool RVDecorationListView::selectDecoration(RVAbstractDecoration *theDecoration)
{
    RVDecorationListModel *listModel = decorationListModel();
    if (!listModel)
        return false;
    const QModelIndex shown = listModel->indexOfDecoration(theDecoration);
    if (!shown.isValid())
        return false;
    scrollTo(shown, QAbstractItemView::EnsureVisible);
    setCurrentIndex(shown);
    return true;
}

void RVDecorationListView::dropEvent(QDropEvent *theEvent)
{
    RVDecorationListModel *listModel = decorationListModel();
    const QMimeData *data = theEvent->mimeData();
    // The null test of the model must stand before mimeType(), because the accepted format is
    // asked of the model itself.
    if (!acceptDrops() || !listModel || !data || !data->hasFormat(listModel->mimeType()))
        return;
    listModel->add(RVAbstractDecorationList(data));
}
