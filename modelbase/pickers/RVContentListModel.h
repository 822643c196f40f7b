#pragma once

#include "rvmodelbase_export.h"

#include <QAbstractListModel>
#include <QSize>

/*
 * The base of every design-content picker's model: it tells the view how large a cell is
 * (the icon size, at the size-hint role) and names the drag format of its rows.
 * Subclasses answer the other roles and call data() for the size hint.
 */
class RVMODELBASE_EXPORT RVContentListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    RVContentListModel();
    ~RVContentListModel() override;

    QSize iconSize() const { return myIconSize; }
    /// Emits nothing: the view resets itself after changing it.
    void setIconSize(const QSize &theSize) { myIconSize = theSize; }

    /// The icon size for Qt::SizeHintRole of a valid index, else nothing.
    QVariant data(const QModelIndex &theIndex, int theRole) const override;

    /// The drag format of the rows.
    virtual QString mimeType() const = 0;

private:
    QSize myIconSize {150, 150};
};
