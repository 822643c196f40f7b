#pragma once

#include "customer/partners/RVFotopackList.h"
#include "customer/record/RVCustomerAddress.h"
#include "customer/record/RVCustomerAddressElement.h"
#include "customer/record/RVCustomerComboBoxData.h"
#include "customer/record/RVCustomerFieldType.h"
#include "enums/RVCustomerAddressLayoutType.h"
#include "rvcustomer_export.h"

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class RVCustomerWidgetHandler;
class QWidget;

/*
 * The customer record of the process: the customer-wide fields and the addresses by
 * field type, the stored login and the photo packs. Address fields go to the address of
 * the given id; every other field is kept once and ignores the id. The password is kept
 * in the credential store, never in the settings. GUI thread only.
 */
class RVCUSTOMER_EXPORT RVCustomer : public QObject
{
    Q_OBJECT

public:
    enum RVShippingTypeSelection : qint32 { SHIPPING_TYPE_SELECTION_DEFAULT = 1 };

    static RVCustomer *instance();

    void init(bool theAcceptNewsLetter, bool theAcceptDataUtilisation, bool theBritishSalutations);
    void clearCustomer();
    void disconnectSignals();
    RVShippingTypeSelection shippingTypeSelection() const { return myShippingTypeSelection; }
    void setShippingTypeSelection(RVShippingTypeSelection theSelection) { myShippingTypeSelection = theSelection; }
    bool britishSalutations() const { return myBritishSalutations; }

    QString get(const RVCustomerFieldType &theType, const QString &theAddressId = QString()) const;
    void set(const RVCustomerFieldType &theType, const QString &theValue, const QString &theAddressId = QString());
    QString getAddressValue(const QString &theAddressId, const RVCustomerFieldType &theType) const;
    void setAddressValue(const QString &theAddressId, const RVCustomerFieldType &theType, const QString &theValue);
    /// Created empty when missing. Valid until the addresses are replaced; hold elements,
    /// not the address, across that.
    RVCustomerAddress *getAddress(const QString &theAddressId);
    /// The address of that id without creating one; null when there is none.
    const RVCustomerAddress *findAddress(const QString &theAddressId) const;
    bool addressContainsErrors(const QString &theAddressId);
    RVCustomerAddressLayoutType layoutType(const QString &theAddressId) const;
    void setLayoutType(const QString &theAddressId, RVCustomerAddressLayoutType theType);

    /// The content element of the server's user answer.
    void update(const QDomElement &theUser);
    void updateAddresses(const QDomElement &theUser);
    void updateFotopacks(const QDomElement &theUser);
    void fixUnsetAddressType();
    void updateAddressIds(const QDomElement &theAnswer);
    void correctAddresses(const QDomElement &theAnswer);

    void clearAllAddressNOs();
    QString getAddressIdForAddressNo(const QString &theNo) const;
    QStringList changedAddressIds() const;
    QStringList shippingAddressIds() const;
    /// LOCAL_BILLING_ADDRESS when no address is of type billing.
    QString billingAddressId() const;
    QList<RVCustomerComboBoxData> getShippingAddressesData() const;
    void setShippingAddressSelection(const QString &theAddressId);
    void clearShippingAddressSelection();

    /// Depth-first in child order, a child before its own children; null when none.
    static QWidget *findWidget(const QObject *theParent, const RVCustomerFieldType &theType,
                               RVCustomerFieldType::WidgetType theKind);

    /// The choices of the salutation field.
    QStringList salutations() const;
    /// A new handler of the field on theScreen, or null when the field has none; the caller
    /// owns it.
    static RVCustomerWidgetHandler *getWidgetHandler(QWidget *theScreen, const RVCustomerFieldType &theType);
    static bool containsRequiredField(QWidget *theScreen);
    /// Marks each required input with "requiredFilled"; false when one is not filled.
    static bool requiredFieldsOnScreenAreFilled(QWidget *theScreen, RVCustomerAddressLayoutType theLayout);
    bool isSameAsOnScreen(QWidget *theScreen, const QString &theAddressId);
    void copyToScreen(QWidget *theScreen, const QString &theAddressId);
    /// Also marks the address "insert" or "update" and "verified" or "unknown".
    void copyFromScreen(QWidget *theScreen, bool theVerified, const QString &theAddressId);
    void copyAddressToCustomersBillingAddress();
    void loadBillingAddress();
    void copyBillingAddressToAddressManager();

    bool hasValidBillingAddress() const;
    /// The address in its layout's lines, each value escaped.
    QString addressToRichText(const QString &theAddressId) const;
    QString shippingAddressToRichText() const;
    QString billingAddressToRichText() const;

    void saveLogin();
    void loadlogin();
    void clearLogin();

    RVFotopackList fotopacks() const { return myFotopacks; }
    bool hasBoughtFotopack() const { return !myFotopacks.isEmpty(); }

Q_SIGNALS:
    void countryChanged(QString countryName);
    void shippingAddressesChanged(QString theSelectedShippingAddressId);
    void addressCheckStateChanged(RVCustomerAddressElement *theAddressElement, RVCustomerFieldType theFieldType);

private:
    RVCustomer();

    bool myBritishSalutations = false;
    RVShippingTypeSelection myShippingTypeSelection = SHIPPING_TYPE_SELECTION_DEFAULT;
    // Ordered by id, so that lists built from it do not change order between runs.
    QMap<QString, QSharedPointer<RVCustomerAddress>> myAddresses;
    QHash<RVCustomerFieldType, QString> myFields;
    RVFotopackList myFotopacks;
};
