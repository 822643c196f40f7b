/*
 * Moves a key to the fallback theme, keeping its context and kind.
 */
#include "productproperties/description/RVDefaultTemplateKey.h"

#include "productproperties/description/RVDefaultTemplateMap.h"

void RVDefaultTemplateKey::setDefaultTheme()
{
    myTheme = RVDefaultTemplateMap::ourDefaultTheme;
}
