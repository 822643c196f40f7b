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
