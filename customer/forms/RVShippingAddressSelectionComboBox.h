#pragma once

#include "rvcustomer_export.h"

#include <QComboBox>
#include <QString>

/*
 * The shipping address choice of the order wizard: "new shipping address" and the
 * customer's shipping addresses; the current item's data is the chosen address id.
 * Refills itself when the customer record announces changed shipping addresses.
 */
class RVCUSTOMER_EXPORT RVShippingAddressSelectionComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// theIntegrityReceiver, when given, has its checkIntegrity() called on every change.
    RVShippingAddressSelectionComboBox(QWidget *theParent, QObject *theIntegrityReceiver);

    /// Refills theBox with the record's shipping address entries and makes the last entry
    /// of theAddressId current, or the first (a new shipping address).
    static void fillShippingAddresses(QComboBox *theBox, const QString &theAddressId);

public Q_SLOTS:
    void fillShippingAddressesValues(const QString &theAddressId);
};
