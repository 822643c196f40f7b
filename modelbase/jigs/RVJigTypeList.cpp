/*
 * Lists the single element types, with the none type in front.
 */
#include "modelbase/jigs/RVJigTypeList.h"

QList<RVJigType> RVJigTypeList::allElementTypes()
{
    return {JIG_TYPE_NONE,   JIG_TYPE_BACKGROUND, JIG_TYPE_CLIPART, JIG_TYPE_CONTENT,
            JIG_TYPE_LAYOUT, JIG_TYPE_MASK,       JIG_TYPE_STYLE,   JIG_TYPE_THEME};
}
