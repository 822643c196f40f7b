#pragma once

#include "core/config/RVXMLConfig.h"
#include "rvcore_export.h"

#include <QDateTime>
#include <QString>

/*
 * The reader of "version.xml": program version, build date, distribution channel and
 * software source of the installation, and the fixed order-protocol version "2.3".
 *
 * A version below 5.1.3 in the file (or none) is raised to 5.1.3 with a warning; a
 * version set by the program replaces the file's version unchanged.
 *
 * setVersion() and reload() take no lock: no reader may run in another thread meanwhile.
 */
class RVCORE_EXPORT RVVersionConfig : public RVXMLConfig
{
    Q_OBJECT

public:
    static RVVersionConfig *instance();

    QString version() const;
    void setVersion(const QString &theVersion);
    /// The version with each dot-separated part as three decimal digits ("5.1.3" is
    /// 5001003); parts that are no number count 0, and a result beyond the int range
    /// saturates (versions of more than three parts).
    int versionAsInt() const;
    int versionAsInt(const QString &theVersion) const;
    /// The version with parts of at least two digits ("05.01.03").
    QString versionFormated() const;
    /// The build date-time; the current one when the file has none.
    QDateTime buildDate() const;
    /// buildDate() as "yyyyMMddhhmmss".
    QString buildDateFormated() const;
    QString distributionChannel() const;
    QString softwareSource() const;
    QString votxProtocolVersion() const;
    /// Compares two versionAsInt() numbers after folding away 4000000 and then 3000000.
    static bool isFirstLessThanSecond(int theFirst, int theSecond);

public Q_SLOTS:
    void reload() override;

protected:
    RVVersionConfig();

private:
    QString myVersion;
};
