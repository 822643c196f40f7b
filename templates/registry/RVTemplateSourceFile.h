#pragma once

#include "rvtemplates_export.h"

#include <QString>

/*
 * One file of the design content that templates are read from, by its full path and by its
 * short name, the part behind the last "categories" (with its leading "/"). Whether an SVG
 * file is loaded by itself and whether the file is shipped content follow from the names.
 */
class RVTEMPLATES_EXPORT RVTemplateSourceFile
{
public:
    explicit RVTemplateSourceFile(const QString &theFullName);
    virtual ~RVTemplateSourceFile();
    RVTemplateSourceFile(const RVTemplateSourceFile &) = default;
    RVTemplateSourceFile &operator=(const RVTemplateSourceFile &) = default;

    QString shortName() const { return myShortName; }
    QString fullName() const { return myFullName; }
    QString shortenFullName(const QString &theFullName) const;

    /// Both names must be equal: the same short name in shipped and writable content are two files.
    bool operator==(const RVTemplateSourceFile &theOther) const;
    bool operator!=(const RVTemplateSourceFile &theOther) const { return !(*this == theOther); }

    bool isSVGMasterFile() const;
    /// A calendar folder with at least two "-" whose file name starts with the folder name.
    bool isSVGCalendarPageFile() const;
    /// "…<non-digit>1.ext": the first page of a set.
    bool isOtherSVGHookFile() const;
    /// Whether the file lies in the shipped design content.
    bool isPreinstalled() const;

private:
    QString myFullName;
    QString myShortName;
};
