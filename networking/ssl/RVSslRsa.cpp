/*
 * Forwards each call to the implementation object, which holds the key and talks to OpenSSL, so
 * users of the class need no OpenSSL headers.
 */
#include "networking/ssl/RVSslRsa.h"

#include "networking/ssl/RVSslRsaImpl.h"

RVSslRsa::RVSslRsa()
    : d(new RVSslRsaImpl)
{
}

// Defined here because unique_ptr can delete RVSslRsaImpl only where that type is complete.
RVSslRsa::~RVSslRsa() = default;

bool RVSslRsa::loadPublicRSAPEMKey(const QString &thePath)
{
    return d->loadPublicRSAPEMKey(thePath);
}

bool RVSslRsa::encrypt(const QString &thePlainText, QString &theCipherText, RVSslKeyType theKeyType)
{
    return d->encrypt(thePlainText, theCipherText, theKeyType);
}

bool RVSslRsa::decrypt(const QString &theCipherText, QString &thePlainText, RVSslKeyType theKeyType)
{
    return d->decrypt(theCipherText, thePlainText, theKeyType);
}
