#pragma once

#include "customer/config/RVCustomerAddressLayoutItem.h"
#include "enums/RVCustomerAddressLayoutType.h"
#include "rvcustomer_export.h"

#include <QDomElement>
#include <QList>

/// The rows of an address form for one or more layout types; equal when the rows are.
class RVCUSTOMER_EXPORT RVCustomerAddressLayout
{
public:
    RVCustomerAddressLayout() = default;
    /// A "layout" element of customer.xml: its type words and its "row" children.
    explicit RVCustomerAddressLayout(const QDomElement &theElement);

    RVCustomerAddressLayoutType type() const { return myType; }
    bool isValid() const { return myType != CUSTOMER_ADDRESS_LAYOUT_NONE; }
    int rowCount() const { return myRows.size(); }
    /// Empty outside the rows.
    QList<RVCustomerAddressLayoutItem> layout(int theRow) const;
    /// The most items of one row.
    int columnCount() const;
    QList<RVCustomerAddressLayoutItem> allItems() const;
    /// The flag of the first item of that field; false when none has it.
    bool isRequiredField(const QString &theVotxName) const;

    bool operator==(const RVCustomerAddressLayout &theOther) const { return myRows == theOther.myRows; }

    /// The built-in private or company layout; invalid for any other type.
    static RVCustomerAddressLayout buildDefaultLayout(RVCustomerAddressLayoutType theType);

private:
    RVCustomerAddressLayoutType myType = CUSTOMER_ADDRESS_LAYOUT_NONE;
    QList<QList<RVCustomerAddressLayoutItem>> myRows;
};
