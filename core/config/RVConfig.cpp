/*
 * Runs sessions on the user's settings store and turns typed values into their stored forms and
 * back. startSettings() readies the files, opens one QSettings and makes store and folder
 * owner-only before the session writes; endSettings() syncs, logs a failure and deletes the
 * object. A null mySettings means that no session is open, and readers then yield their default.
 * The writers end in store(), and load() and save() map a config item onto the matching reader and
 * writer.
 */
#include "core/config/RVConfig.h"

#include "core/files/RVPrivateFile.h"
#include "core/files/RVStoredFile.h"
#include "core/log/RVCoreLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString ORGANISATION_NAME = QStringLiteral("RuMa Color");
const QString APPLICATION_NAME = QStringLiteral("Orlavo");

// Keeps six significant digits, so precision is lost on the way to the store: 0.1234567 becomes
// "0.123457" and 1234567 becomes "1.23457e+06".
QString formatDouble(double theValue)
{
    return QString::number(theValue, 'g', 6);
}

// The store holds logins in a reversible form, so neither it nor its folder may be
// readable by other users, not even between QSettings' first write and a later fix-up:
// both are made owner-only before QSettings writes. QSettings rewrites the file through
// QSaveFile, which keeps the mode of the file it replaces. Only the organisation's own
// folder is restricted, never the folder of an adopted file.
void prepareOwnerOnly(const QSettings &theSettings)
{
    if (theSettings.fileName().isEmpty())
        return;
    const QFileInfo info(theSettings.fileName());
    const QString folder = info.absolutePath();
    // A QSettings made from a file path has no organisation name, so an adopted file takes the
    // other branch and its folder keeps its mode.
    if (!theSettings.organizationName().isEmpty() && QFileInfo(folder).fileName() == theSettings.organizationName()) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        const QByteArray path = QFile::encodeName(folder);
        constexpr mode_t folderMode = S_IRWXU;
        struct stat status;
        // mkdir() fails when the folder exists; it is then tightened if it is a directory of the
        // effective user. The mask 07777 takes in the set-id and sticky bits, so modes 0755 and
        // 02700 both end at 0700.
        if (::mkdir(path.constData(), folderMode) != 0 && ::stat(path.constData(), &status) == 0 &&
            S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 07777) != folderMode)
            ::chmod(path.constData(), folderMode);
    } else {
        QDir().mkpath(folder);
    }
    const int descriptor =
        RVPrivateFile::open(info.absoluteFilePath(), O_WRONLY | O_CREAT, RVPrivateFile::Owner::Anyone);
    if (descriptor >= 0)
        ::close(descriptor);
}

// A store no one has, asked only for the folder and suffix of QSettings' files.
const QString PROBE_NAME = QStringLiteral(".rv-settings-folder");

// A store whose file Qt cannot read whole (a last entry cut short) would lose what it
// cannot read at the next write: the file goes aside as it is, and what could be read is
// written back before the session opens.
void keepWhatCannotBeRead(const QString &thePath)
{
    QSettings own(thePath, QSettings::IniFormat);
    const QStringList keys = own.allKeys();
    if (own.status() != QSettings::FormatError)
        return;
    QVariantMap readable;
    for (const QString &key : keys)
        readable.insert(key, own.value(key));
    // An empty result ends the rescue: with no old file kept aside, writing back could drop the
    // unread entries for good.
    if (RVStoredFile::moveAside(thePath, QStringLiteral("cannot be read whole")).isEmpty())
        return;
    // own still names the old path, so the file is created owner-only again before the write. The
    // values reach the disk when own is destroyed on return.
    prepareOwnerOnly(own);
    for (auto it = readable.cbegin(); it != readable.cend(); ++it)
        own.setValue(it.key(), it.value());
}

} // namespace

// Must run before the session's QSettings is created, since that already reads the files.
// keepWhatCannotBeRead() comes last because it opens the store itself and would block on a pipe
// not yet put aside.
void RVConfig::prepareStore(const QString &theOrganisation, const QString &theApplication)
{
    const QFileInfo probe(QSettings(QSettings::NativeFormat, QSettings::UserScope, PROBE_NAME).fileName());
    // Native stores that are no files of their own (a property list service) need nothing.
    if (probe.suffix() != QLatin1String("conf"))
        return;
    const QString folder = probe.absolutePath() + QLatin1Char('/');
    // With "/cfg/" as the folder, organisation "A" and application "B" give the store
    // "/cfg/A/B.conf", the lock "/cfg/A/B.conf.lock" and the fallback "/cfg/A.conf".
    const QString store = folder + theOrganisation + QLatin1Char('/') + theApplication + QStringLiteral(".conf");
    RVStoredFile::prepareForBlockingOpen(store, true);
    RVStoredFile::prepareForBlockingOpen(store + QStringLiteral(".lock"), true);
    // Read as a fallback, never written.
    RVStoredFile::prepareForBlockingOpen(folder + theOrganisation + QStringLiteral(".conf"), false);
    keepWhatCannotBeRead(store);
}

