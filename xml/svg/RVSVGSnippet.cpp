/*
 * Plain value class: the constructor fixes all four fields and the accessors return copies.
 */
#include "xml/svg/RVSVGSnippet.h"

// Gives empty texts, a null rectangle and the identity matrix.
RVSVGSnippet::RVSVGSnippet() = default;

RVSVGSnippet::RVSVGSnippet(const QString &theContent, const QString &theId, const QRectF &theBoundingBox,
                           const QMatrix &theMatrix)
    : myContent(theContent)
    , myId(theId)
    , myBoundingBox(theBoundingBox)
    , myMatrix(theMatrix)
{
}

QString RVSVGSnippet::content() const
{
    return myContent;
}

QString RVSVGSnippet::ID() const
{
    return myId;
}

QRectF RVSVGSnippet::boundingBox() const
{
    return myBoundingBox;
}

QMatrix RVSVGSnippet::matrix() const
{
    return myMatrix;
}

// QRectF compares with a small tolerance, while the matrix coefficients must match exactly.
bool RVSVGSnippet::operator==(const RVSVGSnippet &theOther) const
{
    return myContent == theOther.myContent && myId == theOther.myId && myBoundingBox == theOther.myBoundingBox &&
        myMatrix == theOther.myMatrix;
}
