#pragma once

#include "rvnetworking_export.h"

#include <QNetworkProxyFactory>

/// The proxy factory of one network access manager, which owns and deletes it. Every query
/// is answered by RVConfigNetwork::networkProxy(), so all managers follow the one set of
/// settings, and no manager's end takes another's factory with it.
class RVNETWORKING_EXPORT RVProxyFactory : public QNetworkProxyFactory
{
public:
    /// Exactly one proxy, which may be the no-proxy value.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &theQuery) override;
};
