/*
 * Reads the XML element of one product into plain members and answers questions about page sizes,
 * margins, alignment, page order and default templates from them. The constructor does the reading
 * in a fixed order, because later steps use earlier results: the fold margin needs the
 * surroundings, the usable size and the orientation. Questions that depend on a page count look it
 * up in the spine table, whose keys are exact page counts. sizeSpec() combines the size, bleed and
 * clamp answers for one page. Missing attributes turn into defaults, and isValid() tells whether
 * binding, orientation and usable size were usable.
 */
#include "productproperties/description/RVProductTypeDescription.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "productproperties/description/RVProductComparationCriterion.h"
#include "productproperties/log/RVProductPropertiesLog.h"
#include "xml/dom/RVXMLParser.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

const QString ATTRIBUTE_NAME = QStringLiteral("name");
const QString TAG_USABLE_SIZE = QStringLiteral("usablesize");
const QString TAG_DEFAULTS = QStringLiteral("defaults");
const QString DEFAULT_COVER_BACKGROUND_CATEGORY = QStringLiteral("Einfarbig");

// Fold margins as a share of the usable width, by orientation.
constexpr double FOLD_FACTOR_PORTRAIT = 0.053659;
constexpr double FOLD_FACTOR_LANDSCAPE = 0.040741;
constexpr double FOLD_FACTOR_QUADRATIC = 0.044878;

// What the spine adjustment of books adds to each spine and takes from the cover.
constexpr int SPINE_EXTRA_WIDTH = 20;
constexpr int COVER_EXTRA_WIDTH_REDUCTION = 10;

// Cannot be mistaken for a real step, because pageIncrement() returns steps as absolute values.
constexpr int NO_INCREMENT = std::numeric_limits<int>::min();

// A missing child comes back as a null element, whose own children and attributes also read as
// missing. The readers below therefore chain lookups without checking each level.
QDomElement child(const QDomElement &theParent, const char *theName)
{
    return theParent.firstChildElement(QLatin1String(theName));
}

int intAttribute(const QDomElement &theElement, const char *theName, int theDefault)
{
    return RVXMLParser::intAttribute(theElement, QLatin1String(theName), theDefault);
}

bool boolAttribute(const QDomElement &theElement, const char *theName, bool theDefault)
{
    return RVXMLParser::boolAttribute(theElement, QLatin1String(theName), theDefault);
}

QString rawAttribute(const QDomElement &theElement, const char *theName)
{
    return theElement.attribute(QLatin1String(theName));
}

/// A plain decimal attribute: 0 when missing or not a number.
int plainInteger(const QDomElement &theElement, const char *theName)
{
    // A number that does not fit into an int also gives 0.
    return rawAttribute(theElement, theName).toInt(nullptr, 10);
}

/// A product code names a file of the user defaults folder only when it cannot lead out of it.
bool isPlainFileName(const QString &theCode)
{
    // The dots are looked for anywhere in the text, so a code such as "A..B" is refused as well.
    return !theCode.isEmpty() && !theCode.contains(QLatin1Char('/')) && !theCode.contains(QLatin1Char('\\')) &&
        !theCode.contains(QLatin1String(".."));
}

} // namespace

// The other members keep their initial values from the class. The usable size of -1 by -1 is
// enough to make isValid() false.
RVProductTypeDescription::RVProductTypeDescription()
    : myClassification(QDomElement())
{
}

