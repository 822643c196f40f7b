/*
 * Answers each proxy query with the one proxy that the shared settings choose.
 */
#include "networking/proxy/RVProxyFactory.h"

#include "networking/proxy/RVConfigNetwork.h"

QList<QNetworkProxy> RVProxyFactory::queryProxy(const QNetworkProxyQuery &theQuery)
{
    return {RVConfigNetwork::instance()->networkProxy(theQuery)};
}
