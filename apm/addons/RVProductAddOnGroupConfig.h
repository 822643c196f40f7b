#pragma once

#include "apm/addons/RVProductAddOnConfig.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QList>
#include <QString>

/// One addOnGroup of addons.xml: its id, whether its add-ons exclude each other, and its
/// valid entries in file order.
class RVAPM_EXPORT RVProductAddOnGroupConfig
{
public:
    RVProductAddOnGroupConfig() = default;
    explicit RVProductAddOnGroupConfig(const QDomElement &theElement);

    QString id() const { return myId; }
    bool isExclusive() const { return myExclusive; }
    /// The first entry that matches theProductClass; an invalid one when none does.
    RVProductAddOnConfig config(const QString &theProductClass) const;
    bool containsConfigForProductClass(const QString &theProductClass) const;

private:
    QString myId;
    bool myExclusive = false;
    QList<RVProductAddOnConfig> myEntries;
};
