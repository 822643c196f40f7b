#include "networkingvotx/client/RVNetworkingAction.h"

#include "networkingvotx/client/RVNetworkingController.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/requests/RVVOTXSession.h"

#include <algorithm>

RVNetworkingAction::RVNetworkingAction(const QString &thePayload, bool theUseHttps, const QString &theLabelText,
                                       int theTimeout)
    : myPayload(thePayload)
    , myLabelText(theLabelText)
    , myUseHttps(theUseHttps)
    , myTimeout(theTimeout)
{
}

RVNetworkingAction::~RVNetworkingAction() = default;

RVNetworkingResult RVNetworkingAction::sendRequest()
{
    return RVNetworkingVOTX::instance()->sendVOTXRequest(payload(), myUseHttps, myEstablishModemConnection, timeout());
}

void RVNetworkingAction::evaluateResult(RVNetworkingResult *)
{
}

bool RVNetworkingAction::executionNecessary() const
{
    return true;
}

bool RVNetworkingAction::preparePayload()
{
    return fixMissingSessionId();
}

void RVNetworkingAction::closeProgress()
{
    if (myController)
        myController->closeProgress();
}

void RVNetworkingAction::reopenProgress()
{
    if (myController)
        myController->reopenProgress();
}

RVNetworkingResult RVNetworkingAction::tryActionOnce()
{
    if (!executionNecessary())
        return RVNetworkingResult(RVNetworkingNoError);
    if (!preparePayload())
        return RVNetworkingResult(RVNetworkingErrorCode(4));
    RVNetworkingResult result = sendRequest();
    if (result.isSuccess())
        evaluateResult(&result);
    return result;
}

QStringList RVNetworkingAction::emptySessionIDs() const
{
    return {QStringLiteral("<ocsid></ocsid>"), QStringLiteral("<ocsid/>")};
}

bool RVNetworkingAction::payLoadContainsEmtySessionId() const
{
    const QStringList forms = emptySessionIDs();
    return std::any_of(forms.cbegin(), forms.cend(),
                       [this](const QString &theForm) { return myPayload.contains(theForm, Qt::CaseSensitive); });
}

bool RVNetworkingAction::replaceSessionId()
{
    // The id is the server's text: escaped, it cannot end the element or add markup.
    const QString filled =
        QStringLiteral("<ocsid>%1</ocsid>").arg(RVVOTXSession::instance()->sessionID().toHtmlEscaped());
    for (const QString &form : emptySessionIDs()) {
        if (myPayload.contains(form, Qt::CaseSensitive)) {
            setPayload(QString(myPayload).replace(form, filled, Qt::CaseSensitive));
            return true;
        }
    }
    return false;
}

bool RVNetworkingAction::fixMissingSessionId()
{
    if (!payLoadContainsEmtySessionId())
        return true;
    if (RVVOTXSession::instance()->sessionID().isEmpty())
        return false;
    return replaceSessionId();
}
