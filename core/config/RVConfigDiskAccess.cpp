/*
 * Remembers a folder per dialog kind and the native dialog flag, held in members that the
 * constructor fills from the store. keyOf() and defaultOf() give a mode its key and starting
 * folder, and MODES drives both the loading and the saving loop. A new mode therefore needs an
 * entry in MODES and a case in keyOf() to be stored under a key of its own.
 */
#include "core/config/RVConfigDiskAccess.h"

#include "core/platform/RVPlatformIndependent.h"

namespace {

const QString LAST_ISO_DIR_KEY = QStringLiteral("lastIsoDirectory");
const QString LAST_GPX_DIR_KEY = QStringLiteral("lastGPXDirectory");
const QString LAST_PQD_DIR_KEY = QStringLiteral("lastDataDirectory");
const QString LAST_LOG_DIR_KEY = QStringLiteral("lastLogDirectory");
const QString USE_NATIVE_FILEDIALOGS_KEY = QStringLiteral("useNativeFileDialogs");

// The order in which the modes are read and written.
const RVDiskAccessMode MODES[] = {RVDiskAccessData, RVDiskAccessISO, RVDiskAccessGPX, RVDiskAccessLog};

QString keyOf(RVDiskAccessMode theMode)
{
    switch (theMode) {
    case RVDiskAccessISO:
        return LAST_ISO_DIR_KEY;
    case RVDiskAccessGPX:
        return LAST_GPX_DIR_KEY;
    case RVDiskAccessData:
        return LAST_PQD_DIR_KEY;
    case RVDiskAccessLog:
        return LAST_LOG_DIR_KEY;
    }
    return QString();
}

// RVDiskAccessData starts in the system's pictures folder, the other modes on the desktop.
QString defaultOf(RVDiskAccessMode theMode)
{
    const RVPlatformIndependent *platform = RVPlatformIndependent::instance();
    return theMode == RVDiskAccessData ? platform->findSystemPicturesHome() : platform->desktopPath();
}

} // namespace

RVConfigDiskAccess *RVConfigDiskAccess::instance()
{
    static RVConfigDiskAccess *theInstance = new RVConfigDiskAccess;
    return theInstance;
}

RVConfigDiskAccess::RVConfigDiskAccess()
{
    loadSettings();
}

QString RVConfigDiskAccess::lastDirectory(RVDiskAccessMode theMode) const
{
    return myLastDirectories.value(theMode);
}

// The save also stores a native dialog flag that was set earlier and not yet written.
void RVConfigDiskAccess::setLastDirectory(RVDiskAccessMode theMode, const QString &theDirectory)
{
    myLastDirectories.insert(theMode, theDirectory);
    saveSettings();
}

bool RVConfigDiskAccess::useNativeFileDialogs() const
{
    return myUseNativeFileDialogs;
}

void RVConfigDiskAccess::setUseNativeFileDialogs(bool theUse)
{
    myUseNativeFileDialogs = theUse;
}

void RVConfigDiskAccess::loadSettings()
{
    startSettings();
    for (RVDiskAccessMode mode : MODES)
        myLastDirectories.insert(mode, value(keyOf(mode), defaultOf(mode)));
    myUseNativeFileDialogs = readBoolEntry(USE_NATIVE_FILEDIALOGS_KEY, true);
    endSettings();
}

// Writes loaded defaults too, so after the first save a folder the user never chose is a fixed
// entry and no longer follows the platform's default.
void RVConfigDiskAccess::saveSettings()
{
    startSettings();
    for (RVDiskAccessMode mode : MODES)
        writeEntry(keyOf(mode), myLastDirectories.value(mode));
    writeEntry(USE_NATIVE_FILEDIALOGS_KEY, myUseNativeFileDialogs);
    endSettings();
}
