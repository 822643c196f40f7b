#pragma once

#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QUrl>

/*
 * The description of one photo source: its internal name (the scheme of its ids), the
 * name and sentence the user sees, its home and terms pages, icon and logo. It builds the
 * ids of the source. Icon and logo are GUI objects: made in the GUI thread.
 */
class RVFOTO_EXPORT RVExternalService
{
public:
    /// The icon from the icon list; the logo from the icon's first size.
    RVExternalService(const QString &theInternalName, const QString &theVisibleName, const QString &theDescription,
                      const QUrl &theMoreInformationLink, const QUrl &theCopyrightLink, const QString &theIconId);
    RVExternalService(const QString &theInternalName, const QString &theVisibleName, const QString &theDescription,
                      const QUrl &theMoreInformationLink, const QUrl &theCopyrightLink, const QIcon &theIcon,
                      const QImage &theLogo);
    RVExternalService(const RVExternalService &theOther) = default;
    RVExternalService &operator=(const RVExternalService &theOther) = default;
    virtual ~RVExternalService();

    QString internalName() const { return myInternalName; }
    QString visibleName() const { return myVisibleName; }
    QString descriptionText() const { return myDescription; }
    QUrl moreInformationLink() const { return myMoreInformationLink; }
    QUrl copyrightLink() const { return myCopyrightLink; }
    QIcon icon() const { return myIcon; }
    QImage logo() const { return myLogo; }

    void setIcon(const QIcon &theIcon);
    /// The logo becomes the icon at its first available size; kept when it has none.
    void initLogoFromIcon();

    /// Case-sensitive.
    bool canHandle(const QString &theScheme) const;
    QUrl buildRootUrl() const;
    QUrl buildOverviewUrl(const QString &thePath) const;
    RVExternalId buildId(const QString &theKind, const QString &theIdentifier) const;
    /// Hashes the empty fragment, unlike the id made from the service name and the query.
    RVExternalId buildQueryId(const RVGenericFotoQuery &theQuery) const;

private:
    QString myInternalName;
    QString myVisibleName;
    QString myDescription;
    QUrl myMoreInformationLink;
    QUrl myCopyrightLink;
    QIcon myIcon;
    QImage myLogo;
};
