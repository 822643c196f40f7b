#pragma once

#include "customer/record/RVCustomerAddressElement.h"
#include "customer/record/RVCustomerFieldType.h"
#include "rvcustomer_export.h"

#include <QDomElement>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

#include <memory>

/*
 * One postal address of the customer: the values of the address fields, each with its
 * address-check state, and the error codes of the last check. An element keeps its
 * identity for the life of the address; it is shared, so a widget that holds it keeps it
 * past the address. Not copied: copies would share their elements. GUI thread.
 */
class RVCUSTOMER_EXPORT RVCustomerAddress
{
public:
    RVCustomerAddress() = default;

    const QList<int> &getErrorCodes() const { return myErrorCodes; }
    /// Created empty when missing; never null.
    QSharedPointer<RVCustomerAddressElement> getAddressElement(const RVCustomerFieldType &theType);
    QString getValue(const RVCustomerFieldType &theType);
    /// The value without creating an element.
    QString value(const RVCustomerFieldType &theType) const;
    /// The element without creating one; null when the field was never asked for.
    QSharedPointer<RVCustomerAddressElement> element(const RVCustomerFieldType &theType) const
    {
        return myElements.value(theType);
    }
    /// A country also sets the ISO code of that name from the country list.
    void setValue(const RVCustomerFieldType &theType, const QString &theValue);

    /// An address element of the user answer.
    static std::unique_ptr<RVCustomerAddress> fromVOTX(const QDomElement &theElement);
    /// Takes over a recent address.
    void storeLocalAddress(const QMap<RVCustomerFieldType, QString> &theValues);
    /// Applies the address check of one address element of a server answer.
    void storeCorrections(const QDomElement &theElement);

    static QString newBillingAddressId();
    static QString localBillingAddressId();
    static QString newShippingAddressId();

private:
    Q_DISABLE_COPY(RVCustomerAddress)

    QList<int> myErrorCodes;
    QMap<RVCustomerFieldType, QSharedPointer<RVCustomerAddressElement>> myElements;
};
