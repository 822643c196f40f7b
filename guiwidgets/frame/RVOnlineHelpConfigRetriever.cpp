/*
 * Gives the fallback answers of a help retriever, so a host overrides only what it offers. The
 * yes/no questions about videos, products and further information default to true and the one
 * about catalogue content to false; addresses default to an empty QUrl and parameters to an empty
 * map.
 */
#include "guiwidgets/frame/RVOnlineHelpConfigRetriever.h"

RVOnlineHelpConfigRetriever::RVOnlineHelpConfigRetriever(QObject *theParent)
    : QObject(theParent)
{
}

bool RVOnlineHelpConfigRetriever::hasVideoHelp(const QString &) const
{
    // True here still comes with an empty videoHelpBaseUrl(), so overriding the base address is
    // what brings an address in.
    return true;
}

QUrl RVOnlineHelpConfigRetriever::videoHelpBaseUrl() const
{
    return QUrl();
}

QMap<QString, QString> RVOnlineHelpConfigRetriever::videoParameter(const QString &) const
{
    return {};
}

bool RVOnlineHelpConfigRetriever::hasProductHelp(const QString &) const
{
    return true;
}

QUrl RVOnlineHelpConfigRetriever::productHelpBaseUrl() const
{
    return QUrl();
}

QMap<QString, QString> RVOnlineHelpConfigRetriever::productParameter(const QString &) const
{
    return {};
}

bool RVOnlineHelpConfigRetriever::hasFurtherProductInformation(const QString &) const
{
    return true;
}

QUrl RVOnlineHelpConfigRetriever::furtherProductInformationBaseUrl() const
{
    return QUrl();
}

QMap<QString, QString> RVOnlineHelpConfigRetriever::furtherProductInformationParameter(const QString &) const
{
    return {};
}

bool RVOnlineHelpConfigRetriever::hasLuntUrl(const QString &) const
{
    // Content needs this and luntUrl() overridden together, since both defaults say there is none.
    return false;
}

QUrl RVOnlineHelpConfigRetriever::luntUrl(const QString &) const
{
    return QUrl();
}

QMap<QString, QString> RVOnlineHelpConfigRetriever::commonParameter() const
{
    return {};
}