RVProductTypeDescription::RVProductTypeDescription(const QDomElement &theProduct)
    : myClassification(theProduct)
{
    mySafetyMargin = intAttribute(theProduct, "safetymargin", 0);
    mySafetyMargins = RVMargins(mySafetyMargin, mySafetyMargin, mySafetyMargin, mySafetyMargin);
    // A product element without this attribute gives -1, while the empty description keeps 0.
    myDefaultSellingPages = intAttribute(theProduct, "defaultSellingPages", -1);
    myExplicitNumberOfProducts = intAttribute(theProduct, "numOfProducts", 1);
    myExplicitNumberOfNormalPages = intAttribute(theProduct, "numOfNormalPages", 1);
    myNormalPageHorizontalClamp = intAttribute(theProduct, "normalpagehorizontalclamp", 0);
    // The trimmed name serves twice: as the product type that steers the book, calendar, gift,
    // card and deko rules below, and as the file name of the user's defaults.
    const QString name = theProduct.attribute(ATTRIBUTE_NAME).trimmed();
    const RVProductType namedType(name);

    // A missing flag list reads as the empty text, which decodes to the table's default.
    myImageFX = EnumHelper::decodeImageFXs(rawAttribute(theProduct, "imageFXs"));
    // Border and shadow go together: the grayscale flag switches both off.
    myCanHaveBorder = myCanHaveShadow = (myImageFX & IMAGE_FX_GRAYSCALE) == 0;
    myAssemblyWay = EnumHelper::decodeAssemblyWay(rawAttribute(theProduct, "assemblyWay"));
    myBinding = RVBinding(rawAttribute(theProduct, "binding"));
    myPaperType = RVPaperType(rawAttribute(theProduct, "paper"));

    // The flags start with no bit set and each attribute defaults to true, so an element that
    // mentions none of them ends up with all five.
    setJigTypeFlag(JIG_TYPE_CONTENT, boolAttribute(theProduct, "hasContentCategoryComboBox", true));
    setJigTypeFlag(JIG_TYPE_LAYOUT, boolAttribute(theProduct, "showLayoutTab", true));
    setJigTypeFlag(JIG_TYPE_MASK, boolAttribute(theProduct, "canHaveFading", true));
    setJigTypeFlag(JIG_TYPE_CLIPART, boolAttribute(theProduct, "canHaveClipart", true));
    setJigTypeFlag(JIG_TYPE_BACKGROUND, boolAttribute(theProduct, "canHaveBackground", true));
    myHasAssistant = boolAttribute(theProduct, "hasAssistant", true);
    myHorizontalPages = boolAttribute(theProduct, "horizontalPages", true);
    // The first attribute that is true decides, even if several are set. Without one the style
    // stays 0. pageAlignment() tells 1, 2 and 3 apart for simplex products, while
    // hasCardStyleAlignment() accepts 1 alone.
    if (boolAttribute(theProduct, "cardStyleAlignment", false))
        myCardAlignmentStyle = 1;
    else if (boolAttribute(theProduct, "varioSingleCardStyleAlignment", false))
        myCardAlignmentStyle = 2;
    else if (boolAttribute(theProduct, "collegeBlockStyleAlignment", false))
        myCardAlignmentStyle = 3;

    myNumberOfSpiralLoops = intAttribute(theProduct, "numOfSpirals", 0);
    myHasHook = boolAttribute(theProduct, "hasHook", false);
    myHasHole = boolAttribute(theProduct, "hasHole", false);
    myEditorStartDoublePage = intAttribute(theProduct, "editorStartDoublePage", 0);
    myMustPaintRuMaLogoOnSpine = boolAttribute(theProduct, "hasLogoOnSpine", false);

    mySurroundings = RVSurroundingDescriptionList(theProduct);
    myRotationRedirects = RVPageRotationRedirectList(child(theProduct, "rotationredirects"));
    myContentDropRedirects = RVContentDropRedirectList(child(theProduct, "contentredirects"));
    myDefaultTemplates = RVDefaultTemplateMap(theProduct.firstChildElement(TAG_DEFAULTS));
    // Kept apart from the product's own templates, so that findDefaultTemplate() can put the
    // user's choice first or ignore it.
    myUserDefaultTemplates = readUserDefaults(name);

    myBarcodes = RVBarcodeList(child(theProduct, "barcodes"));
    const QDomElement variants = child(theProduct, "variants");
    myVariantDescription = rawAttribute(variants, "type");
    // Each child element counts as a variant, whatever its tag is called.
    for (QDomElement variant = variants.firstChildElement(); !variant.isNull(); variant = variant.nextSiblingElement())
        myVariants.append(variant.text());
    myProductionNumbering = RVProductionExtraPageGroup::decodeIntList(child(theProduct, "productionnumbering"));
    myPagesWithContent = RVProductionExtraPageGroup::decodeIntList(child(theProduct, "pageswithcontent"));
    myPageNamingStyle = EnumHelper::decodePageNamingStyle(rawAttribute(theProduct, "pageNamingStyle"));
    // The order of this list is the page order: hasCover() looks at its first entry and
    // pageTypes() expands it from front to back.
    myAbstractPageTypes = RVPageTypeList(child(theProduct, "pages").text());

    // Must run before readFoldMargin(), which works with the usable size and the orientation set
    // here.
    readPageSizes(theProduct, namedType);

    // Decided by the page types, not by the spine table: a product can have spine widths listed
    // and still count as having no spine.
    myHasSpine = myAbstractPageTypes.contains(RVPageType(PAGE_TYPE_SPINE));
    const QDomElement pageNumbers = child(theProduct, "pageNumberConfig");
    const QDomElement pageNumberMargin = child(pageNumbers, "margin");
    myPageNumberVerticalIndent = intAttribute(pageNumberMargin, "verticalMargin", 50);
    myPageNumberHorizontalIndent = intAttribute(pageNumberMargin, "horizontalMargin", 50);
    myPageNumberFontSize = intAttribute(child(pageNumbers, "font"), "fontSize", 24);
    myFullBackgroundOnEachPage = boolAttribute(theProduct, "fullBackgroundOnEachPage",
                                               namedType.isCalendar() || namedType.isGift() || namedType.isCard());
    // An attribute that is present but empty yields an empty list, which
    // limitBackgroundCategories() reads as no limit. It also keeps the deko default below from
    // applying.
    if (theProduct.hasAttribute(QStringLiteral("coverBackgroundCategories")))
        myAllowedBackgroundCategories =
            rawAttribute(theProduct, "coverBackgroundCategories").trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    else if (namedType.isDeko())
        myAllowedBackgroundCategories = QStringList {DEFAULT_COVER_BACKGROUND_CATEGORY};
    myExtraProductionContents = RVProductionExtraPageGroupList(child(theProduct, "extra_production_pages"));

    readFoldMargin(theProduct);
    myLegacyProduct = RVProductType(RVXMLParser::attribute(theProduct, QStringLiteral("legacy"), QString()));
}

