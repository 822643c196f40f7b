#pragma once

#include "enums/RVJigType.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

#include <QMap>
#include <QPair>

/*
 * From a template to the templates, with their design element types, that belong to it; a
 * key may hold several values. It owns none of them.
 */
class RVTEMPLATES_EXPORT RVDesignTypeMap : public QMultiMap<RVTemplate *, QPair<RVTemplate *, RVJigType>>
{
public:
    /// One value per key: the one of the type that ranks highest (content first); keys with only other types go.
    RVDesignTypeMap filterOnlyValid() const;
    /// The keys, once per value, by design element id.
    RVTemplateList sortedKeys() const;
    static bool compareTemplates(RVTemplate *theLeft, RVTemplate *theRight);
};
