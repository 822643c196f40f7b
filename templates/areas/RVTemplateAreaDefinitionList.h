#pragma once

#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinition.h"
#include "xml/css/RVCssSheetTitleIdMap.h"

#include <QList>

/*
 * The areas of one template, in order. The list owns them: clearing, assigning and
 * destroying it deletes them, copying clones them, and removeAt/removeFirst/removeLast hand
 * the area to the caller. Besides it computes the figures automatic layout reads.
 */
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionList : public QList<RVTemplateAreaDefinition *>
{
public:
    RVTemplateAreaDefinitionList() = default;
    RVTemplateAreaDefinitionList(const RVTemplateAreaDefinitionList &theOther);
    RVTemplateAreaDefinitionList(const RVTemplateAreaDefinitionList &theOther, RVTemplateMirrorRule theRule);
    RVTemplateAreaDefinitionList(const RVTemplateAreaDefinitionList &theOther, RVTemplateMirrorRule theRule,
                                 RVTemplateAreaDefinitionCreationRules theCreationRule);
    RVTemplateAreaDefinitionList &operator=(const RVTemplateAreaDefinitionList &theOther);
    virtual ~RVTemplateAreaDefinitionList();

    /// The "layout" element with every area, in order.
    virtual QDomElement buildXML(QDomElement &theParent, const QSize &theSize) const;
    /// Any rotation, or any area overlapping those before it.
    virtual bool isCrazy() const;
    virtual int countPortraitAreas(double theFactor) const;
    /// Quadratic areas count as landscape.
    virtual int countLandscapeAreas(double theFactor) const;
    virtual double calculateSpaciousness() const;
    /// 1 when any area is inclined, else 0.
    virtual int countInclined() const;
    virtual double mostExtremeFormat(double theFactor) const;
    virtual double mostExtremePortrait(double theFactor) const;

    void clear();
    void copyAreaDefinitions(const RVTemplateAreaDefinitionList &theOther, RVTemplateMirrorRule theRule);
    RVTemplateAreaDefinition *removeFirst() { return takeFirst(); }
    RVTemplateAreaDefinition *removeLast() { return takeLast(); }
    /// Nothing for an index outside the list.
    RVTemplateAreaDefinition *removeAt(int theIndex);

    void setValid(bool theValid) { myValid = theValid; }
    bool isValid() const { return myValid || !isEmpty(); }

    using QList<RVTemplateAreaDefinition *>::count;
    int count(const RVAreaType &theType) const;
    int countCliparts() const { return count(RVAreaType(CLIPARTAREA)); }
    int countTexts() const { return count(RVAreaType(TEXTAREA)); }
    int countFotos() const { return count(RVAreaType(IMAGEAREA)); }
    bool hasCliparts() const { return countCliparts() > 0; }
    bool hasTexts() const { return countTexts() > 0; }
    bool hasFotos() const { return countFotos() > 0; }

    /// The first area equal by the base fields, or -1.
    int findIndex(const RVTemplateAreaDefinition *theArea) const;
    RVTemplateAreaDefinitionList filter(const RVAreaType &theType) const;
    QList<RVOrientation> orientations(double theFactor) const;
    bool isWellBalanced() const;

    /// Names the clip art of the first clip-art area only.
    void updateClipart(const QString &theName);
    void setCssSheetByTitle(const QString &theTitle);
    /// The sheets of every SVG area: the first area offering a title gives its id, the last
    /// one with a default title and the last SVG area's custom sheet win.
    RVCssSheetTitleIdMap availableCssSheets() const;

private:
    bool myValid = false;
};
