/*
 * Restructures SVG documents so that calendar blocks stand apart and neighbouring render layers
 * can be joined. normalize() builds a new document in which each calendar block it meets gets its
 * own copy of the surrounding groups; the other methods edit the given tree in place. The steps
 * depend on each other through the tree: normalize() sets the mark that keeps calendar layers out
 * of mergeLayertypeRenderWithNoCalEmbed(), and that merge looks only at direct children of the
 * root, so nested layers must be lifted by removeGsWithoutLayerType() first.
 */
#include "xml/svg/RVSVGNormalizer.h"

#include "xml/dom/RVDesignContentPath.h"
#include "xml/dom/RVDomWalk.h"
#include "xml/dom/RVXMLParser.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

namespace {

const QString STR_XLINK_HREF = QStringLiteral("xlink:href");
const QString STR_CLASS = QStringLiteral("class");
const QString STR_FILL_RULE = QStringLiteral("fill-rule");
const QString STR_SVG = QStringLiteral("svg");
const QString STR_G = QStringLiteral("g");
const QString STR_TRANSFORM = QStringLiteral("transform");
const QString STR_RUMA_LAYERTYPE = QStringLiteral("ruma:layertype");
const QString STR_RUMA_MERGED = QStringLiteral("ruma:merged");
const QString STR_RENDER = QStringLiteral("render");
const QString STR_RUMA_CAL_EMBED = QStringLiteral("ruma:cal_embed");
const QString STR_RUMA_MARK_CAL_EMBED = QStringLiteral("ruma:mark_cal_embed");
const QString STR_RUMA_TEXTAREA = QStringLiteral("ruma:textarea");
const QString STR_TRUE = QStringLiteral("true");

bool isSvg(const QDomNode &theNode)
{
    return theNode.nodeName().compare(STR_SVG, Qt::CaseInsensitive) == 0;
}

// "#id", "data:..." and other URLs with a scheme name no file.
bool isFileReference(const QString &theReference)
{
    // A scheme needs at least two characters before the colon, so "http:" is one but the drive
    // letter in "C:/a.svg" is not.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return !theReference.startsWith(QLatin1Char('#')) && !scheme.match(theReference).hasMatch();
}

bool isCalendarBlock(const QDomNode &theNode)
{
    return theNode.isElement() && RVXMLParser::booleanValue(theNode.toElement().attribute(STR_RUMA_CAL_EMBED), false);
}

// The layer's own transform last, the outermost group's first; moves the layer before
// the topmost plain group around it.
void liftLayer(QDomElement &theLayer)
{
    // SVG applies the leftmost transform outermost. A layer with "scale(2)" inside a group with
    // "translate(5)" gets "translate(5) scale(2)" and keeps its place on the page after leaving
    // the group.
    QStringList transforms {theLayer.attribute(STR_TRANSFORM)};
    QDomElement topmost = theLayer;
    for (QDomNode parent = theLayer.parentNode(); parent.isElement() && parent.nodeName() == STR_G;
         parent = parent.parentNode()) {
        transforms.prepend(parent.toElement().attribute(STR_TRANSFORM));
        topmost = parent.toElement();
    }
    // No plain group encloses the layer, so both its position and its transform stay as they are.
    if (topmost == theLayer)
        return;
    theLayer.setAttribute(STR_TRANSFORM, transforms.join(QLatin1Char(' ')));
    // insertBefore() moves the node. Layers lifted one after another from the same group G land
    // directly before it, so A and B end up as A, B, G, in their old order.
    topmost.parentNode().insertBefore(theLayer, topmost);
}

// theParent and its ancestors below the nearest svg, outermost first; theRoot receives
// that svg (or the topmost node when there is none).
QVector<QDomNode> chainBelowSvg(const QDomNode &theParent, QDomNode *theRoot)
{
    QVector<QDomNode> chain;
    QDomNode node = theParent;
    while (!node.isNull() && !isSvg(node) && !node.parentNode().isNull()) {
        chain.append(node);
        node = node.parentNode();
    }
    *theRoot = node;
    // The climb collected the innermost node first, whereas appendChainCopy() nests from the
    // outside in.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Shallow copies of theChain nested under theRoot; returns the innermost (theRoot itself
// for an empty chain).
QDomNode appendChainCopy(const QVector<QDomNode> &theChain, QDomNode theRoot, bool theMarked)
{
    QDomNode parent = theRoot;
    for (const QDomNode &node : theChain) {
        QDomNode copy = node.cloneNode(false);
        // Marks only render layers of the copy that will hold a calendar block;
        // isMergableLayertype() refuses them by this mark.
        if (theMarked && copy.nodeName() == STR_G && copy.toElement().attribute(STR_RUMA_LAYERTYPE) == STR_RENDER)
            copy.toElement().setAttribute(STR_RUMA_MARK_CAL_EMBED, STR_TRUE);
        parent = parent.appendChild(copy);
    }
    return parent;
}

} // namespace

QDomDocument RVSVGNormalizer::normalize(const QDomDocument &theSource)
{
    QDomDocument target(theSource.doctype().cloneNode(true).toDocumentType());
    QDomDocument source = theSource;
    for (QDomNode node = theSource.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isDocumentType())
            continue;
        // Top-level nodes ahead of the svg element, such as comments and processing instructions,
        // are copied whole.
        if (!isSvg(node)) {
            target.appendChild(target.importNode(node, true));
            continue;
        }
        // A shallow import brings the element and its attributes; descendRecursive() fills in the
        // children.
        const QDomNode svg = target.appendChild(target.importNode(node, false));
        descendRecursive(&source, &target, node, svg);
        // The first svg element ends the copy; whatever follows it at the top level is left out.
        break;
    }
    return target;
}

