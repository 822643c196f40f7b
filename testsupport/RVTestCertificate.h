#pragma once

#include "testsupport/RVTestKeyPair.h"

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <memory>

struct x509_st;

/*
 * X.509 certificates made at run time with libcrypto, for TLS tests against the loopback
 * server: a certificate authority, server certificates that it signs, and the faulty kinds
 * a client must question (self-signed, expired, made out to another host). Keys are
 * P-256, which are quick to make. Copies share the certificate.
 */
class RVTestCertificate
{
public:
    /// A self-signed certificate authority named theCommonName.
    static RVTestCertificate authority(const QString &theCommonName);

    /**
     * A server certificate for theHost (an IP address or a DNS name), valid from theFirstDay
     * to theLastDay counted in days from now (negative: in the past). theIssuer signs it;
     * without one it signs itself.
     */
    static RVTestCertificate server(const QString &theHost, const RVTestCertificate *theIssuer = nullptr,
                                    int theFirstDay = -1, int theLastDay = 30);

    bool isValid() const { return bool(myCertificate); }
    QByteArray certificatePem() const;
    QSslCertificate certificate() const;
    QSslKey privateKey() const;

private:
    RVTestCertificate(const RVTestKeyPair &theKey, x509_st *theCertificate);

    static RVTestCertificate make(const QString &theCommonName, const QString &theHost, bool theAuthority,
                                  const RVTestCertificate *theIssuer, int theFirstDay, int theLastDay);

    RVTestKeyPair myKey;
    std::shared_ptr<x509_st> myCertificate;
};
