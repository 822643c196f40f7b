#pragma once

#include "rvguiwidgets_export.h"

#include <QColor>
#include <QStyleOptionViewItem>
#include <QTableView>

/*
 * A table in which a plain click edits a cell and never changes the selection, while a
 * click with Control selects. A cell of column 2 (an image) without a value is never
 * edited.
 */
class RVGUIWIDGETS_EXPORT RVTableView : public QTableView
{
    Q_OBJECT

public:
    explicit RVTableView(QWidget *theParent = nullptr);

    /// The public edit(index) stays in reach beside the override below.
    using QTableView::edit;

    bool isEditing() const;
    /// The background of a cell painted by this view's delegates: a selected row in the
    /// highlight colour (the alternate base while editing), the current cell and other
    /// rows in the base colour.
    QColor cellBackground(const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const;
    /// Whether theEvent is a mouse event with Control: a click that selects instead of editing.
    static bool isSelectingClick(const QEvent *theEvent);

protected:
    bool edit(const QModelIndex &theIndex, EditTrigger theTrigger, QEvent *theEvent) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &theIndex,
                                                         const QEvent *theEvent) const override;
};
