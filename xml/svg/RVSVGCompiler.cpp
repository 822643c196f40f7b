/*
 * Collects a document, instructions and style sheet ids through setters, then rewrites the
 * document in place when update() runs. The setters mostly just store their input and mark a group
 * of passes as due, so they can be called in any order before update(). Instructions run before
 * image fitting and removal because they can set the very attributes those passes read, such as a
 * frame size or a class. The getters return the document as it stands, so the compiled result is
 * there only after update().
 */
#include "xml/svg/RVSVGCompiler.h"

#include "core/geometry/RVMath.h"
#include "xml/css/RVCssSheetCache.h"
#include "xml/dom/RVDomWalk.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>
#include <QLocale>
#include <QRectF>
#include <QVector>

namespace {

const QString STR_IMAGE = QStringLiteral("image");
const QString STR_IMAGE_WIDTH = QStringLiteral("ruma:imagewidth");
const QString STR_IMAGE_HEIGHT = QStringLiteral("ruma:imageheight");
const QString STR_CLASS = QStringLiteral("class");
const QString STR_EMPTY_SUFFIX = QStringLiteral("_empty");
const QString STR_FORCE_KEEP = QStringLiteral("ruma:force_keep");
const QString STR_STYLE = QStringLiteral("style");
const QString STR_TITLE = QStringLiteral("title");

// An absent attribute reads as 0, and so does text that is not a plain number: "12.5" gives 12.5,
// "12px" gives 0.
double number(const QDomElement &theElement, const QString &theName)
{
    bool ok = false;
    const double value = theElement.attribute(theName, QStringLiteral("0")).toDouble(&ok);
    return ok ? value : 0.0;
}

QString text(double theValue)
{
    // Writes the fewest digits that read back as the same double. The default precision of 6 would
    // turn 1234.5678 into 1234.57.
    return QString::number(theValue, 'g', QLocale::FloatingPointShortest);
}

} // namespace

RVSVGCompiler::RVSVGCompiler() = default;

void RVSVGCompiler::setDomDocument(const QDomDocument &theDocument, bool theClone)
{
    // QDomDocument copies share their nodes, so without the clone update() changes the caller's
    // tree too.
    myDocument = theClone ? theDocument.cloneNode(true).toDocument() : theDocument;
    if (!myInstructions.isEmpty())
        addToDo(COMPILE_INSTRUCTIONS);
}

void RVSVGCompiler::setInstructions(const RVSVGCompilerInstructions &theInstructions)
{
    myInstructions = theInstructions;
    // Marked for an empty set as well: update() then logs a warning but still fits images and
    // removes elements.
    addToDo(COMPILE_INSTRUCTIONS);
}

void RVSVGCompiler::setCss(const RVCssSheetId &theId)
{
    myCss = theId;
    addToDo(COMPILE_CSS);
}

void RVSVGCompiler::setCustomCss(const RVCssSheetId &theId)
{
    myCustomCss = theId;
    addToDo(COMPILE_CSS);
}

void RVSVGCompiler::setStandardCss(const RVCssSheetId &theId)
{
    // The id is used by the next CSS pass, which setCss() or setCustomCss() makes due.
    myStandardCss = theId;
}

void RVSVGCompiler::update()
{
    if (toDo(COMPILE_INSTRUCTIONS)) {
        applyInstructions();
        fixImageTags();
        removeEmptyElements();
    }
    if (toDo(COMPILE_CSS))
        addCss();
    // A second update() without new input therefore does nothing.
    clearAllToDos();
}

QDomDocument RVSVGCompiler::domDocument() const
{
    return myDocument;
}

QByteArray RVSVGCompiler::resultByteArray() const
{
    return myDocument.toByteArray(1);
}

QString RVSVGCompiler::resultString() const
{
    return myDocument.toString(1);
}

QList<RVSVGCompilerInstruction> RVSVGCompiler::instructions(const QString &theKey) const
{
    return myInstructions.replacements(theKey);
}

QString RVSVGCompiler::attributeName() const
{
    return myInstructions.attributeName();
}

bool RVSVGCompiler::toDo(CompilerToDo theToDo) const
{
    return myToDos.contains(theToDo);
}

void RVSVGCompiler::addToDo(CompilerToDo theToDo)
{
    myToDos.insert(theToDo);
}

void RVSVGCompiler::clearToDo(CompilerToDo theToDo)
{
    myToDos.remove(theToDo);
}

void RVSVGCompiler::clearAllToDos()
{
    myToDos.clear();
}

void RVSVGCompiler::applyInstructions()
{
    QDomElement root = myDocument.documentElement();
    applyInstructions(&root);
}

void RVSVGCompiler::applyInstructions(QDomElement *theElement)
{
    if (myInstructions.isEmpty()) {
        qCWarning(rvXmlLog) << "RVSVGCompiler::applyInstructions() : void instruction set";
        return;
    }
    if (theElement->isNull())
        return;
    // Visits the given element and everything below it. The next node is looked up after the
    // change, so a text node just added may be visited; the element test skips it.
    for (QDomNode node = *theElement; !node.isNull(); node = RVDomWalk::next(node, *theElement)) {
        if (node.isElement()) {
            QDomElement element = node.toElement();
            applyTo(element);
        }
    }
}

