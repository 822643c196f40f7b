/*
 * Keeps general program settings in memory and in the settings store. The constructor loads them
 * once, and access to the store runs between startSettings() and endSettings(). Some setters save
 * at once, while the log file name and the verbose flag wait for saveSettings(). The verbose flag
 * has no field here: the log message handler holds it, and this class only passes it on.
 */
#include "modelbase/config/RVConfigGeneral.h"

#include "core/log/RVLogMessageHandler.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QDir>

namespace {

const QString FILTER_CONTROLLER_KEY = QStringLiteral("filtercontroller");
const QString START_OPTALIS_ON_DBLCLK_KEY = QStringLiteral("doubleClickActionIsStartOptalis");
const QString LOG_FILENAME_KEY_NEW = QStringLiteral("LogFileNameNew");
const QString LOG_FILENAME_KEY = QStringLiteral("LogFileName");
const QString LOG_VERBOSE = QStringLiteral("LogVerbose");
const QString LAST_LIVE_CHECK = QStringLiteral("LastLiveCheck");
// Spelled so by the versions that wrote it.
const QString SAVE_IN_BACKGROUND_KEY = QStringLiteral("saveInBackround");

const QString DEFAULT_FILTER_CONTROLLER = QStringLiteral("1,1,8");
const QString LOG_FILE = QStringLiteral("run.log");
const QDate DEFAULT_LAST_LIVE_CHECK(1970, 5, 26);

} // namespace

RVConfigGeneral *RVConfigGeneral::instance()
{
    // Never deleted: background jobs read the master mode while the process ends.
    static RVConfigGeneral *const theInstance = new RVConfigGeneral;
    return theInstance;
}

RVConfigGeneral::RVConfigGeneral()
{
    loadSettings();
}

RVConfigGeneral::~RVConfigGeneral()
{
    endSettings();
}

// Serves both as the fallback for a missing entry and as the replacement for the old default path.
QString RVConfigGeneral::defaultLogFileName() const
{
    return RVPlatformIndependent::instance()->desktopPath() + QDir::separator() + LOG_FILE;
}

void RVConfigGeneral::loadSettings()
{
    startSettings();
    myFilterControllerSettings = value(FILTER_CONTROLLER_KEY, DEFAULT_FILTER_CONTROLLER);
    myDoubleClickActionIsStartOptalis = readBoolEntry(START_OPTALIS_ON_DBLCLK_KEY, true);
    myDateOfLastLiveCheck = readDateEntry(LAST_LIVE_CHECK, DEFAULT_LAST_LIVE_CHECK, true);
    myLogFileName = value(LOG_FILENAME_KEY_NEW, defaultLogFileName());
    // When the old key exists, its value wins over the one just read from the new key.
    if (doesEntryExist(LOG_FILENAME_KEY)) {
        // Older versions logged into the program data folder; a path the user chose survives.
        const QString oldDefault = RVPlatformIndependent::instance()->programData().absolutePath() + QDir::separator() +
            QStringLiteral("vkh") + QDir::separator() + LOG_FILE;
        const QString stored = value(LOG_FILENAME_KEY, oldDefault);
        // A stored path equal to the old default was not chosen by the user and becomes the new
        // default; any other path is taken as it is.
        myLogFileName = stored == oldDefault ? defaultLogFileName() : stored;
        deleteEntry(LOG_FILENAME_KEY);
    }
    const bool verbose = readBoolEntry(LOG_VERBOSE, false);
    endSettings();
    // Comes last because setVerbose() passes myLogFileName to the log handler, so the name must be
    // settled by then.
    setVerbose(verbose);
}

// Writes every setting, whichever one has changed, so a setter that saves also stores a log file
// name or verbose flag changed earlier.
void RVConfigGeneral::saveSettings()
{
    startSettings();
    writeEntry(FILTER_CONTROLLER_KEY, myFilterControllerSettings);
    writeEntry(START_OPTALIS_ON_DBLCLK_KEY, myDoubleClickActionIsStartOptalis);
    writeEntry(LOG_FILENAME_KEY_NEW, myLogFileName);
    writeEntry(LOG_VERBOSE, verbose());
    writeEntry(LAST_LIVE_CHECK, myDateOfLastLiveCheck.toString(Qt::ISODate));
    // Nothing here reads this entry any more; each save removes it from the store.
    deleteEntry(SAVE_IN_BACKGROUND_KEY);
    endSettings();
}

// An unchanged name emits nothing, so a listener that sets the same name again causes no loop. The
// name isn't saved here.
void RVConfigGeneral::setLogFileName(const QString &theFileName)
{
    if (theFileName == myLogFileName)
        return;
    myLogFileName = theFileName;
    Q_EMIT logFileNameChanged(myLogFileName);
}

bool RVConfigGeneral::verbose() const
{
    return RVLogMessageHandler::instance()->verbose();
}

// Passes the current log file name along with the flag and doesn't save.
void RVConfigGeneral::setVerbose(bool theVerbose)
{
    RVLogMessageHandler::instance()->setVerbose(theVerbose, myLogFileName);
}

void RVConfigGeneral::setFilterControllerSettings(const QString &theSettings)
{
    myFilterControllerSettings = theSettings;
    saveSettings();
}

void RVConfigGeneral::setLastLiveCheck(const QDate &theDate)
{
    myDateOfLastLiveCheck = theDate;
    saveSettings();
}

// Flips the flag and stores it at once; a missing entry loads as true, so the first toggle then
// gives false.
void RVConfigGeneral::toggleDoubleClickAction()
{
    myDoubleClickActionIsStartOptalis = !myDoubleClickActionIsStartOptalis;
    saveSettings();
}
