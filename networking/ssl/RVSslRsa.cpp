#include "networking/ssl/RVSslRsa.h"

#include "networking/ssl/RVSslRsaImpl.h"

RVSslRsa::RVSslRsa()
    : myImpl(new RVSslRsaImpl)
{
}

RVSslRsa::~RVSslRsa() = default;

bool RVSslRsa::loadPublicRSAPEMKey(const QString &thePath)
{
    return myImpl->loadPublicRSAPEMKey(thePath);
}

bool RVSslRsa::encrypt(const QString &thePlainText, QString &theCipherText, RVSslKeyType theKeyType)
{
    return myImpl->encrypt(thePlainText, theCipherText, theKeyType);
}

bool RVSslRsa::decrypt(const QString &theCipherText, QString &thePlainText, RVSslKeyType theKeyType)
{
    return myImpl->decrypt(theCipherText, thePlainText, theKeyType);
}
