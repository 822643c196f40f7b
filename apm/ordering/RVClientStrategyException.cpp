#include "apm/ordering/RVClientStrategyException.h"

#include "apm/log/RVAPMLog.h"
#include "xml/dom/RVXMLParser.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QString ELEMENT_NAME = QStringLiteral("client_strategy_exception");
const QString MAILTO_SCHEME = QStringLiteral("mailto:");

bool isPlainMailAddress(const QString &theText)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s:/?#<>\"]+@[^@\\s:/?#<>\"]+\\.[^@\\s:/?#<>\"]+$"));
    return address.match(theText).hasMatch();
}

bool isWebAddress(const QString &theText)
{
    const QUrl url(theText, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Credentials inside a downloaded address would be handed to whatever opens it.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty() && url.userInfo().isEmpty();
}

bool isMailTarget(const QString &theText)
{
    if (theText.startsWith(MAILTO_SCHEME, Qt::CaseInsensitive))
        return isPlainMailAddress(theText.mid(MAILTO_SCHEME.size()));
    return isPlainMailAddress(theText);
}

} // namespace

RVClientStrategyException::RVClientStrategyException(RVForgottenPasswordStrategy theUserInsertStrategy,
                                                     const QString &theUserInsertTarget,
                                                     RVForgottenPasswordStrategy thePasswordStrategy,
                                                     const QString &thePasswordTarget,
                                                     RVConnectStrategy theConnectStrategy,
                                                     bool theLoginDataEditingEnabled, const QString &theDnsMailSuffix,
                                                     bool theShowAGBCheckbox)
    : myUserInsertStrategy(theUserInsertStrategy)
    , myUserInsertTarget(theUserInsertTarget)
    , myPasswordStrategy(thePasswordStrategy)
    , myPasswordTarget(thePasswordTarget)
    , myConnectStrategy(theConnectStrategy)
    , myLoginDataEditingEnabled(theLoginDataEditingEnabled)
    , myDnsMailSuffix(theDnsMailSuffix)
    , myShowAGBCheckbox(theShowAGBCheckbox)
{
}

QString RVClientStrategyException::checkedUserInsertTarget() const
{
    return checkedTarget(myUserInsertStrategy, myUserInsertTarget);
}

QString RVClientStrategyException::checkedPasswordTarget() const
{
    return checkedTarget(myPasswordStrategy, myPasswordTarget);
}

QString RVClientStrategyException::checkedTarget(RVForgottenPasswordStrategy theStrategy, const QString &theTarget)
{
    if (theTarget.isEmpty())
        return QString();
    bool fits = false;
    switch (theStrategy) {
    case FORGOTTEN_PASSWORD_GOTO_URL:
        fits = isWebAddress(theTarget);
        break;
    case FORGOTTEN_PASSWORD_SEND_EMAIL:
    case FORGOTTEN_PASSWORD_CONTACT_EMAIL:
        fits = isMailTarget(theTarget);
        break;
    default:
        break;
    }
    if (fits)
        return theTarget;
    qCWarning(rvApmLog).noquote() << QStringLiteral(
                                         "RVClientStrategyException: target %1 does not fit strategy %2 and is ignored")
                                         .arg(theTarget, QString::number(theStrategy));
    return QString();
}

bool RVClientStrategyException::operator==(const RVClientStrategyException &theOther) const
{
    return myUserInsertStrategy == theOther.myUserInsertStrategy && myUserInsertTarget == theOther.myUserInsertTarget &&
        myPasswordStrategy == theOther.myPasswordStrategy && myPasswordTarget == theOther.myPasswordTarget &&
        myConnectStrategy == theOther.myConnectStrategy &&
        myLoginDataEditingEnabled == theOther.myLoginDataEditingEnabled &&
        myDnsMailSuffix == theOther.myDnsMailSuffix && myShowAGBCheckbox == theOther.myShowAGBCheckbox;
}

void RVClientStrategyException::reset()
{
    *this = RVClientStrategyException();
}

void RVClientStrategyException::setValues(const QDomElement &theElement)
{
    if (theElement.tagName() != ELEMENT_NAME)
        return;
    const QString defaultKey = QStringLiteral("default");
    myUserInsertStrategy = EnumHelper::decodeForgottenPasswordStrategy(
        theElement.attribute(QStringLiteral("userinsert_strategy"), defaultKey));
    myUserInsertTarget = RVXMLParser::attribute(theElement, QStringLiteral("userinsert_target"), QString());
    myPasswordStrategy = EnumHelper::decodeForgottenPasswordStrategy(
        theElement.attribute(QStringLiteral("password_strategy"), defaultKey));
    myPasswordTarget = RVXMLParser::attribute(theElement, QStringLiteral("password_target"), QString());
    myConnectStrategy =
        EnumHelper::decodeConnectStrategy(theElement.attribute(QStringLiteral("connect_strategy"), defaultKey));
    myLoginDataEditingEnabled = RVXMLParser::boolAttribute(theElement, QStringLiteral("logindata_editing"), true);
    myDnsMailSuffix = RVXMLParser::attribute(theElement, QStringLiteral("dns_mail_suffix"), QString());
    myShowAGBCheckbox = RVXMLParser::boolAttribute(theElement, QStringLiteral("show_agb_checkbox"), true);
}
