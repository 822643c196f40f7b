#pragma once

#include "rvxml_export.h"

#include <QDomElement>
#include <QMatrix>
#include <QString>
#include <QVarLengthArray>

/*
 * Reads SVG "transform" attributes. A transform list acts like nested groups: its first
 * entry is outermost, so the last entry acts on a point first.
 */
class RVXML_EXPORT RVSVGTransformReader
{
public:
    /// The element's own transform followed by those of all its element ancestors, up to
    /// and including the document element: maps the element's coordinates to the root's.
    static QMatrix transformMatrix(const QDomElement &theElement);
    /// The matrix of one transform list; reading stops at the first entry it cannot take,
    /// keeping what came before. An empty text is the identity.
    static QMatrix parseTransformationMatrix(const QString &theTransform);
    /// Reads comma or blank separated numbers at thePosition (a null-terminated text) into
    /// theNumbers and leaves thePosition behind them.
    static void parseNumbersArray(const QChar *&thePosition, QVarLengthArray<double, 8> &theNumbers);
};
