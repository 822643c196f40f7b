/*
 * Maps express types to translated display names and back through one shared table. Both
 * directions use the texts translated when the table was first built, so a later change of
 * language does not reach it.
 */
#include "apm/prices/RVExpressType.h"

#include "productbase/types/RVLookUpTable.h"

#include <QObject>

namespace {

// Built once, on first use, and never freed: names are asked while the process ends.
const RVLookUpTable<RVExpressTypeEnum, QString> &names()
{
    static const RVLookUpTable<RVExpressTypeEnum, QString> *const theNames = [] {
        auto *table = new RVLookUpTable<RVExpressTypeEnum, QString>;
        table->insert(EXPRESS_TYPE_0, QObject::tr("Standardproduktion und Standardversand"));
        table->insert(EXPRESS_TYPE_NONE, QObject::tr("unbekannter Expresstyp"));
        // The pair for lookups that find nothing: a combination of several express keys has no
        // entry here and shows "Undefiniert".
        table->setDefaults(EXPRESS_TYPE_NONE, QObject::tr("Undefiniert"));
        return table;
    }();
    return *theNames;
}

} // namespace

RVExpressType::RVExpressType(RVExpressTypeEnum theValue)
    : myValue(theValue)
{
}

RVExpressType::RVExpressType(const QString &theKeys)
    : myValue(EnumHelper::decodeExpressTypeEnum(theKeys))
{
}

RVExpressType::~RVExpressType() = default;

QString RVExpressType::humanReadableName() const
{
    return names().findByKey(myValue);
}

RVExpressType RVExpressType::createFromHumanReadable(const QString &theGermanName)
{
    // The German name is translated first because the table holds translated names.
    return RVExpressType(names().findByValue(QObject::tr(theGermanName.toLatin1().constData())));
}
