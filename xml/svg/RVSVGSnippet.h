#pragma once

#include "rvxml_export.h"

#include <QList>
#include <QMatrix>
#include <QRectF>
#include <QString>

/// A piece cut out of an SVG drawing: its own SVG text, its id, and where the drawing
/// places it (its bounds, and the transformation of its ancestors).
class RVXML_EXPORT RVSVGSnippet
{
public:
    RVSVGSnippet();
    RVSVGSnippet(const QString &theContent, const QString &theId, const QRectF &theBoundingBox,
                 const QMatrix &theMatrix);

    QString content() const;
    QString ID() const;
    /// The piece's bounds without its ancestors' transformations.
    QRectF boundingBox() const;
    /// The product of the ancestors' transformations.
    QMatrix matrix() const;

    bool operator==(const RVSVGSnippet &theOther) const;

private:
    QString myContent;
    QString myId;
    QRectF myBoundingBox;
    QMatrix myMatrix;
};

using RVSVGSnippetList = QList<RVSVGSnippet>;
