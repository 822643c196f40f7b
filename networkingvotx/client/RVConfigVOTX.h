#pragma once

#include "core/config/RVConfig.h"
#include "networkingvotx/client/RVVOTXServer.h"
#include "rvnetworkingvotx_export.h"

#include <QDomElement>
#include <QList>
#include <QStringList>
#include <QUrl>

/*
 * The settings of the order transfer: the load-balancing servers and the network-check
 * addresses, kept as settings arrays per key account and formatted program version
 * ("%1/%2/LoadBalancingServer", "%1/%2/NetworkCheckUrls"; entries "Url" and "Dtd"), so
 * every edition and version has lists of its own. The built-in hosts are edition
 * configuration. GUI thread only.
 */
class RVNETWORKINGVOTX_EXPORT RVConfigVOTX : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigVOTX *instance();

    QString loadBalancingServerKey() const;
    QString networkCheckUrlsKey() const;

    /// The stored servers in stored order; invalid entries are skipped.
    QList<RVVOTXServer> readLoadBalancingServer();
    void saveLoadBalancingServer(QList<RVVOTXServer> theServers);

    void readNetworkCheckUrls();
    void saveNetworkCheckUrls();
    /// The valid addresses of a "network_check_urls" element, else the built-ins; saved.
    void setNetworkCheckUrls(const QDomElement &theElement);
    /// With theWithLoadBalancers the load balancer's addresses come first.
    QList<QUrl> networkCheckUrls(bool theWithLoadBalancers) const;

    /// The edition's two load-balancing hosts and two network-check addresses.
    QStringList builtInLoadBalancingHosts() const { return myBuiltInHosts; }
    QList<QUrl> builtInNetworkCheckUrls() const { return myBuiltInCheckUrls; }
    void setBuiltIns(const QStringList &theLoadBalancingHosts, const QList<QUrl> &theNetworkCheckUrls);
    /// Hosts besides the order server's domain that may receive uploaded order files.
    QStringList uploadHosts() const { return myUploadHosts; }
    void setUploadHosts(const QStringList &theHosts) { myUploadHosts = theHosts; }
    /// The domain that completes a partner login without "@" to a mail address.
    QString partnerMailDomain() const { return myPartnerMailDomain; }
    void setPartnerMailDomain(const QString &theDomain) { myPartnerMailDomain = theDomain; }

private:
    RVConfigVOTX();

    QString arrayKey(const char *theKey) const;

    QList<QUrl> myNetworkCheckUrls;
    QStringList myBuiltInHosts;
    QList<QUrl> myBuiltInCheckUrls;
    QStringList myUploadHosts;
    QString myPartnerMailDomain = QStringLiteral("nordana.de");
};
