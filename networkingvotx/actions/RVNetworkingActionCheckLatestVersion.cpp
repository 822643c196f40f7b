#include "networkingvotx/actions/RVNetworkingActionCheckLatestVersion.h"

#include "core/config/RVVersionConfig.h"
#include "xml/dom/RVXMLParser.h"

#include <QObject>

RVNetworkingActionCheckLatestVersion::RVNetworkingActionCheckLatestVersion(const RVVOTXRequest &thePayload)
    : RVNetworkingAction(thePayload, true, QObject::tr("Updates suchen"), ourActionTimeoutSeconds)
    , myNewestVersion(RVVersionConfig::instance()->version())
{
}

void RVNetworkingActionCheckLatestVersion::evaluateResult(RVNetworkingResult *theResult)
{
    for (QDomElement element = theResult->contentNode().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        if (element.tagName() == QLatin1String("update")) {
            myUpdateInformations.append(
                qMakePair(RVXMLParser::attribute(element, QStringLiteral("link"), QString()), element.text()));
            myNewestVersion = RVXMLParser::attribute(element, QStringLiteral("version"), QString());
            myDownloadNecessary = true;
        } else if (element.tagName() == QLatin1String("client")) {
            myDeprecated = RVXMLParser::boolAttribute(element, QStringLiteral("deprecated"), false);
            myDownloadNecessary = myDeprecated;
            myDeprecationMessage = element.text();
        }
    }
}