void RVSVGCompiler::applyTo(QDomElement &theElement)
{
    // Read once before the loop, so an instruction that overwrites the key attribute does not
    // affect the ones after it.
    const QString key = theElement.attribute(myInstructions.attributeName());
    if (key.isEmpty())
        return;
    // Applied in list order: when two instructions set the same attribute or the text, the last
    // one wins. NO_INSTRUCTION matches neither branch and changes nothing.
    for (const RVSVGCompilerInstruction &instruction : myInstructions.replacements(key)) {
        if (instruction.type() == RVSVGCompilerInstruction::TEXT_INSTRUCTION) {
            QDomNode textNode;
            // Only the first direct text child is replaced. With "X", the content a<tspan/>b
            // becomes X<tspan/>b.
            for (QDomNode child = theElement.firstChild(); !child.isNull(); child = child.nextSibling()) {
                if (child.isText()) {
                    textNode = child;
                    break;
                }
            }
            if (textNode.isNull())
                theElement.appendChild(myDocument.createTextNode(instruction.targetValue()));
            else
                textNode.setNodeValue(instruction.targetValue());
        } else if (instruction.type() == RVSVGCompilerInstruction::ATTRIBUTE_INSTRUCTION) {
            theElement.setAttribute(instruction.targetAttribute(), instruction.targetValue());
        }
    }
}

void RVSVGCompiler::fixImageTags()
{
    QDomElement root = myDocument.documentElement();
    fixImageTags(&root);
}

void RVSVGCompiler::fixImageTags(QDomElement *theElement)
{
    if (theElement->isNull())
        return;
    for (QDomNode node = *theElement; !node.isNull(); node = RVDomWalk::next(node, *theElement)) {
        // Compares the full node name, so a prefixed name such as "svg:image" does not match.
        if (node.isElement() && node.nodeName() == STR_IMAGE) {
            QDomElement image = node.toElement();
            fixThisImage(&image);
        }
    }
}

void RVSVGCompiler::fixThisImage(QDomElement *theImage)
{
    const QSizeF intrinsic(number(*theImage, STR_IMAGE_WIDTH), number(*theImage, STR_IMAGE_HEIGHT));
    // Both sizes must be positive, otherwise the frame stays as written: a width of 200 without a
    // height reads as 200 by 0 and returns here. The negated test also catches NaN, for which
    // every comparison is false.
    if (!(intrinsic.width() > 0 && intrinsic.height() > 0))
        return;
    const QRectF frame(number(*theImage, QStringLiteral("x")), number(*theImage, QStringLiteral("y")),
                       number(*theImage, QStringLiteral("width")), number(*theImage, QStringLiteral("height")));
    const QRectF fitted = RVMath::shrinkRectToFit(frame, intrinsic);
    theImage->setAttribute(QStringLiteral("x"), text(fitted.x()));
    theImage->setAttribute(QStringLiteral("y"), text(fitted.y()));
    theImage->setAttribute(QStringLiteral("width"), text(fitted.width()));
    theImage->setAttribute(QStringLiteral("height"), text(fitted.height()));
}

// Walks down with a stack of the elements that stay. A removed element takes its whole subtree
// with it, which is never searched, and the root itself is never tested.
void RVSVGCompiler::removeEmptyElements()
{
    const QDomElement root = myDocument.documentElement();
    if (root.isNull())
        return;
    QVector<QDomElement> kept {root};
    while (!kept.isEmpty()) {
        QDomElement element = kept.takeLast();
        // Removal waits until the children have been walked, because a detached child has no next
        // sibling and the loop would end early.
        QList<QDomElement> removable;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (canRemoveEmptyElement(&child))
                removable.append(child);
            else
                kept.append(child);
        }
        for (QDomElement &child : removable)
            element.removeChild(child);
    }
}

bool RVSVGCompiler::canRemoveEmptyElement(QDomElement *theElement) const
{
    // The class alone decides, whatever the element contains. The suffix is tested on the whole
    // attribute: "logo x_empty" matches, "x_empty logo" does not.
    return theElement->attribute(STR_CLASS).endsWith(STR_EMPTY_SUFFIX) &&
        !RVXMLParser::booleanValue(theElement->attribute(STR_FORCE_KEEP), false);
}

void RVSVGCompiler::addCss()
{
    // Must come first: the new style element has a title too and would be removed again if the
    // order were swapped.
    kickOutSuperfluosStyles();
    insertCurrentCss();
}

void RVSVGCompiler::kickOutSuperfluosStyles()
{
    QDomElement root = myDocument.documentElement();
    QList<QDomElement> titled;
    // Looks only at direct children of the root. Untitled style elements stay, while one inserted
    // by an earlier run goes, so repeated runs do not pile up sheets.
    for (QDomElement style = root.firstChildElement(STR_STYLE); !style.isNull();
         style = style.nextSiblingElement(STR_STYLE)) {
        if (style.hasAttribute(STR_TITLE))
            titled.append(style);
    }
    for (QDomElement &style : titled)
        root.removeChild(style);
}

void RVSVGCompiler::insertCurrentCss()
{
    QDomElement root = myDocument.documentElement();
    if (root.isNull())
        return;
    RVCssSheetCache *cache = RVCssSheetCache::instance();
    // The order matters: between CSS rules of equal weight the later one wins, so the custom sheet
    // overrides the standard one, and that overrides the first.
    const QString css = cache->cssString(myCss) + cache->cssString(myStandardCss) + cache->cssString(myCustomCss);
    // With no CSS text no style element is added, though the titled ones are already gone.
    if (css.isEmpty())
        return;
    QDomElement style = myDocument.createElement(STR_STYLE);
    style.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    style.setAttribute(STR_TITLE, QStringLiteral("current"));
    // Split where the sheet holds "]]>": a sheet must not close the section and add elements.
    RVXMLBuilder::appendCData(style, css);
    // With a null reference node Qt inserts as the first child. The new sheet thus precedes any
    // untitled style left in the document, whose rules win at equal weight.
    root.insertBefore(style, QDomNode());
}