// Derived singletons pass through here too, so their first use must follow the application object.
// The name ends at its first dot: "/opt/edit.bin" gives "edit", while ".bin" gives nothing and
// stops the process.
RVConfig::RVConfig()
{
    const QStringList arguments = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    if (arguments.isEmpty() || QFileInfo(arguments.first()).baseName().isEmpty())
        qFatal("programname unknown, cannot access registry");
}

RVConfig::RVConfig(QSettings *theSettings)
    : mySettings(theSettings)
{
    if (!mySettings)
        return;
    // Already read; its next write must not go through a link.
    RVStoredFile::prepareForBlockingOpen(mySettings->fileName(), true);
    prepareOwnerOnly(*mySettings);
}

RVConfig::~RVConfig()
{
    endSettings();
}

// Does nothing while a session is open, so its group and pending writes stay as they are.
void RVConfig::startSettings()
{
    if (mySettings)
        return;
    prepareStore(ORGANISATION_NAME, APPLICATION_NAME);
    mySettings = new QSettings(ORGANISATION_NAME, APPLICATION_NAME);
    // The path comes from the new object, which has read but not yet written, so the mode is set
    // before the first write.
    prepareOwnerOnly(*mySettings);
}

void RVConfig::endSettings()
{
    if (!mySettings)
        return;
    // setValue() may leave a change in memory; without sync() the status below would not tell
    // whether the writes reached the file.
    mySettings->sync();
    switch (mySettings->status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        qCWarning(rvCoreLog) << "RVConfig::endSettings() -- could not write the settings store"
                             << mySettings->fileName();
        break;
    case QSettings::FormatError:
        qCWarning(rvCoreLog) << "RVConfig::endSettings() -- the settings store is malformed" << mySettings->fileName();
        break;
    }
    delete mySettings;
    mySettings = nullptr;
}

QSettings *RVConfig::settings() const
{
    return mySettings;
}

void RVConfig::beginGroup(const QString &theGroup)
{
    if (mySettings)
        mySettings->beginGroup(theGroup);
}

void RVConfig::endGroup()
{
    if (mySettings)
        mySettings->endGroup();
}

QStringList RVConfig::allKeys() const
{
    return mySettings ? mySettings->allKeys() : QStringList();
}

void RVConfig::deleteEntry(const QString &theKey)
{
    if (mySettings)
        mySettings->remove(theKey);
}

bool RVConfig::doesEntryExist(const QString &theKey) const
{
    return mySettings && mySettings->contains(theKey);
}

// startSettings() leaves an open session and its group in place, so with group "g" open the key
// "k" is stored as "g/k" before endSettings() closes the caller's session.
void RVConfig::saveKey(const QString &theKey, int theValue)
{
    startSettings();
    writeEntry(theKey, theValue);
    endSettings();
}

QString RVConfig::value(const QString &theKey, const QString &theDefault) const
{
    return mySettings ? mySettings->value(theKey, theDefault).toString() : theDefault;
}