void RVProductTypeDescription::readPageSizes(const QDomElement &theProduct, const RVProductType &theNamedType)
{
    // The general value is the default for each direction. With "bleedmargin" 30 and
    // "bleedmarginvertical" 50 the pages get 30 horizontally and 50 vertically. The cover follows
    // the same pattern with its own attributes and does not inherit the values of the normal
    // pages.
    const int bleed = intAttribute(theProduct, "bleedmargin", 0);
    myBleedMarginNormal = RVBleedMargin(intAttribute(theProduct, "bleedmarginhorizontal", bleed),
                                        intAttribute(theProduct, "bleedmarginvertical", bleed));
    const int coverBleed = intAttribute(theProduct, "bleedmargincover", 0);
    myBleedMarginCover = RVBleedMargin(intAttribute(theProduct, "bleedmargincoverhorizontal", coverBleed),
                                       intAttribute(theProduct, "bleedmargincoververtical", coverBleed));

    const QDomElement spines = child(theProduct, "spines");
    // Entries are keyed by page count, so a later spine with the same count replaces the earlier
    // one. A count that is missing or not a number lands under 0.
    for (QDomElement spine = child(spines, "spine"); !spine.isNull();
         spine = spine.nextSiblingElement(QStringLiteral("spine")))
        mySpineData.insert(
            plainInteger(spine, "pages"),
            RVProductTypeDescriptionSpineData(plainInteger(spine, "width"), plainInteger(spine, "maxfontheight")));

    const QDomElement usableSize = theProduct.firstChildElement(TAG_USABLE_SIZE);
    myUsablePageSize = RVXMLParser::readSize(usableSize);
    myCoverExtraHeight = intAttribute(theProduct, "coverextravertical", 0);
    myCoverExtraWidth = intAttribute(theProduct, "coverextrahorizontal", 0);
    // The orientation written at the usable size comes first. Only if that is not valid is the
    // product's own attribute used, together with the size read just above, so the size has to be
    // read before this.
    myOrientation = RVOrientation(rawAttribute(usableSize, "orientation"));
    if (!myOrientation.isValid())
        myOrientation = RVOrientation(rawAttribute(theProduct, "orientation"), QSizeF(myUsablePageSize));
    QString space = rawAttribute(usableSize, "space");
    if (space.isEmpty())
        space = rawAttribute(theProduct, "space");
    mySpaceMagnitude = RVSpaceMagnitude(space);

    // A book whose file gives spine widths gets the binding's extra on every spine, and
    // its cover gives up half of it.
    if (theNamedType.isBook() && spineWidth(minPages()) > 0) {
        // The width at the smallest page count alone decides whether the adjustment happens, but
        // it then changes all entries in place. It must run once per description, or the extra
        // would be added again.
        for (RVProductTypeDescriptionSpineData &spine : mySpineData)
            spine.considerExtraCoverWidth(SPINE_EXTRA_WIDTH);
        // A cover extra of 60 becomes 50. An extra of 0 becomes -10, which makes coverSize()
        // narrower than the usable page.
        myCoverExtraWidth = RVSaturation::sum(myCoverExtraWidth, -COVER_EXTRA_WIDTH_REDUCTION);
    }
}

