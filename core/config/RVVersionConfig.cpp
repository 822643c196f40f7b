/*
 * Answers version and build questions from attributes the base class has loaded, unless the
 * program has set a version itself. version() chooses the source and applies the minimum; the
 * numeric and the padded form both start from its result. Nothing derived is stored, so a reload
 * shows at the next call.
 */
#include "core/config/RVVersionConfig.h"

#include "core/log/RVCoreLog.h"

#include <QDebug>

#include <climits>

namespace {

const QString MINIMUM_VERSION = QStringLiteral("5.1.3");
const QString VOTX_PROTOCOL_VERSION = QStringLiteral("2.3");

int fold(int theVersion)
{
    // The two steps run in sequence: 7001002 becomes 3001002 and then 1002, while 5001003 stops at
    // 1001003. Thus 3005000 and 4005000 both fold to 5000 and compare as equal.
    if (theVersion >= 4000000)
        theVersion -= 4000000;
    if (theVersion >= 3000000)
        theVersion -= 3000000;
    return theVersion;
}

} // namespace

RVVersionConfig *RVVersionConfig::instance()
{
    static RVVersionConfig *theInstance = new RVVersionConfig;
    return theInstance;
}

RVVersionConfig::RVVersionConfig()
    : RVXMLConfig(QStringLiteral("version.xml"))
{
}

void RVVersionConfig::reload()
{
    // A version given to setVersion() survives this and still hides the one in the file.
    RVXMLConfig::reload();
}

QString RVVersionConfig::version() const
{
    if (!myVersion.isEmpty())
        return myVersion;
    const QString configured =
        getAttributeOfNode(QStringLiteral("version"), QStringLiteral("number"), QStringLiteral("1.0.0"));
    if (configured == MINIMUM_VERSION)
        return configured;
    // Compared as numbers because text order would put "10.0.0" before "5.1.3". A file without a
    // version arrives here as "1.0.0", so 1000000 < 5001003 and the minimum is returned.
    if (versionAsInt(configured) < versionAsInt(MINIMUM_VERSION)) {
        qCWarning(rvCoreLog) << "Versions auf " << qPrintable(MINIMUM_VERSION) << "gesetzt, konfigurierte Version war"
                             << configured;
        return MINIMUM_VERSION;
    }
    return configured;
}

void RVVersionConfig::setVersion(const QString &theVersion)
{
    // An empty text makes version() use the file again.
    myVersion = theVersion;
}

int RVVersionConfig::versionAsInt() const
{
    return versionAsInt(version());
}

int RVVersionConfig::versionAsInt(const QString &theVersion) const
{
    qint64 number = 0;
    for (const QString &part : theVersion.split(QLatin1Char('.'), Qt::KeepEmptyParts))
        number = qBound<qint64>(INT_MIN, number * 1000 + part.toInt(), INT_MAX);
    return int(number);
}

QString RVVersionConfig::versionFormated() const
{
    QStringList parts = version().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (QString &part : parts) {
        // "3" becomes "003" and then "03", and an empty part "00"; longer parts are skipped
        // because right(2) would cut "100" to "00".
        if (part.size() <= 2)
            part = (QStringLiteral("00") + part).right(2);
    }
    return parts.join(QLatin1Char('.'));
}

QDateTime RVVersionConfig::buildDate() const
{
    const QString text = getAttributeOfNode(QStringLiteral("build"), QStringLiteral("date"), QString());
    // Text that is no ISO date gives an invalid date-time, not the current one, and
    // buildDateFormated() then returns an empty text.
    return text.isEmpty() ? QDateTime::currentDateTime() : QDateTime::fromString(text, Qt::ISODate);
}

QString RVVersionConfig::buildDateFormated() const
{
    return buildDate().toString(QStringLiteral("yyyyMMddhhmmss"));
}

QString RVVersionConfig::distributionChannel() const
{
    return getAttributeOfNode(QStringLiteral("distribution"), QStringLiteral("channel"), QStringLiteral("default"));
}

QString RVVersionConfig::softwareSource() const
{
    return getAttributeOfNode(QStringLiteral("distribution"), QStringLiteral("softwaresource"), QStringLiteral("DL"));
}

QString RVVersionConfig::votxProtocolVersion() const
{
    return VOTX_PROTOCOL_VERSION;
}

bool RVVersionConfig::isFirstLessThanSecond(int theFirst, int theSecond)
{
    return fold(theFirst) < fold(theSecond);
}
