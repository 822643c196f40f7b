/*
 * Answers questions about a product type from descriptions loaded once by the constructor. Most
 * queries look the type up through description() and forward to the result, which is the empty
 * description for an unlisted type, so no caller has to handle a missing entry. On top of these
 * sit derived answers, such as background ratio and font size, and scans over the whole map that
 * search for replacements, compatible types or classifications.
 */
#include "productproperties/registry/RVProductTypeConfigRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

const QString PRODUCTS_FOLDER = QStringLiteral("products");
const QString LEGACY_PRODUCTS_FOLDER = QStringLiteral("products/legacy");

// Hands out a raw pointer to a new registry; both callers keep it in a function-local static,
// which is what limits the reading to once per folder.
RVProductTypeConfigRegistry *registryOver(const QString &theResource)
{
    return new RVProductTypeConfigRegistry(QDir(RVDirectoryConfig::instance()->resource(theResource, false)));
}

} // namespace

RVProductTypeConfigRegistry *RVProductTypeConfigRegistry::instance()
{
    // Registered as a product checker and read by background jobs while the process ends,
    // so never destroyed.
    static RVProductTypeConfigRegistry *const theInstance = registryOver(PRODUCTS_FOLDER);
    return theInstance;
}

RVProductTypeConfigRegistry *RVProductTypeConfigRegistry::legacyInstance()
{
    // Initialisation of a local static is thread-safe, so two threads asking first at the same
    // time still get one registry. The two instances are independent: asking for the legacy one
    // does not load the current one.
    static RVProductTypeConfigRegistry *const theInstance = registryOver(LEGACY_PRODUCTS_FOLDER);
    return theInstance;
}

// The only place where the descriptions are filled: the member is const, and that is what lets the
// queries run without a lock.
RVProductTypeConfigRegistry::RVProductTypeConfigRegistry(const QDir &theFolder)
    : myDescriptions(RVProductTypeDescriptionReader(theFolder).readDir())
{
}

RVProductTypeConfigRegistry::~RVProductTypeConfigRegistry() = default;

const RVProductTypeDescription &RVProductTypeConfigRegistry::description(const RVProductType &theType) const
{
    const auto found = myDescriptions.constFind(theType);
    // Both arms name stored objects, so the reference returned lives as long as this registry. A
    // default description created here instead would leave the caller with a dangling reference.
    return found == myDescriptions.constEnd() ? myEmptyDescription : found.value();
}

bool RVProductTypeConfigRegistry::isValid(const RVProductType &theType) const
{
    return description(theType).isValid();
}

// For a type without spine entries the minimum comes out above the maximum, so check minPages <=
// maxPages before using the two as a range.
int RVProductTypeConfigRegistry::minPages(const RVProductType &theType) const
{
    return description(theType).minPages();
}

int RVProductTypeConfigRegistry::maxPages(const RVProductType &theType) const
{
    return description(theType).maxPages();
}

int RVProductTypeConfigRegistry::pageIncrement(const RVProductType &theType) const
{
    return description(theType).pageIncrement();
}

QStringList RVProductTypeConfigRegistry::allowedBackgroundCategories(const RVProductType &theType) const
{
    return description(theType).allowedBackgroundCategories();
}

bool RVProductTypeConfigRegistry::limitBackgroundCategories(const RVProductType &theType) const
{
    return description(theType).limitBackgroundCategories();
}

bool RVProductTypeConfigRegistry::fullBackgroundOnEachPage(const RVProductType &theType) const
{
    return description(theType).fullBackgroundOnEachPage();
}

RVBarcode RVProductTypeConfigRegistry::barcodeOnPage(const RVProductType &theType, int thePage, int theLastPage) const
{
    return description(theType).barcodeOnPage(thePage, theLastPage);
}

RVPaperType RVProductTypeConfigRegistry::paperType(const RVProductType &theType) const
{
    return description(theType).paperType();
}

RVPageSizeSpec RVProductTypeConfigRegistry::sizeSpec(const RVProductType &theType, const RVPageSizeKey &theKey) const
{
    return description(theType).sizeSpec(theKey);
}

QString RVProductTypeConfigRegistry::variantDescription(const RVProductType &theType) const
{
    return description(theType).variantDescription();
}

QStringList RVProductTypeConfigRegistry::variants(const RVProductType &theType) const
{
    return description(theType).variants();
}

QList<int> RVProductTypeConfigRegistry::productionNumberingList(const RVProductType &theType, int thePageCount) const
{
    return description(theType).productionNumberingList(thePageCount);
}

RVSpaceMagnitude RVProductTypeConfigRegistry::spaceMagnitude(const RVProductType &theType) const
{
    return description(theType).spaceMagnitude();
}

bool RVProductTypeConfigRegistry::horizontalPages(const RVProductType &theType) const
{
    return description(theType).horizontalPages();
}

RVPageTypeList RVProductTypeConfigRegistry::pageTypes(const RVProductType &theType, int thePageCount) const
{
    return description(theType).pageTypes(thePageCount);
}

int RVProductTypeConfigRegistry::explicitNumberOfNormalPages(const RVProductType &theType) const
{
    return description(theType).explicitNumberOfNormalPages();
}

RVOrientation RVProductTypeConfigRegistry::orientation(const RVProductType &theType) const
{
    return description(theType).orientation();
}

RVBinding RVProductTypeConfigRegistry::binding(const RVProductType &theType) const
{
    return description(theType).binding();
}

RVProductType RVProductTypeConfigRegistry::legacyProduct(const RVProductType &theType) const
{
    return description(theType).legacyProduct();
}

