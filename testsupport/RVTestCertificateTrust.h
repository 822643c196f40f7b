#pragma once

#include "networking/http/RVNetworkAccessManager.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestEnvironment.h"

/// Makes theAuthority the one the process's access manager trusts, as if it were the CA
/// bundle shipped in the resources, so that TLS fakes on loopback are accepted and any
/// other peer is refused. For tests that link the networking library.
inline void rvTrustTestAuthority(const RVTestCertificate &theAuthority)
{
    RVTestTree tree;
    tree.write(QStringLiteral("vkh-ca-bundle.crt"), theAuthority.certificatePem());
    RVResourceOverride resources;
    resources.point(tree.path());
    RVNetworkAccessManager::instance()->loadSslCertificates();
}

/// The authority of the TLS fakes on loopback, made once per process: making keys takes long.
inline const RVTestCertificate &rvLoopbackAuthority()
{
    static const RVTestCertificate theAuthority = RVTestCertificate::authority(QStringLiteral("Orlavo Test CA"));
    return theAuthority;
}

/// A certificate of 127.0.0.1 signed by rvLoopbackAuthority(), made once per process.
inline const RVTestCertificate &rvLoopbackCertificate()
{
    static const RVTestCertificate theCertificate =
        RVTestCertificate::server(QStringLiteral("127.0.0.1"), &rvLoopbackAuthority());
    return theCertificate;
}

/// rvTrustTestAuthority() of rvLoopbackAuthority(), once per process.
inline void rvTrustLoopbackAuthority()
{
    static const bool theTrusted = [] {
        rvTrustTestAuthority(rvLoopbackAuthority());
        return true;
    }();
    Q_UNUSED(theTrusted)
}
