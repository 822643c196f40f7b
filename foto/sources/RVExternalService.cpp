/*
 * Describes one photo source and builds its ids as URLs, with the internal name as scheme, the
 * kind as path and the identifier as fragment. The root, photo and query builders all start from
 * buildOverviewUrl, so a change there alters the ids they give. The logo is either passed in or
 * drawn from the icon by initLogoFromIcon.
 */
#include "foto/sources/RVExternalService.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

namespace {
const QString ROOT_PATH = QStringLiteral("root");
const QString QUERY_PATH = QStringLiteral("query");
} // namespace

RVExternalService::RVExternalService(const QString &theInternalName, const QString &theVisibleName,
                                     const QString &theDescription, const QUrl &theMoreInformationLink,
                                     const QUrl &theCopyrightLink, const QString &theIconId)
    : myInternalName(theInternalName)
    , myVisibleName(theVisibleName)
    , myDescription(theDescription)
    , myMoreInformationLink(theMoreInformationLink)
    , myCopyrightLink(theCopyrightLink)
    , myIcon(RVGUIWidgetsConfig::loadIconById(theIconId))
{
    // Needs myIcon, which the initialiser list has already set; an icon without sizes leaves the
    // logo a null image.
    initLogoFromIcon();
}

RVExternalService::RVExternalService(const QString &theInternalName, const QString &theVisibleName,
                                     const QString &theDescription, const QUrl &theMoreInformationLink,
                                     const QUrl &theCopyrightLink, const QIcon &theIcon, const QImage &theLogo)
    : myInternalName(theInternalName)
    , myVisibleName(theVisibleName)
    , myDescription(theDescription)
    , myMoreInformationLink(theMoreInformationLink)
    , myCopyrightLink(theCopyrightLink)
    , myIcon(theIcon)
    , myLogo(theLogo)
{
}

RVExternalService::~RVExternalService() = default;

void RVExternalService::setIcon(const QIcon &theIcon)
{
    myIcon = theIcon;
    initLogoFromIcon();
}

void RVExternalService::initLogoFromIcon()
{
    const QList<QSize> sizes = myIcon.availableSizes(QIcon::Normal, QIcon::Off);
    // A null icon lists no sizes, and first() must not be called on an empty list.
    if (!sizes.isEmpty())
        myLogo = myIcon.pixmap(sizes.first(), QIcon::Normal, QIcon::Off).toImage();
}

bool RVExternalService::canHandle(const QString &theScheme) const
{
    // QUrl stores schemes in lower case, so an internal name with capitals would not match the
    // scheme of its own ids.
    return theScheme == myInternalName;
}

QUrl RVExternalService::buildRootUrl() const
{
    return buildOverviewUrl(ROOT_PATH);
}

QUrl RVExternalService::buildOverviewUrl(const QString &thePath) const
{
    // With the internal name "flickr", the path "root" gives "flickr:root"; buildId with kind
    // "album" and identifier "12" gives "flickr:album#12".
    QUrl url;
    url.setScheme(myInternalName);
    url.setPath(thePath, QUrl::TolerantMode);
    return url;
}

RVExternalId RVExternalService::buildId(const QString &theKind, const QString &theIdentifier) const
{
    QUrl url = buildOverviewUrl(theKind);
    url.setFragment(theIdentifier, QUrl::TolerantMode);
    return RVExternalId(url);
}

RVExternalId RVExternalService::buildQueryId(const RVGenericFotoQuery &theQuery) const
{
    QUrl url = buildOverviewUrl(QUERY_PATH);
    // The query writes itself into the URL; no fragment is set here, unlike in buildId.
    theQuery.encodeAsUrlQuery(&url);
    return RVExternalId(url);
}
