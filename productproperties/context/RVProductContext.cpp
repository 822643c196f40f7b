/*
 * Answers questions about one product type under one theme. Building a context looks up the type's
 * description and computes a hash, and keeps both beside type and theme. Most methods forward to
 * that description; page limits come from the page organization manager, and a few answers also
 * depend on the theme. Description and hash are derived values, so the two setters must refresh
 * whatever depends on the part they change. Icon sizes build on the page ratio, which is kept
 * finite and positive because they divide by it.
 */
#include "productproperties/context/RVProductContext.h"

#include "productbase/pages/RVPageOrganizationManager.h"
#include "productproperties/description/RVDefaultTemplateKey.h"
#include "productproperties/description/RVProductComparationCriterion.h"
#include "productproperties/description/RVProductTypeDescription.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "productproperties/themes/RVThemeFactory.h"

#include <QHash>

#include <climits>
#include <cmath>

namespace {

// Returned by defaultTemplateForPage() as the background of an empty page, without a look-up in
// the description.
const QString EMPTY_PAGE_BACKGROUND = QStringLiteral("Weiss");
// The one product type whose first page is a left page.
const RVProductTypeEnum LEFT_PAGE_FIRST_TYPE = RVProductTypeEnum(13);

const RVProductTypeDescription *descriptionOf(const RVProductType &theType)
{
    // The address of a reference is not null, so description() can dereference the stored pointer
    // without a check.
    return &RVProductTypeConfigRegistry::instance()->description(theType);
}

// The height of an icon theWidth wide at theRatio, kept inside int.
int heightFor(int theWidth, double theRatio)
{
    // The limits are applied while the value is still a double, because converting one outside the
    // int range is undefined. The fraction is cut off: width 100 at ratio 1.5 gives 66. theRatio
    // must not be 0, since width 0 would then give no number at all.
    return int(qBound(double(INT_MIN), std::trunc(theWidth / theRatio), double(INT_MAX)));
}

} // namespace

// The data behind a context, derived from QSharedData so that copies of a context can share one
// counted block.
class RVProductContextImpl : public QSharedData
{
public:
    // Members are built in the order of their declaration, not of this list. computeHash() reads
    // the type and the theme, so myHash must stay declared after both.
    RVProductContextImpl(const RVProductType &theType, const RVTheme &theTheme)
        : myProductType(theType)
        , myTheme(theTheme)
        , myDescription(descriptionOf(theType))
        , myHash(computeHash())
    {
    }
    virtual ~RVProductContextImpl() = default;

    // Kept with the data: the template registry hashes contexts in its inner loops, and
    // building the string each time costs far more than the look-up.
    uint computeHash() const { return qHash(myProductType.shortProductName() + myTheme.id(), 0); }

    RVProductType myProductType;
    RVTheme myTheme;
    // Owned by the registry for the life of the process.
    const RVProductTypeDescription *myDescription;
    // Goes stale when type or theme changes, so whoever changes one must call computeHash() again.
    uint myHash;
};

// The constructors delegate step by step: this one supplies type 0, the next the default theme,
// and only the one taking a theme object creates the data.
RVProductContext::RVProductContext()
    : RVProductContext(RVProductType(PRODUCT_TYPE_UNKNOWN))
{
}

RVProductContext::RVProductContext(const RVProductType &theType)
    : RVProductContext(theType, RVThemeFactory::instance()->defaultTheme())
{
}

RVProductContext::RVProductContext(const RVProductType &theType, const QString &theThemeId)
    : RVProductContext(theType, RVThemeFactory::instance()->findTheme(theThemeId))
{
}

RVProductContext::RVProductContext(const RVProductType &theType, const RVTheme &theTheme)
    : d(new RVProductContextImpl(theType, theTheme))
{
}

// Defaulted here and not in the header, because copying or releasing the shared data needs the
// complete RVProductContextImpl.
RVProductContext::RVProductContext(const RVProductContext &theOther) = default;
RVProductContext &RVProductContext::operator=(const RVProductContext &theOther) = default;
RVProductContext::~RVProductContext() = default;

// The reference leads to the registry's object, not into this context, so it stays usable after
// the context is gone or has been given another type.
const RVProductTypeDescription &RVProductContext::description() const
{
    return *d->myDescription;
}

RVProductType RVProductContext::productType() const
{
    return d->myProductType;
}

