#pragma once

#include "networking/result/RVNetworkingResult.h"
#include "networkingvotx/requests/RVVOTXRequest.h"
#include "rvnetworkingvotx_export.h"

#include <QString>
#include <QStringList>

class RVNetworkingController;

/*
 * One order-transfer request with what it needs to be sent and evaluated. A caller may
 * build a whole list before any session exists: each action decides at send time whether
 * it is still needed and fills in the session id its payload left empty: a request of the
 * builder through its document, a text made elsewhere in its text (RVVOTXRequest). An
 * action given to a controller belongs to it; it is never shared between two. GUI thread
 * only.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingAction
{
public:
    /// The time-out of order-transfer requests unless their class says otherwise.
    static constexpr int ourActionTimeoutSeconds = 120;

    RVNetworkingAction(const RVVOTXRequest &thePayload, bool theUseHttps, const QString &theLabelText, int theTimeout);
    virtual ~RVNetworkingAction();

    virtual QString labelText() const { return myLabelText; }
    /// The request's text, with the DTD placeholder.
    virtual QString payload() const { return myPayload.text(); }
    virtual int timeout() const { return myTimeout; }
    virtual RVNetworkingResult sendRequest();
    /// Called only with a successful result; may raise an error into it.
    virtual void evaluateResult(RVNetworkingResult *theResult);
    virtual bool executionNecessary() const;
    /// False keeps the request from being sent.
    virtual bool preparePayload();

    void setPayload(const RVVOTXRequest &thePayload) { myPayload = thePayload; }
    /// What the default sendRequest() posts.
    const RVVOTXRequest &request() const { return myPayload; }
    bool useHttps() const { return myUseHttps; }
    void setEstablishModemConnection(bool theEstablish) { myEstablishModemConnection = theEstablish; }
    bool establishModemConnection() const { return myEstablishModemConnection; }
    void setController(RVNetworkingController *theController) { myController = theController; }
    RVNetworkingController *controller() const { return myController; }
    /// Around evaluation steps that open windows of their own; nothing in a silent run.
    void closeProgress();
    void reopenProgress();

    /// 0 when not needed, 4 when the session id is missing, else the evaluated answer.
    RVNetworkingResult tryActionOnce();

    QStringList emptySessionIDs() const;
    bool payLoadContainsEmtySessionId() const;
    bool replaceSessionId();
    bool fixMissingSessionId();

private:
    RVNetworkingAction(const RVNetworkingAction &) = delete;
    RVNetworkingAction &operator=(const RVNetworkingAction &) = delete;

    RVVOTXRequest myPayload;
    QString myLabelText;
    bool myUseHttps;
    int myTimeout;
    bool myEstablishModemConnection = true;
    RVNetworkingController *myController = nullptr;
};
