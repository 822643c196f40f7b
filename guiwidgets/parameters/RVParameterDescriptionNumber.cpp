/*
 * Gives access to the ranges of a number parameter, which live in the body and not in the handle.
 * Each accessor fetches the body from the base class and casts it to the number body. Nothing is
 * scaled here; the body does that when a UI value is read or set.
 */
#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"

#include "guiwidgets/parameters/RVParameterDescriptionNumberImpl.h"

namespace {

const RVParameterDescriptionNumberImpl *numberBody(const RVParameterDescriptionImpl *theBody)
{
    // A number handle is only ever made with a number body and assigned from number handles.
    return static_cast<const RVParameterDescriptionNumberImpl *>(theBody);
}

RVParameterDescriptionNumberImpl *numberBody(RVParameterDescriptionImpl *theBody)
{
    return static_cast<RVParameterDescriptionNumberImpl *>(theBody);
}

} // namespace

// Installing a number body here is what makes the unchecked casts in numberBody() valid.
RVParameterDescriptionNumber::RVParameterDescriptionNumber()
    : RVParameterDescriptionAbstract(new RVParameterDescriptionNumberImpl)
{
}

RVParameterDescriptionNumber::RVParameterDescriptionNumber(const RVParameterDescriptionNumber &theOther) = default;

RVParameterDescriptionNumber &
RVParameterDescriptionNumber::operator=(const RVParameterDescriptionNumber &theOther) = default;

RVParameterDescriptionNumber::~RVParameterDescriptionNumber() = default;

RVParameterDescriptionAbstract *RVParameterDescriptionNumber::clone() const
{
    return new RVParameterDescriptionNumber(*this);
}

QVariant RVParameterDescriptionNumber::min() const
{
    return numberBody(body())->myMinimum;
}

QVariant RVParameterDescriptionNumber::max() const
{
    return numberBody(body())->myMaximum;
}

QVariant RVParameterDescriptionNumber::minUserVisibleValue() const
{
    return numberBody(body())->minUserVisibleValue();
}

QVariant RVParameterDescriptionNumber::maxUserVisibleValue() const
{
    return numberBody(body())->maxUserVisibleValue();
}

// The stored value is neither clamped nor rescaled, but its UI value follows the new range. With a
// user-visible range of 0..100, an integer 555 shows as 56 in 0..1000 and as 28 once the range is
// 0..2000.
void RVParameterDescriptionNumber::setRange(const QVariant &theMinimum, const QVariant &theMaximum)
{
    RVParameterDescriptionNumberImpl *number = numberBody(body());
    number->myMinimum = theMinimum;
    number->myMaximum = theMaximum;
}

void RVParameterDescriptionNumber::setUserVisibleRange(const QVariant &theMinimum, const QVariant &theMaximum)
{
    RVParameterDescriptionNumberImpl *number = numberBody(body());
    number->myMinimumUserVisibleValue = theMinimum;
    number->myMaximumUserVisibleValue = theMaximum;
    // Switches the scaling on; until then the two bounds are ignored. The order of setRange() and
    // this call does not matter, as the scale is worked out at each use.
    number->myUserVisibleRangeSet = true;
}