RVTheme RVProductContext::theme() const
{
    return d->myTheme;
}

QString RVProductContext::themeId() const
{
    return d->myTheme.id();
}

bool RVProductContext::isDefaultTheme() const
{
    return d->myTheme.isDefaultTheme();
}

RVProductClass RVProductContext::productClass() const
{
    return d->myProductType.productClass();
}

bool RVProductContext::isProductClass(RVProductClass theClass) const
{
    return d->myProductType.isProductClass(theClass);
}

bool RVProductContext::isBook() const
{
    return d->myProductType.isBook();
}

bool RVProductContext::isCalendar() const
{
    return d->myProductType.isCalendar();
}

bool RVProductContext::isCard() const
{
    return d->myProductType.isCard();
}

bool RVProductContext::isGift() const
{
    return d->myProductType.isGift();
}

bool RVProductContext::isDeko() const
{
    return d->myProductType.isDeko();
}

QString RVProductContext::shortProductName() const
{
    return d->myProductType.shortProductName();
}

bool RVProductContext::isValid() const
{
    // A known type is not enough; the theme must also allow it. Changing only the theme can
    // therefore make a valid context invalid.
    return d->myProductType.isValid() && d->myTheme.allowedProductTypes().sharesKey(d->myProductType);
}

bool RVProductContext::isVoidContext() const
{
    // Compares with a freshly built default context, so only type 0 with the default theme is
    // void. This is not the opposite of isValid(): type 0 with another theme is neither valid nor
    // void. Each call repeats the theme and description look-ups.
    return *this == RVProductContext();
}

bool RVProductContext::operator==(const RVProductContext &theOther) const
{
    // Contexts sharing one data block are equal without looking further. Description and hash are
    // left out because they follow from type and theme.
    return d == theOther.d || (d->myProductType == theOther.d->myProductType && d->myTheme == theOther.d->myTheme);
}

bool RVProductContext::isVerySimilarTo(const RVProductContext &theOther) const
{
    // The product types themselves are not compared, so two different products pass if theme,
    // space magnitude, orientation and paper agree.
    return theme() == theOther.theme() && spaceMagnitude().value() == theOther.spaceMagnitude().value() &&
        orientation() == theOther.orientation() && paperType() == theOther.paperType();
}

uint RVProductContext::hash() const
{
    return d->myHash;
}

void RVProductContext::setTheme(const RVTheme &theTheme)
{
    d->myTheme = theTheme;
    // Must follow the assignment, as computeHash() reads the new theme. The description depends on
    // the type alone and stays.
    d->myHash = d->computeHash();
}

void RVProductContext::setProductType(const RVProductType &theType)
{
    d->myProductType = theType;
    // Without this the context would report the new type but keep answering from the old type's
    // description.
    d->myDescription = descriptionOf(theType);
    d->myHash = d->computeHash();
}

int RVProductContext::minPages() const
{
    return int(RVPageOrganizationManager::instance()->minPages(d->myProductType));
}

int RVProductContext::maxPages() const
{
    return int(RVPageOrganizationManager::instance()->maxPages(d->myProductType));
}

int RVProductContext::pageIncrement() const
{
    return int(RVPageOrganizationManager::instance()->pageIncrement(d->myProductType));
}

RVPageCountOrganization RVProductContext::pageCountOrganization() const
{
    return RVPageOrganizationManager::instance()->pageCountOrganzation(d->myProductType);
}

bool RVProductContext::isOnePage() const
{
    // Looks at the minimum only: a product with 1 to 20 pages also counts as one page here, and so
    // is never duplex.
    return pageCountOrganization().minPages() == 1;
}

bool RVProductContext::isSimplex() const
{
    return description().isSimplex();
}

bool RVProductContext::isDuplex() const
{
    // Not the plain opposite of isSimplex(): a one-page product whose description is not simplex
    // is neither.
    return !isSimplex() && !isOnePage();
}

bool RVProductContext::startsWithLeftPage() const
{
    return d->myProductType.type() == LEFT_PAGE_FIRST_TYPE;
}

int RVProductContext::defaultSellingPages() const
{
    return description().defaultSellingPages();
}

int RVProductContext::numberOfPages() const
{
    return description().explicitNumberOfNormalPages();
}

