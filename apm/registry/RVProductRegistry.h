#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "apm/prices/RVDiscountLimitSet.h"
#include "apm/registry/RVProductRegistryAbstract.h"
#include "productbase/types/RVProductGroup.h"
#include "productbase/types/RVProductType.h"
#include "rvapm_export.h"

#include <QDomNode>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <shared_mutex>

class RVAPMPriceKey;
class RVExpressType;
class RVOrderSource;
class RVProductPagevo;

/*
 * The catalogue of the retailer edition in use: every product of its price list
 * ("pricelist-<key account>-<protocol>.xml"), read at creation and again on every change of
 * the key account. The same reading fills the add-on and the three fee registries.
 *
 * Products are never deleted while the registry lives: one the price list no longer holds
 * stays, marked deprecated, in every list and query.
 *
 * catalogueMutex() guards this registry together with the add-on and fee registries: a
 * reading holds it for writing, every query here for reading. It is not re-entrant. The
 * product checker and the page-count calculator, which answer from any thread, hold it for
 * reading for a whole answer and then call the ...Locked forms below and the add-on
 * registry's queries. Reading and the signal stay on the GUI thread.
 */
class RVAPM_EXPORT RVProductRegistry : public RVProductRegistryAbstract
{
    Q_OBJECT

public:
    static RVProductRegistry *instance();
    ~RVProductRegistry() override;

    std::shared_mutex &catalogueMutex() const { return myMutex; }

    /// False after a reading that failed: an unreadable file of the edition read before kept
    /// its catalogue; a missing file, or an unreadable one of another edition, deprecated
    /// every product. A list past RVPriceListBounds counts as unreadable. The order client
    /// and the dialogs ask it.
    bool lastLoadSucceeded() const;
    /// What went wrong with the last reading, to show; empty after one that succeeded.
    QString lastLoadError() const;

    /// Reads a price list document whose root element is theRoot, under the write lock;
    /// emits priceListUpdated() afterwards. A document past RVPriceListBounds is refused
    /// with one message and changes nothing.
    void updateProducts(const QDomNode &theRoot);

    /// Called by the record loop inside updateProducts(), which holds the write lock.
    RVProductAbstract *productWithArticleID(int theArticleId) const override;
    /// Called by the record loop inside updateProducts(), which holds the write lock.
    void registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct) override;

    QList<RVProductAbstract *> productList() const;
    /// The page-count products of the type's value; empty for a type never registered.
    QList<RVProductPagevo *> productsOfType(const RVProductType &theType) const;
    void setProductsDeprecated();

    // By product type; safe from any thread.
    RVProductAbstract *findProduct(const RVProductType &theType) const;
    QList<RVProductPagevo *> fotoBooks(const RVProductType &theType) const;
    /// Null when there is none or more than one book of the type.
    RVProductPagevo *findFotoBook(const RVProductType &theType) const;
    RVProductPagevo *findCalendar(const RVProductType &theType) const;
    /// The first page-count product of the type whose TYPE= code is the type's code.
    RVProductPagevo *findPagevo(const RVProductType &theType) const;

    // The same, for callers that hold catalogueMutex() for reading.
    RVProductAbstract *findProductLocked(const RVProductType &theType) const;
    QList<RVProductPagevo *> fotoBooksLocked(const RVProductType &theType) const;
    RVProductPagevo *findFotoBookLocked(const RVProductType &theType) const;
    RVProductPagevo *findCalendarLocked(const RVProductType &theType) const;
    RVProductPagevo *findPagevoLocked(const RVProductType &theType) const;

    QList<RVProductPagevo *> fotoBooks() const;

    /// The first product with the TYPE= code, as of the last reading.
    RVProductAbstract *findProductWithOrderTXTType(const QString &theCode) const;
    QList<RVProductAbstract *> findProductListWithOrderTxtType(const QString &theCode) const;
    /// Null for an empty head; with theCheckBorder also the BORDER= value must be theBorder.
    RVProductAbstract *findProductWithOrderTXTHead(const QString &theHead, const RVProductGroup &theGroup,
                                                   bool theCheckBorder, const QString &theBorder) const;
    /// By TYPE= code, else by product type code, else by order.txt head in every group.
    RVProductAbstract *product(const QString &theCode) const;
    bool productExists(const QString &theCode) const;

    RVProductAbstract *findProduct(const QString &theName, const RVProductGroup &theGroup) const;

    /// Sorted by number; with theWithAddOns followed by every add-on whatever its group.
    QList<RVProductAbstract *> productsForShippingGroup(int theId, bool theWithAddOns) const;
    QList<RVProductAbstract *> productsForProductGroup(const RVProductGroup &theGroup, bool theWithAddOns) const;
    bool shippingGroupHasNonPagevoProducts(int theId) const;
    /// Some product's group has exactly theGroup's bits.
    bool containsProductGroup(const RVProductGroup &theGroup) const;

    bool shippingTimesEnabled(int theId, const RVOrderSource &theSource, const RVExpressType &theExpress) const;
    bool shippingTimesEnabled() const;

    RVDiscountLimitSet discountLimits(int theId, const RVAPMPriceKey &theKey) const;
    bool containsDiscountModel(int theId, const RVAPMPriceKey &theKey, RVDiscountModel theModel) const;

    /// Same head and border, else same head, else the nearest pixel count in theGroup.
    RVProductAbstract *mostEquivalentProduct(RVProductAbstract *theProduct, const RVProductGroup &theGroup) const;

    bool qrCodeAllowed(const RVProductType &theType) const;
    QString qrCodePriceText(const RVProductType &theType, const QString &thePriceClass) const;

public Q_SLOTS:
    /// Reads the key account's price list; theFileInfo is not used.
    void loadAllProducts(const QFileInfo &theFileInfo = QFileInfo());

Q_SIGNALS:
    /// Once per reading that changed the catalogue, after the add-on and fee registries.
    void priceListUpdated();

private:
    RVProductRegistry();

    void updateProductsLocked(const QDomNode &theRoot);
    void rebuildIndexes();
    /// Files theProduct into the per-type lists and the TYPE= look-up.
    void index(RVProductAbstract *theProduct);
    RVProductAbstract *findProductWithOrderTXTTypeLocked(const QString &theCode) const;
    RVProductAbstract *findProductWithOrderTXTHeadLocked(const QString &theHead, const RVProductGroup &theGroup,
                                                         bool theCheckBorder, const QString &theBorder) const;
    template <typename Predicate>
    QList<RVProductAbstract *> sortedProducts(Predicate thePredicate, bool theWithAddOns) const;
    QList<RVProductAbstract *> productsForShippingGroupLocked(int theId, bool theWithAddOns) const;
    QList<RVProductAbstract *> productsForProductGroupLocked(const RVProductGroup &theGroup, bool theWithAddOns) const;

    mutable std::shared_mutex myMutex;
    /// Every product in registration order, owned.
    QList<RVProductAbstract *> myProducts;
    /// The first product of each article id: the record loop asks for every record.
    QHash<int, RVProductAbstract *> myProductsByArticleId;
    /// Page-count products by type value; rebuilt by each reading, as one may change a type.
    QMap<RVProductTypeEnum, QList<RVProductPagevo *>> myProductsOfType;
    /// The first product of each TYPE= code; rebuilt by each reading.
    QHash<QString, RVProductAbstract *> myOrderTxtTypes;
    /// The file of the last reading that succeeded; a failed one of the same file keeps it.
    QString myLoadedFileName;
    bool myLastLoadSucceeded = false;
    QString myLastLoadError;
};
