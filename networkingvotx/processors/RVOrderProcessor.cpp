#include "networkingvotx/processors/RVOrderProcessor.h"

#include "core/config/RVConfig.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networkingvotx/actions/RVNetworkingFactory.h"
#include "networkingvotx/client/RVNetworkingController.h"

#include <QNetworkReply>

#include <memory>

namespace {
const int TOKEN_TIMEOUT_SECONDS = 120;
const RVNetworkingErrorCode AUTHENTICATION_REQUIRED = RVNetworkingErrorCode(3704);
const RVNetworkingErrorCode UNKNOWN_CONTENT_ERROR = RVNetworkingErrorCode(3799);
const RVNetworkingErrorCode WRONG_LOGIN = RVNetworkingErrorCode(2);
} // namespace

RVConnectStrategy RVOrderProcessor::connectStrategy() const
{
    return CONNECT_STRATEGY_DEFAULT;
}

RVNetworkingError RVOrderProcessor::startSessionWithoutLogin()
{
    return runActions(RVNetworkingFactory::createStartSessionWithoutLoginActionList());
}

RVNetworkingError RVOrderProcessor::login(const QString &theUser, const QString &thePassword)
{
    return runActions(RVNetworkingFactory::createStartSessionWithLoginActionList(theUser, thePassword));
}

bool RVOrderProcessor::prepareExternalOrder() const
{
    return true;
}

bool RVOrderProcessor::declareExternalOrder(RVExternalOrderData *)
{
    return true;
}

bool RVOrderProcessor::checkExternalOrderBought(RVExternalOrderData *)
{
    return true;
}

bool RVOrderProcessor::startExternalCheckout() const
{
    return false;
}

QUrl RVOrderProcessor::shoppingCartUrl() const
{
    return QUrl();
}

bool RVOrderProcessor::isScreenAppropriate(OrderWizardScreenId) const
{
    return true;
}

bool RVOrderProcessor::isStatusBarRequired() const
{
    return true;
}

bool RVOrderProcessor::orderItemPropertiesCanBeEmpty() const
{
    return true;
}

QMap<QString, QString> RVOrderProcessor::buildOrderItemProperties(RVExternalOrderItem *) const
{
    return QMap<QString, QString>();
}

bool RVOrderProcessor::orderItemIsBought(RVExternalOrderItem *) const
{
    return true;
}

QString RVOrderProcessor::statusWidgetText(OrderWizardScreenId theScreen, RVWizardStatusWidget::Status theStatus,
                                           bool theSend, bool theBurn) const
{
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(statusWidgetMainText(theScreen, theStatus, theSend, theBurn),
             statusWidgetSubText(theScreen, theStatus, theSend, theBurn));
}

QString RVOrderProcessor::statusWidgetMainText(OrderWizardScreenId theScreen, RVWizardStatusWidget::Status theStatus,
                                               bool theSend, bool theBurn) const
{
    switch (theScreen) {
    case ScreenOrderFinish:
        return tr("Bestellung abschließen");
    case ScreenMedium:
        return tr("Medium auswählen");
    case ScreenCopyPhotos:
        return tr("Fotos werden kopiert");
    case ScreenLogin:
    case ScreenNewRegistration:
    case ScreenCompleteRegistration:
    case ScreenAddressCheck:
        return tr("Ihre Angaben");
    case ScreenCheckOrder:
    case ScreenPickUpNotes:
    case ScreenRegisterAndBurn:
    case ScreenChooseBurner:
    case ScreenCustomerCard:
    case ScreenLoyaltyPoints:
    case ScreenArticleCheck:
        if (theBurn)
            return tr("Bestellung prüfen") + tr(" & CD brennen");
        if (theSend)
            return tr("Bestellung prüfen") + tr(" & senden");
        return tr("Bestellung prüfen");
    case ScreenPaymentWithBankDetails:
    case ScreenPaymentAndDelivery:
        return tr("Zahlungsart & Lieferung wählen");
    case ScreenOrderFinished:
        return theStatus == RVWizardStatusWidget::StatusDone ? tr("Bestellung abgeschlossen") : tr("Bestellung prüfen");
    case ScreenNone:
        break;
    }
    return QString();
}

