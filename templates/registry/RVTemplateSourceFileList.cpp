/*
 * Turns paths into source files and prepares such a list for loading. Both steps build a new list
 * and leave the one they are called on unchanged, so their results can be chained.
 */
#include "templates/registry/RVTemplateSourceFileList.h"

#include <QSet>

namespace {
const QString SVG_SUFFIX = QStringLiteral(".svg");
}

RVTemplateSourceFileList::RVTemplateSourceFileList(const QList<RVTemplateSourceFile> &theFiles)
    : QList<RVTemplateSourceFile>(theFiles)
{
}

RVTemplateSourceFileList::RVTemplateSourceFileList(const QStringList &theFullNames)
{
    reserve(theFullNames.size());
    for (const QString &name : theFullNames)
        append(RVTemplateSourceFile(name));
}

RVTemplateSourceFileList::~RVTemplateSourceFileList() = default;

RVTemplateSourceFileList RVTemplateSourceFileList::sortXmlBeforeSvg() const
{
    RVTemplateSourceFileList others;
    RVTemplateSourceFileList svgs;
    for (const RVTemplateSourceFile &file : *this)
        (file.shortName().endsWith(SVG_SUFFIX, Qt::CaseInsensitive) ? svgs : others).append(file);
    others.append(svgs);
    return others;
}

// Needs two passes, because a shipped file may stand in the list before the added file that
// replaces it. Only shipped files are dropped: two added files with the same short name both stay.
// theHidden is appended to, not cleared first.
RVTemplateSourceFileList RVTemplateSourceFileList::removeDuplicateTemplates(RVTemplateSourceFileList *theHidden) const
{
    RVTemplateSourceFileList added;
    RVTemplateSourceFileList shipped;
    QSet<QString> addedNames;
    for (const RVTemplateSourceFile &file : *this) {
        if (file.isPreinstalled()) {
            shipped.append(file);
        } else {
            added.append(file);
            addedNames.insert(file.shortName());
        }
    }
    for (const RVTemplateSourceFile &file : qAsConst(shipped)) {
        // With "/x/a.xml" both shipped and added, the added one stays and the shipped one goes to
        // theHidden.
        if (!addedNames.contains(file.shortName()))
            added.append(file);
        else if (theHidden)
            theHidden->append(file);
    }
    return added;
}