// Copies the children of theSourceNode under theTargetNode and splits the enclosing groups around
// each calendar block it meets. A group holding a, block, b becomes three: one with a, a marked
// copy with the block, and a fresh copy with b, so the drawing order is kept. An explicit stack
// replaces call recursion, so deep nesting does not use up the call stack. Returns the parent of
// the node that was being filled last.
QDomNode RVSVGNormalizer::descendRecursive(QDomDocument *theSourceDocument, QDomDocument *theTargetDocument,
                                           const QDomNode &theSourceNode, const QDomNode &theTargetNode)
{
    Q_UNUSED(theSourceDocument)
    struct Frame
    {
        QDomNode next;
        QDomNode current;
    };
    QVector<Frame> stack {{theSourceNode.firstChild(), theTargetNode}};
    QDomNode result;
    while (!stack.isEmpty()) {
        Frame &frame = stack.last();
        if (frame.next.isNull()) {
            // After a split below, the parent's copy is a new one too. Taking it from the finished
            // child's current node makes later siblings go into that new copy and not into the one
            // before the block.
            result = frame.current.parentNode();
            stack.removeLast();
            if (!stack.isEmpty())
                stack.last().current = result;
            continue;
        }
        const QDomNode child = frame.next;
        frame.next = child.nextSibling();
        if (isCalendarBlock(child)) {
            QDomNode root;
            const QVector<QDomNode> chain = chainBelowSvg(frame.current, &root);
            // The block is imported with its whole subtree and not descended into, so a block
            // nested inside it causes no further split.
            appendChainCopy(chain, root, true).appendChild(theTargetDocument->importNode(child, true));
            frame.current = appendChainCopy(chain, root, false);
        } else {
            const QDomNode copy = frame.current.appendChild(theTargetDocument->importNode(child, false));
            // Appending may reallocate the vector, so the frame reference must not be used after
            // this line.
            stack.append({child.firstChild(), copy});
        }
    }
    return result;
}

void RVSVGNormalizer::removeElementsWithoutChilds(QDomNode theNode, const QStringList &theTagNames)
{
    // Post-order: the deepest last node first, then each node after its children.
    QDomNode node = theNode;
    while (!node.lastChild().isNull())
        node = node.lastChild();
    while (!node.isNull()) {
        QDomNode following;
        if (node != theNode) {
            // The successor is found before the removal, since a detached node has no siblings or
            // parent to continue from. Children come before their parent, so a group whose last
            // child was removed is itself seen as empty. Whitespace text counts as a child;
            // removeComments() has to run earlier if such elements are to go.
            following = node.previousSibling();
            if (following.isNull()) {
                following = node.parentNode();
            } else {
                while (!following.lastChild().isNull())
                    following = following.lastChild();
            }
        }
        if (node.isElement() && !node.hasChildNodes() && theTagNames.contains(node.nodeName()))
            node.parentNode().removeChild(node);
        node = following;
    }
}

// Moves each layer it reaches out of the plain groups around it. The groups themselves stay in the
// tree, possibly empty, for removeElementsWithoutChilds() to take away.
void RVSVGNormalizer::removeGsWithoutLayerType(QDomNode theNode)
{
    QVector<QDomNode> pending {theNode};
    while (!pending.isEmpty()) {
        QDomNode node = pending.takeLast();
        if (node.isElement() && node.toElement().hasAttribute(STR_RUMA_LAYERTYPE)) {
            QDomElement layer = node.toElement();
            liftLayer(layer);
            // Layers are not searched further, so a layer inside another layer stays where it is.
            continue;
        }
        // Children are listed before any of them moves.
        const QDomNodeList children = node.childNodes();
        // Pushed last to first, because takeLast() then yields the first child first; liftLayer()
        // relies on this document order.
        for (int i = children.count() - 1; i >= 0; --i)
            pending.append(children.at(i));
    }
}

