/*
 * Tests and converts file URLs, and edits the query of a URL in place.
 */
#include "core/files/RVUrlHelper.h"

#include <QUrlQuery>

RVUrlHelper::~RVUrlHelper() = default;

bool RVUrlHelper::isFileSystemUrl(const QUrl &theUrl)
{
    return theUrl.scheme() == QLatin1String("file");
}

QString RVUrlHelper::toPath(const QUrl &theUrl)
{
    return isFileSystemUrl(theUrl) ? theUrl.toLocalFile() : QString();
}

bool RVUrlHelper::isExistingFile(const QUrl &theUrl, QFileInfo &theFile)
{
    if (!isFileSystemUrl(theUrl))
        return false;
    theFile = QFileInfo(theUrl.toLocalFile());
    return theFile.exists();
}

void RVUrlHelper::addQueryItem(QUrl &theUrl, QString theKey, QString theValue)
{
    // QUrlQuery holds a parsed copy, so the change reaches theUrl only through setQuery() below.
    QUrlQuery query(theUrl.query());
    query.addQueryItem(theKey, theValue);
    theUrl.setQuery(query);
}

void RVUrlHelper::removeAllQueryItems(QUrl &theUrl, QString theKey)
{
    QUrlQuery query(theUrl.query());
    query.removeAllQueryItems(theKey);
    theUrl.setQuery(query);
}
