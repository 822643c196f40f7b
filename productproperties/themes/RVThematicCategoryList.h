/*
 * Gives a QList of thematic categories a type name of its own, adding no data or behaviour.
 */
#pragma once

#include "productproperties/themes/RVThematicCategory.h"

#include <QList>

/// An ordered list of thematic categories.
class RVThematicCategoryList : public QList<RVThematicCategory>
{
public:
    RVThematicCategoryList() = default;
    // Not explicit, so a plain QList can be passed where this type is expected.
    RVThematicCategoryList(const QList<RVThematicCategory> &theCategories)
        : QList<RVThematicCategory>(theCategories)
    {
    }
};
