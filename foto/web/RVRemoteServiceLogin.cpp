/*
 * Holds a user name with an encoded password and moves the pair between memory, the photo settings
 * and the credential store. The settings group carries the name, the store carries the password,
 * and both are found through the same group name. save() and load() each open and close their own
 * settings session, which is why they assert that none is open.
 */
#include "foto/web/RVRemoteServiceLogin.h"

#include "core/platform/RVCredentialStore.h"
#include "core/text/RVEncoder.h"
#include "foto/config/RVConfigFoto.h"
#include "foto/log/RVFotoLog.h"

namespace {

const QString USERNAME_KEY = QStringLiteral("username");
// Names the old settings value and also ends the credential store's entry name, so changing it
// would lose access to both.
const QString LEGACY_PASSWORD_KEY = QStringLiteral("password");

// The group "abc" gives the entry "abc/password".
QString credentialEntry(const QString &theGroup)
{
    return theGroup + QLatin1Char('/') + LEGACY_PASSWORD_KEY;
}

} // namespace

RVRemoteServiceLogin::RVRemoteServiceLogin(const QString &theUsername, const QString &thePassword)
    : myUsername(theUsername)
    , myEncryptedPassword(RVEncoder::encodeString(thePassword))
{
}

void RVRemoteServiceLogin::setUsername(const QString &theUsername)
{
    myUsername = theUsername;
}

QString RVRemoteServiceLogin::password() const
{
    return RVEncoder::decodeString(myEncryptedPassword);
}

void RVRemoteServiceLogin::setPassword(const QString &thePassword)
{
    myEncryptedPassword = RVEncoder::encodeString(thePassword);
}

void RVRemoteServiceLogin::setEncryptedPassword(const QString &theEncryptedPassword)
{
    myEncryptedPassword = theEncryptedPassword;
}

bool RVRemoteServiceLogin::isValid() const
{
    // Tests the decoded password, so a filled myEncryptedPassword that decodes to nothing does not
    // count as valid.
    return !myUsername.isEmpty() && !password().isEmpty();
}

bool RVRemoteServiceLogin::operator==(const RVRemoteServiceLogin &theOther) const
{
    return myUsername == theOther.myUsername && password() == theOther.password();
}

bool RVRemoteServiceLogin::save(const QString &theGroup) const
{
    RVConfigFoto *config = RVConfigFoto::instance();
    // Closing the session here would close the caller's, with its group.
    Q_ASSERT(!config->settings());
    const QString secret = password();
    const bool stored = RVCredentialStore::instance()->writeSecret(credentialEntry(theGroup), secret);
    // There are three outcomes. If the store took the password, the name is written and the legacy
    // value goes. If it failed for an empty password, the name is blanked and the legacy value
    // goes too. If it failed for a real password, the group is not touched.
    if (stored || secret.isEmpty()) {
        config->startSettings();
        config->beginGroup(theGroup);
        // With the name blanked, load() gives an invalid login even if the store still holds the
        // old password.
        config->writeEntry(USERNAME_KEY, stored ? myUsername : QString());
        config->deleteEntry(LEGACY_PASSWORD_KEY);
        config->endSettings();
    }
    if (!stored)
        qCWarning(rvFotoLog).noquote() << "RVRemoteServiceLogin::save() -- the credential store did not take the login"
                                       << "of" << theGroup << "-- the stored one stays";
    // Also false when an empty login was removed from the group but the store failed.
    return stored;
}

void RVRemoteServiceLogin::load(const QString &theGroup)
{
    RVConfigFoto *config = RVConfigFoto::instance();
    Q_ASSERT(!config->settings());
    config->startSettings();
    config->beginGroup(theGroup);
    myUsername = config->value(USERNAME_KEY, QStringLiteral(""));
    const QString legacy = config->value(LEGACY_PASSWORD_KEY);
    config->endSettings();
    QString secret;
    // An entry in the store wins over the legacy value. The store returns clear text, which
    // setPassword() encodes, while the legacy value is encoded already and must not be encoded
    // again. With neither, the password is reset so that a reused object does not keep its
    // previous one. The legacy value stays in the settings until a later save().
    if (RVCredentialStore::instance()->readSecret(credentialEntry(theGroup), &secret) ==
        RVCredentialStore::ReadResult::Found)
        setPassword(secret);
    else if (!legacy.isEmpty())
        setEncryptedPassword(legacy);
    else
        myEncryptedPassword = QString();
}

void RVRemoteServiceLogin::clear()
{
    if (!myUsername.isNull())
        myUsername = QString();
    if (!myEncryptedPassword.isNull())
        myEncryptedPassword = QString();
}
