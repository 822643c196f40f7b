#include "foto/web/facebook/RVFacebookSettings.h"

#include "foto/sources/RVExternalServiceSettings.h"

namespace {
const QString GROUP = QStringLiteral("facebook");
} // namespace

QString RVFacebookSettings::value(const QString &theKey, const QString &theDefault)
{
    return RVExternalServiceSettings::value(GROUP, theKey, theDefault);
}
