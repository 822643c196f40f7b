#pragma once

#include "apm/addons/RVProductAddOnGroupConfig.h"
#include "core/config/RVXMLConfig.h"
#include "rvapm_export.h"

#include <QList>
#include <QMap>
#include <QString>

/*
 * The add-on groups of the read-only resource addons.xml, read once at construction.
 * Groups are searched in the code-unit order of their ids, so "DEFAULT" is asked before
 * "Design" whatever the file order; a later group with the same id replaces an earlier one.
 */
class RVAPM_EXPORT RVProductAddOnConfigRegistry : public RVXMLConfig
{
    Q_OBJECT

public:
    RVProductAddOnConfigRegistry();

    void loadConfig();
    QList<RVProductAddOnGroupConfig> groupConfigList() const;
    /// The entry of the first group, in id order, that has one; invalid when none has.
    RVProductAddOnConfig configForProductClass(const QString &theProductClass) const;
    /// The id of that group; empty when none has an entry.
    QString groupIdForProductClass(const QString &theProductClass) const;

private:
    /// The group whose entry matches first, null when none.
    const RVProductAddOnGroupConfig *groupForProductClass(const QString &theProductClass) const;

    QMap<QString, RVProductAddOnGroupConfig> myGroups;
};
