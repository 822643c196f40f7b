#pragma once

#include "rvfoto_export.h"

#include <QString>
#include <QUrl>

class RVInstagramLogin;

/*
 * The addresses of the Instagram source. The API and web site roots are settings (group
 * "instagram": "apiRoot", "webRoot", "wwwRoot"); the token is appended as it is, a user id
 * from the service travels as one path segment.
 */
class RVFOTO_EXPORT RVInstagramRequestBuilder
{
public:
    RVInstagramRequestBuilder() = default;

    static QUrl apiRoot();
    static QUrl webRoot();

    static QUrl userData(const RVInstagramLogin &theLogin);
    static QUrl followed(const RVInstagramLogin &theLogin);
    static QUrl fotoListForAlbum(const RVInstagramLogin &theLogin, const QString &theUserId);

    /// The implicit-grant page, with the login's current state as the last item.
    static QUrl buildAuthenticationUrl(const RVInstagramLogin &theLogin);
    static QUrl revokeLoginRequest(const RVInstagramLogin &theLogin);
    /// Where the web site asks for the user's name and password.
    static QString loginPageAddress();
    static QString loginFormAddress();
};