QString RVOrderProcessor::statusWidgetSubText(OrderWizardScreenId theScreen, RVWizardStatusWidget::Status theStatus,
                                              bool theSend, bool theBurn) const
{
    if (theStatus != RVWizardStatusWidget::StatusCurrent)
        return QString();
    switch (theScreen) {
    case ScreenLogin:
        return tr("Anmelden");
    case ScreenNewRegistration:
        return tr("Neuanmeldung");
    case ScreenCompleteRegistration:
        return tr("Registrierung vervollständigen");
    case ScreenAddressCheck:
        return tr("Adresse prüfen");
    case ScreenCheckOrder:
        if (theBurn)
            return tr("CD brennen");
        return theSend ? tr("Bestellung übertragen.") : QString();
    case ScreenPaymentWithBankDetails:
        return tr("Bankverbindung");
    case ScreenPickUpNotes:
        return tr("Hinweise zur Abholung");
    case ScreenRegisterAndBurn:
        return tr("Bestellung anmelden & CD Brennen");
    case ScreenChooseBurner:
        return tr("Brenner auswählen");
    case ScreenCustomerCard:
        return tr("Kundenkarte");
    case ScreenLoyaltyPoints:
        return tr("Loyalty Punkte");
    case ScreenArticleCheck:
        return tr("Artikel überprüfen");
    default:
        return QString();
    }
}

QPixmap RVOrderProcessor::statusWidgetPixmap(OrderWizardScreenId theScreen, bool theSend, bool theBurn) const
{
    switch (theScreen) {
    case ScreenOrderFinish:
        return RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_BestAssi-Step-03-cd"));
    case ScreenMedium:
    case ScreenLogin:
    case ScreenNewRegistration:
    case ScreenCompleteRegistration:
    case ScreenAddressCheck:
        return RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_BestAssi-Step-01"));
    case ScreenCopyPhotos:
    case ScreenPaymentWithBankDetails:
    case ScreenPaymentAndDelivery:
        return RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_BestAssi-Step-02"));
    case ScreenCheckOrder:
    case ScreenPickUpNotes:
    case ScreenRegisterAndBurn:
    case ScreenChooseBurner:
    case ScreenCustomerCard:
    case ScreenLoyaltyPoints:
    case ScreenOrderFinished:
    case ScreenArticleCheck:
        if (theBurn)
            return RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_BestAssi-Step-03-cd"));
        if (theSend)
            return RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_BestAssi-Step-03-net"));
        return QPixmap();
    case ScreenNone:
        break;
    }
    return QPixmap();
}

bool RVOrderProcessor::cancelable(RVExternalOrderData *, bool theCancelable) const
{
    return theCancelable;
}

RVNetworkingError RVOrderProcessor::runActions(const QList<RVNetworkingAction *> &theActions)
{
    RVNetworkingController controller(theActions);
    controller.run();
    return controller.result().error();
}

QString RVOrderProcessor::editionSetting(const QString &theKey, const QString &theDefault)
{
    RVConfig config;
    config.startSettings();
    const QString value = config.value(theKey, theDefault);
    config.endSettings();
    return value;
}

RVNetworkingError RVOrderProcessor::postPartnerTokenForm(const QUrl &theEndpoint, const QByteArray &theBody,
                                                         RVNetworkingErrorCode theNoReply, QByteArray *theAnswer)
{
    // Credentials and client secrets travel only over https.
    if (theEndpoint.scheme() != QLatin1String("https"))
        return RVNetworkingError(theNoReply);
    std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronPost(
        theEndpoint, theBody, QStringLiteral("application/x-www-form-urlencoded"), TOKEN_TIMEOUT_SECONDS));
    if (!reply)
        return RVNetworkingError(theNoReply);
    RVNetworkingError error(reply->error());
    const QByteArray answer = reply->readAll();
    if (!error.errorOccurred()) {
        if (theAnswer)
            *theAnswer = answer;
        return error;
    }
    if (error.errorCode() == AUTHENTICATION_REQUIRED || error.errorCode() == UNKNOWN_CONTENT_ERROR)
        return RVNetworkingError(WRONG_LOGIN);
    return error;
}
