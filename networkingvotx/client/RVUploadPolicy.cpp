/*
 * Decides which files and addresses an upload may use. File names are checked once before a job is
 * made, and the opened handle is checked again, since the name may lead elsewhere by then. Both
 * checks end in the same prefix comparison against the order folder's real path. Without
 * restriction, only the demand for a regular file remains.
 */
#include "networkingvotx/client/RVUploadPolicy.h"

#include "core/files/RVFileHandler.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The real path of the file that theHandle reads; where the system cannot tell, the one
// its name leads to.
QString realPathOf(int theHandle, const QString &theName)
{
#if defined(Q_OS_LINUX)
    Q_UNUSED(theName)
    char target[PATH_MAX + 1];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(theHandle);
    // readlink writes no terminating zero, so the returned length bounds the text. A failure
    // yields an empty path, which lies in no folder and is therefore refused.
    const ssize_t length = ::readlink(link.constData(), target, PATH_MAX);
    return length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
#elif defined(Q_OS_MACOS)
    Q_UNUSED(theName)
    char target[PATH_MAX + 1];
    return ::fcntl(theHandle, F_GETPATH, target) == 0 ? QFile::decodeName(target) : QString();
#else
    Q_UNUSED(theHandle)
    return QFileInfo(theName).canonicalFilePath();
#endif
}

} // namespace

RVUploadPolicy::RVUploadPolicy(const QString &theOrderFolder, const QStringList &theHosts,
                               const QStringList &theDomains)
    : myRestricted(true)
    , myOrderFolder(QFileInfo(theOrderFolder).canonicalFilePath())
    , myHosts(theHosts)
    , myDomains(theDomains)
{
}

bool RVUploadPolicy::inFolder(const QString &theRealPath) const
{
    // An order folder that did not exist at construction has an empty real path and must match
    // nothing.
    return !myOrderFolder.isEmpty() && theRealPath.startsWith(myOrderFolder + QLatin1Char('/'));
}

bool RVUploadPolicy::allowsFile(const QString &theFile) const
{
    if (!myRestricted)
        return true;
    if (!QDir::isAbsolutePath(theFile))
        return false;
    const QFileInfo info(theFile);
    // A missing file has no real path, so its name is judged with ".." steps folded:
    // /orders/A/../B/1.jpg counts as /orders/B/1.jpg.
    return inFolder(info.exists() ? info.canonicalFilePath() : QDir::cleanPath(theFile));
}

bool RVUploadPolicy::allowsUrl(const QUrl &theUrl) const
{
    if (!myRestricted)
        return true;
    if (!theUrl.isValid() || theUrl.scheme() != QLatin1String("https") || !theUrl.userInfo().isEmpty())
        return false;
    const QString host = theUrl.host().toLower();
    if (host.isEmpty())
        return false;
    return myHosts.contains(host, Qt::CaseInsensitive) ||
        std::any_of(myDomains.cbegin(), myDomains.cend(), [&host](const QString &theDomain) {
               // The leading dot demands a whole label: for domain lab.example, up.lab.example
               // passes, but mylab.example and lab.example itself do not.
               return host.endsWith(QLatin1Char('.') + theDomain.toLower());
           });
}

RVUploadPolicy::Opening RVUploadPolicy::open(RVRegularFile *theFile) const
{
    const QString name = theFile->fileName();
    // errno must be read straight after the failed open, before another call can change it.
    if (!RVFileHandler::openRegularFile(name, theFile))
        return errno == EINVAL ? Opening::NotRegular : Opening::Unreadable;
    if (myRestricted && !inFolder(realPathOf(theFile->handle(), name))) {
        // Closed before returning, so a refused file leaves no handle open to read from.
        theFile->close();
        return Opening::Refused;
    }
    return Opening::Opened;
}
