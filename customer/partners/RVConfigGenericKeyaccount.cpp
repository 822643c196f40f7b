/*
 * Keeps one number both in memory and in the settings: the constructor loads it once, and the
 * setter updates the two together, so reading it needs no access to the settings.
 */
#include "customer/partners/RVConfigGenericKeyaccount.h"

namespace {

const char *const GENERIC_KEY_ACCOUNT_KEY = "GenericMasterKeyAccount";

} // namespace

RVConfigGenericKeyaccount *RVConfigGenericKeyaccount::instance()
{
    // Created on first use and never deleted.
    static RVConfigGenericKeyaccount *const theInstance = new RVConfigGenericKeyaccount();
    return theInstance;
}

RVConfigGenericKeyaccount::RVConfigGenericKeyaccount()
{
    loadSettings();
}

void RVConfigGenericKeyaccount::setGenericKeyAccount(int theNumber)
{
    myGenericKeyAccount = theNumber;
    saveKey(QString::fromLatin1(GENERIC_KEY_ACCOUNT_KEY), theNumber);
}

void RVConfigGenericKeyaccount::loadSettings()
{
    startSettings();
    myGenericKeyAccount = readNumEntry(QString::fromLatin1(GENERIC_KEY_ACCOUNT_KEY), 0);
    endSettings();
}
