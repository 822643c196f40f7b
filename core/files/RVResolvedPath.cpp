#include "core/files/RVResolvedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

thread_local RVResolvedPath::Folders *ourFolders = nullptr;

// Resolved part by part: the deepest existing entry through the file system, the rest appended.
QString resolvedOnDisk(const QString &theAbsolutePath)
{
    QString existing = theAbsolutePath;
    QString rest;
    for (;;) {
        const QFileInfo entry(existing);
        const QString canonical = entry.canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (entry.isSymLink() || slash < 0)
            return QString();
        rest = rest.isEmpty() ? existing.mid(slash + 1) : existing.mid(slash + 1) + QLatin1Char('/') + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
}

} // namespace

QString RVResolvedPath::of(const QString &theAbsolutePath)
{
    const int slash = theAbsolutePath.lastIndexOf(QLatin1Char('/'));
    const QStringRef last = theAbsolutePath.midRef(slash + 1);
    if (!ourFolders || slash <= 0 || last == QLatin1String(".") || last == QLatin1String(".."))
        return resolvedOnDisk(theAbsolutePath);
    // A folder named with a slash at its end resolves as the folder itself.
    if (last.isEmpty())
        return ourFolders->resolved(theAbsolutePath.left(slash));
    // The folder as the whole path resolves through it; then the last part alone, which only
    // a link of its own makes differ from its name.
    const QString folder = ourFolders->resolved(theAbsolutePath.left(slash));
    if (folder.isEmpty())
        return QString();
    const QString path = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + last;
    struct stat entry;
    const bool link = ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
    return link ? resolvedOnDisk(path) : path;
}

QString RVResolvedPath::Folders::resolved(const QString &theFolder)
{
    {
        const std::shared_lock<std::shared_mutex> lock(myMutex);
        const auto known = myResolved.constFind(theFolder);
        if (known != myResolved.constEnd())
            return *known;
    }
    // Outside the lock: it reads the disk. Two threads may both resolve a new folder.
    const QString resolved = resolvedOnDisk(theFolder);
    const std::unique_lock<std::shared_mutex> lock(myMutex);
    myResolved.insert(theFolder, resolved);
    return resolved;
}

RVResolvedPath::Scope::Scope(Folders *theFolders)
    : myOuter(ourFolders)
{
    ourFolders = theFolders;
}

RVResolvedPath::Scope::~Scope()
{
    ourFolders = myOuter;
}
