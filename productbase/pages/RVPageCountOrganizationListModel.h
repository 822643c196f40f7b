#pragma once

#include "productbase/pages/RVPageCountOrganization.h"
#include "rvproductbase_export.h"

#include <QAbstractListModel>

/*
 * The page counts of one organisation as a read-only list for a choice box: row n reads
 * "<minimum + n * increment> Seiten". A model over (0, 0, 0) has the one row "0 Seiten".
 * GUI thread only.
 */
class RVPRODUCTBASE_EXPORT RVPageCountOrganizationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    RVPageCountOrganizationListModel();

    /// Resets the model to theOrganization.
    void setPageOrganization(const RVPageCountOrganization &theOrganization);

    /// numberOfPackages() of the organisation, whatever the parent.
    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    /// 1, whatever the parent.
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &theIndex) const override;
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;

    /// The page count of a row, also of one beyond the last.
    uint pagesAtIndex(int theRow) const;
    /// The row of the largest page count not above thePages.
    int indexForPages(int thePages) const;
    uint lowestValue() const;
    uint highestValue() const;

private:
    RVPageCountOrganization myOrganization;
};
