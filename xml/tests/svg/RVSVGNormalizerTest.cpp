/*
 * Checks the steps that prepare an SVG document: lifting layers out of plain groups, dropping
 * comments and empty groups, splitting layers at calendar blocks, merging layers and resolving
 * references. Most steps change the given document in place, while normalize returns a new one.
 * Results are compared as text with sorted attributes, or by position and id. A fixture with real
 * files serves the reference test, since links have to exist on disk. The last test runs the walks
 * over 5000 levels on a thread with a small stack.
 */
#include "xml/svg/RVSVGNormalizer.h"

#include "testsupport/RVCpuTime.h"
#include "testsupport/RVDesignContentFixture.h"
#include "xml/tests/svg/RVSVGTestDocuments.h"

#include <QDomDocument>
#include <QFile>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>

using RVSVGTestDocuments::parse;

namespace {

// The node as text with its attributes sorted: the DOM keeps them in no fixed order.
QString compact(const QDomNode &theNode)
{
    // The raw value, without escaping: the result is made for comparing and not for parsing again.
    if (theNode.isText())
        return theNode.nodeValue();
    if (theNode.isProcessingInstruction())
        return QStringLiteral("<?%1 %2?>").arg(theNode.nodeName(), theNode.nodeValue());
    // Other nodes, comments among them, add nothing to the text, so it is the same with or without
    // them.
    if (!theNode.isElement())
        return QString();
    QStringList attributes;
    const QDomNamedNodeMap map = theNode.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes.append(QStringLiteral(" %1=\"%2\"").arg(map.item(i).nodeName(), map.item(i).nodeValue()));
    // Each entry carries its own leading blank, so the sorted list can be joined without a
    // separator and an element without attributes gets no stray blank.
    attributes.sort();
    QString children;
    for (QDomNode child = theNode.firstChild(); !child.isNull(); child = child.nextSibling())
        children += compact(child);
    const QString start = theNode.nodeName() + attributes.join(QString());
    // An element whose children yield no text takes the short form, so <g></g> and <g/> compare as
    // equal.
    return children.isEmpty() ? QStringLiteral("<%1/>").arg(start)
                              : QStringLiteral("<%1>%2</%3>").arg(start, children, theNode.nodeName());
}

// svg > g x 'theDepth' > rect, built without parsing.
QDomDocument deepDocument(int theDepth)
{
    QDomDocument document;
    QDomElement node = document.createElement(QStringLiteral("svg"));
    document.appendChild(node);
    // Every third group, starting with the first, gets a comment ahead of its child group. A walk
    // must therefore cope with first children that are not elements.
    for (int i = 0; i < theDepth; ++i) {
        QDomElement group = document.createElement(QStringLiteral("g"));
        if (i % 3 == 0)
            group.appendChild(document.createComment(QStringLiteral("c")));
        // appendChild returns the node now in the tree, which becomes the parent of the next
        // group.
        node = node.appendChild(group).toElement();
    }
    // The loop leaves node at the innermost group, so that one becomes the render layer and all
    // groups above it stay plain.
    node.setAttribute(QStringLiteral("ruma:layertype"), QStringLiteral("render"));
    node.appendChild(document.createElement(QStringLiteral("rect")));
    return document;
}

// Counts the steps down the chain of last child elements: svg > g > rect gives 2, an element
// without child elements 0. It loops instead of recursing, because it is also called on the small
// stack below.
int depthOf(const QDomNode &theRoot)
{
    int depth = 0;
    for (QDomNode node = theRoot; !node.lastChildElement().isNull(); node = node.lastChildElement())
        ++depth;
    return depth;
}

} // namespace

