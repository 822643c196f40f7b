#pragma once

#include "enums/RVImageFXs.h"
#include "modelbase/areas/RVAreaDecoration.h"
#include "modelbase/geometry/RVRotatedRect.h"
#include "rvmodelbase_export.h"

#include <QSharedDataPointer>

class RVAreaDescriptionImpl;

/// The geometry and look of one page area, built once: its rotated rectangle, whether it
/// may be resized, its decoration and its image effects. Copies share; compared by value.
class RVMODELBASE_EXPORT RVAreaDescription
{
public:
    RVAreaDescription(const RVRotatedRect &theRect, bool theResizable, const RVAreaDecoration &theDecoration,
                      RVImageFXs theImageFx);
    RVAreaDescription(const RVAreaDescription &theOther);
    RVAreaDescription &operator=(const RVAreaDescription &theOther);
    virtual ~RVAreaDescription();

    RVRotatedRect rotatedRect() const;
    bool isResizable() const;
    RVAreaDecoration decoration() const;
    RVImageFXs imageFx() const;

    bool operator==(const RVAreaDescription &theOther) const;
    bool operator!=(const RVAreaDescription &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<RVAreaDescriptionImpl> d;
};
