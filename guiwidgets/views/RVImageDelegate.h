#pragma once

#include "rvguiwidgets_export.h"

#include <QStyledItemDelegate>

class QPushButton;
class RVTableView;

/*
 * Edits an image cell of an RVTableView with two buttons that stay open in every cell
 * that has a value: a preview of the image (or "Datei öffnen"), which opens a file
 * dialog to choose a photo, and "Entfernen", which clears the cell. The cell shows the
 * image under Qt::DisplayRole and takes the chosen path under Qt::EditRole.
 */
class RVGUIWIDGETS_EXPORT RVImageDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// The file dialog starts in theStartDirectory, then in the folder of the last photo chosen.
    RVImageDelegate(RVTableView *theView, const QString &theStartDirectory);

    void paint(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;
    QWidget *createEditor(QWidget *theParent, const QStyleOptionViewItem &theOption,
                          const QModelIndex &theIndex) const override;
    void setEditorData(QWidget *theEditor, const QModelIndex &theIndex) const override;
    /// Shows the cell's image on theButton, scaled to fit 128 x 128; "Datei öffnen" without one.
    void initEditorData(const QModelIndex &theIndex, QPushButton *theButton) const;

protected:
    bool editorEvent(QEvent *theEvent, QAbstractItemModel *theModel, const QStyleOptionViewItem &theOption,
                     const QModelIndex &theIndex) override;

private Q_SLOTS:
    void handleEditorClicked();
    void handleRemoveClicked();

private:
    QPushButton *createEditButton(const QModelIndex &theIndex) const;
    QPushButton *createRemoveButton(const QModelIndex &theIndex) const;

    RVTableView *myView;
    QString myStartDirectory;
};