QSizeF RVProductTypeConfigRegistry::usablePrintSize(const RVProductType &theType, const RVPageType &thePageType,
                                                    int thePageCount) const
{
    // Passed on as QSizeF so that the ratio and area computed from it divide as doubles and lose
    // no fraction.
    return QSizeF(description(theType).usablePrintSize(thePageType, thePageCount));
}

RVPageAlignment RVProductTypeConfigRegistry::pageAlignment(const RVProductType &theType, int thePageIndex) const
{
    // Index -1 is answered before the lookup, so it gives the full page for types without a
    // description too.
    return thePageIndex == -1 ? PAGE_ALIGNMENT_FULL_PAGE : description(theType).pageAlignment(thePageIndex);
}

QSizeF RVProductTypeConfigRegistry::usablePrintSizeForBackgroundTemplate(const RVProductType &theType,
                                                                         bool theSinglePage) const
{
    QSizeF size = usablePrintSize(theType, RVPageType(PAGE_TYPE_NORMAL), -1);
    // The two pages of such a spread lie side by side, so only the width doubles: a book page of
    // 2000 by 1500 becomes 4000 by 1500, and backgroundRatio gives about 2.67 instead of 1.33.
    if (!theSinglePage && horizontalPages(theType) && theType.isBook())
        size.setWidth(2 * size.width());
    return size;
}

double RVProductTypeConfigRegistry::backgroundRatio(const RVProductType &theType) const
{
    const QSizeF size = usablePrintSizeForBackgroundTemplate(theType, false);
    // A height of 0 would make the quotient infinite or NaN, so it is answered with 0, which
    // callers can test for.
    return size.height() == 0 ? 0.0 : size.width() / size.height();
}

int RVProductTypeConfigRegistry::suitablePointSize(const RVProductType &theType) const
{
    // The size class decides when it is one of those listed; any other value goes on to the
    // measured page area below.
    switch (spaceMagnitude(theType).value()) {
    case SPACE_MAGNITUDE_200CM2:
    case SPACE_MAGNITUDE_280CM2:
    case SPACE_MAGNITUDE_310CM2:
        return 12;
    case SPACE_MAGNITUDE_400CM2:
    case SPACE_MAGNITUDE_600CM2:
        return 16;
    case SPACE_MAGNITUDE_900CM2:
    case SPACE_MAGNITUDE_1200CM2:
        return 24;
    default:
        break;
    }
    const QSizeF size = usablePrintSize(theType, RVPageType(PAGE_TYPE_NORMAL), -1);
    // Compared as a double: the area of a huge size does not fit an int.
    const double area = std::trunc(size.width() / 10 * size.height() / 10);
    // The limits are exclusive, so an area equal to a limit belongs to the next step: a page of
    // 2000 by 1500 gives 200 * 1500 / 10 = 30000, which is not below 30000 and yields 16.
    if (area < 30000)
        return 10;
    if (area < 60000)
        return 16;
    if (area < 120000)
        return 24;
    if (area < 240000)
        return 36;
    return 72;
}

RVProductType RVProductTypeConfigRegistry::findProductForLegacy(const RVProductType &theType) const
{
    // Searches the values, not the keys, so it walks the whole map in the worst case. theType
    // itself needs no description in this registry; if several descriptions name it, the first in
    // map order wins.
    for (auto it = myDescriptions.constBegin(); it != myDescriptions.constEnd(); ++it) {
        if (it.value().legacyProduct() == theType)
            return it.key();
    }
    return RVProductType(PRODUCT_TYPE_UNKNOWN);
}

RVProductTypeList RVProductTypeConfigRegistry::findCompatibleProducts(const RVProductType &theType,
                                                                      int theCriterion) const
{
    // For a type without a description this is the empty one, and the loop still runs against it.
    const RVProductTypeDescription &reference = description(theType);
    RVProductTypeList result;
    for (auto it = myDescriptions.constBegin(); it != myDescriptions.constEnd(); ++it) {
        // Validity is asked of the checker registry rather than of the description alone, because
        // another checker may reject a type that is described here. theType itself is not left
        // out, so it can appear in its own result.
        if (RVProductCheckerRegistry::instance()->isValid(it.key(), RVProductChecker::NoChecker) &&
            it.key().productClass() == theType.productClass() && it.value().isCompatible(reference, theCriterion))
            result.append(it.key());
    }
    return result;
}

QStringList RVProductTypeConfigRegistry::sortPageFileNameListInInternOrder(const RVProductType &theType,
                                                                           const QStringList &theFileNames) const
{
    // Entry i is the production number of page i. The result gets one name per entry, so the list
    // must not have more entries than there are file names, or at() below would run out of range.
    const QList<int> numbers = productionNumberingList(theType, theFileNames.size());
    QVector<std::pair<int, int>> order;
    order.reserve(numbers.size());
    for (int index = 0; index < numbers.size(); ++index)
        order.append({numbers.at(index), index});
    // Pairs compare by production number first and page index second, which keeps equal numbers in
    // page order although std::sort is not stable. Numbers 3, 1, 1 become (1, 1), (1, 2), (3, 0),
    // so the names come out as pages 1, 2, 0.
    std::sort(order.begin(), order.end());
    QStringList result;
    result.reserve(order.size());
    for (const auto &entry : order)
        result.append(theFileNames.at(entry.second));
    return result;
}

RVProductClassificationManager
RVProductTypeConfigRegistry::createProductClassifationManager(RVProductClass theProductClass) const
{
    QList<RVProductClassification> classifications;
    // The order of this walk matters: the manager lists materials and sizes as first seen and lets
    // the earlier entry win a tie, so the map order shows through in its answers.
    for (auto it = myDescriptions.constBegin(); it != myDescriptions.constEnd(); ++it) {
        if (it.key().isProductClass(theProductClass))
            classifications.append(it.value().classification());
    }
    return RVProductClassificationManager(classifications);
}
