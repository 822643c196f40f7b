#pragma once

#include "enums/RVAutoThumbOption.h"
#include "enums/RVRenderingRule.h"
#include "enums/RVTemplateLayerType.h"
#include "enums/RVTemplateMirrorRule.h"
#include "modelbase/categories/RVCategorization.h"
#include "modelbase/jigs/RVJig.h"
#include "modelbase/jigs/RVJigKey.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/model/RVTemplateBackgroundDefinition.h"
#include "templates/model/RVTemplateConstraints.h"
#include "templates/model/RVTemplateDefaultRotation.h"
#include "templates/model/RVTemplateFileInfo.h"
#include "templates/model/RVTemplateImageSize.h"

#include <QImage>

class RVTemplateAnalysis;
class RVTemplateBundle;

/*
 * One design of the template library. Created by the readers on loading-job threads, moved
 * to the GUI thread as its loading info takes it, and kept by the template registry. Nothing is
 * locked: the unique name, the name variants and the analysis are filled on first use, so
 * one template must not be asked for them or changed from two threads at once.
 */
class RVTEMPLATES_EXPORT RVTemplate : public RVJig
{
    Q_OBJECT

public:
    RVTemplate();
    /// The mirrored copy; with MIRROR_NONE a plain copy.
    RVTemplate(RVTemplate *theSource, const RVTemplateMirrorRule &theRule);
    ~RVTemplate() override;

    RVJigKey createKey() const override;
    QList<QFileInfo> associatedFiles() const override;
    QList<RVJig *> effectiveJigs() const override;
    bool mayBeRemoved() const override;

    QString name() const { return myName; }
    /// Stores the name with umlauts and ß folded, ignoring case.
    void setName(const QString &theName);
    RVAutoThumbOption autoThumbSetting() const { return myThumbnailRule; }
    void setThumbnailCreationRule(RVAutoThumbOption theRule) { myThumbnailRule = theRule; }
    bool isUserLayout() const { return myUserLayout; }
    void setUserLayout(bool theUserLayout);
    bool usableByAssistant() const { return myUsableByAssistant; }
    void setUsableByAssistent(bool theUsable) { myUsableByAssistant = theUsable; }
    RVTemplateDefaultRotation defaultRotation() const { return myDefaultRotation; }
    void setDefaultRotation(const RVTemplateDefaultRotation &theRotation) { myDefaultRotation = theRotation; }
    RVTemplateLayerType templateLayerType() const { return myLayerType; }
    void setTemplateLayerType(RVTemplateLayerType theType) { myLayerType = theType; }
    bool stayOnPage() const { return myStayOnPage; }
    void setStayOnPage(bool theStay) { myStayOnPage = theStay; }
    RVTemplateImageSize templateImageSize() const { return myImageSize; }
    void setTemplateImageSize(RVTemplateImageSize theSize) { myImageSize = theSize; }
    bool centerBackgroundIfOnSinglePage() const { return myCenterBackgroundIfOnSinglePage; }
    void setCenterBackgroundIfOnSinglePage(bool theCenter) { myCenterBackgroundIfOnSinglePage = theCenter; }
    bool locksLayout() const { return myLocksLayout; }
    void setLocksLayout(bool theLocks) { myLocksLayout = theLocks; }
    bool allowHolidays() const { return myAllowHolidays; }
    void setAllowHolidays(bool theAllow) { myAllowHolidays = theAllow; }
    bool fullBackgroundOnEachPage() const { return myFullBackgroundOnEachPage; }
    void setFullBackgroundOnEachPage(bool theFull) { myFullBackgroundOnEachPage = theFull; }
    /// The design element id a calendar page repeats from its metadata; 0 otherwise.
    int secondDesignElementID() const { return mySecondDesignElementID; }
    void setSecondDesignElementID(int theId) { mySecondDesignElementID = theId; }
    int revision() const { return myRevision; }
    RVTemplateFileInfo &fileParts() { return *myFileParts; }
    const RVTemplateFileInfo &fileParts() const { return *myFileParts; }