// Lifted layers end up directly under svg, each in front of the group it came from. The expected
// order is layer, outer, top, bare, and the sibling steps below rely on it.
TEST(RVSVGNormalizerTest, LiftsLayersWithTheTransformsOfTheirGroups)
{
    QDomDocument document = parse(QStringLiteral(
        "<svg><g id='outer' transform='translate(10,0)'><g transform='scale(2)'>"
        "<g id='layer' ruma:layertype='render' transform='rotate(90)'><g id='inner' ruma:layertype='transfer'/></g>"
        "</g></g><g id='top' ruma:layertype='render'/><g><g id='bare' ruma:layertype='reference'/></g></svg>"));
    RVSVGNormalizer::removeGsWithoutLayerType(document.documentElement());
    const QDomElement svg = document.documentElement();
    const QDomElement layer = svg.firstChildElement();
    EXPECT_EQ(layer.attribute(QStringLiteral("id")), QStringLiteral("layer"));
    // The transforms of the left groups are put in front of the layer's own, outermost first. SVG
    // applies a list as if nested in that order, so the layer keeps its place in the drawing.
    EXPECT_EQ(layer.attribute(QStringLiteral("transform")), QStringLiteral("translate(10,0) scale(2) rotate(90)"));
    EXPECT_EQ(layer.nextSiblingElement().attribute(QStringLiteral("id")), QStringLiteral("outer"));
    // A layer inside another layer stays there and gets no transform, since its parent moves along
    // with it.
    EXPECT_EQ(layer.firstChildElement().attribute(QStringLiteral("id")), QStringLiteral("inner"));
    EXPECT_FALSE(layer.firstChildElement().hasAttribute(QStringLiteral("transform")));
    const QDomElement top = svg.firstChildElement().nextSiblingElement().nextSiblingElement();
    EXPECT_EQ(top.attribute(QStringLiteral("id")), QStringLiteral("top"));
    // This one was already under svg, so nothing was joined and no attribute appears.
    EXPECT_FALSE(top.hasAttribute(QStringLiteral("transform")));
    const QDomElement bare = top.nextSiblingElement();
    EXPECT_EQ(bare.attribute(QStringLiteral("id")), QStringLiteral("bare"));
    // Neither the group nor the layer has a transform, so only the blank that separates the joined
    // parts remains.
    EXPECT_EQ(bare.attribute(QStringLiteral("transform")), QStringLiteral(" "));
}

TEST(RVSVGNormalizerTest, RemovesCommentsAndBlankTextsOnly)
{
    QDomDocument document = parse(QStringLiteral("<?xml-stylesheet href='a.css'?><svg><!-- c --><g>   <text>x</text>"
                                                 "<!--d--></g><?keep this?></svg>"));
    RVSVGNormalizer::removeComments(document.documentElement());
    // A blank text left behind would show up between <g> and <text>. The processing instruction
    // inside svg has to survive.
    EXPECT_EQ(compact(document.documentElement()), QStringLiteral("<svg><g><text>x</text></g><?keep this?></svg>"));
}

TEST(RVSVGNormalizerTest, SplitsTheLayerChainAtCalendarBlocks)
{
    // Layer L holds a rect, a calendar block and another rect. It has to become three layers in
    // the same order, so that the block can be handled alone without changing what is painted over
    // what.
    const QDomDocument source = parse(QStringLiteral(
        "<!DOCTYPE svg><?xml-stylesheet href='a.css'?><svg width='10'>"
        "<g id='L' ruma:layertype='render'><rect id='before'/><g id='cal' ruma:cal_embed='yes'><text>1</text></g>"
        "<rect id='after'/></g><g id='direct' ruma:cal_embed='true'/><rect id='last'/></svg><!--after svg-->"));
    const QDomDocument normalized = RVSVGNormalizer::normalize(source);
    EXPECT_EQ(normalized.doctype().name(), QStringLiteral("svg"));
    // The style sheet instruction in front of svg is kept, while the comment behind svg is not
    // carried over.
    EXPECT_TRUE(normalized.documentElement().previousSibling().isProcessingInstruction());
    EXPECT_TRUE(normalized.documentElement().nextSibling().isNull());
    // Each part repeats the id and attributes of L, so ids are no longer unique afterwards. Only
    // the part around the block gets ruma:mark_cal_embed. The block directly under svg has no
    // layer to split and is copied unmarked.
    EXPECT_EQ(compact(normalized.documentElement()),
              QStringLiteral("<svg width=\"10\">"
                             "<g id=\"L\" ruma:layertype=\"render\"><rect id=\"before\"/></g>"
                             "<g id=\"L\" ruma:layertype=\"render\" ruma:mark_cal_embed=\"true\">"
                             "<g id=\"cal\" ruma:cal_embed=\"yes\"><text>1</text></g></g>"
                             "<g id=\"L\" ruma:layertype=\"render\"><rect id=\"after\"/></g>"
                             "<g id=\"direct\" ruma:cal_embed=\"true\"/><rect id=\"last\"/></svg>"));
    // Without an svg element everything is copied as it stands.
    const QDomDocument plain = parse(QStringLiteral("<other><g ruma:cal_embed='yes'/></other>"));
    EXPECT_EQ(compact(RVSVGNormalizer::normalize(plain).documentElement()), compact(plain.documentElement()));
}

