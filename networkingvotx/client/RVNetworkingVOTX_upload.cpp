// The bulk upload and the order finish of RVNetworkingVOTX.
#include "core/config/RVDirectoryConfig.h"
#include "networking/transfer/RVNetworkConnection.h"
#include "networkingvotx/client/RVConfigVOTX.h"
#include "networkingvotx/client/RVNetworkLoadBalancer.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/client/RVOrderFolder.h"
#include "networkingvotx/client/RVUploadJob.h"
#include "networkingvotx/client/RVUploadJobList.h"
#include "networkingvotx/client/RVUploadPolicy.h"
#include "networkingvotx/client/RVVOTXServer.h"
#include "networkingvotx/log/RVNetworkingVOTXLog.h"
#include "networkingvotx/progress/RVVOTXOrderFinishProcessingSlideShow.h"
#include "networkingvotx/requests/RVVOTXRequestBuilder.h"
#include "networkingvotx/requests/RVVOTXSession.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>

#include <climits>
#include <memory>

namespace {

const RVNetworkingErrorCode FILE_DAMAGED = RVNetworkingErrorCode(5003);
const RVNetworkingErrorCode UPLOAD_REFUSED = RVNetworkingErrorCode(5008);
const RVNetworkingErrorCode ORDER_MAY_HAVE_GONE_THROUGH = RVNetworkingErrorCode(5001);
const RVNetworkingErrorCode ANOTHER_ORDER_BEING_SENT = RVNetworkingErrorCode(5011);
const int CONTROL_TIMEOUT_SECONDS = 120;
const int FILE_TIMEOUT_SECONDS = 900;
const int FINISH_TIMEOUT_SECONDS = 3600;
// Pauses run 2, 4, 8, 16 and then 30 seconds, since the doubled 32 is cut to the limit.
const int FIRST_PASS_WAIT_MS = 2000;
const int LONGEST_PASS_WAIT_MS = 30000;

int severityOf(RVNetworkingErrorCode theCode)
{
    return int(RVNetworkingError::severity(theCode));
}

/// The order server's host and, unless it is an address, the domain it lies in.
void orderServerHost(QStringList *theHosts, QStringList *theDomains)
{
    // May have to ask a load balancer for the server first, which takes time and can change
    // error(). Without a server both lists stay as they were.
    const QString host =
        RVNetworkLoadBalancer::instance()->httpsServer(true, CONTROL_TIMEOUT_SECONDS).url().host().toLower();
    if (host.isEmpty())
        return;
    theHosts->append(host);
    // A numeric address has no parent domain; cutting its first part off would give nonsense.
    if (!QHostAddress(host).isNull())
        return;
    const QStringList labels = host.split(QLatin1Char('.'));
    // Host a.b.c gives the domain b.c, while b.c stays b.c, so a two-part name is never widened to
    // its last label alone.
    theDomains->append(labels.size() > 2 ? labels.mid(1).join(QLatin1Char('.')) : host);
}

} // namespace

// Resets the flag on every way out of the sending method, early returns included. It does not
// nest: the inner guard would clear the flag for the outer one, so callers test mySending before
// making one.
class RVNetworkingVOTX::Sending
{
public:
    explicit Sending(RVNetworkingVOTX *theClient)
        : myClient(theClient)
    {
        myClient->mySending = true;
    }
    ~Sending() { myClient->mySending = false; }
    Sending(const Sending &) = delete;
    Sending &operator=(const Sending &) = delete;

private:
    RVNetworkingVOTX *myClient;
};

bool RVNetworkingVOTX::refuseSecondOrder()
{
    qCWarning(rvNetworkingVOTXLog) << "RVNetworkingVOTX -- refused a second order while one is being sent";
    error()->raise(ANOTHER_ORDER_BEING_SENT);
    return false;
}

