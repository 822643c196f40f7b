/*
 * Turns a stored file reference into a QFileInfo: an absolute path has to pass the folder test, a
 * relative one is searched for in the folders.
 */
#include "xml/dom/RVDesignContentPath.h"

#include "core/config/RVDirectoryConfig.h"

#include <QDir>

bool RVDesignContentPath::contains(const QString &theAbsolutePath)
{
    return RVDirectoryConfig::instance()->isInTavelloDirs(theAbsolutePath);
}

QFileInfo RVDesignContentPath::resolve(const QString &thePath)
{
    if (thePath.isEmpty())
        return QFileInfo();
    if (QDir::isAbsolutePath(thePath))
        return contains(thePath) ? QFileInfo(QDir::cleanPath(thePath)) : QFileInfo();
    return RVDirectoryConfig::instance()->findInTavelloDirs(thePath);
}
