/*
 * Keeps the description of a page area in a shared block whose fields are all const. No method
 * changes a block after its construction, so copies can share it for as long as they live, and a
 * different description means building a new object.
 */
#include "modelbase/areas/RVAreaDescription.h"

#include <QSharedData>

class RVAreaDescriptionImpl : public QSharedData
{
public:
    RVAreaDescriptionImpl(const RVRotatedRect &theRect, bool theResizable, const RVAreaDecoration &theDecoration,
                          RVImageFXs theImageFx)
        : myRect(theRect)
        , myResizable(theResizable)
        , myDecoration(theDecoration)
        , myImageFx(theImageFx)
    {
    }
    virtual ~RVAreaDescriptionImpl() = default;

    // The const fields rule out assignment of the block; assigning an RVAreaDescription only
    // redirects its pointer to the other's block.
    const RVRotatedRect myRect;
    const bool myResizable;
    const RVAreaDecoration myDecoration;
    const RVImageFXs myImageFx;
};

RVAreaDescription::RVAreaDescription(const RVRotatedRect &theRect, bool theResizable,
                                     const RVAreaDecoration &theDecoration, RVImageFXs theImageFx)
    : d(new RVAreaDescriptionImpl(theRect, theResizable, theDecoration, theImageFx))
{
}

// Defaulted here and not in the header, because QSharedDataPointer needs the complete
// RVAreaDescriptionImpl to copy and release it.
RVAreaDescription::RVAreaDescription(const RVAreaDescription &theOther) = default;
RVAreaDescription &RVAreaDescription::operator=(const RVAreaDescription &theOther) = default;
RVAreaDescription::~RVAreaDescription() = default;

RVRotatedRect RVAreaDescription::rotatedRect() const
{
    return d->myRect;
}

bool RVAreaDescription::isResizable() const
{
    return d->myResizable;
}

RVAreaDecoration RVAreaDescription::decoration() const
{
    return d->myDecoration;
}

RVImageFXs RVAreaDescription::imageFx() const
{
    return d->myImageFx;
}

// The pointer test spares the comparison of all four fields for copies that share a block.
bool RVAreaDescription::operator==(const RVAreaDescription &theOther) const
{
    return d == theOther.d ||
        (d->myRect == theOther.d->myRect && d->myResizable == theOther.d->myResizable &&
         d->myDecoration == theOther.d->myDecoration && d->myImageFx == theOther.d->myImageFx);
}
