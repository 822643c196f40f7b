#pragma once

#include "productbase/checkers/RVProductChecker.h"
#include "productbase/types/RVProductType.h"
#include "productbase/types/RVProductTypeList.h"
#include "productproperties/classification/RVProductClassificationManager.h"
#include "productproperties/description/RVProductTypeDescription.h"
#include "productproperties/description/RVProductTypeDescriptionReader.h"
#include "rvproductproperties_export.h"

#include <QDir>
#include <QSizeF>
#include <QStringList>

/*
 * The product type descriptions of one folder, by product type: the current range in the
 * resource folder "products" (instance()) and the replaced types whose projects must still
 * open in "products/legacy" (legacyInstance()). Each is read once, when first asked for,
 * and never again; neither is ever destroyed, so a description reference stays valid for
 * the life of the process. A type without a description gets the empty one.
 *
 * The current registry is also the product checker of kind 4: a product type exists when
 * it has a valid description.
 *
 * Every query is const and reads immutable data without a lock, so background jobs may
 * ask from any thread.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductTypeConfigRegistry : public RVProductChecker
{
public:
    static RVProductTypeConfigRegistry *instance();
    static RVProductTypeConfigRegistry *legacyInstance();

    explicit RVProductTypeConfigRegistry(const QDir &theFolder);
    ~RVProductTypeConfigRegistry() override;

    bool isValid(const RVProductType &theType) const override;
    Type type() const override { return ProductDescriptionChecker; }
    virtual int minPages(const RVProductType &theType) const;
    virtual int maxPages(const RVProductType &theType) const;
    virtual int pageIncrement(const RVProductType &theType) const;

    const RVProductTypeDescription &description(const RVProductType &theType) const;
    bool exists(const RVProductType &theType) const { return isValid(theType); }

    QStringList allowedBackgroundCategories(const RVProductType &theType) const;
    bool limitBackgroundCategories(const RVProductType &theType) const;
    bool fullBackgroundOnEachPage(const RVProductType &theType) const;
    RVBarcode barcodeOnPage(const RVProductType &theType, int thePage, int theLastPage) const;
    RVPaperType paperType(const RVProductType &theType) const;
    RVPageSizeSpec sizeSpec(const RVProductType &theType, const RVPageSizeKey &theKey) const;
    QString variantDescription(const RVProductType &theType) const;
    QStringList variants(const RVProductType &theType) const;
    QList<int> productionNumberingList(const RVProductType &theType, int thePageCount) const;
    RVSpaceMagnitude spaceMagnitude(const RVProductType &theType) const;
    bool horizontalPages(const RVProductType &theType) const;
    RVPageTypeList pageTypes(const RVProductType &theType, int thePageCount) const;
    int explicitNumberOfNormalPages(const RVProductType &theType) const;
    RVOrientation orientation(const RVProductType &theType) const;
    RVBinding binding(const RVProductType &theType) const;
    RVProductType legacyProduct(const RVProductType &theType) const;

    QSizeF usablePrintSize(const RVProductType &theType, const RVPageType &thePageType, int thePageCount) const;
    /// Full page (8) for page index -1, else where the page lies on its spread.
    RVPageAlignment pageAlignment(const RVProductType &theType, int thePageIndex) const;

    /// The usable size of a normal page, doubled in width for the spread of a book with
    /// horizontal pages unless theSinglePage.
    QSizeF usablePrintSizeForBackgroundTemplate(const RVProductType &theType, bool theSinglePage) const;
    /// Width by height of the spread's background; 0 for height 0.
    double backgroundRatio(const RVProductType &theType) const;
    /// A font size for text on the product, by its size class or else its page area.
    int suitablePointSize(const RVProductType &theType) const;
    /// The first type whose description names theType as the legacy type it replaces;
    /// type 0 when there is none.
    RVProductType findProductForLegacy(const RVProductType &theType) const;
    /// The registered types that every product checker accepts, of theType's class and
    /// compatible with it by theCriterion (RVProductComparationCriterion flags).
    RVProductTypeList findCompatibleProducts(const RVProductType &theType, int theCriterion) const;
    /// theFileNames of the pages, one per page, in production order; equal production
    /// numbers keep the page order.
    QStringList sortPageFileNameListInInternOrder(const RVProductType &theType, const QStringList &theFileNames) const;
    RVProductClassificationManager createProductClassifationManager(RVProductClass theProductClass) const;

private:
    RVProductTypeConfigRegistry(const RVProductTypeConfigRegistry &) = delete;
    RVProductTypeConfigRegistry &operator=(const RVProductTypeConfigRegistry &) = delete;

    const RVProductTypeDescriptionReader::Descriptions myDescriptions;
    const RVProductTypeDescription myEmptyDescription;
};
