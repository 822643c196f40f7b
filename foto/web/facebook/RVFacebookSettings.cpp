#include "foto/web/facebook/RVFacebookSettings.h"

#include "core/config/RVConfig.h"

namespace {
const QString GROUP = QStringLiteral("facebook");
} // namespace

QString RVFacebookSettings::value(const QString &theKey, const QString &theDefault)
{
    RVConfig config;
    config.startSettings();
    config.beginGroup(GROUP);
    const QString result = config.value(theKey, theDefault);
    config.endSettings();
    return result;
}
