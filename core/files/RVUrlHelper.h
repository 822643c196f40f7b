#pragma once

#include "rvcore_export.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

/// Static helpers on file URLs and URL query items.
class RVCORE_EXPORT RVUrlHelper
{
public:
    RVUrlHelper() = default;
    virtual ~RVUrlHelper();

    /// True for the scheme "file" exactly.
    static bool isFileSystemUrl(const QUrl &theUrl);
    /// The local path of a file URL; empty for any other.
    static QString toPath(const QUrl &theUrl);
    /// For a file URL: sets theFile to its path and tells whether it exists. Any other
    /// URL gives false and leaves theFile alone.
    static bool isExistingFile(const QUrl &theUrl, QFileInfo &theFile);
    /// Appends key=value to the query; an item of the same key stays.
    static void addQueryItem(QUrl &theUrl, QString theKey, QString theValue);
    /// Removes every item of the key from the query.
    static void removeAllQueryItems(QUrl &theUrl, QString theKey);
};
