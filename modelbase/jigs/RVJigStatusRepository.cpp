#include "modelbase/jigs/RVJigStatusRepository.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVKeyAccount.h"
#include "core/files/RVErrorHistory.h"
#include "core/files/RVFileHandler.h"
#include "core/files/RVStoredFile.h"
#include "core/platform/RVPlatformIndependent.h"
#include "modelbase/jigs/RVJig.h"
#include "modelbase/jigs/RVJigRegistry.h"
#include "modelbase/log/RVModelBaseLog.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

namespace {

const QString FILE_NAME = QStringLiteral("recycle_bin.xml");
const QString OLD_SUFFIX = QStringLiteral(".old");
const QString TAG_ROOT = QStringLiteral("recycle_bin");
const QString TAG_ELEMENT = QStringLiteral("element");
const QString TAG_KEY = QStringLiteral("key");
const QString TAG_VALUE = QStringLiteral("value");
const QString SVG_CALENDARS = QStringLiteral("v1/categories/SVGCalendars/calendars");

// Below the writable folder both as written and with every link resolved; a link itself
// is refused, so neither it nor what it points to is removed.
bool liesInWritableArea(const QFileInfo &theEntry)
{
    const RVDirectoryConfig *directories = RVDirectoryConfig::instance();
    if (theEntry.isSymLink() || !directories->isLocatedInWritebleArea(theEntry))
        return false;
    const QString path = theEntry.canonicalFilePath();
    const QString base = QFileInfo(directories->writeableBasePath()).canonicalFilePath();
    return !path.isEmpty() && !base.isEmpty() && path.startsWith(base + QLatin1Char('/'));
}

// Decorations were once stored under the name "-", which their twins of the same type and
// id shared; they are named by their file's name now, which the stored key holds as well.
RVJigKey readKey(const QDomElement &theElement)
{
    const RVJigKey key(theElement);
    const bool decoration = key.type() == JIG_TYPE_CLIPART || key.type() == JIG_TYPE_MASK;
    const QString fileName = QFileInfo(key.sourceFile()).fileName();
    if (!decoration || key.name() != QLatin1String("-") || fileName.isEmpty())
        return key;
    return RVJigKey(key.sourceFile(), fileName, key.type(), key.id());
}

void migrate(const QString &theOldPath, const QString &theNewPath)
{
    if (!QFileInfo::exists(theOldPath))
        return;
    qCDebug(rvModelBaseLog) << "mv file " << theOldPath << theNewPath;
    if (QFileInfo::exists(theNewPath)) {
        // The newer file stands; the older one is kept aside, not lost.
        const QString aside = theOldPath + OLD_SUFFIX;
        QFile::remove(aside);
        if (!QFile::rename(theOldPath, aside))
            qCWarning(rvModelBaseLog) << "RVJigStatusRepository::load -- could not keep" << theOldPath << "as" << aside;
        return;
    }
    QDir().mkpath(QFileInfo(theNewPath).absolutePath());
    RVErrorHistory errors;
    if (!RVFileHandler::copyFile(QFileInfo(theOldPath), QFileInfo(theNewPath), false, &errors)) {
        qCWarning(rvModelBaseLog) << "RVJigStatusRepository::load -- could not move the recycle bin:"
                                  << errors.toString();
        return;
    }
    QFile::remove(theOldPath);
}

} // namespace

RVJigStatusRepository *RVJigStatusRepository::instance()
{
    // Never deleted: elements on other threads may ask their status while the process ends.
    static RVJigStatusRepository *const theInstance = new RVJigStatusRepository();
    return theInstance;
}

RVJigStatusRepository::RVJigStatusRepository()
{
    load();
    // The application's end writes what its last turn changed.
    qAddPostRoutine([] { instance()->saveIfPending(); });
}

QString RVJigStatusRepository::filePath()
{
    return RVDirectoryConfig::instance()->versionIndependentWritableResource(FILE_NAME);
}

QString RVJigStatusRepository::olderFilePath()
{
    return RVPlatformIndependent::instance()->programData().absoluteFilePath(
               QStringLiteral("vkh/%1/").arg(RVKeyAccount::instance()->keyAccountNumber())) +
        QStringLiteral("05.01.02/resources/") + FILE_NAME;
}

void RVJigStatusRepository::load()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    const QString path = filePath();
    migrate(olderFilePath(), path);
    myStatuses.clear();
    // A broken file goes aside first: the next two saves would replace it and its backup.
    const QDomElement root = RVStoredFile::loadDocument(QFileInfo(path), TAG_ROOT).documentElement();
    for (QDomElement element = root.firstChildElement(TAG_ELEMENT); !element.isNull();
         element = element.nextSiblingElement(TAG_ELEMENT)) {
        myStatuses.insert(readKey(element.firstChildElement(TAG_KEY)),
                          RVJigStatus(element.firstChildElement(TAG_VALUE)));
    }
}

void RVJigStatusRepository::save() const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    QDomDocument document;
    RVXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RVXMLBuilder::buildRootElement(document, TAG_ROOT);
    for (auto entry = myStatuses.cbegin(); entry != myStatuses.cend(); ++entry) {
        QDomElement element = RVXMLBuilder::buildDomElement(root, TAG_ELEMENT);
        QDomElement key = RVXMLBuilder::buildDomElement(element, TAG_KEY);
        entry.key().toXML(key);
        QDomElement value = RVXMLBuilder::buildDomElement(element, TAG_VALUE);
        entry.value().writeToXML(value);
    }
    const QFileInfo file(filePath());
    QDir().mkpath(file.absolutePath());
    RVErrorHistory errors;
    if (!RVXMLBuilder::saveUTF8(document, file, &errors)) {
        qCCritical(rvModelBaseLog) << "RVJigStatusRepository::save --" << errors.toString();
        return;
    }
    RVPlatformIndependent::instance()->setFileAccessRightsForEverybody(file);
}

