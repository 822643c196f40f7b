/*
 * Collects the property values of one design element and writes them in two order formats. Both
 * writers walk the keys in sorted order and turn each into a keyword through a lookup table shared
 * by all objects, chosen by format and element type. A key without a keyword is logged and does
 * not stop the remaining ones.
 */
#include "modelbase/orders/RVDesignProperties.h"

#include "core/text/RVStringHelper.h"
#include "modelbase/log/RVModelBaseLog.h"
#include "modelbase/orders/RVDesignElementKeyMapOrderTxt.h"
#include "modelbase/orders/RVDesignElementKeyMapVOTX.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString TAG_PROPERTY = QStringLiteral("property");

// Built on first use and shared by all objects; it is const, so later calls only read it.
const RVDesignElementKeyMapOrderTxt &orderTxtKeywords()
{
    static const RVDesignElementKeyMapOrderTxt theKeywords;
    return theKeywords;
}

const RVDesignElementKeyMapVOTX &votxKeywords()
{
    static const RVDesignElementKeyMapVOTX theKeywords;
    return theKeywords;
}

// The lab splits the order line at these; a name from design content may hold them.
QString orderTxtValue(const QString &theValue)
{
    // Each matching character becomes one underscore: "Sea|Sky:1" turns into "Sea_Sky_1", and a CR
    // LF pair into two underscores.
    static const QRegularExpression separators(QStringLiteral("[:|;\\r\\n]"));
    if (!theValue.contains(separators))
        return theValue;
    QString value = theValue;
    value.replace(separators, QStringLiteral("_"));
    qCWarning(rvModelBaseLog) << "RVDesignProperties::buildOrderTxt -- separators replaced in" << theValue;
    return value;
}

} // namespace

RVDesignProperties::RVDesignProperties(RVJigType theType, int theDesignElementID)
    : myDesignElementType(theType)
{
    // Stops negative ids here, since insertDesignElementID() itself refuses only 0.
    if (theDesignElementID >= 0)
        insertDesignElementID(theDesignElementID);
}

RVDesignProperties::RVDesignProperties(const QString &theTypeKeys)
    : myDesignElementType(EnumHelper::decodeJigType(theTypeKeys))
{
}

RVDesignProperties::~RVDesignProperties() = default;

bool RVDesignProperties::operator==(const RVDesignProperties &theOther) const
{
    return myDesignElementType == theOther.myDesignElementType && myValues == theOther.myValues;
}

RVJigType RVDesignProperties::designElementType() const
{
    return myDesignElementType;
}

// Replaces an earlier value of the same key. An empty value is stored too, so isEmpty() is false
// afterwards.
void RVDesignProperties::insert(RVDesignPropertyKey theKey, const QString &theValue)
{
    myValues.insert(theKey, theValue);
}

// Passing 0 leaves an id stored earlier in place; it does not clear it.
void RVDesignProperties::insertDesignElementID(int theId)
{
    if (theId != 0)
        myValues.insert(DESIGN_PROPERTY_ELEMENT_ID, QString::number(theId));
}

// The whole text must be one number: "12" gives 12, while a list such as "12,15" gives -1.
int RVDesignProperties::elementID() const
{
    bool ok = false;
    const int id = myValues.value(DESIGN_PROPERTY_ELEMENT_ID).toInt(&ok);
    return ok ? id : -1;
}

// For values that hold several ids; duplicates collapse in the set.
QSet<int> RVDesignProperties::elementIDs() const
{
    const QList<int> ids = RVStringHelper::convertToIntList(myValues.value(DESIGN_PROPERTY_ELEMENT_ID));
    return QSet<int>(ids.cbegin(), ids.cend());
}

// QHash has no fixed order, so sorting by enum value keeps the written order the same from run to
// run.
QList<RVDesignPropertyKey> RVDesignProperties::sortedKeys() const
{
    QList<RVDesignPropertyKey> keys = myValues.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Asks the virtual designElementType(), so a subclass that overrides it also changes which
// keywords are found.
QString RVDesignProperties::propertyKey2OrderTxtKeyword(const RVDesignPropertyKey &theKey) const
{
    return orderTxtKeywords().keyword(designElementType(), theKey);
}

QString RVDesignProperties::propertyKey2VOTXKeyword(const RVDesignPropertyKey &theKey) const
{
    return votxKeywords().keyword(designElementType(), theKey);
}

bool RVDesignProperties::buildVOTXXML(int theGroupId, QDomElement &theParent) const
{
    bool result = true;
    const QList<RVDesignPropertyKey> keys = sortedKeys();
    for (RVDesignPropertyKey key : keys) {
        const QString value = myValues.value(key);
        if (value.isEmpty())
            continue;
        QDomElement property = RVXMLBuilder::buildDomElement(theParent, TAG_PROPERTY);
        RVXMLBuilder::addAttribute(property, QStringLiteral("group"), theGroupId);
        const QString name = propertyKey2VOTXKeyword(key);
        if (name.isEmpty()) {
            qCWarning(rvModelBaseLog).noquote()
                << QStringLiteral("\"RVDesignProperties::buildVOTXXML name is Empty. theGroupId=%1. key=%2\"")
                       .arg(theGroupId)
                       .arg(int(key));
            // The remaining values are still written; the caller learns of the gap only through
            // the result.
            result = false;
            continue;
        }
        RVXMLBuilder::addAttribute(property, QStringLiteral("name"), name);
        RVXMLBuilder::addAttribute(property, QStringLiteral("value"), value);
    }
    return result;
}

QString RVDesignProperties::buildOrderTxt() const
{
    QStringList parts;
    const QList<RVDesignPropertyKey> keys = sortedKeys();
    for (RVDesignPropertyKey key : keys) {
        const QString name = propertyKey2OrderTxtKeyword(key);
        if (name.isEmpty()) {
            qCWarning(rvModelBaseLog).noquote()
                << QStringLiteral("\"RVDesignProperties::buildOrderTxt name is Empty. key=%1\"").arg(int(key));
            continue;
        }
        // Separators are replaced only here, so the stored value and the order XML keep the
        // original text. An empty value is still written, as "hue:" for instance.
        parts.append(QStringLiteral("%1:%2").arg(name, orderTxtValue(myValues.value(key))));
    }
    return parts.join(QLatin1Char('|'));
}