void RVNetworkingVOTX::noteDeclaration(const RVVOTXRequest &thePayload)
{
    // A plain read may mention a folder without declaring an order, so it must not replace what a
    // declaration named.
    if (thePayload.isPlainRead())
        return;
    const QString folder = RVOrderFolder::namedIn(thePayload.text());
    if (folder.isEmpty())
        return;
    myDeclaredFolder = folder;
    // Stored with the folder, so orderFolder() can tell a declaration of this session from an
    // older one.
    myDeclaredSession = RVVOTXSession::instance()->sessionID();
}

QString RVNetworkingVOTX::orderFolder() const
{
    // The host's choice wins over the declaration; an empty result leaves the folder to the first
    // listing of the upload.
    if (!myOrderFolder.isEmpty())
        return myOrderFolder;
    // An order lives in one session; a declaration of an earlier one names another order.
    if (!myDeclaredFolder.isEmpty() && myDeclaredSession == RVVOTXSession::instance()->sessionID())
        return myDeclaredFolder;
    return QString();
}

void RVNetworkingVOTX::setPassWait(const PassWait &theWait)
{
    myPassWait = theWait;
}

int RVNetworkingVOTX::refuse(const QString &theNamed)
{
    qCWarning(rvNetworkingVOTXLog) << "RVNetworkingVOTX -- refused to upload" << theNamed;
    error()->raise(UPLOAD_REFUSED, theNamed);
    return severityOf(UPLOAD_REFUSED);
}

// Checks the target, then the path, then the opened file, and only then opens a connection. The
// first check that fails records its code with the offending name in error(). The severity
// returned lets the caller decide between going on, asking again and giving up.
int RVNetworkingVOTX::uploadJob(const RVUploadJob &theJob)
{
    const RVUploadPolicy policy = uploadPolicy();
    const QString path = theJob.file().absoluteFilePath();
    if (!policy.allowsUrl(theJob.url()))
        return refuse(theJob.url().toString());
    if (!policy.allowsFile(path))
        return refuse(path);
    // A photo missing, empty or not the one listed is named, and the order stops.
    const auto damaged = [this, &path] {
        error()->raise(FILE_DAMAGED, path);
        return severityOf(FILE_DAMAGED);
    };
    // Opened once and checked on the handle; the upload reads that very handle.
    RVRegularFile file(path);
    // The path check alone would not do, because the file could be swapped before it is opened.
    // What is checked here is the handle that is later sent.
    const RVUploadPolicy::Opening opening = policy.open(&file);
    if (opening == RVUploadPolicy::Opening::Refused)
        return refuse(path);
    if (opening == RVUploadPolicy::Opening::NotRegular) {
        qCWarning(rvNetworkingVOTXLog) << "RVNetworkingVOTX -- refused to upload what is no regular file" << path;
        error()->raise(RVNetworkingNotARegularFile, path);
        return severityOf(RVNetworkingNotARegularFile);
    }
    // An empty file is treated like an unreadable one: 5003 with its path.
    if (opening == RVUploadPolicy::Opening::Unreadable || file.size() == 0)
        return damaged();
    // Cut or grown since the server listed it for this order, it is another photo now.
    if (theJob.listedSize() >= 0 && file.size() != theJob.listedSize()) {
        qCWarning(rvNetworkingVOTXLog) << "RVNetworkingVOTX::uploadJob() --" << path << "has" << file.size()
                                       << "bytes, listed with" << theJob.listedSize();
        return damaged();
    }
    // Declared after the file, so it is destroyed before it and never outlives the handle it reads
    // from.
    std::unique_ptr<RVNetworkConnection> connection(RVNetworking::createNetworkConnection(theJob.url(), nullptr));
    // With a unit of one byte the connection's own step reports can be passed on unchanged.
    if (myProgressUnit == 1) {
        connect(connection.get(), qOverload<int>(&RVNetworkConnection::progress), this,
                &RVNetworkingVOTX::indicateProgress, Qt::DirectConnection);
    } else {
        // Whole units only; the rest is carried to the next report.
        auto reported = std::make_shared<qint64>(0);
        const qint64 unit = myProgressUnit;
        connect(
            connection.get(), qOverload<qint64, qint64>(&RVNetworkConnection::progress), this,
            [this, reported, unit](qint64 theSent, qint64) {
                // With a unit of 1024, 5000 bytes sent make 4 units. At 10000 bytes there are 9,
                // so 5 more are reported and the incomplete unit waits for the next call.
                const qint64 units = theSent / unit;
                if (units > *reported) {
                    emit indicateProgress(int(units - *reported));
                    *reported = units;
                }
            },
            Qt::DirectConnection);
    }
    emit processingImage(path);
    // Blocks until the file is out, fails or times out. Progress reaches this object directly
    // during the call.
    const RVNetworkingErrorCode code = connection->postFile(theJob.uploadId(), &file, FILE_TIMEOUT_SECONDS);
    connection->disconnect(this);
    // It changed while it went out: the server has no whole copy of the ordered photo.
    if (code == FILE_DAMAGED)
        return damaged();
    const qint64 status = connection->httpCode();
    // A form is never posted on to where a server sends it.
    if (!connection->redirectTarget().isEmpty())
        return refuse(connection->redirectTarget().toString());
    // Tested before the transfer code, so a server failure leads to another pass whatever severity
    // the code would have had.
    if (status >= 500) {
        // The server failed on this file: like a broken transfer, the stop request asks
        // it what it still wants.
        error()->raiseHttpError(int(status));
        return RVNetworkingSeverityTryAgain;
    }
    // A transfer that worked can still be rejected in the server's XML answer, so without a
    // transfer error that answer supplies the code.
    if (RVNetworkingError::severity(code) != RVNetworkingSeverityNone)
        error()->raise(code);
    else
        error()->raiseVOTXError(connection->xmlResult());
    return severityOf(error()->errorCode());
}

