/*
 * Prepares a network access manager's certificate authorities and proxy factory, and handles its
 * SSL errors and login questions. loadSslCertificates() merges the shipped bundle into Qt's
 * process-wide default SSL configuration. handleSslErrors() looks for the reply's host key and
 * certificate digest among those accepted earlier in this process, and emits askIgnoreSSLErrors
 * when they are not there. The two authentication handlers count the question in myQuestions and
 * pass it on as authenticationRequired, with the authenticator for the receiver to fill in.
 */
#include "core/config/RVDirectoryConfig.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/log/RVNetworkingLog.h"
#include "networking/proxy/RVProxyFactory.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QHash>
#include <QSet>
#include <QSslConfiguration>

#include <mutex>

namespace {

const QString CA_BUNDLE_NAME = QStringLiteral("vkh-ca-bundle.crt");

// The certificates the user accepted despite their errors, by host key, for this process.
class RVTrustedCertificates
{
public:
    // One store serves the whole process, so an acceptance given through one manager counts for
    // the others too; as they may run in different threads, both methods lock myMutex.
    static RVTrustedCertificates &instance()
    {
        static RVTrustedCertificates theCertificates;
        return theCertificates;
    }

    bool contains(const QString &theHostKey, const QByteArray &theDigest)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // value() yields an empty set for an unknown host and, unlike operator[], adds no entry
        // for it.
        return myDigests.value(theHostKey).contains(theDigest);
    }

    void insert(const QString &theHostKey, const QByteArray &theDigest)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // operator[] creates the host's set on its first acceptance. A host can hold several
        // digests, and inserting the same one twice changes nothing.
        myDigests[theHostKey].insert(theDigest);
    }

private:
    std::mutex myMutex;
    QHash<QString, QSet<QByteArray>> myDigests;
};

// port() is -1 when the URL names no port: host "example" alone gives "example", with port 8443 it
// gives "example:8443". Acceptances are therefore kept apart by port, and a port written out makes
// a different key from one left out.
QString hostKey(const QUrl &theUrl)
{
    return theUrl.port() < 0 ? theUrl.host() : theUrl.host() + QLatin1Char(':') + QString::number(theUrl.port());
}

