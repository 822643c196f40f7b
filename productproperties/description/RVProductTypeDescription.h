#pragma once

#include "core/geometry/RVOrientation.h"
#include "enums/RVAssemblyWay.h"
#include "enums/RVImageFXs.h"
#include "enums/RVJigType.h"
#include "enums/RVPageAlignment.h"
#include "enums/RVPageNamingStyle.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/classification/RVProductClassification.h"
#include "productproperties/description/RVBarcodeList.h"
#include "productproperties/description/RVContentDropRedirectList.h"
#include "productproperties/description/RVDefaultTemplateMap.h"
#include "productproperties/description/RVProductTypeDescriptionSpineData.h"
#include "productproperties/description/RVProductionExtraPageGroupList.h"
#include "productproperties/description/RVSurroundingDescriptionList.h"
#include "productproperties/geometry/RVBleedMargin.h"
#include "productproperties/geometry/RVMargins.h"
#include "productproperties/geometry/RVPageSizeKey.h"
#include "productproperties/geometry/RVPageSizeSpec.h"
#include "productproperties/pages/RVPageRotationRedirectList.h"
#include "productproperties/pages/RVPageTypeList.h"
#include "productproperties/values/RVBinding.h"
#include "productproperties/values/RVPaperType.h"
#include "productproperties/values/RVSpaceMagnitude.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

