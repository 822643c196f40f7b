/*
 * Reduces a multimap of templates to one ranked value per key and lists its keys by design element
 * id.
 */
#include "templates/layout/RVDesignTypeMap.h"

#include "templates/model/RVTemplate.h"

#include <algorithm>

namespace {
const RVJigType PRIORITY[] = {JIG_TYPE_CONTENT, JIG_TYPE_THEME, JIG_TYPE_BACKGROUND, JIG_TYPE_LAYOUT,
                              JIG_TYPE_CLIPART, JIG_TYPE_MASK,  JIG_TYPE_STYLE,      JIG_TYPE_NONE};
} // namespace

RVDesignTypeMap RVDesignTypeMap::filterOnlyValid() const
{
    RVDesignTypeMap result;
    // One pass per type, highest rank first, so a later pass cannot replace a value. A key with
    // layout and theme values keeps the theme.
    for (RVJigType type : PRIORITY) {
        for (auto each = constBegin(); each != constEnd(); ++each) {
            if (each.value().second == type && !result.contains(each.key()))
                result.insert(each.key(), each.value());
        }
    }
    return result;
}

RVTemplateList RVDesignTypeMap::sortedKeys() const
{
    RVTemplateList result = keys();
    // Stable, so that templates of one id come in the same order every time.
    std::stable_sort(result.begin(), result.end(), compareTemplates);
    return result;
}

bool RVDesignTypeMap::compareTemplates(RVTemplate *theLeft, RVTemplate *theRight)
{
    // Dereferences both sides, so sortedKeys() needs non-null keys.
    return theLeft->designElementID() < theRight->designElementID();
}
