#pragma once

#include "rvxml_export.h"

#include <QFileInfo>
#include <QString>

/*
 * Keeps file references of designs inside the design-content folders (shipped, writable
 * and add-on "tavello" folders). Designs and template files may come from outside, so a
 * reference they hold must not reach any other file on disk.
 */
class RVXML_EXPORT RVDesignContentPath
{
public:
    /// Whether the absolute path, its symbolic links resolved, lies inside one of the
    /// design-content folders (RVDirectoryConfig::isInTavelloDirs).
    static bool contains(const QString &theAbsolutePath);
    /// A path as template files store it: "categories/..." relative to a design-content
    /// folder, or an absolute path inside one. Anything else gives an empty QFileInfo.
    static QFileInfo resolve(const QString &thePath);
};
