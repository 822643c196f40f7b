#pragma once

#include "networking/errors/RVNetworkingError.h"
#include "rvnetworkingvotx_export.h"

#include <QNetworkProxyQuery>
#include <QObject>
#include <QString>
#include <QUrl>

/*
 * Checks the internet connection: testNetwork() quietly (HEAD, 5 s per network-check
 * address), testNetworkPrettyPrinted() as an HTML report for the user, message by message
 * through testMessage(). Every value in the report that comes from outside (host names of
 * announced servers, addresses, the system's and the proxy's descriptions) is escaped; a
 * proxy password never appears. While a report runs a second one is refused, and events
 * are processed without user input, so the host's window repaints without re-entry.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingTest : public QObject
{
    Q_OBJECT

public:
    explicit RVNetworkingTest(QObject *theParent = nullptr);

    RVNetworkingError testConnection(const QUrl &theUrl, int theTimeout);
    bool testServer(const QString &theUrl, int theTimeout);
    bool testNetwork();
    /// True when one of the servers answered; false at once while another report runs.
    bool testNetworkPrettyPrinted();
    QString ipForHostname(const QString &theHost);
    QString printProxyConfiguration(const QNetworkProxyQuery &theQuery);
    QString formatedCurrentTime();

Q_SIGNALS:
    void testMessage(const QString &theMessage);
    void networkTestIsRunning(bool theTestIsRunning);

private:
    void sendMessage(const QString &theMessage) const;
    bool runReport();

    static bool ourReportRunning;
};
