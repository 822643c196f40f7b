/*
 * Builds X.509 certificates in memory with OpenSSL, each with a key pair of its own, and hands
 * them out as PEM text or Qt objects. authority() and server() only choose the arguments for
 * make(), which fills in the certificate and signs it with the issuer's key, or with its own when
 * there is no issuer. When a step of the building fails, the object holds no certificate, and
 * certificatePem() then gives an empty array.
 */
#include "testsupport/RVTestCertificate.h"

#include <QHostAddress>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

bool addExtension(X509 *theCertificate, X509V3_CTX *theContext, int theNid, const char *theValue)
{
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, theContext, theNid, theValue);
    // X509_add_ext() stores a copy, so the extension is freed here whether or not it was added;
    // freeing null does nothing.
    const bool added = extension && X509_add_ext(theCertificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

bool addName(X509_NAME *theName, const char *theField, const QString &theValue)
{
    const QByteArray value = theValue.toUtf8();
    return X509_NAME_add_entry_by_txt(theName, theField, MBSTRING_UTF8,
                                      reinterpret_cast<const unsigned char *>(value.constData()), -1, -1, 0) == 1;
}

} // namespace

RVTestCertificate::RVTestCertificate(const RVTestKeyPair &theKey, x509_st *theCertificate)
    : myKey(theKey)
    , myCertificate(theCertificate, &X509_free)
{
}

RVTestCertificate RVTestCertificate::authority(const QString &theCommonName)
{
    return make(theCommonName, QString(), true, nullptr, -1, 365);
}

RVTestCertificate RVTestCertificate::server(const QString &theHost, const RVTestCertificate *theIssuer, int theFirstDay,
                                            int theLastDay)
{
    // Days count from now: -1 to 365 is valid since yesterday, while a negative theLastDay gives a
    // certificate that has already expired.
    return make(theHost, theHost, false, theIssuer, theFirstDay, theLastDay);
}

RVTestCertificate RVTestCertificate::make(const QString &theCommonName, const QString &theHost, bool theAuthority,
                                          const RVTestCertificate *theIssuer, int theFirstDay, int theLastDay)
{
    const RVTestKeyPair key = RVTestKeyPair::ec();
    X509 *certificate = X509_new();
    // The result owns the certificate from here on, so each later exit frees it.
    RVTestCertificate result(key, certificate);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // Keeps the number below 2^63: a first byte of 0xff becomes 0x7f, and the encoded integer
    // needs no leading zero byte.
    serial[0] &= 0x7f;
    BIGNUM *number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);

    X509_NAME *subject = X509_get_subject_name(certificate);
    X509 *issuer = theIssuer ? theIssuer->myCertificate.get() : certificate;
    EVP_PKEY *signer = theIssuer ? theIssuer->myKey.myKey.get() : key.myKey.get();
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    const QByteArray alternativeName =
        (QHostAddress(theHost).isNull() ? QByteArrayLiteral("DNS:") : QByteArrayLiteral("IP:")) + theHost.toUtf8();
    // The order matters: the key identifier is a hash of the public key set before it, a
    // self-signed certificate copies its issuer name from its own finished subject, and the
    // signature must come last because it covers all the rest. Version 2 stands for X.509 v3,
    // which extensions need.
    const bool built = serialSet && X509_set_version(certificate, 2) == 1 &&
        X509_gmtime_adj(X509_getm_notBefore(certificate), long(theFirstDay) * 86400) &&
        X509_gmtime_adj(X509_getm_notAfter(certificate), long(theLastDay) * 86400) &&
        X509_set_pubkey(certificate, key.myKey.get()) == 1 && addName(subject, "O", QStringLiteral("Orlavo Test")) &&
        addName(subject, "CN", theCommonName) &&
        X509_set_issuer_name(certificate, X509_get_subject_name(issuer)) == 1 &&
        addExtension(certificate, &context, NID_subject_key_identifier, "hash") &&
        (theAuthority ? addExtension(certificate, &context, NID_basic_constraints, "critical,CA:TRUE") &&
                 addExtension(certificate, &context, NID_key_usage, "critical,keyCertSign,cRLSign")
                      : addExtension(certificate, &context, NID_basic_constraints, "CA:FALSE") &&
                 addExtension(certificate, &context, NID_ext_key_usage, "serverAuth") &&
                 addExtension(certificate, &context, NID_subject_alt_name, alternativeName.constData())) &&
        X509_sign(certificate, signer, EVP_sha256()) > 0;
    if (!built)
        result.myCertificate.reset();
    return result;
}

QByteArray RVTestCertificate::certificatePem() const
{
    if (!myCertificate)
        return QByteArray();
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (PEM_write_bio_X509(bio.get(), myCertificate.get()) != 1)
        return QByteArray();
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, which is freed on return, so they are copied out.
    return QByteArray(data, int(size));
}

QSslCertificate RVTestCertificate::certificate() const
{
    return QSslCertificate(certificatePem(), QSsl::Pem);
}

QSslKey RVTestCertificate::privateKey() const
{
    // The key stays available even when building the certificate failed, so only the certificate
    // tells of a failure.
    return QSslKey(myKey.privateKeyPem(), QSsl::Ec, QSsl::Pem);
}
