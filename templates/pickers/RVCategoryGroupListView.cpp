/*
 * Shows the template groups and passes the product and page type on to its delegate. The setters
 * store nothing; they emit signals to which the constructor has connected the delegate, so a host
 * can listen to the same signals.
 */
#include "templates/pickers/RVCategoryGroupListView.h"

#include "templates/pickers/RVCategoryGroupListDelegate.h"
#include "templates/pickers/RVCategoryGroupListModel.h"

RVCategoryGroupListView::RVCategoryGroupListView(QWidget *theParent)
    : RVContentListView(theParent)
{
    // Parented to the view, because setItemDelegate does not take ownership.
    auto *delegate = new RVCategoryGroupListDelegate(this);
    setItemDelegate(delegate);
    connect(this, &RVCategoryGroupListView::productTypeChanged, delegate, &RVCategoryGroupListDelegate::setProductType);
    connect(this, &RVCategoryGroupListView::pageTypeChanged, delegate, &RVCategoryGroupListDelegate::setPageType);
}

RVCategoryGroupListView::~RVCategoryGroupListView() = default;

RVCategoryGroupListModel *RVCategoryGroupListView::groupListModel() const
{
    // Null without a model and also for a model of another class, such as a proxy.
    return qobject_cast<RVCategoryGroupListModel *>(model());
}

RVThematicCategory RVCategoryGroupListView::currentTemplateGroup() const
{
    const RVCategoryGroupListModel *groups = groupListModel();
    // Without a current index the row is -1, for which categoryAt gives a default category.
    return groups ? groups->categoryAt(currentIndex().row()) : RVThematicCategory();
}

void RVCategoryGroupListView::setProductType(const RVProductType &theProductType)
{
    emit productTypeChanged(theProductType);
}

void RVCategoryGroupListView::setPageType(const RVPageType &thePageType)
{
    emit pageTypeChanged(thePageType);
}

void RVCategoryGroupListView::showEvent(QShowEvent *theEvent)
{
    // Past the base view, which would fit the icon size to the columns.
    QListView::showEvent(theEvent);
    reset();
}
