/*
 * Sorts name filters into plain endings and regular expressions once, so that matches() can try
 * the cheap comparison of endings before it runs a pattern.
 */
#include "core/files/RVFileNameFilter.h"

#include <algorithm>

namespace {
bool isPlainText(const QString &theText)
{
    return !theText.contains(QLatin1Char('*')) && !theText.contains(QLatin1Char('?')) &&
        !theText.contains(QLatin1Char('['));
}
} // namespace

RVFileNameFilter::RVFileNameFilter(const QStringList &theNameFilters)
    : myMatchesAll(theNameFilters.isEmpty())
{
    for (const QString &filter : theNameFilters) {
        // "*.jpg" leaves ".jpg", kept as an ending; "*.tif*" leaves ".tif*", which still holds a
        // wildcard and becomes a pattern.
        const QString ending = filter.mid(1);
        if (filter.startsWith(QLatin1Char('*')) && isPlainText(ending)) {
            if (!myEndings.contains(ending, Qt::CaseInsensitive))
                myEndings.append(ending);
        } else {
            myPatterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                                                 QRegularExpression::CaseInsensitiveOption));
        }
    }
}

bool RVFileNameFilter::matches(const QString &theFileName) const
{
    return myMatchesAll ||
        std::any_of(myEndings.cbegin(), myEndings.cend(),
                    [&theFileName](const QString &theEnding) {
                        return theFileName.endsWith(theEnding, Qt::CaseInsensitive);
                    }) ||
        std::any_of(myPatterns.cbegin(), myPatterns.cend(), [&theFileName](const QRegularExpression &thePattern) {
               return thePattern.match(theFileName).hasMatch();
           });
}
