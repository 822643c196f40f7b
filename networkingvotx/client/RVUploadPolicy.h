#pragma once

#include "core/files/RVRegularFile.h"
#include "rvnetworkingvotx_export.h"

#include <QString>
#include <QStringList>
#include <QUrl>

/*
 * What a server may have the bulk upload send: regular files inside the folder of the
 * order being sent, posted over https, without user information, to one of the allowed
 * hosts or to a host below one of the allowed domains. Folders are compared by real
 * paths: a link inside the folder counts where it points to, and an opened file by the
 * file its handle reads, so a name swapped for a link between check and open is caught.
 * A default policy restricts nothing but still opens regular files only.
 */
class RVNETWORKINGVOTX_EXPORT RVUploadPolicy
{
public:
    /// Refused: outside the folder; NotRegular: a pipe, a device or a folder.
    enum class Opening { Opened, Unreadable, Refused, NotRegular };

    /// Allows any file and address.
    RVUploadPolicy() = default;
    /// A folder that does not exist allows no file.
    RVUploadPolicy(const QString &theOrderFolder, const QStringList &theHosts, const QStringList &theDomains);

    bool restricted() const { return myRestricted; }
    /// By its name: an absolute path whose real path lies inside the folder.
    bool allowsFile(const QString &theFile) const;
    bool allowsUrl(const QUrl &theUrl) const;

    /// Opens theFile (named by its path) for reading, without blocking on a pipe;
    /// NotRegular when it is no regular file, Refused when the handle reads one outside the
    /// folder, Unreadable when it cannot be opened.
    Opening open(RVRegularFile *theFile) const;

private:
    bool inFolder(const QString &theRealPath) const;

    bool myRestricted = false;
    QString myOrderFolder;
    QStringList myHosts;
    QStringList myDomains;
};
