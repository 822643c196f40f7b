#include "guiwidgets/views/RVTableView.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

bool isMouseEvent(const QEvent *theEvent)
{
    switch (theEvent ? theEvent->type() : QEvent::None) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

} // namespace

RVTableView::RVTableView(QWidget *theParent)
    : QTableView(theParent)
{
}

bool RVTableView::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

QColor RVTableView::cellBackground(const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const
{
    const bool selectedRow = selectionModel() && selectionModel()->isRowSelected(theIndex.row(), theIndex.parent());
    if (theIndex == currentIndex() || !selectedRow)
        return theOption.palette.color(QPalette::Current, QPalette::Base);
    return theOption.palette.color(QPalette::Current, isEditing() ? QPalette::AlternateBase : QPalette::Highlight);
}

bool RVTableView::isSelectingClick(const QEvent *theEvent)
{
    return isMouseEvent(theEvent) &&
        static_cast<const QMouseEvent *>(theEvent)->modifiers().testFlag(Qt::ControlModifier);
}

bool RVTableView::edit(const QModelIndex &theIndex, EditTrigger theTrigger, QEvent *theEvent)
{
    const QVariant value = theIndex.data(Qt::EditRole);
    if (QApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        return false;
    if (theIndex.column() == 2 && !value.isValid())
        return false;
    return QTableView::edit(theIndex, theTrigger, theEvent);
}

QItemSelectionModel::SelectionFlags RVTableView::selectionCommand(const QModelIndex &theIndex,
                                                                  const QEvent *theEvent) const
{
    if (isMouseEvent(theEvent) && !isSelectingClick(theEvent))
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(theIndex, theEvent);
}
