#include "RVDesignContentPath.h"

#include "RVDirectoryConfig.h"

#include <QDir>

bool RVDesignContentPath::contains(const QString &theAbsolutePath)
{
    if (!QDir::isAbsolutePath(theAbsolutePath))
        return false;
    const QString path = QDir::cleanPath(theAbsolutePath);
    for (const QDir &folder : RVDirectoryConfig::instance()->allTavelloDirectories()) {
        // The separator keeps sibling folders with a longer name outside.
        const QString base = QDir::cleanPath(folder.absolutePath()) + QLatin1Char('/');
        if (path.startsWith(base))
            return true;
    }
    return false;
}

QFileInfo RVDesignContentPath::resolve(const QString &thePath)
{
    if (thePath.isEmpty())
        return QFileInfo();
    if (QDir::isAbsolutePath(thePath))
        return contains(thePath) ? QFileInfo(QDir::cleanPath(thePath)) : QFileInfo();
    return RVDirectoryConfig::instance()->findInTavelloDirs(thePath);
}
