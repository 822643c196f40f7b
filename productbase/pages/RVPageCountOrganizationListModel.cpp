/*
 * Presents a page count organisation as list rows, each computed on demand from the row number.
 * Nothing is stored per row, so replacing the organisation is the only change and it resets the
 * whole model.
 */
#include "productbase/pages/RVPageCountOrganizationListModel.h"

#include <limits>

RVPageCountOrganizationListModel::RVPageCountOrganizationListModel() = default;

void RVPageCountOrganizationListModel::setPageOrganization(const RVPageCountOrganization &theOrganization)
{
    // Views must drop their old indexes, as the row count and every text may change.
    beginResetModel();
    myOrganization = theOrganization;
    endResetModel();
}

int RVPageCountOrganizationListModel::rowCount(const QModelIndex &) const
{
    // The count is unsigned; capping it keeps the conversion from turning negative.
    return int(qMin(myOrganization.numberOfPackages(), uint(std::numeric_limits<int>::max())));
}

int RVPageCountOrganizationListModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QModelIndex RVPageCountOrganizationListModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

QVariant RVPageCountOrganizationListModel::data(const QModelIndex &theIndex, int theRole) const
{
    // An index of another model can be valid too, but its row means nothing here.
    if (!theIndex.isValid() || theIndex.model() != this || theRole != Qt::DisplayRole)
        return QVariant();
    return tr("%1 Seiten").arg(pagesAtIndex(theIndex.row()));
}

uint RVPageCountOrganizationListModel::pagesAtIndex(int theRow) const
{
    return myOrganization.pagesWithNExtraPackages(theRow);
}

int RVPageCountOrganizationListModel::indexForPages(int thePages) const
{
    // Rounds down: with 24 pages and steps of 2, 27 pages give row 1, the row for 26.
    return int(myOrganization.countPackages(uint(thePages)));
}

uint RVPageCountOrganizationListModel::lowestValue() const
{
    return myOrganization.minPages();
}

uint RVPageCountOrganizationListModel::highestValue() const
{
    return myOrganization.maxPages();
}
