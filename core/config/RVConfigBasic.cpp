/*
 * Keeps the installation facts in members that are read from the store together and written back
 * as a block. instance() loads them before handing out the object, so the getters need no open
 * session. loadSettings() fills gaps from the platform's data folder, the version information and
 * today's date; saveSettings() runs a session of its own or finishes the one loadSettings() has
 * open. Some setters save at once, the others leave that to a later save.
 */
#include "core/config/RVConfigBasic.h"

#include "core/config/RVVersionConfig.h"
#include "core/files/RVFileHandler.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QDebug>
#include <QDir>

namespace {

const QString TEMPORARY_DIRECTORY_KEY = QStringLiteral("temporaryDirectory");
const QString SOFTWARE_SOURCE_KEY = QStringLiteral("softwaresource");
const QString DISTRIBUTION_CHANEL_KEY = QStringLiteral("distributionchannel");
const QString DATE_OF_LAST_UPDATE_KEY = QStringLiteral("dateOfLastUpdate");
const QString DATE_OF_FIRST_INSTALL_KEY = QStringLiteral("dateOfFirstInstallation");

} // namespace

RVConfigBasic *RVConfigBasic::instance()
{
    static RVConfigBasic *theInstance = [] {
        auto *config = new RVConfigBasic;
        config->loadSettings();
        return config;
    }();
    return theInstance;
}

RVConfigBasic::RVConfigBasic() = default;

QString RVConfigBasic::temporaryDirectory() const
{
    if (!RVFileHandler::mkPath(myTemporaryDirectory)) {
        qCWarning(rvCoreLog).noquote()
            << QString::fromUtf8(
                   "RVConfigBasic::temporaryDirectory() -- Temporäres Verzeichnis '%1' konnte nicht angelegt werden.")
                   .arg(myTemporaryDirectory);
    }
    return myTemporaryDirectory;
}

QString RVConfigBasic::softwareSource() const
{
    return mySoftwareSource;
}

QString RVConfigBasic::distributionChannel() const
{
    return myDistributionChannel;
}

QDate RVConfigBasic::dateOfLastUpdate() const
{
    return myDateOfLastUpdate;
}

QDate RVConfigBasic::dateOfInstallation() const
{
    return myDateOfFirstInstallation;
}

// The folder is taken unchecked; its access is tested at the next loadSettings().
void RVConfigBasic::setTemporaryDirectory(const QString &theDirectory)
{
    myTemporaryDirectory = theDirectory;
    saveSettings();
}

void RVConfigBasic::setLastUpdate(const QDate &theDate)
{
    myDateOfLastUpdate = theDate;
    saveSettings();
}

void RVConfigBasic::setSoftwareSource(const QString &theSource)
{
    mySoftwareSource = theSource;
}

void RVConfigBasic::setDistributionChannel(const QString &theChannel)
{
    myDistributionChannel = theChannel;
}

// Overwrites the members, so a source or channel that was set but not saved is lost.
void RVConfigBasic::loadSettings()
{
    startSettings();
    const QString defaultTemporaryDirectory =
        RVPlatformIndependent::instance()->programData().absolutePath() + QStringLiteral("/tmp");
    myTemporaryDirectory = value(TEMPORARY_DIRECTORY_KEY, defaultTemporaryDirectory);
    // A stored folder without access is replaced in memory; the store keeps the old entry until
    // the next saveSettings().
    if (!RVPlatformIndependent::instance()->hasReadWriteAccess(QDir(myTemporaryDirectory), false))
        myTemporaryDirectory = defaultTemporaryDirectory;
    mySoftwareSource = value(SOFTWARE_SOURCE_KEY);
    myDistributionChannel = value(DISTRIBUTION_CHANEL_KEY);
    // Both dates may write back their default, which needs the session to be still open here.
    myDateOfLastUpdate = readDateEntry(DATE_OF_LAST_UPDATE_KEY, RVVersionConfig::instance()->buildDate().date(), true);
    myDateOfFirstInstallation = readDateEntry(DATE_OF_FIRST_INSTALL_KEY, QDate::currentDate(), true);
    // saveSettings() joins the open session and closes it at its end, hence the endSettings() call
    // in the other branch alone.
    if (myDistributionChannel.isEmpty()) {
        myDistributionChannel = RVVersionConfig::instance()->distributionChannel();
        mySoftwareSource = RVVersionConfig::instance()->softwareSource();
        saveSettings();
    } else {
        endSettings();
    }
}

// The date of first installation is left out: loadSettings() stores it when it is missing, and no
// setter changes it.
void RVConfigBasic::saveSettings()
{
    startSettings();
    writeEntry(TEMPORARY_DIRECTORY_KEY, myTemporaryDirectory);
    writeEntry(SOFTWARE_SOURCE_KEY, mySoftwareSource);
    writeEntry(DISTRIBUTION_CHANEL_KEY, myDistributionChannel);
    writeEntry(DATE_OF_LAST_UPDATE_KEY, myDateOfLastUpdate.toString(Qt::ISODate));
    endSettings();
}
