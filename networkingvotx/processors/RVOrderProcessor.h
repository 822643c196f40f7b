#pragma once

#include "apm/enums/RVConnectStrategy.h"
#include "guiwidgets/wizard/RVWizardStatusWidget.h"
#include "networking/errors/RVNetworkingError.h"
#include "rvnetworkingvotx_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>

class RVExternalOrderData;
class RVExternalOrderItem;
class RVNetworkingAction;

/*
 * Adapts the host's order wizard to how a retailer edition connects its customers: the
 * built-in processor of an ordinary edition (a plain order-transfer login, every screen,
 * labels and icons from fixed tables) and the base of the partner processors of the
 * plug-ins, which override the hooks they need. The host calls the hooks in the GUI thread;
 * processors talk back to the wizard only through the three signals. No state.
 */
class RVNETWORKINGVOTX_EXPORT RVOrderProcessor : public QObject
{
    Q_OBJECT

public:
    /// The screens of the host's order wizard; the numbers are the contract.
    enum OrderWizardScreenId : qint32 {
        ScreenNone = 0,
        ScreenOrderFinish = 1,
        ScreenMedium = 2,
        ScreenCopyPhotos = 3,
        ScreenLogin = 4,
        ScreenNewRegistration = 5,
        ScreenCompleteRegistration = 6,
        ScreenAddressCheck = 7,
        ScreenCheckOrder = 8,
        ScreenPaymentWithBankDetails = 9,
        ScreenPaymentAndDelivery = 10,
        ScreenPickUpNotes = 11,
        ScreenRegisterAndBurn = 12,
        ScreenChooseBurner = 13,
        ScreenCustomerCard = 14,
        ScreenLoyaltyPoints = 15,
        ScreenOrderFinished = 16,
        ScreenArticleCheck = 17
    };

    RVOrderProcessor() = default;
    ~RVOrderProcessor() override = default;

    virtual RVConnectStrategy connectStrategy() const;
    virtual RVNetworkingError startSessionWithoutLogin();
    virtual RVNetworkingError login(const QString &theUser, const QString &thePassword);
    virtual bool prepareExternalOrder() const;
    virtual bool declareExternalOrder(RVExternalOrderData *theOrder);
    virtual bool checkExternalOrderBought(RVExternalOrderData *theOrder);
    virtual bool startExternalCheckout() const;
    virtual QUrl shoppingCartUrl() const;
    virtual bool isScreenAppropriate(OrderWizardScreenId theScreen) const;
    virtual bool isStatusBarRequired() const;
    virtual bool orderItemPropertiesCanBeEmpty() const;
    virtual QMap<QString, QString> buildOrderItemProperties(RVExternalOrderItem *theItem) const;
    virtual bool orderItemIsBought(RVExternalOrderItem *theItem) const;
    /// "<b>main text</b><br>sub text"; burn wins over send.
    virtual QString statusWidgetText(OrderWizardScreenId theScreen, RVWizardStatusWidget::Status theStatus,
                                     bool theSend, bool theBurn) const;
    virtual QPixmap statusWidgetPixmap(OrderWizardScreenId theScreen, bool theSend, bool theBurn) const;
    virtual bool cancelable(RVExternalOrderData *theOrder, bool theCancelable) const;

    /// Runs theActions with a progress dialog and retry questions; deletes them.
    static RVNetworkingError runActions(const QList<RVNetworkingAction *> &theActions);

    /// A value of the edition's configuration in the settings (partner endpoints, client
    /// ids), theDefault when none is stored.
    static QString editionSetting(const QString &theKey, const QString &theDefault);

    /// Posts a form to a partner's OAuth 2 token endpoint (https only, 120 s): theNoReply
    /// when nothing was sent, 2 when the endpoint refused the credentials, else the
    /// transport error; theAnswer gets the body only on success. Nothing of it is logged.
    static RVNetworkingError postPartnerTokenForm(const QUrl &theEndpoint, const QByteArray &theBody,
                                                  RVNetworkingErrorCode theNoReply, QByteArray *theAnswer);

    /// The sub text of a step: only the current step has one.
    QString statusWidgetSubText(OrderWizardScreenId theScreen, RVWizardStatusWidget::Status theStatus, bool theSend,
                                bool theBurn) const;

Q_SIGNALS:
    void startFormBasedPayment(const QString &theStartUrl, const QString &theSuccessUrl, const QString &theFailureUrl,
                               bool isLatePayment, bool showPaymentHint = true) const;
    void statusChanged(RVWizardStatusWidget::Id theWidgetId, RVWizardStatusWidget::Status theStatus) const;
    void enableFinish(bool theEnableFlag) const;

private:
    QString statusWidgetMainText(OrderWizardScreenId theScreen, RVWizardStatusWidget::Status theStatus, bool theSend,
                                 bool theBurn) const;
};
