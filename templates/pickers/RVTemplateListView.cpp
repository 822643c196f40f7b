/*
 * Shows the templates of an RVTemplateListModel and passes the user's edits on to it. Each slot
 * fetches the model through templateListModel() and does nothing when another kind of model, or
 * none, is set. The view stores no types itself: they live in the model, and the two type signals
 * carry them to the delegate, from setModel() as well as from the setters.
 */
#include "templates/pickers/RVTemplateListView.h"

#include "templates/model/RVTemplateList.h"
#include "templates/pickers/RVTemplateListDelegate.h"
#include "templates/pickers/RVTemplateListModel.h"

#include <QDropEvent>
#include <QMimeData>

RVTemplateListView::RVTemplateListView(QWidget *theParent)
    : RVContentListView(theParent)
    , myDelegate(new RVTemplateListDelegate(this))
{
    // Connected in the constructor, so that the types which the first setModel() emits already
    // reach the delegate.
    connect(this, &RVTemplateListView::productTypeChanged, myDelegate, &RVTemplateListDelegate::setProductType);
    connect(this, &RVTemplateListView::pageTypeChanged, myDelegate, &RVTemplateListDelegate::setPageType);
    setItemDelegate(myDelegate);
}

RVTemplateListView::~RVTemplateListView() = default;

RVTemplateListModel *RVTemplateListView::templateListModel() const
{
    return qobject_cast<RVTemplateListModel *>(model());
}

RVTemplate *RVTemplateListView::currentTemplate() const
{
    const RVTemplateListModel *listModel = templateListModel();
    // A view without a model has no selection model either. With no current row the index is
    // invalid, and the model answers null for it.
    if (!listModel || !selectionModel())
        return nullptr;
    return listModel->tavelloTemplate(selectionModel()->currentIndex());
}

void RVTemplateListView::initForDrop()
{
    setDropIndicatorShown(true);
    // Qt ignores setAcceptDrops() when the value stays the same; switching it off first makes the
    // second call take effect in any case.
    setAcceptDrops(false);
    setAcceptDrops(true);
}

void RVTemplateListView::setModel(QAbstractItemModel *theModel)
{
    // The base goes first, because templateListModel() looks at the model the view has now.
    RVContentListView::setModel(theModel);
    RVTemplateListModel *listModel = templateListModel();
    if (!listModel)
        return;
    emit productTypeChanged(listModel->productType());
    emit pageTypeChanged(listModel->pageType());
    // Unique, so that setting the same model again does not double the repaints.
    connect(listModel, &RVTemplateListModel::dataChanged, viewport(), qOverload<>(&QWidget::update),
            Qt::UniqueConnection);
    connect(listModel, &RVTemplateListModel::changed, viewport(), qOverload<>(&QWidget::update), Qt::UniqueConnection);
}

void RVTemplateListView::deleteSelectedTemplates()
{
    RVTemplateListModel *listModel = templateListModel();
    if (listModel && selectionModel())
        listModel->removeTemplates(listModel->selectedTemplates(selectionModel()->selectedIndexes()));
}

void RVTemplateListView::setProductType(const RVProductType &theProductType)
{
    if (RVTemplateListModel *listModel = templateListModel()) {
        listModel->setProductType(theProductType);
        emit productTypeChanged(theProductType);
    }
}

void RVTemplateListView::setPageType(const RVPageType &thePageType)
{
    if (RVTemplateListModel *listModel = templateListModel()) {
        listModel->setPageType(thePageType);
        emit pageTypeChanged(thePageType);
    }
}

void RVTemplateListView::dropEvent(QDropEvent *theEvent)
{
    RVTemplateListModel *listModel = templateListModel();
    if (!acceptDrops() || !listModel || !theEvent->mimeData() ||
        !theEvent->mimeData()->hasFormat(listModel->mimeType()))
        return;
    // A drop of the right format is accepted even when its list turns out empty; only the call to
    // the model is spared.
    const RVTemplateList dropped(theEvent->mimeData());
    if (!dropped.isEmpty())
        listModel->addTemplates(dropped);
    theEvent->acceptProposedAction();
}
