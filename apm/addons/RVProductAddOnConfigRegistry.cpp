/*
 * Maps a product class to its add-on group and settings by asking the groups of addons.xml in
 * turn. The base class supplies the document element, the constructor turns it into the map, and
 * both public look-ups go through groupForProductClass, so the id and the settings they give come
 * from the same group.
 */
#include "apm/addons/RVProductAddOnConfigRegistry.h"

RVProductAddOnConfigRegistry::RVProductAddOnConfigRegistry()
    : RVXMLConfig(QStringLiteral("addons.xml"))
{
    loadConfig();
}

void RVProductAddOnConfigRegistry::loadConfig()
{
    const QString tagName = QStringLiteral("addOnGroup");
    for (QDomElement element = myDocumentElement.firstChildElement(tagName); !element.isNull();
         element = element.nextSiblingElement(tagName)) {
        const RVProductAddOnGroupConfig group(element);
        // The id is the map key, and an empty id is also the answer for "no group", so a group
        // without one is left out.
        if (!group.id().isEmpty())
            myGroups.insert(group.id(), group);
    }
}

QList<RVProductAddOnGroupConfig> RVProductAddOnConfigRegistry::groupConfigList() const
{
    return myGroups.values();
}

RVProductAddOnConfig RVProductAddOnConfigRegistry::configForProductClass(const QString &theProductClass) const
{
    const RVProductAddOnGroupConfig *group = groupForProductClass(theProductClass);
    return group ? group->config(theProductClass) : RVProductAddOnConfig();
}

QString RVProductAddOnConfigRegistry::groupIdForProductClass(const QString &theProductClass) const
{
    const RVProductAddOnGroupConfig *group = groupForProductClass(theProductClass);
    return group ? group->id() : QString();
}

const RVProductAddOnGroupConfig *
RVProductAddOnConfigRegistry::groupForProductClass(const QString &theProductClass) const
{
    for (auto it = myGroups.cbegin(); it != myGroups.cend(); ++it) {
        // The result points into myGroups, so it holds only until that map changes.
        if (it->containsConfigForProductClass(theProductClass))
            return &it.value();
    }
    return nullptr;
}
