#pragma once

#include "core/geometry/RVOrientation.h"
#include "enums/RVAssemblyWay.h"
#include "enums/RVImageFXs.h"
#include "enums/RVPageAlignment.h"
#include "enums/RVPageNamingStyle.h"
#include "productbase/pages/RVPageCountOrganization.h"
#include "productbase/types/RVProductType.h"
#include "productbase/types/RVProductTypeList.h"
#include "productproperties/description/RVProductionExtraPageGroupList.h"
#include "productproperties/description/RVSurroundingDescription.h"
#include "productproperties/description/RVSurroundingKey.h"
#include "productproperties/pages/RVPageContext.h"
#include "productproperties/pages/RVPageRotationRedirectList.h"
#include "productproperties/pages/RVPageTypeList.h"
#include "productproperties/themes/RVTheme.h"
#include "productproperties/values/RVBinding.h"
#include "productproperties/values/RVPaperType.h"
#include "productproperties/values/RVSpaceMagnitude.h"
#include "rvproductproperties_export.h"

#include <QSharedDataPointer>
#include <QSize>
#include <QSizeF>
#include <QString>

class RVProductContextImpl;
class RVProductTypeDescription;

/*
 * A product type designed with a theme: every product question of the templates, design
 * elements and dialogs goes through it. Answers come from the type's description, which the
 * current registry owns for the life of the process, from the theme and from the page-count
 * organisation.
 *
 * An implicitly shared value with an atomic count: copy it between threads freely; the two
 * setters detach. Equal type and theme make equal contexts, whatever their description, and
 * equal contexts hash equally, also when built apart.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductContext
{
public:
    /// No product (type 0), the default theme.
    RVProductContext();
    explicit RVProductContext(const RVProductType &theType);
    RVProductContext(const RVProductType &theType, const QString &theThemeId);
    RVProductContext(const RVProductType &theType, const RVTheme &theTheme);
    RVProductContext(const RVProductContext &theOther);
    RVProductContext &operator=(const RVProductContext &theOther);
    virtual ~RVProductContext();

    // Identity
    RVProductType productType() const;
    RVTheme theme() const;
    QString themeId() const;
    bool isDefaultTheme() const;
    RVProductClass productClass() const;
    bool isProductClass(RVProductClass theClass) const;
    bool isBook() const;
    bool isCalendar() const;
    bool isCard() const;
    bool isGift() const;
    bool isDeko() const;
    QString shortProductName() const;
    /// A real product type that the theme allows.
    bool isValid() const;
    bool isVoidContext() const;
    bool operator==(const RVProductContext &theOther) const;
    bool operator!=(const RVProductContext &theOther) const { return !(*this == theOther); }
    /// Equal theme, size class, orientation and paper; the types may differ.
    bool isVerySimilarTo(const RVProductContext &theOther) const;
    uint hash() const;
    void setTheme(const RVTheme &theTheme);
    void setProductType(const RVProductType &theType);

    // Page counts and structure
    int minPages() const;
    int maxPages() const;
    int pageIncrement() const;
    RVPageCountOrganization pageCountOrganization() const;
    bool isOnePage() const;
    bool isSimplex() const;
    bool isDuplex() const;
    bool startsWithLeftPage() const;
    int defaultSellingPages() const;
    int numberOfPages() const;
    int productCount() const;
    /// 0 for a description that states no products.
    int pagesPerProduct() const;
    bool useTwoStoryBoards() const;
    int editorStartSceneIndex() const;
    RVPageTypeList pageTypes(int thePage) const;
    RVPageAlignment pageAlignment(int thePage) const;
    RVPageNamingStyle pageNamingStyle() const;
    int pageNumberFontSize() const;
    double pageNumberVerticalIndent() const;
    double pageNumberHorizontalIndent() const;
    int contentDropRedirect(const int &thePage) const;
    RVPageRotationRedirectList rotationRedirectForSourcePage(int thePage) const;
    RVPageRotationRedirectList rotationRedirectForTargetPage(int thePage) const;
    RVProductionExtraPageGroupList extraProductionContents() const;

    // Format and geometry
    RVOrientation orientation() const;
    QSizeF usablePrintSize(const RVPageType &thePageType) const;
    /// Of the normal page; 1.0 when the description gives no usable ratio.
    double widthByHeight() const;
    QSize minimumImageAreaSize() const { return QSize(100, 100); }
    QSize optimumIconSize(int theWidth) const;
    QSize optimumIconSizeSinglePage(int theWidth) const;
    bool horizontalPages() const;
    bool hasHorizontalPages() const { return horizontalPages(); }
    bool hasVerticalPages() const { return !hasHorizontalPages(); }
    RVSpaceMagnitude spaceMagnitude() const;
    int foldMargin() const;
    int safetyMargin() const;
    RVSurroundingDescription findSurrounding(const RVSurroundingKey &theKey) const;

    // Binding, spine, paper and finish
    RVBinding binding() const;
    bool hasBinding(const RVBinding &theBinding) const;
    bool hasBookletBinding() const;
    RVPaperType paperType() const;
    RVAssemblyWay assemblyWay() const;
    bool hasSpine() const;
    int spineWidth(int thePages) const;
    int spineMaxFontHeight(int thePages) const;
    bool mustPaintRuMaLogoOnSpine() const;
    bool hasHole() const;
    bool hasHook() const;
    int numberOfSpiralLoops() const;
    bool hasSpiral() const { return numberOfSpiralLoops() > 0; }

    // Design capabilities
    bool canHaveShadow() const;
    bool canHaveBorder() const;
    bool canHaveClipart() const;
    bool canHaveBackground() const;
    bool canHaveLayout() const;
    bool canHavePassepartouts() const;
    bool canHaveStyles() const { return canHaveBackground() && isBook(); }
    RVImageFXs productImageFXs() const;
    bool hasContentCategoryComboBox() const;
    bool putFullBackgroundOnEachPage() const;
    bool contentAllowedOnPage(int thePage) const;
    bool hasAssistant() const;
    bool mustPaintRuMaLogo() const;

    // Templates and related products
    /// "Weiss" for the background of an empty page; else the description's default.
    QString defaultTemplateForPage(bool theLayout, const RVPageContext &thePage, bool thePreferUserDefaults) const;
    /// Compatible in orientation, spine, page structure and size class, allowed by the theme.
    RVProductTypeList compatibleProductsWithTheSameSize() const;

private:
    const RVProductTypeDescription &description() const;

    QSharedDataPointer<RVProductContextImpl> d;
};

inline uint qHash(const RVProductContext &theContext, uint theSeed = 0)
{
    return qHash(theContext.hash(), theSeed);
}
