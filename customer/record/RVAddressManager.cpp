/*
 * Keeps a short history of billing addresses in memory and in the settings. The constructor loads
 * it; setCurrentAddress() reorders it and writes it back at once, and a choice in the dialog takes
 * that same path before addressChanged() is emitted. Each access to the settings is bracketed by
 * startSettings() and endSettings().
 */
#include "customer/record/RVAddressManager.h"

#include "customer/config/RVConfigAddress.h"
#include "customer/forms/RVShowRecentAddressesDialog.h"

#include <QPushButton>

RVAddressManager *RVAddressManager::instance()
{
    static RVAddressManager *const theInstance = new RVAddressManager();
    return theInstance;
}

RVAddressManager::RVAddressManager()
    : myKeyPrefix(QStringLiteral("customer_data/"))
    , myMaximum(5)
{
    restoreAddressDirectoryFromRegistry();
}

QList<RVCustomerFieldType> RVAddressManager::addressKeys()
{
    // Loading and saving both walk this list, so a field added to it is stored and read back
    // without further changes.
    return RVCustomerFieldType::types(FIELD_DATA_LOGIN | FIELD_DATA_ADDRESS);
}

QString RVAddressManager::key(int thePosition, const RVCustomerFieldType &theType) const
{
    return myKeyPrefix + QString::number(thePosition) + QLatin1Char('/') + theType.votxFieldName();
}

bool RVAddressManager::doesCurrentAddressExist() const
{
    // The last name alone decides, as it does when the stored addresses are read.
    return !myAddresses.isEmpty() && !myAddresses.first().value(CUSTOMER_FIELD_LASTNAME).isEmpty();
}

void RVAddressManager::setCurrentAddress(const Address &theAddress)
{
    QList<Address> addresses {theAddress};
    for (const Address &earlier : qAsConst(myAddresses)) {
        if (addresses.size() >= myMaximum)
            break;
        // With five addresses A B C D E, setting C gives C A B D E, while a new F gives F A B C D
        // and E drops out.
        if (earlier != theAddress)
            addresses.append(earlier);
    }
    myAddresses = addresses;
    backupAddressDirectoryToRegistry();
}

void RVAddressManager::restoreAddressDirectoryFromRegistry()
{
    myAddresses.clear();
    RVConfigAddress *config = RVConfigAddress::instance();
    config->startSettings();
    // A gap ends the list: positions behind it are not read.
    for (int position = 0; position < myMaximum; ++position) {
        // The last name entry marks a position as used.
        if (!config->doesEntryExist(key(position, CUSTOMER_FIELD_LASTNAME)))
            break;
        Address address;
        for (const RVCustomerFieldType &type : addressKeys())
            address.insert(type, config->value(key(position, type)));
        myAddresses.append(address);
    }
    config->endSettings();
}

void RVAddressManager::cleanUpRegistry()
{
    RVConfigAddress *config = RVConfigAddress::instance();
    config->startSettings();
    // Covers all possible positions, not just those in myAddresses, which may be shorter than what
    // was stored.
    for (int position = 0; position < myMaximum; ++position)
        config->deleteEntry(myKeyPrefix + QString::number(position));
    config->endSettings();
}

void RVAddressManager::backupAddressDirectoryToRegistry()
{
    // Without this, a shorter list would leave old positions behind it, and the next restore would
    // read them. It opens and closes the settings itself, so it runs before they are opened here.
    cleanUpRegistry();
    RVConfigAddress *config = RVConfigAddress::instance();
    config->startSettings();
    for (int position = 0; position < myAddresses.size(); ++position) {
        for (const RVCustomerFieldType &type : addressKeys())
            config->writeEntry(key(position, type), myAddresses.at(position).value(type));
    }
    config->endSettings();
}

void RVAddressManager::showRecentAddressesButtonClicked()
{
    RVShowRecentAddressesDialog dialog;
    const int chosen = dialog.runMe(myAddresses, myColumnChoice);
    // An index outside the list means that no address was chosen; nothing changes and no signal is
    // sent.
    if (chosen < 0 || chosen >= myAddresses.size())
        return;
    // A copy, because setCurrentAddress() replaces the list this entry lies in.
    const Address address = myAddresses.at(chosen);
    setCurrentAddress(address);
    emit addressChanged();
}

void RVAddressManager::deleteAllAddressesFromRegistry()
{
    myAddresses.clear();
    cleanUpRegistry();
}

void RVAddressManager::switchShowRecentAddressesButton(QPushButton *theButton) const
{
    if (theButton)
        theButton->setVisible(!myAddresses.isEmpty());
}
