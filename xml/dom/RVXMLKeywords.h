#pragma once

#include "rvxml_export.h"
#include "xml/dom/RVEnumWordTable.h"

#include <Qt>

/**
 * The alignment words of layout files ("alignleft", "aligntop", "aligncenter", …) and
 * comma-separated lists of them, read into Qt alignment flags and written back.
 *
 * Case and blanks around a word do not matter. A word that is not known, or an empty
 * one, reads as AlignLeft. Writing gives the words of the single flags, so masks and
 * AlignCenter are written as their parts. The table never changes after construction, so
 * any thread may use the instance without a lock.
 */
class RVXML_EXPORT RVXMLKeywords
{
public:
    static RVXMLKeywords *instance();

    Qt::Alignment alignment(const QString &theText) const;
    QString alignmentString(Qt::Alignment theFlags) const;

private:
    RVXMLKeywords();
    Q_DISABLE_COPY(RVXMLKeywords)

    void initAlignments();

    RVEnumWordTable<Qt::Alignment> myAlignments;
};