int RVProductContext::productCount() const
{
    return description().explicitNumberOfProducts();
}

int RVProductContext::pagesPerProduct() const
{
    // A description file may state 0 products, or a text that reads as 0.
    const int count = productCount();
    // Whole pages only: 24 pages for 2 products give 12, and so do 25. A negative count gives 0
    // like a count of 0.
    return count > 0 ? numberOfPages() / count : 0;
}

bool RVProductContext::useTwoStoryBoards() const
{
    // Needs several products with several pages each: 4 pages for 2 products give true, 2 pages
    // for 2 products give false.
    return productCount() > 1 && pagesPerProduct() > 1;
}

int RVProductContext::editorStartSceneIndex() const
{
    return description().editorStartDoublePage();
}

RVPageTypeList RVProductContext::pageTypes(int thePage) const
{
    return description().pageTypes(thePage);
}

RVPageAlignment RVProductContext::pageAlignment(int thePage) const
{
    return description().pageAlignment(thePage);
}

RVPageNamingStyle RVProductContext::pageNamingStyle() const
{
    return description().pageNamingStyle();
}

int RVProductContext::pageNumberFontSize() const
{
    return description().pageNumberFontSize();
}

double RVProductContext::pageNumberVerticalIndent() const
{
    return description().pageNumberVerticalIndent();
}

double RVProductContext::pageNumberHorizontalIndent() const
{
    return description().pageNumberHorizontalIndent();
}

int RVProductContext::contentDropRedirect(const int &thePage) const
{
    return description().contentDropRedirect(thePage);
}

RVPageRotationRedirectList RVProductContext::rotationRedirectForSourcePage(int thePage) const
{
    return description().rotationRedirectForSourcePage(thePage);
}

RVPageRotationRedirectList RVProductContext::rotationRedirectForTargetPage(int thePage) const
{
    return description().rotationRedirectForTargetPage(thePage);
}

RVProductionExtraPageGroupList RVProductContext::extraProductionContents() const
{
    return description().extraProductionContents();
}

RVOrientation RVProductContext::orientation() const
{
    return description().orientation();
}

QSizeF RVProductContext::usablePrintSize(const RVPageType &thePageType) const
{
    return QSizeF(description().usablePrintSize(thePageType, -1));
}