void RVSVGNormalizer::removeComments(QDomElement theElement)
{
    QDomNode node = RVDomWalk::next(theElement, theElement);
    while (!node.isNull()) {
        // isText() is also true for CDATA sections, which are kept even when blank.
        const bool blankText = node.isText() && !node.isCDATASection() && node.nodeValue().trimmed().isEmpty();
        if (node.isComment() || blankText) {
            // Must be read before the removal, which cuts the node off from its siblings and
            // parent.
            const QDomNode following = RVDomWalk::nextSkippingChildren(node, theElement);
            node.parentNode().removeChild(node);
            node = following;
        } else {
            node = RVDomWalk::next(node, theElement);
        }
    }
}

void RVSVGNormalizer::makeAbsoluteHRefs(QDomNode theNode, const QDir &theDirectory)
{
    for (QDomNode node = theNode; !node.isNull(); node = RVDomWalk::next(node, theNode)) {
        if (!node.isElement())
            continue;
        QDomElement element = node.toElement();
        const QString reference = element.attribute(STR_XLINK_HREF);
        if (!reference.isEmpty() && isFileReference(reference)) {
            // "../img/a.svg" seen from /content/cal becomes /content/img/a.svg. Resolving the ".."
            // first means the containment test below judges the real target folder; a path that is
            // already absolute keeps its own root.
            const QString path = QDir::cleanPath(theDirectory.absoluteFilePath(reference));
            if (RVDesignContentPath::contains(path)) {
                element.setAttribute(STR_XLINK_HREF, path);
            } else {
                qCWarning(rvXmlLog)
                    << "RVSVGNormalizer::makeAbsoluteHRefs -- reference outside the design content removed:"
                    << reference;
                element.removeAttribute(STR_XLINK_HREF);
            }
        }
        // Independent of the reference: the attribute goes wherever a class is present, even an
        // empty one.
        if (element.hasAttribute(STR_CLASS))
            element.removeAttribute(STR_FILL_RULE);
    }
}

bool RVSVGNormalizer::isMergableLayertype(QDomElement &theElement)
{
    if (theElement.nodeName() != STR_G || theElement.attribute(STR_RUMA_LAYERTYPE) != STR_RENDER ||
        theElement.attribute(STR_RUMA_MARK_CAL_EMBED) == STR_TRUE)
        return false;
    // A text area at any depth, not just among the direct children, keeps the layer separate.
    for (QDomNode node = RVDomWalk::next(theElement, theElement); !node.isNull();
         node = RVDomWalk::next(node, theElement)) {
        if (node.isElement() && node.nodeName() == STR_RUMA_TEXTAREA)
            return false;
    }
    return true;
}

void RVSVGNormalizer::mergeLayertypeRenderWithNoCalEmbed(QDomDocument &theDocument)
{
    QDomElement root = theDocument.documentElement();
    QList<QDomElement> groups;
    // Collected in advance, because the merging below changes the sibling links this loop follows.
    // New merged groups are not added to the list, so they are not examined again.
    for (QDomElement group = root.firstChildElement(STR_G); !group.isNull(); group = group.nextSiblingElement(STR_G))
        groups.append(group);
    while (true) {
        while (!groups.isEmpty() && !isMergableLayertype(groups.first()))
            groups.removeFirst();
        if (groups.isEmpty())
            return;
        QList<QDomElement> run;
        while (!groups.isEmpty() && isMergableLayertype(groups.first()))
            run.append(groups.takeFirst());
        // A single layer needs no wrapper and stays unchanged.
        if (run.size() < 2)
            continue;
        QDomElement merged = theDocument.createElement(STR_G);
        merged.setAttribute(STR_RUMA_LAYERTYPE, STR_RENDER);
        // Holds the number of joined layers: for render, render, marked, render the first two
        // merge with the value 2, and the last stays alone.
        merged.setAttribute(STR_RUMA_MERGED, run.size());
        root.insertBefore(merged, run.first());
        for (QDomElement &group : run) {
            // The wrapper now carries the layer type, so its members become plain groups.
            // appendChild() moves them in run order, which keeps their drawing order.
            group.removeAttribute(STR_RUMA_LAYERTYPE);
            merged.appendChild(group);
        }
    }
}
