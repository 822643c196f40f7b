#pragma once

#include "core/config/RVKeyAccount.h"
#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

#include <QFileInfo>

/*
 * The base of the list downloads (price list, ordering details, terms, reloadable
 * resources, partner key accounts): the answer's content replaces the key account's
 * writable file of its type whole, or the old file stays and the result carries 2000;
 * then the file gets the server's time stamp as its root attribute "timestamp", so later
 * requests send it. An answer without content keeps the file and only stamps it.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionListRequest : public RVNetworkingAction
{
public:
    RVNetworkingActionListRequest(const RVVOTXRequest &thePayload, const QString &theLabelText,
                                  RVKeyAccount::FileType theFileType);

    void evaluateResult(RVNetworkingResult *theResult) override;
    QFileInfo destinationFile() const;
    void patchTimeStampInDestinationFile(RVNetworkingResult *theResult);
    RVKeyAccount::FileType fileType() const { return myFileType; }

private:
    RVKeyAccount::FileType myFileType;
};