TEST(RVSVGNormalizerTest, RemovesEmptyGroupsBottomUpAndMergesRuns)
{
    // The holder only becomes empty once its two children are gone, which works only if children
    // are handled before their parents. Its id does not save it.
    QDomDocument document = parse(QStringLiteral("<svg><g id='holder'><g/><g/></g><g><rect/></g><rect/></svg>"));
    // The list names the tags that may be removed. The rect has no children either but is not
    // listed, so it stays.
    RVSVGNormalizer::removeElementsWithoutChilds(document.documentElement(), {QStringLiteral("g")});
    EXPECT_EQ(compact(document.documentElement()), QStringLiteral("<svg><g><rect/></g><rect/></svg>"));

    // Covers what joins a run and what ends it: a plain element between two layers, a layer with a
    // text area, a single layer, and a layer marked as calendar.
    QDomDocument layers = parse(
        QStringLiteral("<svg><g id='a' ruma:layertype='render'/><rect id='between'/><g id='b' ruma:layertype='render'/>"
                       "<g id='t' ruma:layertype='render'><ruma:textarea/></g><g id='c' ruma:layertype='render'/>"
                       "<g id='m' ruma:layertype='render' ruma:mark_cal_embed='true'/></svg>"));
    RVSVGNormalizer::mergeLayertypeRenderWithNoCalEmbed(layers);
    // Layers a and b go into one new group at the place of a, although a rect stood between them;
    // they lose their own layer type, and ruma:merged gives their number, 2. The layer with the
    // text area ends the run and stays as it is. After it c is alone, because m is marked, and a
    // single layer is not wrapped.
    EXPECT_EQ(compact(layers.documentElement()),
              QStringLiteral("<svg><g ruma:layertype=\"render\" ruma:merged=\"2\"><g id=\"a\"/><g id=\"b\"/></g>"
                             "<rect id=\"between\"/><g id=\"t\" ruma:layertype=\"render\"><ruma:textarea/></g>"
                             "<g id=\"c\" ruma:layertype=\"render\"/>"
                             "<g id=\"m\" ruma:layertype=\"render\" ruma:mark_cal_embed=\"true\"/></svg>"));
}

// Gives the reference test a design folder on disk, which the other tests here do not need.
class RVSVGNormalizerHRefTest : public RVDesignContentFixture
{
};

TEST_F(RVSVGNormalizerHRefTest, KeepsReferencesInsideTheDesignContentOnly)
{
    writeContent(QStringLiteral("categories/cal/pic.png"), "png");
    // Links planted in the design folder that lead outside: to a file, and to a folder.
    myTree.write(QStringLiteral("outside/secret.png"), "secret");
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("outside/secret.png")),
                            contentPath(QStringLiteral("categories/cal/link.png"))));
    ASSERT_TRUE(
        QFile::link(myTree.path(QStringLiteral("outside")), contentPath(QStringLiteral("categories/cal/linkdir"))));
    // Each element stands for one kind of reference and is found again by its id. The sibling is
    // an absolute path elsewhere in the same test tree. The last one goes through the linked
    // folder to a file that does not exist, so resolving the file alone cannot tell where it
    // leads; its folder has to be looked at.
    QDomDocument document = parse(
        QStringLiteral("<svg><image id='rel' xlink:href='../cal/./pic.png' class='x' fill-rule='evenodd'/>"
                       "<use id='frag' xlink:href='#g1' fill-rule='nonzero'/><image id='data' "
                       "xlink:href='data:image/png;base64,AA'/>"
                       "<image id='up' xlink:href='../../../outside.png'/><image id='abs' xlink:href='/etc/passwd'/>"
                       "<image id='sibling' xlink:href='%1'/><image id='link' xlink:href='link.png'/>"
                       "<image id='linkdir' xlink:href='linkdir/secret.png'/>"
                       "<image id='linkdir-new' xlink:href='linkdir/later.png'/></svg>")
            .arg(myTree.path(QStringLiteral("tavello2/x.png"))));
    // Relative references count from here: three steps up from categories/cal lead above the
    // design content, which is why 'up' is refused.
    const QDir designFolder(contentPath(QStringLiteral("categories/cal")));
    RVSVGNormalizer::makeAbsoluteHRefs(document.documentElement(), designFolder);
    QHash<QString, QDomElement> byId;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        byId.insert(e.attribute(QStringLiteral("id")), e);
    const QString href = QStringLiteral("xlink:href");
    // From categories/cal the path goes up to categories, back into cal and over the dot, which
    // leaves categories/cal/pic.png in absolute form.
    EXPECT_EQ(byId[QStringLiteral("rel")].attribute(href), contentPath(QStringLiteral("categories/cal/pic.png")));
    // The call also drops fill-rule from this image, while the use element below keeps its own.
    EXPECT_FALSE(byId[QStringLiteral("rel")].hasAttribute(QStringLiteral("fill-rule")));
    // References within the document and embedded data name no file, so they stay untouched.
    EXPECT_EQ(byId[QStringLiteral("frag")].attribute(href), QStringLiteral("#g1"));
    EXPECT_TRUE(byId[QStringLiteral("frag")].hasAttribute(QStringLiteral("fill-rule")));
    EXPECT_EQ(byId[QStringLiteral("data")].attribute(href), QStringLiteral("data:image/png;base64,AA"));
    // A refused reference loses the attribute altogether, while the element itself remains in the
    // document.
    for (const char *refused : {"up", "abs", "sibling", "link", "linkdir", "linkdir-new"})
        EXPECT_FALSE(byId[QString::fromLatin1(refused)].hasAttribute(href)) << refused;
}

