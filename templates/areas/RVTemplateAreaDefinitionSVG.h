#pragma once

#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinition.h"
#include "xml/css/RVCssSheetTitleIdMap.h"

class RVSVGImageAbstract;

/*
 * A vector graphic (SVGAREA): an SVG file or an embedded calendar SVG document, with the
 * style sheet chosen for it and the user's custom colour sheet.
 *
 * The image belongs to RVSVGImageRegistry, which keeps one object per equal image for the
 * whole process: areas and their clones share the pointer and never delete it.
 */
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionSVG : public RVTemplateAreaDefinition
{
public:
    RVTemplateAreaDefinitionSVG(const RVAreaDescription &theDescription, RVSVGImageAbstract *theImage,
                                const QString &theCssSheet, const QString &theCustomCssSheet,
                                RVAreaPositioningConstraint theConstraint);
    /// Without a sheet, the image's default sheet, else its first one.
    RVTemplateAreaDefinitionSVG(const RVRotatedRect &theRect, bool theResizable, RVSVGImageAbstract *theImage,
                                const QString &theCssSheet, const QString &theCustomCssSheet);
    /// An image child of no known kind is logged and leaves the area without image.
    RVTemplateAreaDefinitionSVG(const QDomElement &theElement, const QSizeF &theTotalSize);
    RVTemplateAreaDefinitionSVG(const RVTemplateAreaDefinitionSVG &theSource, RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(SVGAREA); }
    /// Also needs an image.
    bool isValid() const override;

    RVSVGImageAbstract *svg() const { return mySVGImage; }
    QString cssSheet() const { return myCssSheet; }
    QString customCssSheet() const { return myCustomCssSheet; }
    /// The image's sheets; empty without an image.
    RVCssSheetTitleIdMap availableCssSheets() const;
    /// The sheet the image offers under theTitle; an unknown title keeps the sheet.
    void setCssSheetByTitle(const QString &theTitle);

    /// The same image object and equal sheets.
    bool operator==(const RVTemplateAreaDefinitionSVG &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionSVG &theOther) const { return !(*this == theOther); }

private:
    RVSVGImageAbstract *mySVGImage = nullptr;
    QString myCssSheet;
    QString myCustomCssSheet;
};
