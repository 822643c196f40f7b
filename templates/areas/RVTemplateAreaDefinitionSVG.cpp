/*
 * Gives an area its SVG image and two style sheet names, and moves all three between memory and
 * the template XML. An image read from XML goes through the registry before the area keeps it, so
 * equal images end up as one object, and the comparison relies on that by comparing pointers. The
 * image pointer may be null: writing, validity and the sheet methods each test for it. Position,
 * decoration and mirroring are left to the base class, whose part comes first when building,
 * reading and writing.
 */
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"

#include "templates/log/RVTemplatesLog.h"
#include "xml/svg/RVSVGImageAbstract.h"
#include "xml/svg/RVSVGImageRegistry.h"

namespace {
const QString CSS_SHEET_ATTRIBUTE = QStringLiteral("cssSheet");
const QString CUSTOM_CSS_SHEET_ATTRIBUTE = QStringLiteral("customCssSheet");
// Written by every area before the image; the image is the first child after them.
const QStringList DECORATION_TAGS = {QStringLiteral("border"), QStringLiteral("shadow")};

// Skips leading border and shadow elements and returns the first other child, or a null element if
// there is none. With the children border, shadow, X it returns X.
QDomElement imageChild(const QDomElement &theArea)
{
    QDomElement child = theArea.firstChildElement();
    while (!child.isNull() && DECORATION_TAGS.contains(child.tagName()))
        child = child.nextSiblingElement();
    return child;
}
} // namespace

// Takes the sheet name as given: an empty one stays empty, since only the rectangle constructor
// picks a sheet from the image.
RVTemplateAreaDefinitionSVG::RVTemplateAreaDefinitionSVG(const RVAreaDescription &theDescription,
                                                         RVSVGImageAbstract *theImage, const QString &theCssSheet,
                                                         const QString &theCustomCssSheet,
                                                         RVAreaPositioningConstraint theConstraint)
    : RVTemplateAreaDefinition(theDescription, theConstraint, 0)
    , mySVGImage(theImage)
    , myCssSheet(theCssSheet)
    , myCustomCssSheet(theCustomCssSheet)
{
}

RVTemplateAreaDefinitionSVG::RVTemplateAreaDefinitionSVG(const RVRotatedRect &theRect, bool theResizable,
                                                         RVSVGImageAbstract *theImage, const QString &theCssSheet,
                                                         const QString &theCustomCssSheet)
    : RVTemplateAreaDefinition(theRect, theResizable, RVAreaDecoration(), AREA_POSITION_ANYWHERE, IMAGE_FX_NONE,
                               QSizeF(-1, -1), 0, QString())
    , mySVGImage(theImage)
    , myCssSheet(theCssSheet)
    , myCustomCssSheet(theCustomCssSheet)
{
    // A sheet named by the caller wins, and without an image there are no sheets to choose from.
    if (!myCssSheet.isEmpty() || !mySVGImage)
        return;
    const RVCssSheetTitleIdMap sheets = mySVGImage->cssSheets();
    if (sheets.isEmpty())
        return;
    myCssSheet = sheets.defaultCssSheet();
    // The map is not empty here, so there is a first value to take when no default is named.
    if (myCssSheet.isEmpty())
        myCssSheet = sheets.values().value(0);
}

// The image pointer is not in the initialiser list, so it keeps its null default if the early
// return is taken.
RVTemplateAreaDefinitionSVG::RVTemplateAreaDefinitionSVG(const QDomElement &theElement, const QSizeF &theTotalSize)
    : RVTemplateAreaDefinition(theElement, theTotalSize)
    , myCssSheet(theElement.attribute(CSS_SHEET_ATTRIBUTE))
    , myCustomCssSheet(theElement.attribute(CUSTOM_CSS_SHEET_ATTRIBUTE))
{
    const QDomElement child = imageChild(theElement);
    RVSVGImageAbstract *image = RVSVGImageAbstract::createFromXML(child);
    if (!image) {
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("RVTemplateAreaDefinitionSVG::RVTemplateAreaDefinitionSVG unknown svgImageType %1")
                   .arg(child.tagName());
        return;
    }
    // Keep the returned pointer, not the one just parsed: the registry may answer with an equal
    // image it already holds, and operator== needs both areas to point to the same object.
    mySVGImage = RVSVGImageRegistry::instance()->findOrInsert(image);
}

// The mirror rule goes to the base class only; the image and both sheets are taken over unchanged.
RVTemplateAreaDefinitionSVG::RVTemplateAreaDefinitionSVG(const RVTemplateAreaDefinitionSVG &theSource,
                                                         RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinition(theSource, theRule)
    , mySVGImage(theSource.mySVGImage)
    , myCssSheet(theSource.myCssSheet)
    , myCustomCssSheet(theSource.myCustomCssSheet)
{
}

QDomElement RVTemplateAreaDefinitionSVG::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    // The base class has to write first: it creates the element and its decorations, and
    // imageChild() expects the image behind those.
    QDomElement element = RVTemplateAreaDefinition::buildXML(theParent, theSize);
    // Both sheet attributes are written even when empty, so reading the element gives back the
    // same strings.
    element.setAttribute(CSS_SHEET_ATTRIBUTE, myCssSheet);
    element.setAttribute(CUSTOM_CSS_SHEET_ATTRIBUTE, myCustomCssSheet);
    if (mySVGImage)
        mySVGImage->buildXML(element);
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionSVG::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionSVG(*this, theRule);
}

bool RVTemplateAreaDefinitionSVG::isValid() const
{
    return RVTemplateAreaDefinition::isValid() && mySVGImage;
}

RVCssSheetTitleIdMap RVTemplateAreaDefinitionSVG::availableCssSheets() const
{
    return mySVGImage ? mySVGImage->cssSheets() : RVCssSheetTitleIdMap();
}

void RVTemplateAreaDefinitionSVG::setCssSheetByTitle(const QString &theTitle)
{
    if (!mySVGImage)
        return;
    const RVCssSheetTitleIdMap sheets = mySVGImage->cssSheets();
    // The test matters because value() would return an empty string for an unknown title and so
    // wipe the current sheet.
    if (sheets.contains(theTitle))
        myCssSheet = sheets.value(theTitle);
}

bool RVTemplateAreaDefinitionSVG::operator==(const RVTemplateAreaDefinitionSVG &theOther) const
{
    return RVTemplateAreaDefinition::operator==(theOther) && myCssSheet == theOther.myCssSheet &&
        myCustomCssSheet == theOther.myCustomCssSheet && mySVGImage == theOther.mySVGImage;
}
