#pragma once

#include "rvfoto_export.h"

#include <QString>

/*
 * The user name and password of an online source whose login takes them. In memory the
 * password is held in RVEncoder's reversible form only; the clear text exists as the
 * result of password(). Neither form is written to the log, the settings or a file.
 *
 * save() and load() keep the user name under "username" in the caller's settings group of
 * the photo settings and the password in the platform's credential store, under an entry
 * named by the group. A password of earlier versions, still in the group as "password",
 * is read when the store has none and goes once the store holds the login.
 *
 * A value type for the GUI thread; save() and load() open and close the photo settings,
 * so no caller may hold them open then.
 */
class RVFOTO_EXPORT RVRemoteServiceLogin
{
public:
    RVRemoteServiceLogin() = default;
    RVRemoteServiceLogin(const QString &theUsername, const QString &thePassword);

    QString username() const { return myUsername; }
    void setUsername(const QString &theUsername);
    QString password() const;
    void setPassword(const QString &thePassword);
    QString encryptedPassword() const { return myEncryptedPassword; }
    /// For the legacy settings value only.
    void setEncryptedPassword(const QString &theEncryptedPassword);

    /// Both the user name and the password are non-empty.
    bool isValid() const;
    /// The user names and the clear passwords are equal; the encoded forms differ every time.
    bool operator==(const RVRemoteServiceLogin &theOther) const;
    bool operator!=(const RVRemoteServiceLogin &theOther) const { return !(*this == theOther); }

    /**
     * The credential store is written first; the group's user name changes, and a legacy
     * password goes, only once it took the login. False, with the group as it was, when the
     * store did not take it. An empty record forgets the login: the group loses both values
     * even when the store cannot be reached.
     */
    bool save(const QString &theGroup) const;
    /// An unreachable store counts as one without an entry.
    void load(const QString &theGroup);
    void clear();

private:
    QString myUsername;
    QString myEncryptedPassword;
};