// An explicit margin wins. Otherwise the margin is worked out from the usable width, and only for
// products whose surroundings show a binding shade.
void RVProductTypeDescription::readFoldMargin(const QDomElement &theProduct)
{
    // -1 marks a missing attribute, so an explicit 0 is kept as no margin and an explicit -1 is
    // treated as missing.
    myFoldMargin = intAttribute(theProduct, "foldmargin", -1);
    if (myFoldMargin != -1)
        return;
    // Set before the checks, so that each early return leaves 0 and not the marker -1.
    myFoldMargin = 0;
    if (!mySurroundings.hasSurroundingWithBindingShade() || !myOrientation.isValid() || myUsablePageSize.width() < 0 ||
        myUsablePageSize.height() < 0)
        return;
    double factor = 0;
    if (myOrientation.isPortrait())
        factor = FOLD_FACTOR_PORTRAIT;
    else if (myOrientation.isLandscape())
        factor = FOLD_FACTOR_LANDSCAPE;
    else if (myOrientation.isQuadratic())
        factor = FOLD_FACTOR_QUADRATIC;
    // The cast drops the fraction: a portrait page 2100 wide gives 2100 x 0.053659 = 112.68,
    // stored as 112.
    myFoldMargin = int(myUsablePageSize.width() * factor);
}

RVDefaultTemplateMap RVProductTypeDescription::readUserDefaults(const QString &theName)
{
    // The name becomes part of a path below, so it is checked before any path is built from it.
    if (!isPlainFileName(theName)) {
        qCWarning(rvProductPropertiesLog)
            << "RVProductTypeDescription::readUserDefaults() -- no user defaults for the product code" << theName;
        return RVDefaultTemplateMap();
    }
    const QFileInfo file(
        QDir(RVDirectoryConfig::instance()->userDefaultsPath()).filePath(theName + QStringLiteral(".xml")));
    // Most products have no user file; only one that is there is worth a message when it is broken.
    if (!file.isFile())
        return RVDefaultTemplateMap();
    // If the loaded result has no "defaults" child, the element is null, the loop over its entries
    // does not run and the table stays empty.
    return RVDefaultTemplateMap(RVXMLLoader::loadDocument(file).firstChildElement(TAG_DEFAULTS));
}

// Adds to the table read by the constructor: keys named in theDefaults get new names, all others
// keep theirs.
void RVProductTypeDescription::updateDefaultUserTemplatesMap(const QDomElement &theDefaults)
{
    myUserDefaultTemplates.applyDefaultsNode(theDefaults);
}

void RVProductTypeDescription::setJigTypeFlag(RVJigType theFlag, bool theOn)
{
    // Changes the bits of theFlag alone, so the calls in the constructor do not disturb each
    // other.
    myJigTypeFlags = RVJigType(theOn ? (myJigTypeFlags | theFlag) : (myJigTypeFlags & ~theFlag));
}

bool RVProductTypeDescription::hasCover() const
{
    // The test for pages comes first because first() must not be called on an empty list.
    return hasPages() && myAbstractPageTypes.first().matches(PAGE_TYPE_COVER);
}

// The extras may be negative, as after the spine adjustment of books, so the cover can be smaller
// than the page.
QSize RVProductTypeDescription::coverSize() const
{
    return QSize(RVSaturation::sum(myUsablePageSize.width(), myCoverExtraWidth),
                 RVSaturation::sum(myUsablePageSize.height(), myCoverExtraHeight));
}

