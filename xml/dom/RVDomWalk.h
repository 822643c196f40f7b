#pragma once

#include "rvxml_export.h"

#include <QDomNode>

/*
 * Iterative walks over a DOM subtree. Designs come from outside, so a walk never recurses:
 * a deeply nested file must not exhaust the stack.
 */
class RVXML_EXPORT RVDomWalk
{
public:
    /// The node after theNode in document order (pre-order) inside theRoot's subtree;
    /// a null node when the subtree is done. Start with theRoot itself.
    static QDomNode next(const QDomNode &theNode, const QDomNode &theRoot);
    /// The same, but theNode's own descendants are skipped.
    static QDomNode nextSkippingChildren(const QDomNode &theNode, const QDomNode &theRoot);
};
