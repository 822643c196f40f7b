#pragma once

#include "core/config/RVConfig.h"
#include "rvcore_export.h"

#include <QDate>
#include <QString>

/*
 * The basic facts of the installation in the shared settings store: the temporary
 * directory of the system, software source and distribution channel, the dates of the
 * last update and of the first installation.
 *
 * instance() publishes the singleton only after loadSettings() has finished. The
 * getters and setters take no lock.
 */
class RVCORE_EXPORT RVConfigBasic : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigBasic *instance();

    /// The temporary directory, created (with its parents) on every call; the path is
    /// returned also when that fails, with a warning.
    QString temporaryDirectory() const;
    QString softwareSource() const;
    QString distributionChannel() const;
    QDate dateOfLastUpdate() const;
    QDate dateOfInstallation() const;

    /// Set the value and save at once.
    void setTemporaryDirectory(const QString &theDirectory);
    void setLastUpdate(const QDate &theDate);
    /// Set the value only; it reaches the store with the next saveSettings().
    void setSoftwareSource(const QString &theSource);
    void setDistributionChannel(const QString &theChannel);

    /// Reads every key; a fresh store gets the dates, and an empty channel takes channel
    /// and source from version.xml and saves them.
    void loadSettings();
    void saveSettings();

protected:
    RVConfigBasic();

private:
    QString myTemporaryDirectory;
    QString mySoftwareSource;
    QString myDistributionChannel;
    QDate myDateOfLastUpdate;
    QDate myDateOfFirstInstallation;
};
