#pragma once

#include "productproperties/themes/RVTheme.h"

/// A book theme of that id, for templates whose theme name matters.
inline RVTheme rvTestTheme(const QString &theId)
{
    return RVTheme(theId, RVProductGroup(PRODUCT_GROUP_BOOK), QStringLiteral("d"), QDateTime(), QImage(), {1}, QColor(),
                   RVThemeLogos(), false, false, false, true, false, RVDefaultThematicCategories(), true, {});
}