int RVProductTypeDescription::minPages() const
{
    // Starting from the largest int makes that the answer for an empty table. The hash keeps its
    // keys in no useful order, so all of them are visited.
    int result = std::numeric_limits<int>::max();
    for (auto it = mySpineData.constBegin(); it != mySpineData.constEnd(); ++it)
        result = std::min(result, it.key());
    return result;
}

int RVProductTypeDescription::maxPages() const
{
    // The counterpart of minPages(): it starts from the smallest int, so for an empty table the
    // minimum is above the maximum. Callers that loop from one to the other then do nothing.
    int result = std::numeric_limits<int>::min();
    for (auto it = mySpineData.constBegin(); it != mySpineData.constEnd(); ++it)
        result = std::max(result, it.key());
    return result;
}

int RVProductTypeDescription::pageIncrement() const
{
    // For the counts 26, 34, 42 and 50 the result is 42 - 34 = 8. For 26, 34 and 50 it is 34 - 26
    // = 8, and the larger last gap has no influence.
    QList<int> counts = mySpineData.keys();
    if (counts.size() < 3)
        return NO_INCREMENT;
    // The keys of a hash come unordered, and the positions counted from the end below only mean
    // something once they are sorted.
    std::sort(counts.begin(), counts.end());
    // The step between the two largest counts is left out, as the product files expect.
    const qint64 step = qint64(counts.at(counts.size() - 2)) - qint64(counts.at(counts.size() - 3));
    // The difference of two ints may not fit into an int, so it is formed in 64 bits and narrowed
    // here.
    return RVSaturation::toInt(step < 0 ? -step : step);
}

bool RVProductTypeDescription::contentAllowedOnPage(int thePageIndex) const
{
    // An empty list places no restriction: content is then allowed on each page.
    return myPagesWithContent.isEmpty() || myPagesWithContent.contains(thePageIndex);
}

// Fits the numbers from the file to the page count by cutting or by counting on from the last one.
// With 3 and 4 in the file, five pages get 3, 4, 5, 6, 7 and one page gets 3. Without numbers in
// the file counting starts at 1.
QList<int> RVProductTypeDescription::productionNumberingList(int thePageCount) const
{
    // With at least one page asked for, the cutting loop below leaves at least one number, which
    // last() needs.
    if (thePageCount <= 0)
        return QList<int>();
    QList<int> numbers = myProductionNumbering.isEmpty() ? QList<int> {1} : myProductionNumbering;
    while (numbers.size() > thePageCount)
        numbers.removeLast();
    numbers.reserve(thePageCount);
    while (numbers.size() < thePageCount)
        numbers.append(RVSaturation::sum(numbers.last(), 1));
    return numbers;
}

// Works in two passes: the first only counts, so that an excessive result is refused before memory
// is reserved for it. A cover, a spine and one run give 2 + 26 = 28 pages for a page count of 26.
RVPageTypeList RVProductTypeDescription::pageTypes(int thePageCount) const
{
    const int pages = std::max(thePageCount, 0);
    // Counted in 64 bits, since several runs with a large page count would exceed an int.
    qint64 count = 0;
    for (const RVPageType &pageType : myAbstractPageTypes) {
        if (isPageRun(pageType))
            count += pages;
        else if (pageType.value() != PAGE_TYPE_NONE)
            ++count;
    }
    if (count > ourMaximumPages) {
        qCWarning(rvProductPropertiesLog).noquote()
            << QStringLiteral("RVProductTypeDescription::pageTypes() -- %1 pages for a page count of %2, more than "
                              "the %3 any product has: no pages")
                   .arg(count)
                   .arg(thePageCount)
                   .arg(ourMaximumPages);
        // The only way to an empty result, so callers can tell a refusal from a product without
        // pages.
        return RVPageTypeList();
    }
    RVPageTypeList result;
    result.reserve(int(count));
    for (const RVPageType &pageType : myAbstractPageTypes) {
        // Left out here just as in the count above; the two passes must agree on what they skip.
        if (pageType.value() == PAGE_TYPE_NONE) {
            qCWarning(rvProductPropertiesLog) << "Illegaler Seitentyp in fotobook.xml";
        } else if (!isPageRun(pageType)) {
            result.append(pageType);
        } else {
            for (int page = 0; page < pages; ++page)
                result.append(RVPageType(PAGE_TYPE_NORMAL));
        }
    }
    // An empty page list, or one holding just a run with a page count of 0, still gives a single
    // normal page.
    if (result.isEmpty())
        result.append(RVPageType(PAGE_TYPE_NORMAL));
    return result;
}

