#include "networkingvotx/actions/RVNetworkingActionListRequest.h"

#include "core/config/RVKeyAccountFileTimeStampManager.h"
#include "core/config/RVXMLLoader.h"
#include "core/platform/RVPlatformIndependent.h"
#include "networkingvotx/log/RVNetworkingVOTXLog.h"
#include "xml/dom/RVXMLBuilder.h"

RVNetworkingActionListRequest::RVNetworkingActionListRequest(const RVVOTXRequest &thePayload,
                                                             const QString &theLabelText,
                                                             RVKeyAccount::FileType theFileType)
    : RVNetworkingAction(thePayload, true, theLabelText, ourActionTimeoutSeconds)
    , myFileType(theFileType)
{
}

QFileInfo RVNetworkingActionListRequest::destinationFile() const
{
    return RVKeyAccount::instance()->resourceXMLFileInfo(myFileType, true);
}

void RVNetworkingActionListRequest::evaluateResult(RVNetworkingResult *theResult)
{
    if (!theResult->errorOccurred())
        theResult->saveContentToFile(destinationFile());
    if (theResult->error().severity() == RVNetworkingSeverityNone)
        patchTimeStampInDestinationFile(theResult);
}

void RVNetworkingActionListRequest::patchTimeStampInDestinationFile(RVNetworkingResult *theResult)
{
    const QFileInfo file = destinationFile();
    QDomDocument document = RVXMLLoader::loadDocument(file);
    if (document.isNull())
        return;
    document.documentElement().setAttribute(QStringLiteral("timestamp"), theResult->serverTimeStamp());
    if (!RVXMLBuilder::saveUTF8(document, file, nullptr)) {
        // The content is new, its stamp old: the next request asks for the list again.
        qCWarning(rvNetworkingVOTXLog) << "RVNetworkingActionListRequest::patchTimeStampInDestinationFile() --"
                                       << "could not stamp" << file.absoluteFilePath();
        theResult->raiseError(RVNetworkingCannotWriteFile);
        return;
    }
    RVPlatformIndependent::instance()->setFileAccessRightsForEverybody(file);
    RVKeyAccountFileTimeStampManager::instance()->reloadTimeStamp(myFileType);
}
