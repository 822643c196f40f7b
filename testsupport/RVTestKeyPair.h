#pragma once

#include <QByteArray>

#include <memory>

struct evp_pkey_st;

/*
 * A key pair made at run time with libcrypto, for tests of code that reads keys: RSA of
 * any size, or an elliptic-curve key where a key of the wrong kind is wanted. Copies
 * share the key.
 */
class RVTestKeyPair
{
public:
    static RVTestKeyPair rsa(int theBits);
    /// A P-256 key.
    static RVTestKeyPair ec();

    bool isValid() const { return bool(myKey); }
    int bits() const;

    /// SubjectPublicKeyInfo PEM ("BEGIN PUBLIC KEY").
    QByteArray publicKeyPem() const;
    /// PKCS #8 PEM ("BEGIN PRIVATE KEY").
    QByteArray privateKeyPem() const;

    /// Undoes a PKCS #1 v1.5 public-key encryption with the private key; false when
    /// theCipher is no such block for this key.
    bool privateDecrypt(const QByteArray &theCipher, QByteArray *thePlain) const;
    /// A PKCS #1 v1.5 private-key encryption (a raw signature), which the public key
    /// undoes; empty on failure.
    QByteArray privateEncrypt(const QByteArray &thePlain) const;

private:
    friend class RVTestCertificate;

    explicit RVTestKeyPair(evp_pkey_st *theKey);

    std::shared_ptr<evp_pkey_st> myKey;
};
