#pragma once

#include "rvxml_export.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

/*
 * Cleans up calendar designs drawn in a graphics editor so that the template readers find
 * their layers. The readers call, in this order: makeAbsoluteHRefs, removeComments,
 * removeGsWithoutLayerType, normalize, removeElementsWithoutChilds({"g"}).
 *
 * Every walk is iterative: a design is outside input and may be nested arbitrarily deep.
 */
class RVXML_EXPORT RVSVGNormalizer
{
public:
    /// A new document: the source's document type, the nodes before the svg element, and
    /// the svg element with its content split at embedded calendar blocks.
    static QDomDocument normalize(const QDomDocument &theSource);
    /// Removes, bottom-up, every element below and including theNode whose name is in
    /// theTagNames and that has no child nodes.
    static void removeElementsWithoutChilds(QDomNode theNode, const QStringList &theTagNames);
    /// Lifts each layer (an element with "ruma:layertype") out of the plain groups around
    /// it, taking their transforms along.
    static void removeGsWithoutLayerType(QDomNode theNode);
    /// Removes comments and blank text nodes below theElement.
    static void removeComments(QDomElement theElement);
    /// Makes file references ("xlink:href") absolute against theDirectory. "#id" and
    /// "scheme:" references stay as they are; a file reference that resolves outside the
    /// design-content folders is removed. Drops "fill-rule" from elements with a "class".
    static void makeAbsoluteHRefs(QDomNode theNode, const QDir &theDirectory);
    /// A render group without calendar mark and without text area.
    static bool isMergableLayertype(QDomElement &theElement);
    /// Wraps runs of mergeable top-level render groups into one group ("ruma:merged").
    static void mergeLayertypeRenderWithNoCalEmbed(QDomDocument &theDocument);
    /// Copies theSourceNode's children into theTargetNode, splitting the layer chain at
    /// calendar blocks; returns the parent of the target node where the copy ended.
    static QDomNode descendRecursive(QDomDocument *theSourceDocument, QDomDocument *theTargetDocument,
                                     const QDomNode &theSourceNode, const QDomNode &theTargetNode);
};
