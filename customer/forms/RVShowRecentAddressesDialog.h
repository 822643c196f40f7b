#pragma once

#include "customer/record/RVCustomerFieldType.h"
#include "rvcustomer_export.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

class QTableWidget;

/// The modal choice among the recent billing addresses, one per table row.
class RVCUSTOMER_EXPORT RVShowRecentAddressesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RVShowRecentAddressesDialog(QWidget *theParent = nullptr);

    /// The index of the chosen address, or -1 for cancel, Escape, delete-all or no choice.
    /// theColumnChoice adds the city part column (13 columns instead of 12).
    int runMe(const QList<QMap<RVCustomerFieldType, QString>> &theAddresses, bool theColumnChoice);
    /// A province code as its name; any other value unchanged.
    QString resolveStateProvinceCode(const RVCustomerFieldType &theType, const QString &theValue) const;
    void loadOrderByAndColumnIndexMaps(bool theColumnChoice);

public Q_SLOTS:
    void selectAddressButtonClicked();
    void cancelDialogButtonClicked();
    void addressDoubleClicked(int theRow, int theColumn);
    void deleteAllAddresses();

private:
    /// Gives the columns their header texts and widths.
    void setHeaders();

    QTableWidget *myAddressTable;
    int myResult = -1;
    QMap<int, RVCustomerFieldType> myFieldByColumn;
    QMap<RVCustomerFieldType, int> myColumnByField;
};
