#include "networkingvotx/actions/RVNetworkingActionReloadResources.h"

#include "networking/resources/RVReloadableResourcesManager.h"
#include "networking/transfer/RVNetworkConnection.h"
#include "networking/transfer/RVNetworking.h"
#include "networkingvotx/log/RVNetworkingVOTXLog.h"

#include <memory>

namespace {
const int RESOURCE_TIMEOUT_SECONDS = 60;
}

RVNetworkingActionReloadResources::RVNetworkingActionReloadResources(const RVVOTXRequest &thePayload,
                                                                     const QString &theLabelText)
    : RVNetworkingActionListRequest(thePayload, theLabelText, RVKeyAccount::ResourcesFile)
{
}

void RVNetworkingActionReloadResources::evaluateResult(RVNetworkingResult *theResult)
{
    RVReloadableResourcesManager *manager = RVReloadableResourcesManager::instance();
    RVNetworkingActionListRequest::evaluateResult(theResult);
    manager->reloadResources();
    for (const RVReloadableResource &resource : manager->maintainableResources())
        reloadResource(resource);
    manager->emitResourcesChanged();
}

void RVNetworkingActionReloadResources::reloadResource(const RVReloadableResource &theResource)
{
    const QUrl url = theResource.remoteUrl();
    const QFileInfo file = theResource.localFile(true);
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty() || file.fileName().isEmpty()) {
        qCWarning(rvNetworkingVOTXLog) << "RVNetworkingActionReloadResources::reloadResource() -- refused" << url;
        return;
    }
    // The download replaces the old file only when every byte came.
    std::unique_ptr<RVNetworkConnection> connection(RVNetworking::createNetworkConnection(url, nullptr));
    // Logos and site maps.
    const RVNetworkingErrorCode code =
        connection->downloadFile(file, RESOURCE_TIMEOUT_SECONDS, {}, RVNetworkAccessManager::ourMaximumImageBytes);
    if (code != RVNetworkingNoError)
        qCWarning(rvNetworkingVOTXLog) << "RVNetworkingActionReloadResources::reloadResource() --" << url << code;
}
