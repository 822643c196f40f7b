#include "networkingvotx/actions/RVNetworkingActionTermsRequest.h"

RVNetworkingActionTermsRequest::RVNetworkingActionTermsRequest(const RVVOTXRequest &thePayload,
                                                               const QString &theLabelText)
    : RVNetworkingActionListRequest(thePayload, theLabelText, RVKeyAccount::TermsFile)
{
}
