/*
 * Holds one address as a map from field to shared element and fills it field by field, from a
 * server address element, from a recent local address or from the answer of an address check.
 * Access through getAddressElement creates what is missing, while value uses the const lookup and
 * leaves the map as it is. Check results land in two places: the list of numeric codes and the
 * state of the elements concerned.
 */
#include "customer/record/RVCustomerAddress.h"

#include "customer/config/RVCountryList.h"

namespace {

// An unlisted code gives an empty list, so storeCorrections records it without marking a field; 95
// marks four fields at once.
QList<RVCustomerFieldType> fieldsOfCode(int theCode)
{
    switch (theCode) {
    case 12:
    case 13:
        return {CUSTOMER_FIELD_STREET};
    case 14:
        return {CUSTOMER_FIELD_ZIP};
    case 15:
        return {CUSTOMER_FIELD_CITY};
    case 16:
        return {CUSTOMER_FIELD_COUNTRY};
    case 17:
        return {CUSTOMER_FIELD_STATE_PROVINCE};
    case 18:
        return {CUSTOMER_FIELD_CITY_PART};
    case 95:
        return {CUSTOMER_FIELD_STREET, CUSTOMER_FIELD_ZIP, CUSTOMER_FIELD_CITY, CUSTOMER_FIELD_CITY_PART};
    default:
        return {};
    }
}

} // namespace

QSharedPointer<RVCustomerAddressElement> RVCustomerAddress::getAddressElement(const RVCustomerFieldType &theType)
{
    // operator[] inserts a null pointer for a new field, and the reference lets the next lines
    // fill that same slot.
    QSharedPointer<RVCustomerAddressElement> &element = myElements[theType];
    if (!element)
        element = QSharedPointer<RVCustomerAddressElement>::create();
    return element;
}

QString RVCustomerAddress::getValue(const RVCustomerFieldType &theType)
{
    return getAddressElement(theType)->value();
}

QString RVCustomerAddress::value(const RVCustomerFieldType &theType) const
{
    const QSharedPointer<RVCustomerAddressElement> found = element(theType);
    return found ? found->value() : QString();
}

void RVCustomerAddress::setValue(const RVCustomerFieldType &theType, const QString &theValue)
{
    // The nested call carries the ISO field and goes straight to its element. A caller with its
    // own ISO code must set it after the country, or this lookup replaces it.
    if (theType == CUSTOMER_FIELD_COUNTRY)
        setValue(CUSTOMER_FIELD_ISO_COUNTRY, RVCountryList::instance()->isoCode(theValue));
    getAddressElement(theType)->setValue(theValue);
}

std::unique_ptr<RVCustomerAddress> RVCustomerAddress::fromVOTX(const QDomElement &theElement)
{
    auto address = std::make_unique<RVCustomerAddress>();
    // Country comes before iso_country, so the element's own ISO code wins.
    for (const RVCustomerFieldType &type :
         RVCustomerFieldType::types(FIELD_DATA_ADDRESS_ID | FIELD_DATA_ADDRESS_TYPE | FIELD_DATA_ADDRESS))
        address->setValue(type, theElement.attribute(type.votxFieldName()));
    return address;
}

void RVCustomerAddress::storeLocalAddress(const QMap<RVCustomerFieldType, QString> &theValues)
{
    myErrorCodes.clear();
    // Writes to the elements directly, so the ISO code comes from theValues and not from the
    // country list. A field missing there becomes empty; id and type are outside the mask and
    // stay.
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types(FIELD_DATA_LOGIN | FIELD_DATA_ADDRESS))
        getAddressElement(type)->setValue(theValues.value(type));
}

void RVCustomerAddress::storeCorrections(const QDomElement &theElement)
{
    myErrorCodes.clear();
    for (QDomElement error = theElement.firstChildElement(QStringLiteral("error")); !error.isNull();
         error = error.nextSiblingElement(QStringLiteral("error"))) {
        bool isNumber = false;
        const int code = error.attribute(QStringLiteral("code")).toInt(&isNumber, 10);
        // An error without a numeric code is skipped together with its proposals.
        if (!isNumber)
            continue;
        myErrorCodes.append(code);
        // Must run before the proposals are applied: code 14 with two zip proposals sets zip to
        // unknown here and to corrections below.
        for (const RVCustomerFieldType &type : fieldsOfCode(code))
            getAddressElement(type)->setErrorState(RVCustomerAddressElement::ERROR_STATE_UNKNOWN);

        QMap<RVCustomerFieldType, QStringList> proposals;
        for (QDomElement proposal = error.firstChildElement(); !proposal.isNull();
             proposal = proposal.nextSiblingElement()) {
            const QString text = proposal.text();
            if (!text.isEmpty())
                proposals[RVCustomerFieldType(proposal.tagName(), true)].append(text);
        }
        for (auto it = proposals.constBegin(); it != proposals.constEnd(); ++it) {
            const QSharedPointer<RVCustomerAddressElement> element = getAddressElement(it.key());
            if (it.value().size() == 1)
                element->setCorrection(it.value().first());
            else
                element->setCorrections(it.value());
        }
    }
}

QString RVCustomerAddress::newBillingAddressId()
{
    return QStringLiteral("NEW_BILLING_ADDRESS");
}

QString RVCustomerAddress::localBillingAddressId()
{
    return QStringLiteral("LOCAL_BILLING_ADDRESS");
}

QString RVCustomerAddress::newShippingAddressId()
{
    return QStringLiteral("NEW_SHIPPING_ADDRESS");
}
