/*
 * Gives the tests a concrete template area whose type can be chosen freely, and tallies living
 * objects in one counter shared by the whole process, which the three constructors raise and the
 * destructor lowers.
 */
#pragma once

#include "templates/areas/RVTemplateAreaDefinition.h"

#include <atomic>

/// An area of any type for the tests (thePage (1, 1) takes theRect as fractions); counts its living objects, so that
/// ownership faults show.
class RVTestAreaDefinition : public RVTemplateAreaDefinition
{
public:
    RVTestAreaDefinition(RVAreaTypeEnum theType, const QRectF &theRect, int theRotation = 0, bool theResizable = true,
                         RVAreaPositioningConstraint theConstraint = AREA_POSITION_ANYWHERE,
                         const QSizeF &thePage = QSizeF(-1, -1))
        : RVTemplateAreaDefinition(RVRotatedRect(theRect, theRotation), theResizable, RVAreaDecoration(), theConstraint,
                                   IMAGE_FX_NONE, thePage, 0, QString())
        , myType(theType)
    {
        ++theLiving;
    }
    // The tag name alone decides the type; the base class gets the same element and the total
    // size.
    RVTestAreaDefinition(const QDomElement &theElement, const QSizeF &theTotalSize)
        : RVTemplateAreaDefinition(theElement, theTotalSize)
        , myType(RVAreaType(theElement.tagName()).value())
    {
        ++theLiving;
    }
    RVTestAreaDefinition(const RVTestAreaDefinition &theSource, RVTemplateMirrorRule theRule)
        : RVTemplateAreaDefinition(theSource, theRule)
        , myType(theSource.myType)
    {
        ++theLiving;
    }
    ~RVTestAreaDefinition() override { --theLiving; }

    // The copy is made with new and counted too, so theLiving falls back to its earlier value only
    // once the copy is deleted.
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override
    {
        return new RVTestAreaDefinition(*this, theRule);
    }
    RVAreaType type() const override { return RVAreaType(myType); }

    // Atomic, so that areas built and destroyed on several threads at once lose no count.
    static inline std::atomic<int> theLiving {0};

private:
    RVAreaTypeEnum myType;
};
