/*
 * Adds a selection set to a list of colours; selecting by plain colour first looks up the matching
 * entry and then goes through the check that the list holds it.
 */
#include "core/geometry/RVColorList.h"

RVColorList::RVColorList() = default;

RVColorList::RVColorList(const RVColorList &theOther) = default;

RVColorList &RVColorList::operator=(const RVColorList &theOther) = default;

RVColorList::~RVColorList() = default;

bool RVColorList::isSelected(const RVColor &theColor) const
{
    return mySelected.contains(theColor);
}

void RVColorList::setSelected(const RVColor &theColor)
{
    if (contains(theColor))
        mySelected.insert(theColor);
}

void RVColorList::setSelected(const QColor &theColor)
{
    setSelected(toRVColor(theColor));
}

RVColor RVColorList::toRVColor(const QColor &theColor) const
{
    for (const RVColor &entry : *this) {
        if (entry.color() == theColor)
            return entry;
    }
    return RVColor(QColor());
}

QSet<RVColor> RVColorList::selected() const
{
    return mySelected;
}
