/*
 * Each object deletes its content when destroyed, so copying has to clone it; equality compares
 * pointers, which makes a copy unequal to its source.
 */
#include "imageloader/drawables/RVDrawableImpl.h"

RVDrawableImpl::RVDrawableImpl(RVDrawableInterface *theContent)
    : myContent(theContent)
{
}

RVDrawableImpl::RVDrawableImpl(const RVDrawableImpl &theOther)
    : QSharedData(theOther)
    , myContent(theOther.myContent->clone())
{
}

RVDrawableImpl::~RVDrawableImpl()
{
    delete myContent;
}

bool RVDrawableImpl::operator==(const RVDrawableImpl &theOther) const
{
    return myContent == theOther.myContent;
}
