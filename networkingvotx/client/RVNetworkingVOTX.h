#pragma once

#include "networking/result/RVNetworkingResult.h"
#include "networking/transfer/RVNetworking.h"
#include "networkingvotx/requests/RVVOTXRequest.h"
#include "rvnetworkingvotx_export.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QEventLoop;
class RVCoupon;
class RVUploadJob;
class RVUploadJobList;
class RVUploadPolicy;
class RVVOTXServer;

/*
 * The one way order-transfer requests reach an order server: the load balancer names the
 * server, its DTD address goes into the request (in place of every "DTD_SERVER_URL" of a
 * text made elsewhere, RVVOTXRequest), and the reply becomes the
 * result, whose head/errorcode is also recorded in error(). Without a server a network
 * check tells 5000 (internet reachable) from 5005; a reply that is no XML document gives
 * 5006. A failure of severity 1, 5 or 6 drops the server, so the next request asks the
 * load balancer again; certificate errors are never ignored here. setCancelled(true)
 * aborts the running request (3505). GUI thread only; never deleted.
 *
 * A status of 502, 503 or 504 is a busy server (5000, retried after a countdown); when no
 * load balancer answered because the user declined its certificate, the result is 5010.
 *
 * The bulk upload posts the files the server asks for, one multipart POST each, and ends
 * with a stop request, in passes until the server accepts the stop. Only regular files of
 * the order being sent go out, checked on the opened file: those of its folder inside the
 * photo-order folder (RVOrderFolder), which is setOrderFolder()'s when a host names one,
 * else the one the order's declaration named (a request that is no plain read, sent in
 * the same session), else the one the first file of the upload's first listing lies in;
 * only files directly in the photo-order folder leave it bound by that. They go out only
 * over https to the order server's host or domain or a host of
 * RVConfigVOTX::uploadHosts(), never on along a redirection; anything else a server names
 * fails the upload with 5008 naming it, in bulkUpload() as in its steps called alone. A
 * file the server failed on (status 500 and above) or whose transfer broke ends the pass
 * with severity 6, so the stop request asks what is still missing. At most
 * ourMaximumUploadPasses passes; a pass that lists no file waits first (2 s, doubling up
 * to 30 s, cut short by a cancel). A cancel lets the running file finish and sends no
 * stop. Progress is in bytes, or in KiB once an upload's total passes INT_MAX.
 *
 * An order finish that was sent but got no answer read, whatever broke, is 5001: the
 * order may have gone through and must not be sent again.
 *
 * One order is sent at a time: a bulk upload or an order finish called while another runs
 * (from a timer or a second window, inside the first one's wait) returns false at once with
 * 5011 and touches nothing of the running order: its cancel flag, progress, order id and
 * folder stay its own.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingVOTX : public RVNetworking
{
    Q_OBJECT

public:
    static RVNetworkingVOTX *instance();

    RVNetworkingResult sendVOTXRequest(const RVVOTXRequest &thePayload, bool theUseHttps,
                                       bool theEstablishModemConnection, int theTimeoutSeconds);
    /// As a one-action silent run: an empty session id is filled in, none at hand gives 4.
    RVNetworkingResult sendVOTXRequestAsAction(const RVVOTXRequest &thePayload, bool theUseHttps,
                                               const QString &theLabel, bool theEstablishModemConnection,
                                               int theTimeoutSeconds);
    /// Posts to theServer with its DTD address in the request. *theAnswered
    /// tells whether an XML document came back; if not, error() says why when it can.
    RVNetworkingResult postToServer(const RVVOTXServer &theServer, const RVVOTXRequest &thePayload,
                                    bool theEstablishModemConnection, int theTimeoutSeconds, bool *theAnswered);

    static constexpr int ourMaximumUploadPasses = 50;
    /// Waits theMilliseconds between upload passes; a test puts its own clock here.
    using PassWait = std::function<void(int theMilliseconds)>;

    /// The severity (RVNetworkingErrorSeverity) of the own error afterwards; 6 also when
    /// the server failed on the file (the own error then holds 10000 + its status).
    int uploadJob(const RVUploadJob &theJob);
    /// Stops at the first failure, or after a file when cancelled; 1 for an empty list.
    int uploadJobs(const RVUploadJobList &theList);
    /// "bulk_start" or "bulk_stop"; reads the listed files when the severity is 0 or 6,
    /// checked for the order being sent whatever theList allowed: 5008 for a refused one.
    int sendUploadCtrl(RVUploadJobList &theList, bool theStop);
    /// True when the server accepted the final stop.
    bool bulkUpload();
    /// Order id, order text and, when the answer has "payment", the payment addresses; each
    /// pointer may be null. Sent but not answered is reported as 5001: the order may have
    /// gone through.
    bool sendOrderFinish(const QString &thePaymentQuery, QString *thePaymentUrl, QString *theSuccessUrl,
                         QString *theFailureUrl);
    /// An empty function restores the waiting event loop.
    void setPassWait(const PassWait &theWait);
    /// The folder of the order being sent, the one its declaration was made for; the only
    /// one files are uploaded from. Without one, it is found as the class comment says. An
    /// upload that runs keeps the folder it started with.
    void setOrderFolder(const QString &theFolder) { myOrderFolder = theFolder; }
    /// Whether a bulk upload or an order finish is running.
    bool isSendingOrder() const { return mySending; }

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

    /// What the order being sent may upload.
    RVUploadPolicy uploadPolicy() const;
    /// The folder of the order about to be sent; empty when nothing names it yet.
    QString orderFolder() const;
    /// Remembers the order folder a request that is no plain read names.
    void noteDeclaration(const RVVOTXRequest &thePayload);
    /// Marks an order as being sent for the life of the guard.
    class Sending;
    /// 5011 for a second order while one is sent; false.
    bool refuseSecondOrder();
    /// Raises 5008 naming what the server asked for; its severity.
    int refuse(const QString &theNamed);
    void announceUpload(const RVUploadJobList &theList);
    void waitBetweenPasses(int theMilliseconds);

    bool myCancelled = false;
    /// The last request's payload went out but no answer was read.
    bool myUnanswered = false;
    PassWait myPassWait;
    QEventLoop *myWaitLoop = nullptr;
    /// Bytes per reported progress step of the running upload.
    qint64 myProgressUnit = 1;
    QString myOrderID;
    QByteArray myOrderTxt;
    QString myOrderFolder;
    /// The order folder the last declaration named, and the session it was sent in.
    QString myDeclaredFolder;
    QString myDeclaredSession;
    /// The folder of the running upload; empty until its first listing names it.
    QString myUploadFolder;
    bool mySending = false;
};