int RVNetworkingVOTX::uploadJobs(const RVUploadJobList &theList)
{
    // The value returned when there is nothing to upload; each file replaces it.
    int severity = RVNetworkingSeverityUnrecoverable;
    for (const RVUploadJob &job : theList.jobs()) {
        severity = uploadJob(job);
        // After a cancel the severity can still be that of a successful file, so callers have to
        // test cancelled() as well.
        if (severity != RVNetworkingSeverityNone || cancelled())
            break;
    }
    return severity;
}

int RVNetworkingVOTX::sendUploadCtrl(RVUploadJobList &theList, bool theStop)
{
    // Taken first: naming the order server may ask a load balancer, which sets the own error.
    const RVUploadPolicy policy = uploadPolicy();
    const RVVOTXRequest payload =
        RVVOTXRequestBuilder::uploadCtrlRequest(theStop ? QStringLiteral("bulk_stop") : QStringLiteral("bulk_start"));
    const RVNetworkingResult result = sendVOTXRequestAsAction(payload, true, QString(), true, CONTROL_TIMEOUT_SECONDS);
    // The action can fail without posting anything, for instance with code 4, so the own error is
    // set from the result instead of relying on the transfer.
    error()->raise(result.errorCode());
    const int severity = severityOf(result.errorCode());
    // Severity 6 goes on, because such an answer lists the files the server still wants.
    if (severity != RVNetworkingSeverityNone && severity != RVNetworkingSeverityTryAgain)
        return severity;
    // Whoever made the list, the answer is read for the order being sent.
    theList.setPolicy(policy);
    theList.collectJobs(result.contentNode());
    // Happens only inside a running upload whose folder is still open. A call made alone keeps no
    // folder from the list.
    if (mySending && myUploadFolder.isEmpty() && !theList.isEmpty()) {
        // Nothing named the order's folder: its first file does, and the rest must be there too.
        myUploadFolder = RVOrderFolder::of(theList.jobs().first().file().absoluteFilePath());
        if (!myUploadFolder.isEmpty()) {
            // The first reading was bound by the whole photo-order folder. Reading the same answer
            // again under the narrower policy refuses a file that lies in another order's folder.
            theList.setPolicy(uploadPolicy());
            theList.collectJobs(result.contentNode());
        }
    }
    // A single refused entry turns even a successful answer into 5008, so none of the listed files
    // is sent.
    return theList.refused().isEmpty() ? severity : refuse(theList.refused());
}

