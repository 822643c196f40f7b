/*
 * Builds the request and DTD addresses from loosely written text. Each text is split into scheme,
 * host and path, gaps are filled with defaults, and then the version segment in both paths is
 * brought up to date. Validity is not enforced on construction, so callers have to ask for it.
 */
#include "networkingvotx/client/RVVOTXServerImpl.h"

#include "core/config/RVVersionConfig.h"

#include <QRegularExpression>

RVVOTXServerImpl::RVVOTXServerImpl(const QString &theUrl, const QString &theDtdUrl)
    : myUrl(makeUrl(theUrl, QStringLiteral("controller")))
    , myDtdUrl(theDtdUrl.isEmpty() ? makeUrl(theUrl, QStringLiteral("dtd")) : makeUrl(theDtdUrl, QStringLiteral("dtd")))
{
    fixVOTXVersions();
}

bool RVVOTXServerImpl::isValid() const
{
    return isValidUrl(myUrl) && isValidUrl(myDtdUrl);
}

bool RVVOTXServerImpl::operator==(const RVVOTXServerImpl &theOther) const
{
    return this == &theOther || (myUrl.host() == theOther.myUrl.host() && myDtdUrl.host() == theOther.myDtdUrl.host());
}

void RVVOTXServerImpl::ensureProtocol(const QString &theProtocol)
{
    static const QRegularExpression scheme(QStringLiteral("(https?)"));
    const QRegularExpressionMatch match = scheme.match(theProtocol);
    // The pattern may match anywhere in the text and prefers the longer "https"; text without
    // either gives "http".
    const QString protocol = match.hasMatch() ? match.captured(1) : QStringLiteral("http");
    myUrl.setScheme(protocol);
    myDtdUrl.setScheme(protocol);
}

QUrl RVVOTXServerImpl::makeUrl(const QString &theText, const QString &theTail) const
{
    static const QRegularExpression parts(QStringLiteral("^((https?)://)?([^/]*)(/(.*))?"));
    const QRegularExpressionMatch match = parts.match(theText);
    const QString scheme = match.captured(2).isEmpty() ? QStringLiteral("http") : match.captured(2);
    const QString path = match.captured(5).isEmpty()
        ? QStringLiteral("/votx%1/%2").arg(RVVersionConfig::instance()->votxProtocolVersion(), theTail)
        : QLatin1Char('/') + match.captured(5);
    // The host part may carry a port; QUrl splits it.
    return QUrl(scheme + QStringLiteral("://") + match.captured(3) + path, QUrl::StrictMode);
}

QUrl RVVOTXServerImpl::fixVOTXVersion(const QUrl &theUrl) const
{
    static const QRegularExpression segment(QStringLiteral(".*/(votx\\d.\\d)/.*"));
    QString path = theUrl.path();
    const QRegularExpressionMatch match = segment.match(path);
    const QString current = QStringLiteral("votx") + RVVersionConfig::instance()->votxProtocolVersion();
    // The segment needs a slash on both sides: /votx1.0/controller is moved to the current
    // version, while a path ending in /votx1.0 is left as it is.
    if (!match.hasMatch() || match.captured(1) == current)
        return theUrl;
    QUrl fixed = theUrl;
    fixed.setPath(path.replace(match.captured(1), current));
    return fixed;
}

void RVVOTXServerImpl::fixVOTXVersions()
{
    myUrl = fixVOTXVersion(myUrl);
    myDtdUrl = fixVOTXVersion(myDtdUrl);
}

bool RVVOTXServerImpl::isValidUrl(const QUrl &theUrl) const
{
    // Empty input still gets a scheme and a path from makeUrl, so the host test is what rejects
    // it.
    return theUrl.isValid() && !theUrl.scheme().isEmpty() && !theUrl.host().isEmpty() && !theUrl.path().isEmpty();
}
