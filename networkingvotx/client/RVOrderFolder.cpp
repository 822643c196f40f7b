/*
 * Maps files to the order folder they belong to, by comparing resolved paths. One way starts from
 * a file's path; the other searches free text for paths, and both measure against the same
 * configured root, read anew on each call. An empty string means no answer.
 */
#include "networkingvotx/client/RVOrderFolder.h"

#include "core/config/RVDirectoryConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

QString RVOrderFolder::base()
{
    return QFileInfo(RVDirectoryConfig::instance()->fotoOrderPath()).canonicalFilePath();
}

QString RVOrderFolder::of(const QString &theFile)
{
    const QString root = base();
    const QString path = QFileInfo(theFile).canonicalFilePath();
    // The added slash keeps a sibling such as /orders2 from matching /orders. An empty root must
    // stop here, or the prefix would be a bare "/".
    if (root.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
        return QString();
    const QString inside = path.mid(root.size() + 1);
    const int slash = inside.indexOf(QLatin1Char('/'));
    // With root /orders, /orders/A/sub/1.jpg leaves "A/sub/1.jpg" and gives /orders/A; a file
    // directly in /orders has no slash left and gives nothing.
    return slash > 0 ? root + QLatin1Char('/') + inside.left(slash) : QString();
}

QString RVOrderFolder::namedIn(const QString &theText)
{
    // The folder as configured and as its real path: a host may write either.
    QSet<QString> roots {QDir::cleanPath(RVDirectoryConfig::instance()->fotoOrderPath()), base()};
    roots.remove(QString());
    QSet<QString> folders;
    for (const QString &root : roots) {
        const QString prefix = root + QLatin1Char('/');
        for (int at = theText.indexOf(prefix); at >= 0; at = theText.indexOf(prefix, at + 1)) {
            const int from = at + prefix.size();
            const int slash = theText.indexOf(QLatin1Char('/'), from);
            const QString name = slash > from ? theText.mid(from, slash - from) : QString();
            // In "/orders/a.jpg</filename>" the next slash belongs to the closing tag, so the name
            // reads "a.jpg<" and is skipped.
            if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String(".") ||
                name.contains(QLatin1Char('<')) || name.contains(QLatin1Char('>')))
                continue;
            const QString folder = QFileInfo(prefix + name).canonicalFilePath();
            // A link there may lead anywhere; only a folder inside the photo-order folder counts.
            if (!folder.isEmpty() && QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() == base())
                folders.insert(folder);
        }
    }
    // The set holds real paths, so one folder written both ways still counts once.
    return folders.size() == 1 ? *folders.cbegin() : QString();
}
