#include "foto/sources/RVRemoteServiceLogin.h"

RVRemoteServiceLogin::RVRemoteServiceLogin(const QString &theUserName, const QString &thePassword)
    : myUserName(theUserName)
    , myPassword(thePassword)
{
}

RVRemoteServiceLogin::~RVRemoteServiceLogin() = default;
