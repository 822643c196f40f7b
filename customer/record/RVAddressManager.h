#pragma once

#include "customer/record/RVCustomerFieldType.h"
#include "rvcustomer_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QPushButton;

/*
 * The last billing addresses the customer used, newest first, at most five, mirrored into
 * the settings under "customer_data/<position>/<field name>". Never touches the stored
 * login beside them. GUI thread.
 */
class RVCUSTOMER_EXPORT RVAddressManager : public QObject
{
    Q_OBJECT

public:
    using Address = QMap<RVCustomerFieldType, QString>;

    static RVAddressManager *instance();

    /// Login and the address contents.
    static QList<RVCustomerFieldType> addressKeys();

    QList<Address> addresses() const { return myAddresses; }
    Address currentAddress() const { return myAddresses.value(0); }
    bool doesCurrentAddressExist() const;
    /// Moves theAddress to the front, dropping an equal one and the oldest past five, and saves.
    void setCurrentAddress(const Address &theAddress);
    void restoreAddressDirectoryFromRegistry();
    void backupAddressDirectoryToRegistry();
    void cleanUpRegistry();
    void switchShowRecentAddressesButton(QPushButton *theButton) const;

Q_SIGNALS:
    void addressChanged();

public Q_SLOTS:
    /// Runs the recent-addresses dialog and takes over the chosen address.
    void showRecentAddressesButtonClicked();
    void deleteAllAddressesFromRegistry();

private:
    RVAddressManager();

    QString key(int thePosition, const RVCustomerFieldType &theType) const;

    const QString myKeyPrefix;
    const int myMaximum;
    QList<Address> myAddresses;
    // Whether the dialog shows the city part; no layout asks for it, so it is shown.
    const bool myColumnChoice = true;
};
