/*
 * Finds out whether the internet can be reached by sending HEAD requests to the configured check
 * addresses until one answers. The quiet check returns just that answer. The report does the same,
 * but first describes the program and the computer, and for each address shows host, resolved
 * addresses and proxy before trying it. Its pieces go out as HTML fragments through one signal,
 * and pending events are processed after each so that the window can show them between blocking
 * steps. A static flag keeps reports from overlapping.
 */
#include "networkingvotx/client/RVNetworkingTest.h"

#include "core/config/RVKeyAccount.h"
#include "core/config/RVVersionConfig.h"
#include "core/platform/RVPlatformIndependent.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/proxy/RVConfigNetwork.h"
#include "networking/proxy/RVProxyFactory.h"
#include "networkingvotx/client/RVConfigVOTX.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QHostInfo>
#include <QLocale>
#include <QStringList>

#include <memory>

namespace {
// Applies to each address on its own, so with three silent addresses a check can take about 15
// seconds.
const int CHECK_TIMEOUT_SECONDS = 5;

const QString &fourSpaces()
{
    static const QString theSpaces = QStringLiteral("<b>&nbsp; &nbsp; &nbsp; &nbsp;&nbsp;</b>");
    return theSpaces;
}

// Only the value is escaped, so a host name containing "<b>" shows up as text. The label goes in
// as it is and may hold markup.
QString line(const QString &theLabel, const QString &theValue)
{
    return fourSpaces() + theLabel + QLatin1Char(' ') + theValue.toHtmlEscaped() + QStringLiteral("<br>");
}
} // namespace

// Static, so it also refuses a report started through another RVNetworkingTest object.
bool RVNetworkingTest::ourReportRunning = false;

RVNetworkingTest::RVNetworkingTest(QObject *theParent)
    : QObject(theParent)
{
}

RVNetworkingError RVNetworkingTest::testConnection(const QUrl &theUrl, int theTimeout)
{
    // The call waits for the reply or the time-out. The reply belongs to this method and is freed
    // on return, after its error has been turned into a code.
    const std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronHead(theUrl, theTimeout));
    return RVNetworkingError(RVNetworkAccessManager::replyError(reply.get()));
}

bool RVNetworkingTest::testServer(const QString &theUrl, int theTimeout)
{
    return !testConnection(QUrl(theUrl, QUrl::TolerantMode), theTimeout).errorOccurred();
}

// The first address that answers settles it and the rest are not tried. With no addresses
// configured the result is false.
bool RVNetworkingTest::testNetwork()
{
    for (const QUrl &url : RVConfigVOTX::instance()->networkCheckUrls(false))
        if (!testConnection(url, CHECK_TIMEOUT_SECONDS).errorOccurred())
            return true;
    return false;
}

QString RVNetworkingTest::ipForHostname(const QString &theHost)
{
    // This lookup blocks the calling thread and is not bound by the check's time-out. A failed
    // lookup gives an empty string; a host with two addresses gives both, separated by a comma.
    const QHostInfo info = QHostInfo::fromName(theHost);
    if (info.error() != QHostInfo::NoError)
        return QString();
    QStringList addresses;
    for (const QHostAddress &address : info.addresses())
        addresses.append(address.toString());
    return addresses.join(QStringLiteral(", "));
}

QString RVNetworkingTest::printProxyConfiguration(const QNetworkProxyQuery &theQuery)
{
    RVProxyFactory factory;
    // The factory lists proxies in order of preference, and only the first is shown. An empty list
    // gives an empty string.
    const QList<QNetworkProxy> proxies = factory.queryProxy(theQuery);
    return proxies.isEmpty() ? QString() : RVConfigNetwork::proxyAsString(proxies.first());
}

QString RVNetworkingTest::formatedCurrentTime()
{
    return QStringLiteral("<b>") + QLocale().toString(QTime::currentTime(), QLocale::ShortFormat) +
        QStringLiteral("</b>");
}

