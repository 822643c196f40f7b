#pragma once

#include "customer/record/RVCustomerFieldType.h"
#include "rvcustomer_export.h"

#include <QDomElement>

/// One field of an address form layout and the grid cells its widgets span.
class RVCUSTOMER_EXPORT RVCustomerAddressLayoutItem
{
public:
    RVCustomerAddressLayoutItem() = default;
    /// The text names the field ("type" is the address type); both counts default to 1.
    explicit RVCustomerAddressLayoutItem(const QDomElement &theElement);

    RVCustomerFieldType type() const { return myType; }
    int columnCount() const { return myColumnCount; }
    int rowCount() const { return myRowCount; }
    bool isRequired() const { return myRequired; }
    bool isValid() const;

    bool operator==(const RVCustomerAddressLayoutItem &theOther) const;

private:
    RVCustomerFieldType myType;
    int myColumnCount = 0;
    int myRowCount = 0;
    bool myRequired = false;
};
