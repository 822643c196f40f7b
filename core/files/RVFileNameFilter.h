#pragma once

#include "rvcore_export.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

/*
 * Name filters ("*.jpg", "IMG_????.*") matched against file names as QDir and QDirIterator
 * match them: wildcards, case ignored. The filters are prepared once: a filter that is "*"
 * followed by plain text compares the name's ending, any other becomes one regular
 * expression. QDirIterator prepares its filters again for every folder it lists, which costs
 * more than the listing when a walk lists many small folders. A value; any thread.
 */
class RVCORE_EXPORT RVFileNameFilter
{
public:
    /// No filters match every name.
    explicit RVFileNameFilter(const QStringList &theNameFilters);

    bool matches(const QString &theFileName) const;

private:
    QStringList myEndings;
    QVector<QRegularExpression> myPatterns;
    bool myMatchesAll;
};
