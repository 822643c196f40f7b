#include "productproperties/description/RVSurroundingDescriptionList.h"

#include <algorithm>

namespace {

const QString TAG_SURROUNDINGS = QStringLiteral("surroundings");
const QString TAG_SURROUNDING = QStringLiteral("surrounding");

} // namespace

RVSurroundingDescriptionList::RVSurroundingDescriptionList(const QDomElement &theProduct)
{
    for (QDomElement surroundings = theProduct.firstChildElement(TAG_SURROUNDINGS); !surroundings.isNull();
         surroundings = surroundings.nextSiblingElement(TAG_SURROUNDINGS)) {
        for (QDomElement surrounding = surroundings.firstChildElement(TAG_SURROUNDING); !surrounding.isNull();
             surrounding = surrounding.nextSiblingElement(TAG_SURROUNDING))
            append(RVSurroundingDescription(surrounding));
    }
}

RVSurroundingDescription RVSurroundingDescriptionList::findDescription(const RVSurroundingKey &thePageKey) const
{
    for (const RVSurroundingDescription &description : *this) {
        if (description.isSuitable(thePageKey))
            return description;
    }
    return RVSurroundingDescription();
}

bool RVSurroundingDescriptionList::hasSurroundingWithBindingShade() const
{
    return std::any_of(begin(), end(),
                       [](const RVSurroundingDescription &description) { return description.hasBindingShade(); });
}
