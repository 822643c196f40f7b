#include "networkingvotx/actions/RVNetworkingActionGenericKeyAccount.h"

#include <QCoreApplication>

RVNetworkingActionGenericKeyAccount::RVNetworkingActionGenericKeyAccount(const RVVOTXRequest &thePayload)
    : RVNetworkingActionListRequest(
          thePayload,
          QCoreApplication::translate("RVNetworkingActionGenericKeyAccount", "Download der Liste der Partner..."),
          RVKeyAccount::GenericKeyAccountsFile)
{
}
