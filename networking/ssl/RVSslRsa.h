#pragma once

#include "rvnetworking_export.h"

#include <QString>

#include <memory>

class RVSslRsaImpl;

/// Which key an operation uses; every value but the public key means the private key.
enum RVSslKeyType : qint32 { RVSslPublicKey = 0, RVSslPrivateKey = 1 };

/*
 * Encrypts a short Latin-1 text with an RSA public key from a PEM file into one PKCS #1
 * v1.5 block, written as Base64: for the 2048-bit keys of the editions, 344 characters.
 * The order servers receive the login payload "sessionid|password" this way. Callers load
 * the edition's shipped key, RVDirectoryConfig::resourcePath() + "/keyaccount/PublicKey.pem",
 * never a writable copy. No private key is ever loaded, so private-key operations fail.
 * Not copyable; one thread at a time.
 */
class RVNETWORKING_EXPORT RVSslRsa
{
public:
    RVSslRsa();
    ~RVSslRsa();

    RVSslRsa(const RVSslRsa &) = delete;
    RVSslRsa &operator=(const RVSslRsa &) = delete;

    /// True when thePath holds an RSA public key (SubjectPublicKeyInfo PEM). A failure
    /// leaves no key, also when one was loaded before.
    bool loadPublicRSAPEMKey(const QString &thePath);

    /// One block, Base64, into theCipherText. False, leaving it alone, without the key,
    /// for a text that does not fit one block (key bytes - 11), or for a text that
    /// Latin-1 cannot represent: altered characters would change the password.
    bool encrypt(const QString &thePlainText, QString &theCipherText, RVSslKeyType theKeyType);

    /// Undoes a private-key encryption of one block with the public key; theCipherText's
    /// bytes beyond whole blocks are ignored. The text ends at the first zero byte.
    bool decrypt(const QString &theCipherText, QString &thePlainText, RVSslKeyType theKeyType);

private:
    const std::unique_ptr<RVSslRsaImpl> d;
};
