#pragma once

#include "rvfoto_export.h"

#include <QString>

/*
 * A user name and a password for a source whose login takes them. The password is held
 * only for the login call: it is never logged, shown or stored.
 */
class RVFOTO_EXPORT RVRemoteServiceLogin
{
public:
    RVRemoteServiceLogin() = default;
    RVRemoteServiceLogin(const QString &theUserName, const QString &thePassword);
    virtual ~RVRemoteServiceLogin();

    QString userName() const { return myUserName; }
    QString password() const { return myPassword; }
    bool isEmpty() const { return myUserName.isEmpty() && myPassword.isEmpty(); }

private:
    QString myUserName;
    QString myPassword;
};
