/*
 * Sends a request to the server the load balancer names and turns every way this can fail into one
 * error code, set in the result and in error(). postToServer() does the bare exchange and says
 * whether XML came back. sendVOTXRequest() surrounds it with the choice of server, the search for
 * a cause and the dropping of a server that failed. The action variant runs the same exchange
 * through a controller, which adds the session handling of RVNetworkingAction.
 */
#include "networkingvotx/client/RVNetworkingVOTX.h"

#include "networkingvotx/client/RVNetworkLoadBalancer.h"
#include "networkingvotx/client/RVNetworkingAction.h"
#include "networkingvotx/client/RVNetworkingController.h"
#include "networkingvotx/client/RVNetworkingTest.h"
#include "networkingvotx/client/RVVOTXServer.h"

#include <QEventLoop>
#include <QNetworkReply>

namespace {
const RVNetworkingErrorCode NO_CONNECTION = RVNetworkingErrorCode(5005);
const RVNetworkingErrorCode CERTIFICATE_NOT_VERIFIED = RVNetworkingErrorCode(5010);
// Qt's network errors are kept as a base plus Qt's own number, so the load balancer's last failure
// can be compared directly.
const RVNetworkingErrorCode SSL_HANDSHAKE_FAILED =
    RVNetworkingErrorCode(RVNetworkingQtErrorBase + QNetworkReply::SslHandshakeFailedError);

// Gateways and proxies in front of the order servers answer so when these are busy or down.
bool isBusyStatus(RVNetworkingErrorCode theCode)
{
    // Code 10503 gives 503 and is busy. A code below the base, such as 5005, gives a negative
    // number and matches nothing.
    const int status = theCode - RVNetworkingHttpErrorBase;
    return status == 502 || status == 503 || status == 504;
}
} // namespace

RVNetworkingVOTX *RVNetworkingVOTX::instance()
{
    static RVNetworkingVOTX *theInstance = new RVNetworkingVOTX;
    return theInstance;
}

RVNetworkingResult RVNetworkingVOTX::postToServer(const RVVOTXServer &theServer, const RVVOTXRequest &thePayload,
                                                  bool theEstablishModemConnection, int theTimeoutSeconds,
                                                  bool *theAnswered)
{
    // Only a plain read may be resent by the network layer; another request could take effect
    // twice at the server.
    const QByteArray body = sendRequest(
        theServer.url(), thePayload.textFor(theServer.dtdUrl()), theEstablishModemConnection, theTimeoutSeconds,
        thePayload.isPlainRead() ? RVNetworkAccessManager::Resend::Allowed : RVNetworkAccessManager::Resend::Never);
    // Parsed from the bytes: a captive portal's HTML page is no answer, whatever its status.
    RVNetworkingResult reply = body.isEmpty() ? RVNetworkingResult() : RVNetworkingResult::fromReply(body);
    *theAnswered = !body.isEmpty() && !(reply.isAbortSituation() && reply.errorCode() == RVNetworkingInvalidXML);
    return reply;
}

RVNetworkingResult RVNetworkingVOTX::sendVOTXRequest(const RVVOTXRequest &thePayload, bool theUseHttps,
                                                     bool theEstablishModemConnection, int theTimeoutSeconds)
{
    RVNetworkingResult result;
    // Cleared first, so that a request that finds no server does not keep the flag of the one
    // before.
    myUnanswered = false;
    RVNetworkLoadBalancer *balancer = RVNetworkLoadBalancer::instance();
    const RVVOTXServer server = theUseHttps ? balancer->httpsServer(theEstablishModemConnection, theTimeoutSeconds)
                                            : balancer->httpServer(theEstablishModemConnection, theTimeoutSeconds);
    if (server.isValid()) {
        // Noted before posting, so the order folder is known even when the answer is lost.
        noteDeclaration(thePayload);
        bool answered = false;
        result = postToServer(server, thePayload, theEstablishModemConnection, theTimeoutSeconds, &answered);
        if (answered) {
            // An answer may itself carry an error code. It is recorded and returned as it came,
            // and the server is kept.
            error()->raise(result.errorCode());
            return result;
        }
        myUnanswered = requestSent();
    } else if (balancer->lastFailure() == SSL_HANDSHAKE_FAILED) {
        // The user declined the certificate: no busy server, and nothing to retry.
        error()->raise(CERTIFICATE_NOT_VERIFIED);
    } else if (balancer->lastFailure() == RVNetworkingInvalidXML || balancer->lastFailure() == RVNetworkingRedirected) {
        // A load balancer answered, so the network is there; what it answered is the cause.
        error()->raise(balancer->lastFailure(), balancer->lastFailureText());
    } else {
        RVNetworkingTest test;
        error()->raise(test.testNetwork() ? RVNetworkingServersBusyRetry : NO_CONNECTION);
    }
    // A readable transfer whose body is no XML leaves no network error behind, so the invalid-XML
    // code stands in for it.
    RVNetworkingErrorCode code =
        error()->errorCode() != RVNetworkingNoError ? error()->errorCode() : RVNetworkingInvalidXML;
    if (isBusyStatus(code)) {
        code = RVNetworkingServersBusyRetry;
        error()->raise(code);
    }
    // Starts from an empty result, so nothing of an unusable reply reaches the caller beside the
    // code.
    result = RVNetworkingResult();
    result.raiseError(code);
    const RVNetworkingErrorSeverity severity = RVNetworkingError::severity(code);
    if (severity == RVNetworkingSeverityUnrecoverable || severity == RVNetworkingSeverityNoConnection ||
        severity == RVNetworkingSeverityTryAgain)
        balancer->removeServerUrls(server);
    return result;
}

RVNetworkingResult RVNetworkingVOTX::sendVOTXRequestAsAction(const RVVOTXRequest &thePayload, bool theUseHttps,
                                                             const QString &theLabel, bool theEstablishModemConnection,
                                                             int theTimeoutSeconds)
{
    auto *action = new RVNetworkingAction(thePayload, theUseHttps, theLabel, theTimeoutSeconds);
    action->setEstablishModemConnection(theEstablishModemConnection);
    // The controller owns the action and deletes it when this method returns; the result is copied
    // out before that.
    RVNetworkingController controller(action);
    controller.runSilent();
    return controller.result();
}

void RVNetworkingVOTX::setCancelled(bool isCancelled)
{
    myCancelled = isCancelled;
    // Aborting ends a running request, and quitting the loop ends a pause between upload passes.
    // Passing false just clears the flag.
    if (isCancelled) {
        abort();
        if (myWaitLoop)
            myWaitLoop->quit();
    }
}

void RVNetworkingVOTX::recognizeNewCoupon(RVCoupon *theCoupon)
{
    emit gotNewCoupon(theCoupon);
}