/*
 * Everything known about one product type from its description file: page formats,
 * margins and bleed in tenths of a millimetre, spine widths by page count, binding, paper,
 * the page types in page order, allowed design elements, numbering, variants and default
 * templates; and the questions derived from them.
 *
 * Read once, then only queried: every query is const and touches nothing shared, so any
 * thread may ask. updateDefaultUserTemplatesMap is the one change; call it from the GUI
 * thread while no other thread reads the description.
 *
 * Beside its own file a description reads the user's defaults, "<product code>.xml" in the
 * user defaults folder. A code that is empty or could name a path elsewhere ("/", "\\",
 * "..") reads none.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductTypeDescription
{
public:
    /// Far above the largest page count of any product.
    static constexpr int ourMaximumPages = 10000;

    /// The empty description, what an unknown product type gets: not valid.
    RVProductTypeDescription();
    explicit RVProductTypeDescription(const QDomElement &theProduct);

    void updateDefaultUserTemplatesMap(const QDomElement &theDefaults);

    const RVOrientation &orientation() const { return myOrientation; }
    bool hasAssistant() const { return myHasAssistant; }
    const RVBinding &binding() const { return myBinding; }
    bool hasSpine() const { return myHasSpine; }
    bool mustPaintRuMaLogoOnSpine() const { return myMustPaintRuMaLogoOnSpine; }
    RVImageFXs imageFX() const { return myImageFX; }
    const RVBleedMargin &bleedMarginNormal() const { return myBleedMarginNormal; }
    const RVBleedMargin &bleedMarginCover() const { return myBleedMarginCover; }
    int safetyMargin() const { return mySafetyMargin; }
    const RVMargins &safetyMargins() const { return mySafetyMargins; }
    int foldMargin() const { return myFoldMargin; }
    RVPageNamingStyle pageNamingStyle() const { return myPageNamingStyle; }
    bool canHaveBorder() const { return myCanHaveBorder; }
    bool canHaveShadow() const { return myCanHaveShadow; }
    RVAssemblyWay assemblyWay() const { return myAssemblyWay; }
    int explicitNumberOfProducts() const { return myExplicitNumberOfProducts; }
    int explicitNumberOfNormalPages() const { return myExplicitNumberOfNormalPages; }
    int defaultSellingPages() const { return myDefaultSellingPages; }
    const RVSpaceMagnitude &spaceMagnitude() const { return mySpaceMagnitude; }
    int normalPageHorizontalClamp() const { return myNormalPageHorizontalClamp; }
    int numberOfSpiralLoops() const { return myNumberOfSpiralLoops; }
    bool hasHook() const { return myHasHook; }
    bool hasHole() const { return myHasHole; }
    int editorStartDoublePage() const { return myEditorStartDoublePage; }
    const RVPaperType &paperType() const { return myPaperType; }
    bool horizontalPages() const { return myHorizontalPages; }
    QString variantDescription() const { return myVariantDescription; }
    QStringList variants() const { return myVariants; }
    int pageNumberFontSize() const { return myPageNumberFontSize; }
    double pageNumberHorizontalIndent() const { return myPageNumberHorizontalIndent; }
    double pageNumberVerticalIndent() const { return myPageNumberVerticalIndent; }
    bool fullBackgroundOnEachPage() const { return myFullBackgroundOnEachPage; }
    QStringList allowedBackgroundCategories() const { return myAllowedBackgroundCategories; }
    const RVProductionExtraPageGroupList &extraProductionContents() const { return myExtraProductionContents; }
    const RVProductClassification &classification() const { return myClassification; }
    const RVProductType &legacyProduct() const { return myLegacyProduct; }
    RVJigType jigTypeFlags() const { return myJigTypeFlags; }
    int cardAlignmentStyle() const { return myCardAlignmentStyle; }
    const RVPageTypeList &abstractPageTypes() const { return myAbstractPageTypes; }

    bool canHaveBackground() const { return hasJigType(JIG_TYPE_BACKGROUND); }
    bool canHaveClipart() const { return hasJigType(JIG_TYPE_CLIPART); }
    bool hasContentCategoryBox() const { return hasJigType(JIG_TYPE_CONTENT); }
    bool canHaveLayout() const { return hasJigType(JIG_TYPE_LAYOUT); }
    bool canHaveFading() const { return hasJigType(JIG_TYPE_MASK); }

    int countAbstractPages() const { return myAbstractPageTypes.size(); }
    bool hasPages() const { return countAbstractPages() != 0; }
    bool hasCover() const;
    bool hasCardStyleAlignment() const { return myCardAlignmentStyle == 1; }
    bool isSimplex() const { return myBinding.isSimplex(); }
    QSize coverSize() const;

    int spineWidth(int thePageCount) const { return mySpineData.value(thePageCount).width(); }
    int spineMaxFontHeight(int thePageCount) const { return mySpineData.value(thePageCount).maxFontHeight(); }
    /// The smallest and the largest page count of the spine table; the largest and the
    /// smallest int when it is empty.
    int minPages() const;
    int maxPages() const;
    /// The step between the second and the third largest page count of the spine table;
    /// the smallest int with fewer than three entries.
    int pageIncrement() const;

    bool contentAllowedOnPage(int thePageIndex) const;
    bool limitBackgroundCategories() const { return !myAllowedBackgroundCategories.isEmpty(); }
    QList<int> productionNumberingList(int thePageCount) const;
    /// The abstract page types with each run of pages (normal pages, the calendar kinds) as
    /// thePageCount normal pages. Empty, with one warning, when that makes more than
    /// ourMaximumPages pages: a file holding many runs must not multiply out.
    RVPageTypeList pageTypes(int thePageCount) const;
    RVPageAlignment pageAlignment(int thePageIndex) const;
    QSize usablePrintSize(const RVPageType &thePageType, int thePageCount) const;
    int clampExtra(const RVPageType &thePageType) const;
    RVMargins bleedMargins(const RVPageContext &thePageContext, int thePageCount) const;
    RVPageSizeSpec sizeSpec(const RVPageSizeKey &theKey) const;
    RVBarcode barcodeOnPage(int thePage, int theLastPage) const
    {
        return myBarcodes.barcodeOnPage(thePage, theLastPage);
    }
    int contentDropRedirect(int thePage) const { return myContentDropRedirects.targetPage(thePage); }
    RVPageRotationRedirectList rotationRedirectForTargetPage(int thePage) const;
    RVPageRotationRedirectList rotationRedirectForSourcePage(int thePage) const;
    RVSurroundingDescription findSurrounding(const RVSurroundingKey &theKey) const;
    QString findDefaultTemplate(const RVDefaultTemplateKey &theKey, bool theFallBackToDefaultTheme,
                                bool thePreferUserDefaults) const;
    /// theCriterion: RVProductComparationCriterion flags.
    bool isCompatible(const RVProductTypeDescription &theOther, int theCriterion) const;
    bool isValid() const;

private:
    bool hasJigType(RVJigType theFlag) const { return (qint32(myJigTypeFlags) & qint32(theFlag)) != 0; }
    /// An abstract page type that stands for the product's run of pages.
    static bool isPageRun(const RVPageType &thePageType);
    void setJigTypeFlag(RVJigType theFlag, bool theOn);
    void readPageSizes(const QDomElement &theProduct, const RVProductType &theNamedType);
    void readFoldMargin(const QDomElement &theProduct);
    static RVDefaultTemplateMap readUserDefaults(const QString &theName);

    RVOrientation myOrientation;
    bool myHasAssistant = false;
    RVBinding myBinding;
    QHash<int, RVProductTypeDescriptionSpineData> mySpineData;
    bool myHasSpine = false;
    bool myMustPaintRuMaLogoOnSpine = false;
    RVImageFXs myImageFX = IMAGE_FX_NONE;
    QSize myUsablePageSize {-1, -1};
    int myCoverExtraWidth = -1;
    int myCoverExtraHeight = -1;
    RVBleedMargin myBleedMarginNormal {0, 0};
    RVBleedMargin myBleedMarginCover {0, 0};
    int mySafetyMargin = 0;
    RVMargins mySafetyMargins;
    int myFoldMargin = 0;
    RVPageNamingStyle myPageNamingStyle = PAGE_NAMING_UNKNOWN;
    RVJigType myJigTypeFlags = JIG_TYPE_NONE;
    bool myCanHaveBorder = false;
    bool myCanHaveShadow = false;
    RVAssemblyWay myAssemblyWay = ASSEMBLY_WAY_FACTORY;
    int myExplicitNumberOfProducts = 1;
    int myExplicitNumberOfNormalPages = 1;
    int myDefaultSellingPages = 0;
    RVSpaceMagnitude mySpaceMagnitude;
    int myNormalPageHorizontalClamp = 0;
    int myNumberOfSpiralLoops = 0;
    bool myHasHook = false;
    bool myHasHole = false;
    int myEditorStartDoublePage = 0;
    RVPageTypeList myAbstractPageTypes;
    RVPaperType myPaperType;
    int myCardAlignmentStyle = 0;
    bool myHorizontalPages = false;
    QList<int> myProductionNumbering;
    QString myVariantDescription;
    QStringList myVariants;
    QList<int> myPagesWithContent;
    RVSurroundingDescriptionList mySurroundings;
    RVPageRotationRedirectList myRotationRedirects;
    RVContentDropRedirectList myContentDropRedirects;
    RVDefaultTemplateMap myDefaultTemplates;
    RVDefaultTemplateMap myUserDefaultTemplates;
    RVBarcodeList myBarcodes;
    int myPageNumberHorizontalIndent = 0;
    int myPageNumberVerticalIndent = 0;
    int myPageNumberFontSize = 0;
    bool myFullBackgroundOnEachPage = false;
    QStringList myAllowedBackgroundCategories;
    RVProductionExtraPageGroupList myExtraProductionContents;
    RVProductClassification myClassification;
    RVProductType myLegacyProduct {PRODUCT_TYPE_UNKNOWN};
};
