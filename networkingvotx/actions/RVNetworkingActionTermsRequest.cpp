#include "networkingvotx/actions/RVNetworkingActionTermsRequest.h"

RVNetworkingActionTermsRequest::RVNetworkingActionTermsRequest(const QString &thePayload, const QString &theLabelText)
    : RVNetworkingActionListRequest(thePayload, theLabelText, RVKeyAccount::TermsFile)
{
}
