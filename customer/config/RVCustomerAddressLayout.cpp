/*
 * Turns a "layout" element into rows of form items and answers queries about them. The constructor
 * reads the rows once, and the lookups then walk the stored lists in document order. The built-in
 * private and company forms are kept as XML text and pass through the same constructor, so
 * configured and default layouts follow the same reading rules.
 */
#include "customer/config/RVCustomerAddressLayout.h"

#include <QDomDocument>

namespace {

// The spans of each row add up to five grid columns, for example 1 + 2 + 2 for salutation, first
// and last name, and 1 + 4 for zip and city. A changed row has to keep that sum to stay aligned
// with the others.
const char *const PRIVATE_LAYOUT = "<layout type=\"private\">"
                                   "<row><item>salutation</item><item columnCount=\"2\">firstname</item>"
                                   "<item columnCount=\"2\">lastname</item></row>"
                                   "<row><item columnCount=\"5\">company</item></row>"
                                   "<row><item columnCount=\"5\">street</item></row>"
                                   "<row><item columnCount=\"5\">city_part</item></row>"
                                   "<row><item>zip</item><item columnCount=\"4\">city</item></row>"
                                   "<row><item columnCount=\"5\">country</item></row>"
                                   "</layout>";

// Differs from the private text in two ways: the company row comes first, and its item carries the
// only "mustfield" flag of the two texts.
const char *const COMPANY_LAYOUT = "<layout type=\"company\">"
                                   "<row><item columnCount=\"5\" mustfield=\"true\">company</item></row>"
                                   "<row><item>salutation</item><item columnCount=\"2\">firstname</item>"
                                   "<item columnCount=\"2\">lastname</item></row>"
                                   "<row><item columnCount=\"5\">street</item></row>"
                                   "<row><item columnCount=\"5\">city_part</item></row>"
                                   "<row><item>zip</item><item columnCount=\"4\">city</item></row>"
                                   "<row><item columnCount=\"5\">country</item></row>"
                                   "</layout>";

} // namespace

RVCustomerAddressLayout::RVCustomerAddressLayout(const QDomElement &theElement)
    : myType(EnumHelper::decodeCustomerAddressLayoutType(theElement.attribute(QStringLiteral("type"))))
{
    // Only direct children are visited. A row without items is still appended, as an empty list,
    // so row numbers match the element's order.
    for (QDomElement row = theElement.firstChildElement(QStringLiteral("row")); !row.isNull();
         row = row.nextSiblingElement(QStringLiteral("row"))) {
        QList<RVCustomerAddressLayoutItem> items;
        for (QDomElement item = row.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            items.append(RVCustomerAddressLayoutItem(item));
        myRows.append(items);
    }
}

QList<RVCustomerAddressLayoutItem> RVCustomerAddressLayout::layout(int theRow) const
{
    // value() gives an empty list for a negative or too large index, where at() would assert.
    return myRows.value(theRow);
}

int RVCustomerAddressLayout::columnCount() const
{
    int most = 0;
    // Counts items, not the columns they span: the private layout's name row has three items
    // spanning five columns, so the result for that layout is 3.
    for (const auto &row : myRows)
        most = qMax(most, row.size());
    return most;
}

QList<RVCustomerAddressLayoutItem> RVCustomerAddressLayout::allItems() const
{
    QList<RVCustomerAddressLayoutItem> items;
    for (const auto &row : myRows)
        items.append(row);
    return items;
}

bool RVCustomerAddressLayout::isRequiredField(const QString &theVotxName) const
{
    for (const auto &row : myRows) {
        for (const RVCustomerAddressLayoutItem &item : row) {
            // The first item of the field decides, even when its flag is false; a later required
            // item of the same field is not reached.
            if (item.type().votxFieldName() == theVotxName)
                return item.isRequired();
        }
    }
    return false;
}

RVCustomerAddressLayout RVCustomerAddressLayout::buildDefaultLayout(RVCustomerAddressLayoutType theType)
{
    // Compared for equality, so a value other than exactly one of the two types selects no text.
    const char *text = theType == CUSTOMER_ADDRESS_LAYOUT_PRIVATE ? PRIVATE_LAYOUT
        : theType == CUSTOMER_ADDRESS_LAYOUT_COMPANY              ? COMPANY_LAYOUT
                                                                  : nullptr;
    if (!text)
        return RVCustomerAddressLayout();
    // Built-in text, not outside input.
    QDomDocument document;
    document.setContent(QString::fromLatin1(text));
    return RVCustomerAddressLayout(document.documentElement());
}