void RVNetworkingTest::sendMessage(const QString &theMessage) const
{
    // The signal is not const but this method is, hence the cast. Processing events right after it
    // lets the window paint the message before the next blocking step starts.
    emit const_cast<RVNetworkingTest *>(this)->testMessage(theMessage);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool RVNetworkingTest::testNetworkPrettyPrinted()
{
    // The host's button may be pressed again while messages are processed.
    if (ourReportRunning)
        return false;
    ourReportRunning = true;
    emit networkTestIsRunning(true);
    const bool answered = runReport();
    // Sent while the flag is still set, so a directly connected slot that starts another report
    // from here is refused.
    emit networkTestIsRunning(false);
    ourReportRunning = false;
    return answered;
}

bool RVNetworkingTest::runReport()
{
    const QString space = QStringLiteral(" ");
    RVVersionConfig *version = RVVersionConfig::instance();
    sendMessage(formatedCurrentTime() + space + tr("Programminformationen:") + QStringLiteral("<br>") +
                line(tr("Version:"), version->version()) +
                line(tr("Erstellt am:"), QLocale().toString(version->buildDate(), QLocale::ShortFormat)) +
                line(tr("Keyaccount:"), QString::number(RVKeyAccount::instance()->keyAccountNumber())) +
                QStringLiteral("<br>"));
    const QString host = QHostInfo::localHostName();
    sendMessage(formatedCurrentTime() + space + tr("Lokaler Computer:") + QStringLiteral("<br>") +
                line(tr("Betriebssystem:"), RVPlatformIndependent::instance()->OSVersion()) +
                line(tr("Hostname:"), host) + line(tr("IP-Adresse:"), ipForHostname(host)) + QStringLiteral("<br>"));
    sendMessage(formatedCurrentTime() + space + tr("Teste Verbindung zu Servern im Internet:") +
                QStringLiteral("<br>"));

    bool answered = false;
    // Taken by value because the scheme may be filled in below. What is shown and what is tested
    // are then the same address.
    for (QUrl url : RVConfigVOTX::instance()->networkCheckUrls(true)) {
        if (url.scheme().isEmpty())
            url.setScheme(QStringLiteral("http"));
        sendMessage(formatedCurrentTime() + space + tr("Teste URL:") + space + url.toString().toHtmlEscaped() +
                    QStringLiteral("<br>") + line(tr("Hostname:"), url.host()) +
                    line(tr("IP-Adresse:"), ipForHostname(url.host())) +
                    line(tr("Proxy:"), printProxyConfiguration(QNetworkProxyQuery(url))) + fourSpaces() +
                    tr("Stelle Verbindung her. Bitte warten.") + QStringLiteral("<br>"));
        // The waiting message above had to go out first, since this call can block for the full
        // time-out.
        const RVNetworkingError error = testConnection(url, CHECK_TIMEOUT_SECONDS);
        if (!error.errorOccurred()) {
            sendMessage(fourSpaces() + QStringLiteral("<font color=green>") + tr("Verbindung erfolgreich hergestellt") +
                        QStringLiteral("</font><br><br>"));
            // One answering server is enough; the addresses after it are neither tested nor
            // listed.
            answered = true;
            break;
        }
        // The table's messages carry intended markup; only their wrapper goes.
        const QString text = error.errorString().remove(QStringLiteral("<qt>")).remove(QStringLiteral("</qt>"));
        sendMessage(fourSpaces() + QStringLiteral("<font color=red>") + tr("Verbindung fehlgeschlagen") +
                    QStringLiteral("</font><br>") + fourSpaces() + tr("Fehlermeldung:") + space + text +
                    QStringLiteral("<br><br>"));
    }
    sendMessage(
        formatedCurrentTime() + space +
        (answered ? tr("Test erfolgreich abgeschlossen.") : tr("Test konnte nicht erfolgreich abgeschlossen werden.")) +
        QStringLiteral("<br>"));
    return answered;
}