// Gives one line per name part, of the issuer or of the subject. A part that the certificate lacks
// keeps its line with nothing after the colon; one that occurs several times has its values joined
// by commas.
QString describeName(const QSslCertificate &theCertificate, bool theIssuer)
{
    const QList<QPair<QSslCertificate::SubjectInfo, QString>> parts = {
        {QSslCertificate::Organization, QStringLiteral("Name of organization")},
        {QSslCertificate::CommonName, QStringLiteral("Common name")},
        {QSslCertificate::LocalityName, QStringLiteral("Locality")},
        {QSslCertificate::OrganizationalUnitName, QStringLiteral("Organizational unit name")},
        {QSslCertificate::CountryName, QStringLiteral("Country")},
        {QSslCertificate::StateOrProvinceName, QStringLiteral("State or province")}};
    QStringList lines;
    for (const auto &part : parts) {
        const QStringList values =
            theIssuer ? theCertificate.issuerInfo(part.first) : theCertificate.subjectInfo(part.first);
        lines.append(QStringLiteral("\t\t%1: %2").arg(part.second, values.join(QLatin1Char(','))));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void RVNetworkAccessManager::loadSslCertificates()
{
    // Only the shipped folder: a file the servers sent must never add an authority.
    const QString bundlePath = RVDirectoryConfig::instance()->resourcePath() + QLatin1Char('/') + CA_BUNDLE_NAME;
    // FixedString takes the path literally, so that brackets or asterisks in the folder's name are
    // not read as a pattern. An absent or unreadable bundle gives an empty list, and the default
    // configuration then stays as it is.
    const QList<QSslCertificate> bundle =
        QSslCertificate::fromPath(bundlePath, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (!bundle.isEmpty()) {
        // Reading, extending and writing back the shared default must be one step; otherwise two
        // managers starting together could overwrite each other's result.
        static std::mutex theConfigurationMutex;
        std::lock_guard<std::mutex> lock(theConfigurationMutex);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        const QList<QSslCertificate> before = configuration.caCertificates();
        QList<QSslCertificate> authorities = before;
        // A list set here ends the loading of the system's authorities on demand, so they
        // are taken in first.
        for (const QList<QSslCertificate> &source : {QSslConfiguration::systemCaCertificates(), bundle}) {
            for (const QSslCertificate &certificate : source) {
                // Keeps a certificate that occurs in more than one source from being added twice,
                // which the size comparison below relies on.
                if (!authorities.contains(certificate))
                    authorities.append(certificate);
            }
        }
        // Authorities are only ever appended, so an equal size means nothing new. If 140 grow to
        // 142, the default is replaced; the next manager starts from 142, adds none and skips the
        // write.
        if (authorities.size() != before.size()) {
            configuration.setCaCertificates(authorities);
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
    }
    // Set whether or not a bundle was found. The manager takes ownership of the factory.
    setProxyFactory(new RVProxyFactory);
}

// Returning without ignoreSslErrors() is the refusal: Qt then fails the request. The decision has
// to be made before this method returns, because Qt goes on with the handshake right afterwards.
void RVNetworkAccessManager::handleSslErrors(QNetworkReply *theReply, const QList<QSslError> &theErrors)
{
    const QString key = hostKey(theReply->url());
    QSslCertificate certificate = theReply->sslConfiguration().peerCertificate();
    // The configuration may hold no peer certificate; the one attached to the first error is used
    // in its place.
    if (certificate.isNull() && !theErrors.isEmpty())
        certificate = theErrors.first().certificate();
    // An empty digest marks a missing certificate. It skips the lookup, and further down it turns
    // even a yes into a refusal, as there is nothing to tie the acceptance to.
    const QByteArray digest = certificate.isNull() ? QByteArray() : certificate.digest(QCryptographicHash::Sha256);
    RVTrustedCertificates &trusted = RVTrustedCertificates::instance();
    if (!digest.isEmpty() && trusted.contains(key, digest)) {
        qCWarning(rvNetworkingLog).noquote()
            << QStringLiteral("RVNetworkAccessManager::handleSslErrors() -- Errors to %1 already ignored").arg(key);
        theReply->ignoreSslErrors(theErrors);
        return;
    }
    QStringList texts;
    for (const QSslError &error : theErrors) {
        texts.append(error.errorString());
        qCDebug(rvNetworkingLog) << "RVNetworkAccessManager::handleSslErrors() --" << error.errorString();
        printSslCertificate(error.certificate());
    }
    bool answer = false;
    // The answer stays false if no handler sets it. As the pointer leads to a local variable, a
    // handler must write to it before the emit returns; a plain queued connection would come too
    // late.
    emit askIgnoreSSLErrors(key, texts, &answer);
    if (!answer || digest.isEmpty())
        return;
    // Only these errors of this very certificate: another one for the host asks again.
    trusted.insert(key, digest);
    theReply->ignoreSslErrors(theErrors);
}

void RVNetworkAccessManager::printSslCertificate(const QSslCertificate &theCertificate) const
{
    QString text = QStringLiteral("\nCertificate:\n");
    text += QStringLiteral("\tEffective date: %1\n").arg(theCertificate.effectiveDate().toString());
    text += QStringLiteral("\tExpiry date: %1\n").arg(theCertificate.expiryDate().toString());
    text += QStringLiteral("\tSerialnumber as hex: ") + QString::fromLatin1(theCertificate.serialNumber()) +
        QLatin1Char('\n');
    text += QStringLiteral("\n\tIssuer info:\n") + describeName(theCertificate, true);
    text += QStringLiteral("\n\tSubject info:\n") + describeName(theCertificate, false);
    // noquote() keeps the tabs and line breaks of the text, which QDebug would otherwise print as
    // escape sequences.
    qCDebug(rvNetworkingLog).noquote() << text;
}

void RVNetworkAccessManager::handleAuthenticationRequest(QNetworkReply *theReply, QAuthenticator *theAuthenticator)
{
    // The server refused the request unread; with the login Qt sends it again.
    ++myQuestions;
    // Drops a login contained in the URL, so that it is not displayed, and escapes the rest
    // because the message is rich text.
    const QString url = theReply->url().toString(QUrl::RemoveUserInfo).toHtmlEscaped();
    emit authenticationRequired(tr("<qt>Für die URL \"%1\" wird eine Authentifizierung benötigt.<br>Bitte gebe Sie "
                                   "Ihren Benutzernamen und Ihr Passwort ein.</qt>")
                                    .arg(url),
                                theAuthenticator);
}

void RVNetworkAccessManager::handleProxyAuthenticationRequest(const QNetworkProxy &theProxy,
                                                              QAuthenticator *theAuthenticator)
{
    // A proxy's question counts like a server's: the proxy turned the request away before passing
    // it on.
    ++myQuestions;
    emit authenticationRequired(tr("<qt>Für den Proxy \"%1\" wird eine Authentifizierung benötigt.<br>Bitte geben Sie "
                                   "Ihren Benutzernamen und Ihr Passwort ein.</qt>")
                                    .arg(theProxy.hostName().toHtmlEscaped()),
                                theAuthenticator);
}
