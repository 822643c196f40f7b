/*
 * Reads one group with its entries and finds the settings for a product class by trying the
 * entries in turn.
 */
#include "apm/addons/RVProductAddOnGroupConfig.h"

#include "xml/dom/RVXMLParser.h"

RVProductAddOnGroupConfig::RVProductAddOnGroupConfig(const QDomElement &theElement)
    : myId(RVXMLParser::attribute(theElement, QStringLiteral("id"), QString()))
    , myExclusive(RVXMLParser::boolAttribute(theElement, QStringLiteral("exclusive"), false))
{
    const QString tagName = QStringLiteral("addOn");
    for (QDomElement entry = theElement.firstChildElement(tagName); !entry.isNull();
         entry = entry.nextSiblingElement(tagName)) {
        const RVProductAddOnConfig config(entry);
        // Dropping invalid entries here lets an invalid result of config() mean just one thing: no
        // entry matched.
        if (config.isValid())
            myEntries.append(config);
    }
}

RVProductAddOnConfig RVProductAddOnGroupConfig::config(const QString &theProductClass) const
{
    // The first match wins, so in the file a narrow pattern has to stand before a broader one that
    // also covers its classes.
    for (const RVProductAddOnConfig &entry : myEntries) {
        if (entry.matches(theProductClass))
            return entry;
    }
    return RVProductAddOnConfig();
}

bool RVProductAddOnGroupConfig::containsConfigForProductClass(const QString &theProductClass) const
{
    return config(theProductClass).isValid();
}
