#pragma once

#include "networking/result/RVNetworkingResult.h"
#include "networking/transfer/RVNetworking.h"
#include "rvnetworkingvotx_export.h"

#include <QByteArray>
#include <QString>

class RVCoupon;
class RVVOTXServer;

/*
 * The one way order-transfer requests reach an order server: the load balancer names the
 * server, its DTD address replaces every "DTD_SERVER_URL", and the reply becomes the
 * result, whose head/errorcode is also recorded in error(). Without a server a network
 * check tells 5000 (internet reachable) from 5005; a reply that is no XML document gives
 * 5006. A failure of severity 1, 5 or 6 drops the server, so the next request asks the
 * load balancer again; certificate errors are never ignored here. setCancelled(true)
 * aborts the running request (3505). GUI thread only; never deleted.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingVOTX : public RVNetworking
{
    Q_OBJECT

public:
    static RVNetworkingVOTX *instance();

    RVNetworkingResult sendVOTXRequest(const QString &thePayload, bool theUseHttps, bool theEstablishModemConnection,
                                       int theTimeoutSeconds);
    /// As a one-action silent run: an empty session id is filled in, none at hand gives 4.
    RVNetworkingResult sendVOTXRequestAsAction(const QString &thePayload, bool theUseHttps, const QString &theLabel,
                                               bool theEstablishModemConnection, int theTimeoutSeconds);
    /// Posts to theServer with its DTD address in place of the placeholder. *theAnswered
    /// tells whether an XML document came back; if not, error() says why when it can.
    RVNetworkingResult postToServer(const RVVOTXServer &theServer, const QString &thePayload,
                                    bool theEstablishModemConnection, int theTimeoutSeconds, bool *theAnswered);

    bool cancelled() const { return myCancelled; }
    /// Emits gotNewCoupon(theCoupon); the receiver owns it.
    void recognizeNewCoupon(RVCoupon *theCoupon);
    QString orderID() const { return myOrderID; }
    QByteArray orderTxtForCDMailOrder() const { return myOrderTxt; }

public Q_SLOTS:
    void setCancelled(bool isCancelled);

Q_SIGNALS:
    void indicateProgress(int theSteps);
    void processingImage(QString theFilename);
    void startNewTask(QString theTaskName, int theTotalSteps, bool theShowRemainingTime, bool theShowSpeed);
    void slideShowMessage(QString theMessage);
    void slideShowFinished();
    /// The receiver takes theCoupon over; nothing here keeps or deletes it.
    void gotNewCoupon(RVCoupon *theCoupon);

private:
    RVNetworkingVOTX() = default;

    bool myCancelled = false;
    QString myOrderID;
    QByteArray myOrderTxt;
};
