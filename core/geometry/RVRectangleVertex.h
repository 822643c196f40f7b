#pragma once

#include "enums/RVRectangleVertexEnum.h"
#include "rvcore_export.h"

/*
 * One of the nine handle points of a rectangle. The stepping operations walk the eight
 * points of the outline clockwise or counter-clockwise and leave the centre where it is.
 */
class RVCORE_EXPORT RVRectangleVertex
{
public:
    /// The centre.
    RVRectangleVertex();
    RVRectangleVertex(const RVRectangleVertexEnum &theVertex);

    RVRectangleVertexEnum toEnum() const;
    bool isCorner() const;

    void oppositeVertex();
    void nextVertexCW();
    void nextVertexCCW();
    /// Corner to corner, edge midpoint to edge midpoint.
    void nextVertexOfSameTypeCW();
    void nextVertexOfSameTypeCCW();

private:
    void step(int theSteps);

    RVRectangleVertexEnum myVertex;
};
