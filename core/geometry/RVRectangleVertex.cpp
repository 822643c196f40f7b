/*
 * Implements the walk around the outline as modular arithmetic on the enum value. It relies on the
 * eight outline values following each other clockwise, corners on even numbers and the centre
 * above them all. Each public step method only picks a step count.
 */
#include "core/geometry/RVRectangleVertex.h"

RVRectangleVertex::RVRectangleVertex()
    : myVertex(RECTANGLE_VERTEX_CENTER)
{
}

RVRectangleVertex::RVRectangleVertex(const RVRectangleVertexEnum &theVertex)
    : myVertex(theVertex)
{
}

RVRectangleVertexEnum RVRectangleVertex::toEnum() const
{
    return myVertex;
}

bool RVRectangleVertex::isCorner() const
{
    return myVertex >= RECTANGLE_VERTEX_TOP_LEFT && myVertex < RECTANGLE_VERTEX_CENTER && myVertex % 2 == 0;
}

void RVRectangleVertex::oppositeVertex()
{
    step(4);
}

void RVRectangleVertex::nextVertexCW()
{
    step(1);
}

void RVRectangleVertex::nextVertexCCW()
{
    // Seven steps forward modulo 8 are one step back, so the sum stays non-negative: 0 becomes 7.
    step(7);
}

void RVRectangleVertex::nextVertexOfSameTypeCW()
{
    step(2);
}

void RVRectangleVertex::nextVertexOfSameTypeCCW()
{
    step(6);
}

void RVRectangleVertex::step(int theSteps)
{
    // The centre and any value beyond the outline stay put.
    if (myVertex < RECTANGLE_VERTEX_TOP_LEFT || myVertex >= RECTANGLE_VERTEX_CENTER)
        return;
    myVertex = RVRectangleVertexEnum((myVertex + theSteps) % 8);
}