RVUploadPolicy RVNetworkingVOTX::uploadPolicy() const
{
    // The configured hosts are joined by the order server's own host; the domain list comes from
    // the order server alone.
    QStringList hosts = RVConfigVOTX::instance()->uploadHosts();
    QStringList domains;
    orderServerHost(&hosts, &domains);
    // Until something names the order's folder, the photo-order folder is the bound.
    const QString named = mySending ? myUploadFolder : orderFolder();
    const QString folder = named.isEmpty() ? RVDirectoryConfig::instance()->fotoOrderPath() : named;
    return RVUploadPolicy(folder, hosts, domains);
}

void RVNetworkingVOTX::announceUpload(const RVUploadJobList &theList)
{
    const qint64 total = theList.bytesTotal();
    // Progress steps are int. 3 GiB are 3221225472 bytes, more than INT_MAX, and become 3145728
    // steps of 1 KiB. uploadJob() reads this unit, so it has to be set before the files go out.
    myProgressUnit = total > INT_MAX ? 1024 : 1;
    emit startNewTask(tr("Daten übertragen"), int(qMin(total / myProgressUnit, qint64(INT_MAX))), true, true);
}

void RVNetworkingVOTX::waitBetweenPasses(int theMilliseconds)
{
    // A wait function set from outside replaces the event loop, and setCancelled() then has no
    // loop to end.
    if (myPassWait) {
        myPassWait(theMilliseconds);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(theMilliseconds, &loop, &QEventLoop::quit);
    // setCancelled() ends the pause through this pointer. It is cleared before the local loop goes
    // out of scope, so no call can reach a dead loop.
    myWaitLoop = &loop;
    loop.exec();
    myWaitLoop = nullptr;
}

// Asks for the wanted files, sends them and asks to stop. The answer to the stop either ends the
// upload or lists what is still missing for the next pass. If 3 files go out and the stop answer
// names 1, the second pass sends that one without a pause.
bool RVNetworkingVOTX::bulkUpload()
{
    if (mySending)
        return refuseSecondOrder();
    const Sending sending(this);
    // Fixed once the guard is set; when empty, sendUploadCtrl() fills it from the first listing.
    myUploadFolder = orderFolder();
    // A cancel left over from an earlier upload would otherwise end this one after its first file.
    setCancelled(false);
    emit startNewTask(tr("Datenübertragung vorbereiten"), 0, false, false);
    RVUploadJobList list;
    int severity = sendUploadCtrl(list, false);
    // The start request must succeed outright; severity 6, which allows another pass later, ends
    // the upload here.
    if (severity != RVNetworkingSeverityNone)
        return false;
    int wait = FIRST_PASS_WAIT_MS;
    for (int pass = 1;; ++pass) {
        // With nothing listed the severity of the last control request stands, either none or try
        // again, and the loop goes straight to the stop request.
        if (!list.isEmpty()) {
            announceUpload(list);
            severity = uploadJobs(list);
        }
        // A broken transfer does not end the upload. The remaining files of the pass are skipped
        // and the stop request finds out what is missing.
        if ((severity != RVNetworkingSeverityNone && severity != RVNetworkingSeverityTryAgain) || cancelled())
            return false;
        severity = sendUploadCtrl(list, true);
        if (severity == RVNetworkingSeverityNone)
            return true;
        if (severity != RVNetworkingSeverityTryAgain || cancelled())
            return false;
        // Tested after the stop request, so the fiftieth pass can still succeed. If the server
        // asks again after it, no further wait follows.
        if (pass >= ourMaximumUploadPasses) {
            qCWarning(rvNetworkingVOTXLog)
                << "RVNetworkingVOTX::bulkUpload() -- the server still asks after" << pass << "passes";
            return false;
        }
        // Waits only when the server is not ready but names no file; a listed file is sent at
        // once.
        if (list.isEmpty()) {
            waitBetweenPasses(wait);
            wait = qMin(wait * 2, LONGEST_PASS_WAIT_MS);
            if (cancelled())
                return false;
        }
    }
}

// Sends the finish request while a slide show keeps the user informed, then reads order id, order
// text and payment addresses from the answer. The addresses are written only on success and when
// the answer holds them, so the caller's strings otherwise keep their values.
bool RVNetworkingVOTX::sendOrderFinish(const QString &thePaymentQuery, QString *thePaymentUrl, QString *theSuccessUrl,
                                       QString *theFailureUrl)
{
    if (mySending)
        return refuseSecondOrder();
    const Sending sending(this);
    // Cleared before sending, so after a failure the getters return nothing of an earlier order.
    myOrderID.clear();
    myOrderTxt.clear();
    const RVVOTXRequest payload = RVVOTXRequestBuilder::orderFinishRequest(thePaymentQuery);
    RVNetworkingResult result;
    {
        RVVOTXOrderFinishProcessingSlideShow slideShow(nullptr);
        // Connected before the start, so that the messages sent on starting arrive too.
        connect(&slideShow, &RVVOTXOrderProcessingSlideShow::frameChanged, this, &RVNetworkingVOTX::indicateProgress);
        connect(&slideShow, &RVVOTXOrderProcessingSlideShow::slideShowMessage, this,
                &RVNetworkingVOTX::slideShowMessage);
        connect(&slideShow, &QTimeLine::finished, this, &RVNetworkingVOTX::slideShowFinished);
        connect(&slideShow, &RVVOTXOrderProcessingSlideShow::slideShowStarted, this, &RVNetworkingVOTX::startNewTask);
        slideShow.start();
        // If the action ends before a request is sent, for instance for want of a session id, a
        // flag left by an earlier request would wrongly report 5001.
        myUnanswered = false;
        result = sendVOTXRequestAsAction(payload, true, QString(), true, FINISH_TIMEOUT_SECONDS);
        // Stopped and cut off before the result is handled, so no late frame is reported as
        // progress once the answer is there.
        slideShow.stop();
        slideShow.disconnect(this);
    }
    // Sent but not answered: the order may have been placed, so it must not be sent again.
    error()->raise(!result.isSuccess() && myUnanswered ? ORDER_MAY_HAVE_GONE_THROUGH : result.errorCode());
    if (!result.isSuccess())
        return false;
    const QDomElement content = result.contentNode();
    // An element the answer lacks reads as empty text, so a missing id leaves an empty string and
    // no error.
    myOrderID = content.firstChildElement(QStringLiteral("order_id")).text();
    myOrderTxt = QByteArray::fromBase64(content.firstChildElement(QStringLiteral("ordertxt")).text().toLatin1());
    const QDomElement payment = content.firstChildElement(QStringLiteral("payment"));
    // An answer without this element is still a success; only the payment addresses are left
    // alone.
    if (!payment.isNull()) {
        if (thePaymentUrl)
            *thePaymentUrl = payment.firstChildElement(QStringLiteral("payment_url")).text();
        for (QDomElement url = payment.firstChildElement(QStringLiteral("return_url")); !url.isNull();
             url = url.nextSiblingElement(QStringLiteral("return_url"))) {
            const QString type = url.attribute(QStringLiteral("type"));
            // Two type names lead to the success address, and when both occur the later element in
            // the answer wins. A null pointer just skips that address.
            if ((type == QLatin1String("globalcollect") || type == QLatin1String("success")) && theSuccessUrl)
                *theSuccessUrl = url.text();
            else if (type == QLatin1String("failure") && theFailureUrl)
                *theFailureUrl = url.text();
        }
    }
    return true;
}
