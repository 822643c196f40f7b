/*
 * Builds page type lists from values or text; the enum and text constructors both go through
 * appendEnum().
 */
#include "productproperties/pages/RVPageTypeList.h"

RVPageTypeList::RVPageTypeList(const QList<RVPageType> &thePageTypes)
    : QList<RVPageType>(thePageTypes)
{
}

RVPageTypeList::RVPageTypeList(const QList<RVPageTypeEnum> &theValues)
{
    appendEnum(theValues);
}

RVPageTypeList::RVPageTypeList(const QString &theKeys)
{
    appendEnum(EnumHelper::decodePageTypeEnumAsList(theKeys));
}

RVPageTypeList::~RVPageTypeList() = default;

void RVPageTypeList::appendEnum(const QList<RVPageTypeEnum> &theValues)
{
    // Room is made for old and new elements together, as the list may already be filled.
    reserve(size() + theValues.size());
    for (RVPageTypeEnum value : theValues)
        append(RVPageType(value));
}
