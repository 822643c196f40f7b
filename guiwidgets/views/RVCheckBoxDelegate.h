#pragma once

#include "rvguiwidgets_export.h"

#include <QStyledItemDelegate>

class RVTableView;

/// Shows a yes/no cell of an RVTableView as a check box and edits it with one; a cell without a value stays empty.
class RVGUIWIDGETS_EXPORT RVCheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RVCheckBoxDelegate(RVTableView *theView);

    void paint(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;
    QWidget *createEditor(QWidget *theParent, const QStyleOptionViewItem &theOption,
                          const QModelIndex &theIndex) const override;
    void setEditorData(QWidget *theEditor, const QModelIndex &theIndex) const override;
    void setModelData(QWidget *theEditor, QAbstractItemModel *theModel, const QModelIndex &theIndex) const override;
    void updateEditorGeometry(QWidget *theEditor, const QStyleOptionViewItem &theOption,
                              const QModelIndex &theIndex) const override;

protected:
    bool editorEvent(QEvent *theEvent, QAbstractItemModel *theModel, const QStyleOptionViewItem &theOption,
                     const QModelIndex &theIndex) override;

private:
    RVTableView *myView;
};