    RVTemplateBundle *templateBundle() const { return myBundle; }
    /// Leaves the current bundle (deleting it when empty) and holds theBundle.
    void setTemplateBundle(RVTemplateBundle *theBundle);

    RVCategorization categorization() const { return myCategorization; }
    void setThematicCategories(const RVThematicCategorySet &theSet, const RVCategoryType &theType);
    /// The categorization as the user status shows it: favourites added, the recycle bin alone.
    RVCategorization effectiveCategorization() const;
    RVThematicCategorySet thematicCategories(const RVCategoryType &theType) const;

    RVTemplateBackgroundDefinition layerDefinitionBackground() const { return *myBackgroundDefinition; }
    void setLayerDefinitionBackground(const RVTemplateBackgroundDefinition &theDefinition);

    RVTemplateConstraints constraints() const { return myConstraints; }
    void setPageConstraint(const RVPageConstraint &theConstraint) { myConstraints.setPageConstraint(theConstraint); }
    void setProductContextGroup(const RVProductContextsGroup &theGroup)
    {
        myConstraints.setProductContextGroup(theGroup);
    }
    void addThemes(const RVThemeList &theThemes) { myConstraints.addThemes(theThemes); }
    void setThemes(const RVThemeList &theThemes) { myConstraints.setThemes(theThemes); }
    bool containsContext(const RVProductContext &theContext) const { return myConstraints.containsContext(theContext); }
    bool isPageType(const RVPageType &thePageType) const { return myConstraints.isPageType(thePageType); }
    RVPageConstraint::AlignmentSet intendetAlignments() const { return myConstraints.intendetAlignments(); }
    QStringList themeNames() const { return myConstraints.themeNames(); }
    QString themeName() const { return myConstraints.themeName(); }
    RVProductTypeList explicitProductTypes() const { return myConstraints.explicitProductTypes(); }
    void expandThemesIfMyThemesContainTheDefaultTheme();

    bool isTemplateContentType(RVTemplateLayerType theType) const { return (myLayerType & theType) != 0; }
    bool isSomeTemplateThemeContent() const;
    bool isBackgroundMask() const { return myLayerType == TEMPLATE_CONTENT_BACKGROUND_MASK; }
    bool isForegroundMask() const { return myLayerType == TEMPLATE_CONTENT_FOREGROUND_MASK; }
    bool isBackground() const { return isJigType(JIG_TYPE_BACKGROUND); }
    bool isBackgroundOnlyTemplate() const { return isBackground(); }
    bool isLayoutOnlyTemplate() const { return isJigType(JIG_TYPE_LAYOUT); }
    bool hasFotoFile() const { return myFileParts->hasImageFile(); }
    bool hasBackground() const { return isBackground() || (hasFotoFile() && jigType() != JIG_TYPE_FRAME); }
    bool hasLayout() const { return myAreas.isValid(); }
    bool centerBackground() const { return !myBackgroundDefinition->neverCenterBackground(); }
    bool putFullBackgroundOnEachPage(RVOrientation theOrientation) const;
    bool imageExists() const { return myFileParts->imagePath().exists(); }

    bool hasCliparts() const { return myAreas.hasCliparts(); }
    bool hasImages() const { return myAreas.hasFotos(); }
    bool hasTexts() const { return myAreas.hasTexts(); }
    int countTexts() const { return myAreas.countTexts(); }
    int countFotos() const { return myAreas.countFotos(); }
    /// True without areas, too.
    bool hasOnlyTexts() const;

    RVTemplateAreaDefinitionList areaDefinitions() const { return myAreas; }
    void setAreaDefinitions(const RVTemplateAreaDefinitionList &theAreas);
    /// Takes theArea over; null is ignored.
    void addAreaDefinition(RVTemplateAreaDefinition *theArea);
    void removeAreaDefinitions();
    void enableAreaDefinitions() { myAreas.setValid(true); }
    QList<RVOrientation> fotoOrientations(double theFactor) const;
    /// Names the clip art of the first clip-art area.
    void updateClipart(const QString &theName) { myAreas.updateClipart(theName); }
    RVCssSheetTitleIdMap availableCssSheets() const { return myAreas.availableCssSheets(); }
    /// Gives every SVG area the sheet of theTitle, raises the revision and tells; an empty title does nothing.
    void setCssSheetByTitle(const QString &theTitle);

