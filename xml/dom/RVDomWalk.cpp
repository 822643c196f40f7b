/*
 * Steps through a subtree in document order using only child, sibling and parent links, so no
 * stack is kept.
 */
#include "xml/dom/RVDomWalk.h"

QDomNode RVDomWalk::next(const QDomNode &theNode, const QDomNode &theRoot)
{
    const QDomNode child = theNode.firstChild();
    if (!child.isNull())
        return child;
    return nextSkippingChildren(theNode, theRoot);
}

QDomNode RVDomWalk::nextSkippingChildren(const QDomNode &theNode, const QDomNode &theRoot)
{
    QDomNode node = theNode;
    // Testing for theRoot before asking for a sibling keeps the walk from leaving the subtree.
    while (!node.isNull() && node != theRoot) {
        const QDomNode sibling = node.nextSibling();
        if (!sibling.isNull())
            return sibling;
        node = node.parentNode();
    }
    return QDomNode();
}