void RVJigStatusRepository::scheduleSave()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        save();
        return;
    }
    if (mySavePending)
        return;
    mySavePending = true;
    QMetaObject::invokeMethod(
        application, [this] { saveIfPending(); }, Qt::QueuedConnection);
}

void RVJigStatusRepository::saveIfPending()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!mySavePending)
        return;
    mySavePending = false;
    save();
}

RVJigKey RVJigStatusRepository::key(const RVJig *theElement) const
{
    return theElement->createKey();
}

RVJigStatus RVJigStatusRepository::status(const RVJigKey &theKey) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myStatuses.value(theKey, RVJigStatus(JIG_STATUS_NONE));
}

RVJigStatus RVJigStatusRepository::status(const RVJig *theElement) const
{
    if (!theElement)
        return RVJigStatus(RVJigStatusEnum(0));
    return status(key(theElement));
}

bool RVJigStatusRepository::isActive(const RVJig *theElement) const
{
    return status(theElement).isActive();
}

bool RVJigStatusRepository::isActive(int theDesignId) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    for (auto entry = myStatuses.cbegin(); entry != myStatuses.cend(); ++entry) {
        if (entry.key().id() == theDesignId)
            return entry.value().isActive();
    }
    return true;
}

QList<QFileInfo> RVJigStatusRepository::effectiveFiles(RVJig *theElement) const
{
    QList<QFileInfo> files;
    QSet<QString> seen;
    const QList<QFileInfo> associated = theElement->associatedFiles();
    for (const QFileInfo &file : associated) {
        if (file.isFile() && !seen.contains(file.absoluteFilePath())) {
            seen.insert(file.absoluteFilePath());
            files.append(file);
        }
    }
    return files;
}

QList<RVJigKey> RVJigStatusRepository::jigsInStatus(const RVJigStatus &theStatus) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    QList<RVJigKey> keys;
    for (auto entry = myStatuses.cbegin(); entry != myStatuses.cend(); ++entry) {
        if (entry.value().hasStatus(theStatus))
            keys.append(entry.key());
    }
    return keys;
}

QList<RVJig *> RVJigStatusRepository::loadedJigsInStatus(const RVJigStatus &theStatus) const
{
    const QList<RVJigKey> keys = jigsInStatus(theStatus);
    QList<RVJig *> elements;
    for (const RVJigKey &key : keys) {
        if (RVJig *element = RVJigRegistry::instance()->find(key))
            elements += element->effectiveJigs();
        else
            qCDebug(rvModelBaseLog) << "(not loaded):" << key.toString();
    }
    return elements;
}

void RVJigStatusRepository::setStatus(const RVJigKey &theKey, const RVJigStatus &theStatus)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (theStatus.hasValue(JIG_STATUS_NONE))
        myStatuses.remove(theKey);
    else
        myStatuses.insert(theKey, theStatus);
    scheduleSave();
}

void RVJigStatusRepository::setStatus(const RVJig *theElement, const RVJigStatus &theStatus)
{
    if (theElement)
        setStatus(key(theElement), theStatus);
}

void RVJigStatusRepository::setStatus(const QList<RVJig *> &theElements, const RVJigStatus &theStatus)
{
    for (const RVJig *element : theElements)
        setStatus(element, theStatus);
}

void RVJigStatusRepository::markNormal(const QSet<RVJigKey> &theKeys)
{
    for (const RVJigKey &key : theKeys)
        setStatus(key, RVJigStatus(JIG_STATUS_NONE));
}

int RVJigStatusRepository::clearRecycleBin(const QSet<RVJigKey> &theExemptKeys)
{
    // Not locked as a whole: the registries are asked without the lock, and each change
    // locks by itself.
    int exempt = 0;
    const QList<RVJig *> elements =
        loadedJigsInStatus(RVJigStatus(RVJigStatusEnum(JIG_STATUS_RECYCLE_BIN | JIG_STATUS_TO_BE_DELETED)));
    for (RVJig *element : elements) {
        if (theExemptKeys.contains(element->createKey())) {
            ++exempt;
            continue;
        }
        RVJigStatusEnum newStatus = JIG_STATUS_HIDDEN;
        const QList<QFileInfo> files = effectiveFiles(element);
        for (const QFileInfo &file : files) {
            if (!liesInWritableArea(file))
                continue;
            qCDebug(rvModelBaseLog) << "RVJigStatusRepository::clearRecycleBin deleting: " << file.absoluteFilePath();
            QFile::remove(file.absoluteFilePath());
            deleteDirIfEmpty(file.absoluteDir());
            newStatus = JIG_STATUS_DELETED;
        }
        setStatus(element, RVJigStatus(newStatus));
    }
    const QList<RVJigKey> recycled = jigsInStatus(RVJigStatus(JIG_STATUS_RECYCLE_BIN));
    for (const RVJigKey &key : recycled) {
        if (!theExemptKeys.contains(key))
            setStatus(key, RVJigStatus(JIG_STATUS_TO_BE_DELETED));
    }
    return exempt;
}

void RVJigStatusRepository::deleteDirIfEmpty(const QDir &theDir) const
{
    if (!isDirEmpty(theDir) || !liesInWritableArea(QFileInfo(theDir.absolutePath())))
        return;
    QDir parent(theDir);
    if (parent.cdUp() && parent.rmdir(theDir.dirName()))
        qCDebug(rvModelBaseLog) << "deletedir" << theDir.absolutePath() << theDir.dirName();
}

bool RVJigStatusRepository::isDirEmpty(const QDir &theDir)
{
    return theDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty() ||
        theDir.absolutePath().contains(SVG_CALENDARS);
}
