#pragma once

#include "enums/RVReloadableResourceType.h"
#include "rvnetworking_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QFileInfo>
#include <QString>
#include <QUrl>

/*
 * One file that the order servers hand a retailer edition to fetch, read from a
 * "reloadable_resource" element of the resources list:
 *
 *   <reloadable_resource resource_type="logo, sitemap" retrieve_always="yes">
 *     <resource_url>https://…/logo.png</resource_url>    where to fetch it
 *     <resource_link>https://…</resource_link>           where a logo links to
 *     <valid_until>2025-01-31T00:00:00</valid_until>     ISO date-time; none: never valid
 *     <last_change>2024-06-01T12:00:00</last_change>     ISO date-time
 *     <priority>2</priority>                             smaller is better; none: last
 *   </reloadable_resource>
 *
 * The type is the OR of every key named. The local file is named after the last segment of
 * the address's path, only when that is a plain file name ([A-Za-z0-9._-], at most 100
 * characters, not "." or ".."), and lies in the folder "reloadable" of the resources, so
 * no name a server sends reaches another file; a resource without such a name has no local
 * file, needs no maintenance and is never valid. Two resources whose addresses end in the
 * same name share one local file. A copyable value.
 */
class RVNETWORKING_EXPORT RVReloadableResource
{
public:
    /// The folder of the local files, inside the resource folder.
    static const QString ourFolder;

    RVReloadableResource();
    /// An element of another tag gives the empty resource.
    explicit RVReloadableResource(const QDomElement &theElement);
    RVReloadableResource(const RVReloadableResource &theOther);
    RVReloadableResource &operator=(const RVReloadableResource &theOther);
    virtual ~RVReloadableResource();

    RVReloadableResourceType type() const { return myType; }
    int priority() const { return myPriority; }
    QUrl remoteUrl() const { return myRemoteUrl; }
    QDateTime validUntil() const { return myValidUntil; }
    QDateTime lastChange() const { return myLastChange; }
    /// The link only for a logo; empty otherwise.
    QUrl linkUrl() const;
    QString localFileName() const { return myLocalFileName; }

    /// For writing the writable copy (its folder made when missing); for reading the newer of
    /// the writable and the shipped copy. An empty QFileInfo without a local file name.
    QFileInfo localFile(bool theForWriting) const;
    /// The last segment of the address's path when it is a plain file name; empty otherwise.
    static QString createLocalFileName(const QUrl &theUrl);
    /// Deletes the writable copy; a missing file is no error.
    void removeLocalFile() const;

    /// Whether it must be fetched: no local file while still valid, a file older than the
    /// last change, or retrieve always.
    bool needsMaintenance() const;
    /// Whether it may be used: a known type, a local file, and valid until a time to come.
    bool isValid() const;

    /// By priority only.
    bool operator<(const RVReloadableResource &theOther) const;
    /// Every field but the local file name.
    bool operator==(const RVReloadableResource &theOther) const;

private:
    RVReloadableResourceType myType = RELOADABLE_RESOURCE_UNKNOWN;
    QUrl myRemoteUrl;
    QUrl myLinkUrl;
    QString myLocalFileName;
    QDateTime myValidUntil;
    QDateTime myLastChange;
    int myPriority = 0;
    bool myRetrieveAlways = false;
};
