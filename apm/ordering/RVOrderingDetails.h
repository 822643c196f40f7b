#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "apm/enums/RVImageExportTypeEnum.h"
#include "apm/enums/RVPaymentClass.h"
#include "apm/enums/RVPaymentType.h"
#include "apm/ordering/RVClientStrategyException.h"
#include "apm/prices/RVOrderSource.h"
#include "rvapm_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class RVAPMShippingGroup;
class RVOrderingDetailItem;

/*
 * The ordering details of the retailer edition in use ("orderingdetails-<key account>-
 * <protocol>.xml"): payment methods, order sources with their payment types, bill wording
 * of discounts, currencies, the flags of the customer forms, the shipping groups (into
 * RVAPMShippingGroupManager), the client strategy exception and the image exports. Read at
 * creation, on every change of the key account and when the order client calls update()
 * after saving a new file.
 *
 * A file that exists but does not parse keeps the state of the same key account and sets
 * lastLoadFailed(): a half-written download must not switch a partner edition to the
 * default order processor. A missing file, or an unreadable one right after a change of the
 * key account, empties the lists and resets the client strategy exception.
 *
 * Items and shipping groups are never deleted, so callers may keep them across reloads.
 * Loading and queries run on the GUI thread; there is no lock.
 */
class RVAPM_EXPORT RVOrderingDetails : public QObject
{
    Q_OBJECT

public:
    static RVOrderingDetails *instance();

    static QList<RVPaymentClass> payClasses();
    static bool isSupportedVDPaymentType(int theType);

    /// True after a reading that did not give the file's content.
    bool lastLoadFailed() const { return myLastLoadFailed; }

    // Payment methods.
    /// Null for a class other than 0, 1 and 2.
    const QList<RVOrderingDetailItem *> *detailsList(RVPaymentClass theClass) const;
    /// The pay_methods items with 1 standing for every credit card and 9 for every online
    /// transfer method.
    QList<RVOrderingDetailItem *> orderingDetails() const;
    QList<RVOrderingDetailItem *> orderingDetails(const RVOrderSource &theSource) const;
    QStringList namesOfOrderingDetails(RVPaymentClass theClass) const;
    QStringList namesOfOrderingDetails() const;
    QString nameOfOrderingDetail(RVPaymentClass theClass, int theId) const;
    /// Null when no item of the source has that type and brand.
    QString nameOfPaymentType(const RVOrderSource &theSource, RVPaymentType theType, const QString &theBrand) const;
    QList<RVPaymentType> availableMailOrderPaymentTypes() const;

    // Order sources and payment types.
    QList<RVOrderSource> availableOrderSources() const;
    int numberOfOrderWays() const;
    QList<RVPaymentType> availablePayments(const RVOrderSource &theSource) const;
    bool keyAccountPermitsPOS() const;
    bool orderSourceEnabled(const RVOrderSource &theSource) const;
    bool canOnlinePointOfSale() const;
    bool canKioskOnSite() const;
    bool canOnlineMailOrder() const;
    bool canCdPointOfSale() const;
    bool canCdMailOrder() const;
    bool canAnyOnlineOrder() const;
    bool canPointOfSale() const;
    bool canMailOrder() const;
    bool canOnlyCdPointOfSale() const;
    /// -1 when the source permits nothing.
    RVPaymentType reasonableStartingPayment(const RVOrderSource &theSource) const;
    /// Connect strategy 3 always starts with 4, a partner rule.
    RVPaymentType reasonableStartingPayment(const RVOrderSource &theSource, RVPaymentType theWanted) const;

    // Descriptions, currencies, flags.
    QString billPositionDescriptionEach(RVDiscountModel theModel) const;
    QString billPositionDescriptionPackage(RVDiscountModel theModel) const;
    QString currency() const;
    /// Null when there is none.
    QString secondaryCurrency() const { return mySecondaryCurrency; }
    bool hasSecondaryCurrency() const { return !mySecondaryCurrency.isNull(); }
    double secondaryCurrencyFactor() const { return mySecondaryCurrencyFactor; }
    bool requiresDOI() const { return myRequiresDOI; }
    bool requiresAddressCheck() const { return myRequiresAddressCheck; }
    bool requiresSalesTaxCheck() const { return myRequiresSalesTaxCheck; }
    RVClientStrategyException clientStrategyException() const { return myClientStrategyException; }
    bool canModifyAccountData() const;
    bool supportsImageExport(RVImageExportTypeEnum theType) const;

    // Price list staleness.
    QDateTime lastChangeInPriceList() const;
    bool priceListNeedsToBeUpdated() const;

public Q_SLOTS:
    /// Reads the file of the key account in use; emits changed() when that changed anything.
    void update();

Q_SIGNALS:
    void changed() const;

private:
    RVOrderingDetails();

    void initPaymentTypes();
    bool initIconNames(const QString &thePath);
    /// Fills every part from theRoot; a null root gives the empty state.
    void applyRoot(const QDomElement &theRoot);
    void updatePaymentMethodItems(const QDomElement &theRoot);
    void updateAvailablePaymentMethods(const QDomElement &theElement);
    static QList<RVPaymentType> parseAvailablePayments(const QDomElement &theElement);
    void updateDiscountLevelDescriptions(const QDomElement &theElement);
    void updateAvailableCurrencies(const QDomElement &theElement);
    void updateAvailableShippingGroups(const QDomElement &theElement);
    void updateClientStrategyExceptions(const QDomElement &theElement);
    void updateImageExports(const QDomElement &theElement);

    QMap<RVPaymentClass, QList<RVOrderingDetailItem *> *> myDetailsLists;
    QMap<QString, QString> myIconNames;
    QMap<RVOrderSource, QList<RVPaymentType>> myAvailablePayments;
    QMap<RVDiscountModel, QString> myEachDescriptions;
    QMap<RVDiscountModel, QString> myPackageDescriptions;
    QString myCurrency;
    QString mySecondaryCurrency;
    double mySecondaryCurrencyFactor = 1.0;
    bool myRequiresDOI = false;
    bool myRequiresAddressCheck = false;
    bool myRequiresSalesTaxCheck = false;
    RVClientStrategyException myClientStrategyException;
    QList<RVImageExportTypeEnum> myImageExports;

    /// Items and groups a reload replaced, kept for callers that still hold them.
    QList<RVOrderingDetailItem *> myRetiredItems;
    QList<const RVAPMShippingGroup *> myRetiredGroups;
    /// The file of the last reading that succeeded; a failed one of the same file keeps it.
    QString myLoadedFileName;
    /// What the last reading gave (file name and content digest), to emit changed() only
    /// for a change.
    QByteArray myFingerprint;
    bool myLastLoadFailed = false;
};
