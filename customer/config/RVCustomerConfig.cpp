/*
 * Answers what the customer form should ask for and how it is laid out, from customer.xml. The
 * constructor copies the field lists and layouts into members, which the field and layout queries
 * then use without touching the document. The primary country and the business switch are looked
 * up in the document on each call. The unit system is worked out on first use and may need the
 * country list.
 */
#include "customer/config/RVCustomerConfig.h"

#include "customer/config/RVCountryList.h"

namespace {

const char *const FILE_NAME = "customer.xml";

// Takes direct children in document order and keeps duplicates and empty texts. A null parent has
// no children and gives an empty list.
QStringList texts(const QDomNode &theParent, const QString &theName)
{
    QStringList values;
    for (QDomElement child = theParent.firstChildElement(theName); !child.isNull();
         child = child.nextSiblingElement(theName))
        values.append(child.text());
    return values;
}

} // namespace

RVCustomerConfig *RVCustomerConfig::instance()
{
    // Created on the first call and never deleted, so the pointer stays usable until the process
    // ends.
    static RVCustomerConfig *const theInstance = new RVCustomerConfig();
    return theInstance;
}

RVCustomerConfig::RVCustomerConfig()
    : RVXMLConfig(QString::fromLatin1(FILE_NAME))
{
    readFields();
    readLayouts();
}

void RVCustomerConfig::readFields()
{
    const QDomNode customer = customerNode();
    myRequiredFields = texts(customer, QStringLiteral("mustfield"));
    mySuppressedFields = texts(customer, QStringLiteral("suppress"));
}

void RVCustomerConfig::readLayouts()
{
    const QDomNode layouts = layoutsNode();
    for (QDomElement element = layouts.firstChildElement(QStringLiteral("layout")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("layout"))) {
        const RVCustomerAddressLayout layout(element);
        // Elements without a usable type are skipped. Of several layouts with the same type, the
        // last one replaces the earlier ones.
        if (layout.isValid())
            myLayouts.insert(layout.type(), layout);
    }
    // The defaults step in only when no valid layout was read at all. A file with just a private
    // layout gets no built-in company layout, and addressLayout() then returns an invalid one for
    // that type.
    if (myLayouts.isEmpty()) {
        for (RVCustomerAddressLayoutType type : {CUSTOMER_ADDRESS_LAYOUT_PRIVATE, CUSTOMER_ADDRESS_LAYOUT_COMPANY})
            myLayouts.insert(type, RVCustomerAddressLayout::buildDefaultLayout(type));
    }
}

bool RVCustomerConfig::isRequiredField(const QString &theVotxName, RVCustomerAddressLayoutType theLayout) const
{
    // The general list wins: a field named there is required in each layout, whatever the layout's
    // own flag says.
    if (myRequiredFields.contains(theVotxName))
        return true;
    return theLayout != CUSTOMER_ADDRESS_LAYOUT_NONE && addressLayout(theLayout).isRequiredField(theVotxName);
}

bool RVCustomerConfig::isSuppressedField(const QString &theVotxName) const
{
    return mySuppressedFields.contains(theVotxName);
}

RVCustomerAddressLayout RVCustomerConfig::addressLayout(RVCustomerAddressLayoutType theType) const
{
    return myLayouts.value(theType);
}

QDomNode RVCustomerConfig::customerNode() const
{
    return findDomNode(QStringLiteral("customer"));
}

QDomNode RVCustomerConfig::layoutsNode() const
{
    return findDomNode(QStringLiteral("layouts"));
}

QString RVCustomerConfig::primaryCountry() const
{
    // Without a "countries" element the null node converts to a null element, whose attribute is
    // an empty string.
    return findDomNode(QStringLiteral("countries")).toElement().attribute(QStringLiteral("primaryCountry"));
}

int RVCustomerConfig::measurementSystem() const
{
    // The static is shared by the whole process, so later changes to the configuration or the
    // country list have no effect on the result.
    static const int theSystem = readMeasurementSystem();
    return theSystem;
}

int RVCustomerConfig::readMeasurementSystem() const
{
    const QString measurement =
        findDomNode(QStringLiteral("countries")).toElement().attribute(QStringLiteral("measurement"));
    // A configured value settles the matter without asking the country list. The comparison is
    // exact: "inch" gives INCH, any other text, "Inch" included, gives METRIC.
    if (!measurement.isEmpty())
        return measurement == QLatin1String("inch") ? INCH : METRIC;
    const QString iso = RVCountryList::instance()->defaultIsoCode();
    return iso == QLatin1String("GB") || iso == QLatin1String("US") || iso == QLatin1String("IE") ? INCH : METRIC;
}

bool RVCustomerConfig::isBusinessCustomer() const
{
    // The fallback "false" covers both a missing attribute and a missing "business" element.
    const QString enabled = customerNode()
                                .firstChildElement(QStringLiteral("business"))
                                .attribute(QStringLiteral("enabled"), QStringLiteral("false"));
    return booleanValue(enabled, false);
}
