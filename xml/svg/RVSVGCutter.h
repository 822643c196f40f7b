#pragma once

#include "rvxml_export.h"
#include "xml/svg/RVSVGSnippet.h"

#include <QDomElement>
#include <QList>

/*
 * Cuts the pieces out of an SVG drawing whose cut attribute has the cut value. A mark
 * inside a mark is part of the outer piece. The caller's document is left as it is.
 */
class RVXML_EXPORT RVSVGCutter
{
public:
    RVSVGCutter(const QString &theCutAttribute, const QString &theCutValue);

    QString cutAttribute() const;
    QString cutValue() const;

    /// The pieces of all marks below and including theSvg, in document order, measured
    /// by a renderer of the whole drawing.
    RVSVGSnippetList cut(const QDomElement &theSvg) const;
    QList<QDomElement> findCutMarks(const QDomElement &theElement) const;
    /// The element inside a bare "<svg>" wrapper.
    QString createSubTree(const QDomElement &theElement) const;

private:
    QString myCutAttribute;
    QString myCutValue;
};
