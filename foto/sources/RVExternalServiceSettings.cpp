/*
 * Reads settings of one group through RVConfig; value is the one-key case of values, so both take
 * the same path.
 */
#include "foto/sources/RVExternalServiceSettings.h"

#include "core/config/RVConfig.h"

QString RVExternalServiceSettings::value(const QString &theGroup, const QString &theKey, const QString &theDefault)
{
    // One pair in gives one entry out, so constFirst never meets an empty list.
    return values(theGroup, {{theKey, theDefault}}).constFirst();
}

QStringList RVExternalServiceSettings::values(const QString &theGroup,
                                              const QList<QPair<QString, QString>> &theKeysAndDefaults)
{
    RVConfig config;
    config.startSettings();
    config.beginGroup(theGroup);
    QStringList result;
    for (const QPair<QString, QString> &keyAndDefault : theKeysAndDefaults)
        result.append(config.value(keyAndDefault.first, keyAndDefault.second));
    config.endSettings();
    return result;
}
