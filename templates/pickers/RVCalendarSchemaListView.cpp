/*
 * Connects the colour schema model with its delegate and reports the current schema by name. The
 * constructor links the view's type signals to the delegate, and setModel() then emits them with
 * the model's values. Both a user's choice and setCurrentSchema() end in currentChanged(), which
 * emits colorSchemaChanged(). Give the model its product and page type before handing it to the
 * view, as its setters do not notify.
 */
#include "templates/pickers/RVCalendarSchemaListView.h"

#include "templates/pickers/RVCalendarSchemaListDelegate.h"
#include "templates/pickers/RVCalendarSchemaListModel.h"

RVCalendarSchemaListView::RVCalendarSchemaListView(QWidget *theParent)
    : RVContentListView(theParent)
{
    // setItemDelegate() does not take ownership; the view deletes the delegate as its parent.
    auto *delegate = new RVCalendarSchemaListDelegate(this);
    connect(this, &RVCalendarSchemaListView::productTypeChanged, delegate,
            &RVCalendarSchemaListDelegate::setProductType);
    connect(this, &RVCalendarSchemaListView::pageTypeChanged, delegate, &RVCalendarSchemaListDelegate::setPageType);
    setItemDelegate(delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

RVCalendarSchemaListView::~RVCalendarSchemaListView() = default;

void RVCalendarSchemaListView::setModel(QAbstractItemModel *theModel)
{
    // Has to come first, because calendarSchemaListModel() casts what model() returns.
    RVContentListView::setModel(theModel);
    RVCalendarSchemaListModel *schemaModel = calendarSchemaListModel();
    if (!schemaModel)
        return;
    emit productTypeChanged(schemaModel->productType());
    emit pageTypeChanged(schemaModel->pageType());
    // The unique connection keeps a model that is set twice from triggering two repaints per
    // change.
    connect(schemaModel, &RVCalendarSchemaListModel::dataChanged, this, &RVCalendarSchemaListView::onDataChanged,
            Qt::UniqueConnection);
}

RVCalendarSchemaListModel *RVCalendarSchemaListView::calendarSchemaListModel() const
{
    return qobject_cast<RVCalendarSchemaListModel *>(model());
}

RVTemplate *RVCalendarSchemaListView::currentTemplate() const
{
    const RVCalendarSchemaListModel *schemaModel = calendarSchemaListModel();
    return schemaModel ? schemaModel->currentTemplate() : nullptr;
}

// A translated name works as well, but colorSchemaChanged() then carries the calendar name of the
// row found. Naming the row that is already current emits nothing.
void RVCalendarSchemaListView::setCurrentSchema(const QString &theSchemaName)
{
    const RVCalendarSchemaListModel *schemaModel = calendarSchemaListModel();
    if (!schemaModel)
        return;
    const QModelIndex found = schemaModel->findIndex(theSchemaName);
    setCurrentIndex(found);
    if (found.isValid())
        scrollTo(found, QAbstractItemView::PositionAtCenter);
}

// Repaints all visible rows, whichever row changed; the delegate then asks the cache again.
void RVCalendarSchemaListView::onDataChanged()
{
    viewport()->update();
}

void RVCalendarSchemaListView::currentChanged(const QModelIndex &theCurrentIndex, const QModelIndex &thePreviousIndex)
{
    // Without a current row the signal carries an empty string. It is emitted before the base
    // class handles the change.
    if (const RVCalendarSchemaListModel *schemaModel = calendarSchemaListModel())
        emit colorSchemaChanged(
            theCurrentIndex.isValid() ? schemaModel->data(theCurrentIndex, Qt::DisplayRole).toString() : QString());
    RVContentListView::currentChanged(theCurrentIndex, thePreviousIndex);
}