// Decides in both passes of pageTypes() which entries multiply. A type added here is replaced by
// normal pages, so its own kind no longer shows in the result.
bool RVProductTypeDescription::isPageRun(const RVPageType &thePageType)
{
    switch (thePageType.value()) {
    case PAGE_TYPE_DUPLEX_MONTH_CALENDAR:
    case PAGE_TYPE_SIMPLEX_YEAR_CALENDAR:
    case PAGE_TYPE_NORMAL_PAGES:
    case PAGE_TYPE_SIMPLEX_MONTH_CALENDAR:
        return true;
    default:
        return false;
    }
}

// Products with horizontal pages alternate between left and right, the others between top and
// bottom. Simplex products are settled first, so for them a spine makes no difference.
RVPageAlignment RVProductTypeDescription::pageAlignment(int thePageIndex) const
{
    const bool horizontal = myHorizontalPages;
    const bool even = thePageIndex % 2 == 0;
    const RVPageAlignment first = horizontal ? PAGE_ALIGNMENT_LEFT : PAGE_ALIGNMENT_TOP;
    const RVPageAlignment second = horizontal ? PAGE_ALIGNMENT_RIGHT : PAGE_ALIGNMENT_BOTTOM;
    if (isSimplex()) {
        switch (myCardAlignmentStyle) {
        case 1:
        case 3:
            return even ? first : second;
        case 2:
            return PAGE_ALIGNMENT_MIDDLE;
        // A simplex product without a card style has all its pages on the second side, right or
        // bottom.
        default:
            return second;
        }
    }
    // The spine is taken to be at index 1 and shifts the pages after it by one. With horizontal
    // pages the indexes 0 to 4 give left, middle, right, left, right; without a spine they give
    // left, right, left, right, left.
    if (myHasSpine) {
        if (thePageIndex == 1)
            return horizontal ? PAGE_ALIGNMENT_MIDDLE : PAGE_ALIGNMENT_CENTER;
        return even && thePageIndex != 0 ? second : first;
    }
    return even ? first : second;
}

QSize RVProductTypeDescription::usablePrintSize(const RVPageType &thePageType, int thePageCount) const
{
    switch (thePageType.value()) {
    case PAGE_TYPE_SPINE:
        if (thePageCount == -1)
            qCWarning(rvProductPropertiesLog)
                << "Fehler RVProductTypeDescription::usablePrintSize wurde mit dem Buchrücken aufgerufen ohne das "
                   "eine Seitenanzahl angegeben wurde!";
        // The height is that of the cover the spine belongs to. The width needs an exact match in
        // the spine table: a page count not listed there, such as the -1 warned about above, gets
        // the width of a default-constructed entry.
        return QSize(spineWidth(thePageCount), coverSize().height());
    case PAGE_TYPE_CLAMP_COVER_FRONT:
    case PAGE_TYPE_CLAMP_COVER_BACK:
    case PAGE_TYPE_FULL_COVER:
    case PAGE_TYPE_CROMOLINEN:
    case PAGE_TYPE_LEATHER:
    case PAGE_TYPE_ARTIFICIAL_LEATHER:
        return coverSize();
    // Any other type, inner pages included, has the plain usable size without the cover extras.
    default:
        return myUsablePageSize;
    }
}

int RVProductTypeDescription::clampExtra(const RVPageType &thePageType) const
{
    return thePageType == RVPageType(PAGE_TYPE_NORMAL) ? myNormalPageHorizontalClamp : 0;
}

