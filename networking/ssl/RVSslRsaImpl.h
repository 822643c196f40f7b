#pragma once

#include "networking/ssl/RVSslRsa.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct evp_pkey_st;

/// The OpenSSL side of RVSslRsa: the public key and one library call per block.
class RVSslRsaImpl
{
public:
    RVSslRsaImpl();
    ~RVSslRsaImpl();

    bool loadPublicRSAPEMKey(const QString &thePath);
    bool encrypt(const QString &thePlainText, QString &theCipherText, RVSslKeyType theKeyType);
    bool decrypt(const QString &theCipherText, QString &thePlainText, RVSslKeyType theKeyType);

private:
    /// The key of theKeyType; null when there is none.
    evp_pkey_st *key(RVSslKeyType theKeyType) const;
    bool encryptBlock(const QByteArray &theIn, QByteArray &theOut, RVSslKeyType theKeyType);
    bool decryptBlock(const QByteArray &theIn, QByteArray &theOut, RVSslKeyType theKeyType);

    struct KeyDeleter
    {
        void operator()(evp_pkey_st *theKey) const;
    };
    std::unique_ptr<evp_pkey_st, KeyDeleter> myPublicKey;
};