    QFileInfo thumbnailPath() const { return myFileParts->thumbnailPath(); }
    RVPriceClass priceClass() const { return myFileParts->priceClass(); }
    void setPriceClass(const RVPriceClass &thePriceClass) { myFileParts->setPriceClass(thePriceClass); }
    void setPDFFile(const QString &theFile) { myFileParts->setPDFFile(theFile); }
    QString pdfFile() const { return myFileParts->pdfFile(); }
    QString productionPDFPath() const { return myFileParts->productionPDFPath(); }

    RVMultiColorConfig multiColorConfig() const { return myBackgroundDefinition->multiColorConfig(); }
    bool isMultiColor() const { return myBackgroundDefinition->isMultiColor(); }
    int backgroundID() const { return myBackgroundDefinition->backgroundID(); }
    bool isMultiColorBrother(RVTemplate *theOther) const;

    RVTemplate *firstBundleTemplate() const;
    RVTemplate *nextBundleTemplate() const;
    RVTemplate *previousBundleTemplate() const;
    bool hasNextBundleTemplate() const { return nextBundleTemplate() != nullptr; }
    bool hasPreviousBundleTemplate() const { return previousBundleTemplate() != nullptr; }
    bool inSameBundle(RVTemplate *theOther) const;
    int countNeededPages() const;
    /// Moves every template of theOther's bundle to the end of this one's.
    void concatinate(RVTemplate *theOther);
    /// Leaves the bundle, deleting it when no template is left in it.
    void cleanupTemplateBundle();
    bool hasLayoutOnThisPage() const;

    QString uniqueName() const;
    void invalidateUniqueName();
    QString makeUniqueTemplateNameWithTheme(const QString &theTheme) const;
    QStringList nameVariants() const;
    /// Also matches Latin-1 text that was read as UTF-8.
    bool matchesNameVariants(const QString &theText) const;
    bool matchesName(const QString &theText) const;
    QString toolTipName() const;
    bool isEmpty() const;

    /// The picture at the file parts' image path at theSize (unscaled for a negative side);
    /// null for file parts of no format (type 0).
    QImage largeImage(const QSize &theSize) const;
    /// 500 × 500, 160 × 160 for thumbnails, unscaled for theme content or full resolution.
    QImage largeImage(RVRenderingRule theRule) const;

    /// Computed on first use; the pointer dies with the next area change.
    const RVTemplateAnalysis *analysis() const;

signals:
    void templateDataChanged(RVTemplate *thisTemplate);

private:
    void dropAnalysis();

    RVTemplateAreaDefinitionList myAreas;
    RVAutoThumbOption myThumbnailRule = RVAutoThumbOption(3);
    RVCategorization myCategorization {RVThematicCategorySet(), RVThematicCategorySet(), RVThematicCategorySet()};
    QString myName;
    bool myUserLayout = false;
    bool myUsableByAssistant = true;
    RVTemplateDefaultRotation myDefaultRotation;
    RVTemplateLayerType myLayerType = TEMPLATE_CONTENT_BACKGROUND;
    bool myStayOnPage = false;
    RVTemplateImageSize myImageSize = TEMPLATE_IMAGE_DOUBLE_PAGE;
    bool myCenterBackgroundIfOnSinglePage = true;
    bool myLocksLayout = false;
    mutable QString myUniqueName;
    mutable QStringList myNameVariants;
    RVTemplateFileInfo *myFileParts;
    RVTemplateBundle *myBundle;
    RVTemplateConstraints myConstraints;
    int myRevision = 0;
    RVTemplateBackgroundDefinition *myBackgroundDefinition;
    mutable RVTemplateAnalysis *myAnalysis = nullptr;
    bool myFullBackgroundOnEachPage = false;
    bool myAllowHolidays = true;
    int mySecondDesignElementID = 0;
};
