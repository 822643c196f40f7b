#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

#include <QList>
#include <QPair>
#include <QString>

/*
 * Asks for newer program versions. Each "update" element adds its (link, description) and
 * names the newest version; a "client" element says whether this version is deprecated,
 * which then alone decides whether a download is necessary. Read after the run; a second
 * run adds further pairs.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionCheckLatestVersion : public RVNetworkingAction
{
public:
    explicit RVNetworkingActionCheckLatestVersion(const RVVOTXRequest &thePayload);

    void evaluateResult(RVNetworkingResult *theResult) override;

    bool downloadNecessary() const { return myDownloadNecessary; }
    bool isDeprecated() const { return myDeprecated; }
    QString newestVersion() const { return myNewestVersion; }
    QString deprecationMessage() const { return myDeprecationMessage; }
    QList<QPair<QString, QString>> updateInformations() const { return myUpdateInformations; }

private:
    QList<QPair<QString, QString>> myUpdateInformations;
    bool myDownloadNecessary = false;
    QString myNewestVersion;
    bool myDeprecated = false;
    QString myDeprecationMessage;
};
