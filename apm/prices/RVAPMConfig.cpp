/*
 * Reads the starting order source from the XML configuration and lists the known discount model
 * letters. One shared object serves the callers and is created on the first call of instance().
 */
#include "apm/prices/RVAPMConfig.h"

#include "apm/enums/RVDiscountModel.h"

#include <QSet>

namespace {

const QString DEFAULT_ORDER_SOURCE = QStringLiteral("defaultOrderSource");

int sourceAttribute(const QDomElement &theElement, const QString &theName)
{
    const QString text = theElement.attribute(theName);
    // Only missing or empty text gives -1. Text that is not a number gives 0, the failure value of
    // toInt().
    return text.isEmpty() ? -1 : text.toInt();
}

} // namespace

RVAPMConfig *RVAPMConfig::instance()
{
    static RVAPMConfig *const theConfig = new RVAPMConfig;
    return theConfig;
}

RVAPMConfig::RVAPMConfig()
    : RVXMLConfig(QStringLiteral("appearance.xml"))
{
}

RVOrderSource RVAPMConfig::defaultOrderSource() const
{
    const QDomElement element = documentElement().firstChildElement(DEFAULT_ORDER_SOURCE);
    return RVOrderSource(RVInputSource(sourceAttribute(element, QStringLiteral("inputSource"))),
                         RVDeliveryType(sourceAttribute(element, QStringLiteral("deliveryType"))));
}

QStringList RVAPMConfig::supportedDiscountTypes() const
{
    // Keys that differ only in case fall together in the set. Its order is not defined, so callers
    // must not rely on one.
    QSet<QString> types;
    for (const QString &key : EnumHelper::initGlobalDiscountModelStringMap().keys())
        types.insert(key.toUpper());
    return types.values();
}
