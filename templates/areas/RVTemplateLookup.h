#pragma once

#include "rvtemplates_export.h"

#include <QString>

class RVTemplate;

/*
 * How the lower folders of this library find a template by its unique name and read that
 * name back: the background area keeps its layer templates by name, and template drag data
 * carries names. The template registry, which sits above them, installs the one lookup as
 * the library loads.
 */
class RVTEMPLATES_EXPORT RVTemplateLookup
{
public:
    virtual ~RVTemplateLookup();

    /// The registered template of theName, or null.
    virtual RVTemplate *findTemplateByName(const QString &theName) const = 0;
    /// theTemplate's unique name.
    virtual QString uniqueName(const RVTemplate *theTemplate) const = 0;

    /// The installed lookup.
    static const RVTemplateLookup &instance();
    /// Installs theLookup (not owned; it lives until the process ends); true, for a static
    /// initialiser.
    static bool install(const RVTemplateLookup *theLookup);
};
