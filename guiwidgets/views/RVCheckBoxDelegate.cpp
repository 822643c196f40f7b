/*
 * Draws a boolean table cell as a check box and lets the user change it with a real one. Painting
 * and editing share one rectangle, so the box does not move when the editor opens. For an edit the
 * view calls createEditor, setEditorData and updateEditorGeometry, and later setModelData to store
 * the result.
 */
#include "guiwidgets/views/RVCheckBoxDelegate.h"

#include "guiwidgets/views/RVTableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>

namespace {

// The box stands a little away from the cell's left edge.
QRect boxRect(const QRect &theCell)
{
    // Only the left edge moves: a cell at x 100 with width 80 gives a box area at x 110 with width
    // 70.
    return theCell.adjusted(10, 0, 0, 0);
}

} // namespace

// The view is also the QObject parent and deletes the delegate, so the stored pointer stays valid
// for normal use.
RVCheckBoxDelegate::RVCheckBoxDelegate(RVTableView *theView)
    : QStyledItemDelegate(theView)
    , myView(theView)
{
}

void RVCheckBoxDelegate::paint(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                               const QModelIndex &theIndex) const
{
    const QVariant value = theIndex.data(Qt::DisplayRole);
    // Filled before the value is tested, so a cell without a value still gets its background.
    thePainter->fillRect(theOption.rect, myView->cellBackground(theOption, theIndex));
    if (!value.isValid())
        return;
    QStyleOptionButton box;
    box.rect = boxRect(theOption.rect);
    box.state = QStyle::State_Enabled | (value.toBool() ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, thePainter);
}

QWidget *RVCheckBoxDelegate::createEditor(QWidget *theParent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return new QCheckBox(theParent);
}

void RVCheckBoxDelegate::setEditorData(QWidget *theEditor, const QModelIndex &theIndex) const
{
    // A missing value converts to false, so the editor of an empty cell starts unchecked.
    if (auto *box = qobject_cast<QCheckBox *>(theEditor))
        box->setChecked(theIndex.data(Qt::EditRole).toBool());
}

void RVCheckBoxDelegate::setModelData(QWidget *theEditor, QAbstractItemModel *theModel,
                                      const QModelIndex &theIndex) const
{
    if (auto *box = qobject_cast<QCheckBox *>(theEditor))
        theModel->setData(theIndex, box->isChecked(), Qt::EditRole);
}

void RVCheckBoxDelegate::updateEditorGeometry(QWidget *theEditor, const QStyleOptionViewItem &theOption,
                                              const QModelIndex &) const
{
    theEditor->setGeometry(boxRect(theOption.rect));
}

bool RVCheckBoxDelegate::editorEvent(QEvent *theEvent, QAbstractItemModel *theModel,
                                     const QStyleOptionViewItem &theOption, const QModelIndex &theIndex)
{
    // Returning false leaves the click unhandled here, so the view can go on with it as a
    // selection.
    if (RVTableView::isSelectingClick(theEvent))
        return false;
    return QStyledItemDelegate::editorEvent(theEvent, theModel, theOption, theIndex);
}