double RVProductContext::widthByHeight() const
{
    const QSizeF size = usablePrintSize(RVPageType(PAGE_TYPE_NORMAL));
    // Checked before dividing; a missing height yields the square ratio 1.0.
    if (size.height() == 0)
        return 1.0;
    // A size of 300 by 200 gives 1.5. A width of 0 or a negative ratio is replaced by 1.0 below.
    const double ratio = size.width() / size.height();
    // The icon sizes divide by the ratio.
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

QSize RVProductContext::optimumIconSize(int theWidth) const
{
    double ratio = widthByHeight();
    // Doubling the ratio makes room for two pages side by side: a page ratio of 1.5 becomes 3, so
    // width 300 gives height 100. A duplex calendar without horizontal pages gets half the ratio,
    // as for two pages one above the other: 0.75, so height 400. The order matters, since a duplex
    // calendar with horizontal pages takes the first branch.
    if (horizontalPages() && isDuplex())
        ratio *= 2;
    else if (isCalendar() && isDuplex())
        ratio /= 2;
    return QSize(theWidth, heightFor(theWidth, ratio));
}

QSize RVProductContext::optimumIconSizeSinglePage(int theWidth) const
{
    // Leaves out the double-page adjustment of optimumIconSize(): width 300 at ratio 1.5 gives
    // height 200, duplex or not.
    return QSize(theWidth, heightFor(theWidth, widthByHeight()));
}

bool RVProductContext::horizontalPages() const
{
    return description().horizontalPages();
}

RVSpaceMagnitude RVProductContext::spaceMagnitude() const
{
    return description().spaceMagnitude();
}

int RVProductContext::foldMargin() const
{
    return description().foldMargin();
}

int RVProductContext::safetyMargin() const
{
    return description().safetyMargin();
}

RVSurroundingDescription RVProductContext::findSurrounding(const RVSurroundingKey &theKey) const
{
    return description().findSurrounding(theKey);
}

RVBinding RVProductContext::binding() const
{
    return description().binding();
}

bool RVProductContext::hasBinding(const RVBinding &theBinding) const
{
    // Asks the description's binding to match theBinding, in that direction, and does not test
    // with ==.
    return description().binding().matches(theBinding);
}

bool RVProductContext::hasBookletBinding() const
{
    return hasBinding(RVBinding(BINDING_BOOKLET));
}

RVPaperType RVProductContext::paperType() const
{
    return description().paperType();
}

RVAssemblyWay RVProductContext::assemblyWay() const
{
    return description().assemblyWay();
}

bool RVProductContext::hasSpine() const
{
    return description().hasSpine();
}

int RVProductContext::spineWidth(int thePages) const
{
    return description().spineWidth(thePages);
}

int RVProductContext::spineMaxFontHeight(int thePages) const
{
    return description().spineMaxFontHeight(thePages);
}

bool RVProductContext::mustPaintRuMaLogoOnSpine() const
{
    return description().mustPaintRuMaLogoOnSpine();
}

bool RVProductContext::hasHole() const
{
    return description().hasHole();
}

bool RVProductContext::hasHook() const
{
    return description().hasHook();
}

int RVProductContext::numberOfSpiralLoops() const
{
    return description().numberOfSpiralLoops();
}

bool RVProductContext::canHaveShadow() const
{
    return description().canHaveShadow();
}

bool RVProductContext::canHaveBorder() const
{
    return description().canHaveBorder();
}

bool RVProductContext::canHaveClipart() const
{
    return description().canHaveClipart();
}

bool RVProductContext::canHaveBackground() const
{
    return description().canHaveBackground();
}

bool RVProductContext::canHaveLayout() const
{
    return description().canHaveLayout();
}

bool RVProductContext::canHavePassepartouts() const
{
    // Passepartouts have no flag of their own here; the description's fading flag decides.
    return description().canHaveFading();
}

RVImageFXs RVProductContext::productImageFXs() const
{
    return description().imageFX();
}

bool RVProductContext::hasContentCategoryComboBox() const
{
    return description().hasContentCategoryBox();
}

bool RVProductContext::putFullBackgroundOnEachPage() const
{
    return description().fullBackgroundOnEachPage();
}

bool RVProductContext::contentAllowedOnPage(int thePage) const
{
    // Theme and description must both agree. A theme without content rules out every page,
    // whatever the description says about it.
    return d->myTheme.isThemeWithContent() && description().contentAllowedOnPage(thePage);
}

bool RVProductContext::hasAssistant() const
{
    // The assistant is offered only under the default theme, so switching the theme can turn it
    // off for the same product.
    return description().hasAssistant() && d->myTheme.isDefaultTheme();
}

bool RVProductContext::mustPaintRuMaLogo() const
{
    // The theme decides here, given the product type, whereas the logo on the spine is decided by
    // the description alone.
    return d->myTheme.mustPaintRuMaLogo(d->myProductType);
}

QString RVProductContext::defaultTemplateForPage(bool theLayout, const RVPageContext &thePage,
                                                 bool thePreferUserDefaults) const
{
    // Applies to backgrounds only; the layout of an empty page still goes through the look-up
    // below.
    if (!theLayout && thePage.pageType() == RVPageType(PAGE_TYPE_EMPTY))
        return EMPTY_PAGE_BACKGROUND;
    // The kind is part of the key, so one page under one theme has separate defaults for layout
    // and background.
    const RVDefaultTemplateKey key(themeId(), thePage,
                                   theLayout ? RVDefaultTemplateKey::LayoutTemplate
                                             : RVDefaultTemplateKey::BackgroundTemplate);
    return description().findDefaultTemplate(key, true, thePreferUserDefaults);
}

RVProductTypeList RVProductContext::compatibleProductsWithTheSameSize() const
{
    // The registry picks candidates by space magnitude without being told the theme, so products
    // the theme does not allow are filtered out afterwards. The result keeps the registry's order
    // and may be empty.
    const RVProductTypeList candidates = RVProductTypeConfigRegistry::instance()->findCompatibleProducts(
        d->myProductType, PRODUCT_COMPARATION_SPACE_MAGNITUDE);
    const RVEmptyMeansAllSet<RVProductType> &allowed = d->myTheme.allowedProductTypes();
    RVProductTypeList result;
    for (const RVProductType &type : candidates)
        if (allowed.sharesKey(type))
            result.append(type);
    return result;
}
