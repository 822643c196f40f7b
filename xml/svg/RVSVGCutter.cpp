/*
 * Splits a drawing into snippets, each with its markup, id, bounds and transform. findCutMarks()
 * selects the elements, createSubTree() turns each into text, and one QtSvg renderer built from a
 * copy of the whole drawing measures them by id.
 */
#include "xml/svg/RVSVGCutter.h"

#include "xml/dom/RVDomWalk.h"
#include "xml/log/RVXMLLog.h"
#include "xml/svg/RVSVGImageReference.h"

#include <QDebug>
#include <QDomDocument>
#include <QSvgRenderer>
#include <QTextStream>
#include <QTransform>

RVSVGCutter::RVSVGCutter(const QString &theCutAttribute, const QString &theCutValue)
    : myCutAttribute(theCutAttribute)
    , myCutValue(theCutValue)
{
}

QString RVSVGCutter::cutAttribute() const
{
    return myCutAttribute;
}

QString RVSVGCutter::cutValue() const
{
    return myCutValue;
}

RVSVGSnippetList RVSVGCutter::cut(const QDomElement &theSvg) const
{
    qCDebug(rvXmlLog) << QStringLiteral("RVSVGCutter::cut theSVG=%1").arg(theSvg.nodeName());
    const QList<QDomElement> marks = findCutMarks(theSvg);
    // The renderer measures a copy, in UTF-8, so the caller's tree stays where it is and
    // no text is lost to a local encoding.
    QDomDocument measuring(QStringLiteral("svg"));
    measuring.appendChild(measuring.importNode(theSvg, true));
    // QtSvg decodes every <image> it meets, also while it only measures.
    RVSVGImageReference::confine(&measuring, QString(), QStringLiteral("RVSVGCutter::cut"));
    const QSvgRenderer renderer(measuring.toByteArray(1));
    RVSVGSnippetList snippets;
    for (const QDomElement &mark : marks) {
        const QString id = mark.attribute(QStringLiteral("id"));
        // The renderer finds elements by id, so the measurements belong to the mark only if its id
        // is unique in the drawing. The bounds leave out the transforms of the parent elements,
        // which transformForElement() supplies; toAffine() drops any perspective part.
        snippets.append(RVSVGSnippet(createSubTree(mark), id, renderer.boundsOnElement(id),
                                     renderer.transformForElement(id).toAffine()));
        qCDebug(rvXmlLog) << "Name: " << mark.nodeName() << " id: " << id;
    }
    return snippets;
}

QList<QDomElement> RVSVGCutter::findCutMarks(const QDomElement &theElement) const
{
    QList<QDomElement> marks;
    QDomNode node = theElement;
    while (!node.isNull()) {
        if (node.isElement() && node.toElement().attribute(myCutAttribute) == myCutValue) {
            marks.append(node.toElement());
            // Going past the children keeps nested marks out of the list: for a mark A containing
            // a mark B, followed by a mark C, the list is A, C. Passing theElement keeps the walk
            // within its subtree.
            node = RVDomWalk::nextSkippingChildren(node, theElement);
        } else {
            node = RVDomWalk::next(node, theElement);
        }
    }
    return marks;
}

QString RVSVGCutter::createSubTree(const QDomElement &theElement) const
{
    QString text;
    QTextStream stream(&text);
    theElement.save(stream, 1);
    // The text is read while the stream still exists, so its output is flushed first.
    stream.flush();
    return QStringLiteral("<svg>%1</svg>").arg(text);
}
