#include "RVProxyFactory.h"

#include "RVConfigNetwork.h"

QList<QNetworkProxy> RVProxyFactory::queryProxy(const QNetworkProxyQuery &theQuery)
{
    return {RVConfigNetwork::instance()->networkProxy(theQuery)};
}
