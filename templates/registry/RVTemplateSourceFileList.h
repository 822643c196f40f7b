#pragma once

#include "rvtemplates_export.h"
#include "templates/registry/RVTemplateSourceFile.h"

#include <QList>
#include <QStringList>

/// Template source files in loading order, with the two steps applied before a load.
class RVTEMPLATES_EXPORT RVTemplateSourceFileList : public QList<RVTemplateSourceFile>
{
public:
    RVTemplateSourceFileList() = default;
    RVTemplateSourceFileList(const QList<RVTemplateSourceFile> &theFiles);
    RVTemplateSourceFileList(const RVTemplateSourceFileList &) = default;
    RVTemplateSourceFileList &operator=(const RVTemplateSourceFileList &) = default;
    explicit RVTemplateSourceFileList(const QStringList &theFullNames);
    virtual ~RVTemplateSourceFileList();

    /// Every file that is no SVG, then the SVG files; each group in its order.
    RVTemplateSourceFileList sortXmlBeforeSvg() const;
    /// The files outside the shipped content, then the shipped ones whose short name none of
    /// them has; theHidden, when given, receives the shipped files left out.
    RVTemplateSourceFileList removeDuplicateTemplates(RVTemplateSourceFileList *theHidden = nullptr) const;
};