// The margins are passed as two vertical values followed by left and right. With a vertical bleed
// of 30 and a horizontal one of 50, a left page of a spread gets 30, 30, 50, 0 and a right page
// 30, 30, 0, 50.
RVMargins RVProductTypeDescription::bleedMargins(const RVPageContext &thePageContext, int thePageCount) const
{
    const RVBleedMargin &bleed =
        thePageContext.pageType().matches(PAGE_TYPE_COVER) ? myBleedMarginCover : myBleedMarginNormal;
    const int vertical = bleed.vertical();
    const int horizontal = bleed.horizontal();
    // The spine has neighbours on both sides, so it has bleed only at its ends. This comes before
    // the spread rule and holds for any page count.
    if (thePageContext.pageType() == RVPageType(PAGE_TYPE_SPINE))
        return RVMargins(vertical, vertical, 0, 0);
    // A page of a spread has no bleed on its binding side.
    if (thePageCount >= 2 && !hasCardStyleAlignment()) {
        if (thePageContext.alignment() == PAGE_ALIGNMENT_LEFT)
            return RVMargins(vertical, vertical, horizontal, 0);
        if (thePageContext.alignment() == PAGE_ALIGNMENT_RIGHT)
            return RVMargins(vertical, vertical, 0, horizontal);
    }
    // Reached by single pages, by card-style products and by pages of a spread aligned neither
    // left nor right; they have bleed on both sides.
    return RVMargins(vertical, vertical, horizontal, horizontal);
}

RVPageSizeSpec RVProductTypeDescription::sizeSpec(const RVPageSizeKey &theKey) const
{
    // Safety margins of their own: a copy of mySafetyMargins would count references in one
    // cache line that every template-loading thread writes.
    return RVPageSizeSpec(usablePrintSize(theKey.pageType(), theKey.pageCount()),
                          bleedMargins(theKey.pageContext(), theKey.pageCount()),
                          RVMargins(mySafetyMargin, mySafetyMargin, mySafetyMargin, mySafetyMargin), myOrientation,
                          clampExtra(theKey.pageType()));
}

RVPageRotationRedirectList RVProductTypeDescription::rotationRedirectForTargetPage(int thePage) const
{
    return myRotationRedirects.filterByTargetPage(thePage);
}

RVPageRotationRedirectList RVProductTypeDescription::rotationRedirectForSourcePage(int thePage) const
{
    return myRotationRedirects.filterBySourcePage(thePage);
}

RVSurroundingDescription RVProductTypeDescription::findSurrounding(const RVSurroundingKey &theKey) const
{
    return mySurroundings.findDescription(theKey);
}

QString RVProductTypeDescription::findDefaultTemplate(const RVDefaultTemplateKey &theKey,
                                                      bool theFallBackToDefaultTheme, bool thePreferUserDefaults) const
{
    if (thePreferUserDefaults) {
        // Asked without the fallback on purpose of order: the user's name for the exact theme
        // comes first, then the product's name for that theme, then the product's name for
        // "normal". A user's name stored under "normal" does not displace the product's template
        // for another theme.
        const QString user = myUserDefaultTemplates.findTemplate(theKey, false);
        if (!user.isEmpty())
            return user;
    }
    return myDefaultTemplates.findTemplate(theKey, theFallBackToDefaultTheme);
}

bool RVProductTypeDescription::isCompatible(const RVProductTypeDescription &theOther, int theCriterion) const
{
    // Checked whatever theCriterion says. Only the number of abstract pages is compared, not their
    // types or order.
    if (myOrientation != theOther.myOrientation || myHasSpine != theOther.myHasSpine ||
        countAbstractPages() != theOther.countAbstractPages())
        return false;
    // The criteria are single bits that can be combined: 0x1 | 0x2 = 3 compares binding and paper,
    // while 0 adds nothing to the check above.
    if ((theCriterion & PRODUCT_COMPARATION_BINDING) && myBinding.value() != theOther.myBinding.value())
        return false;
    if ((theCriterion & PRODUCT_COMPARATION_SPACE_MAGNITUDE) && mySpaceMagnitude != theOther.mySpaceMagnitude)
        return false;
    if ((theCriterion & PRODUCT_COMPARATION_PAPER) && myPaperType != theOther.myPaperType)
        return false;
    return true;
}

bool RVProductTypeDescription::isValid() const
{
    // A size of 0 passes; it is the -1 of a description that was never filled that fails here.
    return myBinding.isValid() && myOrientation.isValid() && myUsablePageSize.width() >= 0 &&
        myUsablePageSize.height() >= 0;
}
