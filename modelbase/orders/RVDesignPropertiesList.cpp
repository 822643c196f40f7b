/*
 * Gathers the design properties of several elements and writes them as one block of the order. An
 * entry's position in the list serves as its group number in the XML and sets its place in the
 * text line.
 */
#include "modelbase/orders/RVDesignPropertiesList.h"

#include "modelbase/log/RVModelBaseLog.h"
#include "xml/dom/RVXMLBuilder.h"

void RVDesignPropertiesList::addDesignProperties(const RVDesignProperties &theProperties)
{
    // Entries without values are dropped, so they use up no group number.
    if (!theProperties.isEmpty())
        myEntries.append(theProperties);
}

// A multi-hash, because several entries may share one type.
QMultiHash<RVJigType, RVDesignProperties> RVDesignPropertiesList::designStylePropertiesMap() const
{
    QMultiHash<RVJigType, RVDesignProperties> map;
    for (const RVDesignProperties &entry : myEntries)
        map.insert(entry.designElementType(), entry);
    return map;
}

QSet<int> RVDesignPropertiesList::elementIDs(RVJigType theType) const
{
    QSet<int> ids;
    for (const RVDesignProperties &entry : myEntries) {
        if (entry.designElementType() == theType)
            ids.unite(entry.elementIDs());
    }
    return ids;
}

void RVDesignPropertiesList::buildVOTXXML(QDomElement &theParent) const
{
    // Avoids an empty "properties" element.
    if (myEntries.isEmpty())
        return;
    QDomElement properties = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("properties"));
    for (int i = 0; i < myEntries.size(); ++i) {
        // A failed entry is only logged; the following groups are still written.
        if (!myEntries.at(i).buildVOTXXML(i, properties))
            qCWarning(rvModelBaseLog).noquote()
                << QStringLiteral("\"RVDesignPropertiesList::buildVOTXXML error at groupId=%1\"").arg(i);
    }
}

QString RVDesignPropertiesList::buildOrderTxt() const
{
    QStringList parts;
    // An entry without any known keyword adds an empty part, leaving two separators side by side.
    for (const RVDesignProperties &entry : myEntries)
        parts.append(entry.buildOrderTxt());
    return parts.join(QLatin1Char(';'));
}
