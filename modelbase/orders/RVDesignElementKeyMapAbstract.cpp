/*
 * Looks up the keyword that an order uses for a property of a given element type. Subclasses fill
 * the map in their constructors through the shared insert function; after that it is only read, by
 * keyword().
 */
#include "modelbase/orders/RVDesignElementKeyMapAbstract.h"

QString RVDesignElementKeyMapAbstract::keyword(RVJigType theType, RVDesignPropertyKey theKey) const
{
    // A missing pair gives an empty string and is not added to the map. Combined types find
    // nothing, as the type must match exactly.
    return myKeywords.value(qMakePair(theType, theKey));
}

void RVDesignElementKeyMapAbstract::insertDesignElementKeywords()
{
    // For example, the element id of a mask is written as "passepartout".
    const struct
    {
        RVJigType type;
        RVDesignPropertyKey key;
        const char *keyword;
    } keywords[] = {
        {JIG_TYPE_BACKGROUND, DESIGN_PROPERTY_ELEMENT_ID, "background"},
        {JIG_TYPE_BACKGROUND, DESIGN_PROPERTY_HUE, "hue"},
        {JIG_TYPE_BACKGROUND, DESIGN_PROPERTY_FADING, "fading"},
        {JIG_TYPE_LAYOUT, DESIGN_PROPERTY_ELEMENT_ID, "layout"},
        {JIG_TYPE_LAYOUT, DESIGN_PROPERTY_MODIFIED, "modified"},
        {JIG_TYPE_CLIPART, DESIGN_PROPERTY_ELEMENT_ID, "clipart"},
        {JIG_TYPE_MASK, DESIGN_PROPERTY_ELEMENT_ID, "passepartout"},
        {JIG_TYPE_STYLE, DESIGN_PROPERTY_ELEMENT_ID, "style"},
        {JIG_TYPE_CONTENT, DESIGN_PROPERTY_ELEMENT_ID, "template"},
        {JIG_TYPE_THEME, DESIGN_PROPERTY_ELEMENT_ID, "theme"},
        {JIG_TYPE_CONTENT, DESIGN_PROPERTY_VARIANT, "variant"},
        {JIG_TYPE_CONTENT, DESIGN_PROPERTY_STYLESHEET, "stylesheet"},
    };
    for (const auto &entry : keywords)
        myKeywords.insert(qMakePair(entry.type, entry.key), QString::fromLatin1(entry.keyword));
}
