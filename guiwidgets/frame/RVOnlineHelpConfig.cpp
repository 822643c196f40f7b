#include "guiwidgets/frame/RVOnlineHelpConfig.h"

#include "guiwidgets/frame/RVOnlineHelpConfigRetriever.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QUrlQuery>
#include <QtDebug>

RVOnlineHelpConfig *RVOnlineHelpConfig::instance()
{
    // C++ initialises the local static once, under its own lock.
    static RVOnlineHelpConfig *theInstance = new RVOnlineHelpConfig;
    return theInstance;
}

RVOnlineHelpConfig::~RVOnlineHelpConfig()
{
    delete myRetriever.data();
}

void RVOnlineHelpConfig::setRetriever(RVOnlineHelpConfigRetriever *theRetriever)
{
    if (myRetriever.data() == theRetriever && theRetriever)
        return;
    delete myRetriever.data();
    myRetriever = theRetriever;
}

QUrl RVOnlineHelpConfig::videoIdToUrl(const QString &theVideoId) const
{
    if (!myRetriever) {
        qCWarning(rvGuiWidgetsLog) << "RVOnlineHelpConfig::videoIdToUrl() -- no RVOnlineHelpConfigRetriever available";
        return QUrl();
    }
    if (!myRetriever->hasVideoHelp(theVideoId))
        return QUrl();
    return addParameterToUrl(myRetriever->videoHelpBaseUrl(), myRetriever->videoParameter(theVideoId));
}

QUrl RVOnlineHelpConfig::productIdToUrl(const QString &theProductId) const
{
    if (!myRetriever || !myRetriever->hasProductHelp(theProductId))
        return QUrl();
    return addParameterToUrl(myRetriever->productHelpBaseUrl(), myRetriever->productParameter(theProductId));
}

QUrl RVOnlineHelpConfig::productIdToFurtherInformationUrl(const QString &theProductId) const
{
    if (!myRetriever || !myRetriever->hasFurtherProductInformation(theProductId))
        return QUrl();
    return addParameterToUrl(myRetriever->furtherProductInformationBaseUrl(),
                             myRetriever->furtherProductInformationParameter(theProductId));
}

bool RVOnlineHelpConfig::hasLUNTContent(const QString &theId) const
{
    return myRetriever && myRetriever->hasLuntUrl(theId);
}

QUrl RVOnlineHelpConfig::luntContentUrl(const QString &theId) const
{
    return myRetriever ? myRetriever->luntUrl(theId) : QUrl();
}

QUrl RVOnlineHelpConfig::addCommonParameterToUrl(const QUrl &theUrl) const
{
    return myRetriever ? addParameterToUrl(theUrl, myRetriever->commonParameter()) : theUrl;
}

QUrl RVOnlineHelpConfig::addParameterToUrl(const QUrl &theUrl, const QMap<QString, QString> &theParameters) const
{
    QUrl url(theUrl);
    for (auto it = theParameters.cbegin(); it != theParameters.cend(); ++it) {
        QUrlQuery query(url);
        query.addQueryItem(it.key(), it.value());
        url.setQuery(query);
    }
    return url;
}