// A stored text other than an empty one, "0" or "false" in upper or lower case counts as true, so
// even "no" reads as true.
bool RVConfig::readBoolEntry(const QString &theKey, bool theDefault) const
{
    if (!mySettings || !mySettings->contains(theKey))
        return theDefault;
    const QString text = mySettings->value(theKey).toString();
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// A missing key yields the default without a warning, as value() hands it back as a number; a
// stored text that is no integer, such as "1.5" or an empty one, gives the default with a warning.
int RVConfig::readNumEntry(const QString &theKey, int theDefault) const
{
    if (!mySettings)
        return theDefault;
    bool ok = false;
    const int number = mySettings->value(theKey, theDefault).toInt(&ok);
    if (ok)
        return number;
    qCWarning(rvCoreLog).noquote() << QStringLiteral(
                                          "RVConfig::readNumEntry could not parse the value of %1. Using %2 instead")
                                          .arg(theKey)
                                          .arg(theDefault);
    return theDefault;
}

double RVConfig::readDoubleEntry(const QString &theKey, double theDefault) const
{
    if (!mySettings)
        return theDefault;
    bool ok = false;
    const double number = mySettings->value(theKey, theDefault).toDouble(&ok);
    if (ok)
        return number;
    qCWarning(rvCoreLog).noquote() << QStringLiteral(
                                          "RVConfig::readDoubleEntry could not parse the value of %1. Using %2 instead")
                                          .arg(theKey, formatDouble(theDefault));
    return theDefault;
}

// Goes through value(), so a missing key, an empty text and a closed session look alike. An
// invalid default is written back as an empty text and so counts as missing again at the next
// read.
QDate RVConfig::readDateEntry(const QString &theKey, const QDate &theDefault, bool theWriteBack)
{
    const QString text = value(theKey);
    if (!text.isEmpty())
        return QDate::fromString(text, Qt::ISODate);
    if (theWriteBack)
        writeEntry(theKey, theDefault.toString(Qt::ISODate));
    return theDefault;
}

// The default passes through its name like a stored colour, so it returns as "#rrggbb" without
// alpha.
QColor RVConfig::readColorEntry(const QString &theKey, const QColor &theDefault) const
{
    const QString text = value(theKey, theDefault.isValid() ? theDefault.name() : QString());
    QColor color;
    if (!text.isEmpty())
        color.setNamedColor(text);
    return color;
}

QStringList RVConfig::readQStringListEntry(const QString &theKey) const
{
    return mySettings ? mySettings->value(theKey).toStringList() : QStringList();
}

QByteArray RVConfig::readByteArrayEntry(const QString &theKey) const
{
    return mySettings ? mySettings->value(theKey).toByteArray() : QByteArray();
}

// The one place that hands values to QSettings, so the check for an open session lives here and
// the writeEntry() overloads need none.
void RVConfig::store(const QString &theKey, const QVariant &theValue)
{
    if (!mySettings) {
        qCWarning(rvCoreLog) << "RVConfig::writeEntry() -- no open settings session, not stored:" << theKey;
        return;
    }
    mySettings->setValue(theKey, theValue);
}

void RVConfig::writeEntry(const QString &theKey, const QString &theValue)
{
    store(theKey, theValue);
}

void RVConfig::writeEntry(const QString &theKey, const char *theValue)
{
    writeEntry(theKey, QString::fromUtf8(theValue));
}

void RVConfig::writeEntry(const QString &theKey, const QStringList &theValue)
{
    store(theKey, theValue);
}

void RVConfig::writeEntry(const QString &theKey, const QByteArray &theValue)
{
    store(theKey, theValue);
}

void RVConfig::writeEntry(const QString &theKey, bool theValue)
{
    writeEntry(theKey, theValue ? QStringLiteral("1") : QStringLiteral("0"));
}

void RVConfig::writeEntry(const QString &theKey, int theValue)
{
    writeEntry(theKey, QString::number(theValue));
}

void RVConfig::writeEntry(const QString &theKey, double theValue)
{
    writeEntry(theKey, formatDouble(theValue));
}

void RVConfig::writeEntry(const QString &theKey, const QColor &theValue)
{
    writeEntry(theKey, theValue.isValid() ? theValue.name() : QString());
}

// The fallback is the item's default, not its current value, so loading without a session resets
// the item.
void RVConfig::load(RVConfigItem<bool> *theItem) const
{
    theItem->setValue(readBoolEntry(theItem->key(), theItem->defaultValue()));
}

void RVConfig::load(RVConfigItem<int> *theItem) const
{
    theItem->setValue(readNumEntry(theItem->key(), theItem->defaultValue()));
}

void RVConfig::load(RVConfigItem<QString> *theItem) const
{
    theItem->setValue(value(theItem->key(), theItem->defaultValue()));
}

void RVConfig::load(RVConfigItem<QColor> *theItem) const
{
    theItem->setValue(readColorEntry(theItem->key(), theItem->defaultValue()));
}

void RVConfig::load(RVConfigItem<RVDecision> *theItem) const
{
    theItem->setValue(RVDecision(readNumEntry(theItem->key(), theItem->defaultValue())));
}

void RVConfig::save(const RVConfigItem<bool> &theItem)
{
    writeEntry(theItem.key(), theItem.value());
}

void RVConfig::save(const RVConfigItem<int> &theItem)
{
    writeEntry(theItem.key(), theItem.value());
}

void RVConfig::save(const RVConfigItem<QString> &theItem)
{
    writeEntry(theItem.key(), theItem.value());
}

void RVConfig::save(const RVConfigItem<QColor> &theItem)
{
    writeEntry(theItem.key(), theItem.value());
}

// The cast picks the integer form that the matching load() reads back.
void RVConfig::save(const RVConfigItem<RVDecision> &theItem)
{
    writeEntry(theItem.key(), int(theItem.value()));
}