TEST(RVSVGNormalizerTest, DeepNestingNeedsNoStack)
{
    // A small stack: a recursive walk over 5000 levels would overflow it. Qt's DOM frees
    // and deep-copies a tree recursively itself, so the documents are made and dropped on
    // this thread's stack; only the normaliser's walks run on the small one. (Documents
    // from files never nest this deep: RVXMLLoader refuses them.)
    const int depth = 5000;
    QDomDocument document = deepDocument(depth);
    QDomDocument empties = deepDocument(depth);
    QDomDocument normalized;
    // Hands the documents back in a way ThreadSanitizer sees (it does not see QThread::wait).
    std::atomic<bool> walked {false};
    // The process's CPU time counts the walker thread's work, and not a loaded machine's.
    const qint64 cpuBefore = rvProcessCpuMilliseconds();
    // All documents are captured by reference and stay owned by the test, so their trees are freed
    // on the large stack after the thread has ended.
    QThread *walker = QThread::create([&] {
        RVSVGNormalizer::removeComments(document.documentElement());
        // The document has no references, so this exercises the walk alone and the folder does not
        // matter.
        RVSVGNormalizer::makeAbsoluteHRefs(document.documentElement(), QDir(QStringLiteral("/")));
        RVSVGNormalizer::removeGsWithoutLayerType(document.documentElement());
        // The render layer was lifted out of all its plain groups.
        const QDomElement layer = document.documentElement().firstChildElement();
        EXPECT_EQ(layer.attribute(QStringLiteral("ruma:layertype")), QStringLiteral("render"));
        QDomElement mark = document.createElement(QStringLiteral("g"));
        mark.setAttribute(QStringLiteral("ruma:cal_embed"), QStringLiteral("yes"));
        mark.appendChild(document.createElement(QStringLiteral("rect")));
        // With the layer lifted out, 4999 plain groups remain next to it. The loop goes down to
        // the last of them, and the calendar block is put there so that normalize must split at
        // full depth.
        QDomElement innermost = layer.nextSiblingElement();
        while (!innermost.firstChildElement().isNull())
            innermost = innermost.firstChildElement();
        innermost.appendChild(mark);
        normalized = RVSVGNormalizer::normalize(document);
        // The last child is the part behind the block: the chain of 4999 groups again, without
        // content. From its first group to its last that is 4998 steps, depth - 2.
        EXPECT_EQ(depthOf(normalized.documentElement().lastChildElement()), depth - 2);
        RVSVGNormalizer::removeElementsWithoutChilds(normalized.documentElement(), {QStringLiteral("g")});
        // The empty chain copies are gone, so the last child is now the one that holds the block:
        // 4999 groups, the block and its rect make 5001 steps from svg, depth + 1.
        EXPECT_EQ(depthOf(normalized.documentElement()), depth + 1);
        QDomElement leaf = empties.documentElement();
        while (!leaf.firstChildElement().isNull())
            leaf = leaf.firstChildElement();
        // Without its rect the innermost group is empty, so removing the groups one after another
        // from the bottom must clear the whole chain.
        leaf.parentNode().removeChild(leaf);
        // Comments go first, so that the groups hold nothing but each other.
        RVSVGNormalizer::removeComments(empties.documentElement());
        RVSVGNormalizer::removeElementsWithoutChilds(empties.documentElement(), {QStringLiteral("g")});
        EXPECT_FALSE(empties.documentElement().hasChildNodes());
        // The release store pairs with the acquire load after the wait, which makes the changes to
        // the documents visible to the test's thread.
        walked.store(true, std::memory_order_release);
    });
    // Has to be set before the start to take effect. One MiB over 5000 levels leaves about 209
    // bytes a level, less than a recursive walk would need.
    walker->setStackSize(1024 * 1024);
    walker->start();
    // The thread must have ended before it is deleted, and before the documents it refers to go
    // out of scope.
    walker->wait();
    delete walker;
    // Shows that the walker reached its last line, so the checks inside it really ran.
    EXPECT_TRUE(walked.load(std::memory_order_acquire));
    EXPECT_LT(rvProcessCpuMilliseconds() - cpuBefore, 20000);
}
