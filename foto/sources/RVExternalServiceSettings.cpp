#include "foto/sources/RVExternalServiceSettings.h"

#include "core/config/RVConfig.h"

QString RVExternalServiceSettings::value(const QString &theGroup, const QString &theKey, const QString &theDefault)
{
    RVConfig config;
    config.startSettings();
    config.beginGroup(theGroup);
    const QString result = config.value(theKey, theDefault);
    config.endSettings();
    return result;
}
