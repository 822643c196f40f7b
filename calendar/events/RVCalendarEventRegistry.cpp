/*
 * Holds the events in memory, mirrors them in the event file and answers what falls on a given
 * day. setEvents() filters, swaps the list, saves, deletes unused pictures and drops the built
 * instructions, in that order; load() does the reverse trip from the file. myMutex guards the list
 * and the clean-up flag, and it is held just long enough to copy or assign them. File access,
 * picture decoding and calls to the instruction factory run on copies without it.
 */
#include "calendar/events/RVCalendarEventRegistry.h"

#include "calendar/log/RVCalendarLog.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVErrorHistory.h"
#include "core/files/RVStoredFile.h"
#include "core/jobs/RVLockOrder.h"
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QFile>
#include <QSet>

namespace {
const QString EVENT_FILE = QStringLiteral("calendarEvents.xml");
const QString ROOT = QStringLiteral("CalendarEvents");
// Must equal the element name RVCalendarEvent::createXML() writes, since load() looks for no
// other.
const QString EVENT = QStringLiteral("CalendarEvent");
} // namespace

RVCalendarEventRegistry *RVCalendarEventRegistry::instance()
{
    // Never deleted: thumbnail jobs and the instruction factory may ask it while the process ends.
    static RVCalendarEventRegistry *theInstance = new RVCalendarEventRegistry();
    return theInstance;
}

RVCalendarEventRegistry::RVCalendarEventRegistry()
{
    // The first call of instance() thus reads the event file.
    load();
}

QFileInfo RVCalendarEventRegistry::eventFile()
{
    return RVDirectoryConfig::instance()->programDataVKHPath(EVENT_FILE);
}

RVCalendarEventList RVCalendarEventRegistry::events() const
{
    // Declared before the lock, so the scope also ends after the lock is released.
    const RVLockOrder::Scope order(RVLockOrder::CALENDAR_EVENT_REGISTRY);
    const std::shared_lock<std::shared_mutex> lock(myMutex);
    // QList shares its data on copying, so the lock is held briefly however long the list is.
    return myEvents;
}

bool RVCalendarEventRegistry::setEvents(const RVCalendarEventList &theEvents)
{
    RVCalendarEventList valid;
    for (const RVCalendarEvent &event : theEvents) {
        if (event.isValid())
            valid.append(event);
    }
    bool mayCleanUp = false;
    {
        // This block must end before save(), which locks myMutex again through events(); a
        // std::shared_mutex cannot be locked twice by one thread.
        const RVLockOrder::Scope order(RVLockOrder::CALENDAR_EVENT_REGISTRY);
        const std::unique_lock<std::shared_mutex> lock(myMutex);
        myEvents = valid;
        // The value from before this save counts. After an unreadable event file it is false: the
        // first successful save deletes nothing and sets the flag, and the next one may clean up.
        mayCleanUp = myMayCleanUp;
    }
    const bool saved = save();
    // After a failed save the new events stay in memory, while the pictures and the clean-up flag
    // are left alone.
    if (!saved) {
        qCCritical(rvCalendarLog) << "RVCalendarEventRegistry::setEvents -- the events could not be saved";
    } else {
        // Only once the file on disk holds these events may pictures of others go.
        if (mayCleanUp)
            cleanupImageDirectory();
        const RVLockOrder::Scope order(RVLockOrder::CALENDAR_EVENT_REGISTRY);
        const std::unique_lock<std::shared_mutex> lock(myMutex);
        myMayCleanUp = true;
    }
    // The factory asks this registry under its own lock, so it is told without ours held.
    RVSVGCompilerInstructionsFactory::instance()->clearCache();
    return saved;
}

void RVCalendarEventRegistry::load()
{
    const QFileInfo file = eventFile();
    RVCalendarEventList events;
    // Stays true when there is no event file, as then no unread events can need the pictures.
    bool trusted = true;
    if (QFileInfo::exists(file.absoluteFilePath())) {
        const QDomElement root = RVStoredFile::loadDocument(file, ROOT).documentElement();
        for (QDomElement element = root.firstChildElement(EVENT); !element.isNull();
             element = element.nextSiblingElement(EVENT))
            events.append(RVCalendarEvent(element));
        // A file kept aside may still want its pictures: every picture stays.
        trusted = !root.isNull();
    }
    // Locked only after parsing, so renderers wait for two assignments and not for the disk.
    const RVLockOrder::Scope order(RVLockOrder::CALENDAR_EVENT_REGISTRY);
    const std::unique_lock<std::shared_mutex> lock(myMutex);
    myEvents = events;
    myMayCleanUp = trusted;
}

bool RVCalendarEventRegistry::save() const
{
    // Works on a copy, so writing the file holds up no reader.
    const RVCalendarEventList events = this->events();
    QDomDocument document;
    RVXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RVXMLBuilder::buildRootElement(document, ROOT);
    for (const RVCalendarEvent &event : events) {
        // setEvents() has filtered already, but load() also takes in elements without a name or
        // date.
        if (event.isValid())
            event.createXML(root);
    }
    const QFileInfo file = eventFile();
    QDir().mkpath(file.absolutePath());
    RVErrorHistory errors;
    if (RVXMLBuilder::saveUTF8(document, file, &errors))
        return true;
    qCCritical(rvCalendarLog) << "RVCalendarEventRegistry::save --" << errors.toString();
    return false;
}

void RVCalendarEventRegistry::cleanupImageDirectory() const
{
    // Absolute paths as text, the same form the folder listing is compared in below.
    QSet<QString> kept;
    for (const RVCalendarEvent &event : events()) {
        const QFileInfo path = event.imagePath();
        if (!path.filePath().isEmpty())
            kept.insert(path.absoluteFilePath());
    }
    const QDir folder = RVCalendarEvent::imageDirectory();
    // Whatever kind of file lies here goes unless an event refers to it. Subfolders are not
    // listed, nor are hidden files, as QDir::Hidden is not asked for.
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Unsorted)) {
        // The order matters: a file in use ends the test before remove() is reached, and the
        // warning follows only a failed removal.
        if (!kept.contains(file.absoluteFilePath()) && !QFile::remove(file.absoluteFilePath()))
            qCWarning(rvCalendarLog) << "RVCalendarEventRegistry::cleanupImageDirectory -- could not remove"
                                     << file.absoluteFilePath();
    }
}

RVCalendarEventList RVCalendarEventRegistry::eventsAt(const QDate &theDate,
                                                      const RVCalendariumHolidayConfig &theConfig) const
{
    RVCalendarEventList found;
    // Tested before locking, so a calendar that hides events costs no lock.
    if (!theConfig.showEvents())
        return found;
    const RVLockOrder::Scope order(RVLockOrder::CALENDAR_EVENT_REGISTRY);
    const std::shared_lock<std::shared_mutex> lock(myMutex);
    for (const RVCalendarEvent &event : myEvents) {
        if (event.isAtDay(theDate))
            found.append(event);
    }
    return found;
}

QStringList RVCalendarEventRegistry::descriptions(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig)
{
    QStringList names;
    for (const RVCalendarEvent &event : eventsAt(theDate, theConfig))
        names.append(event.description());
    return names;
}

QPair<QString, QSize> RVCalendarEventRegistry::imageFile(const QDate &theDate,
                                                         const RVCalendariumHolidayConfig &theConfig)
{
    // eventsAt() has released the lock by now, so the file checks here do not block a change of
    // the events. If the first event of the day has no usable picture, the second is tried.
    for (const RVCalendarEvent &event : eventsAt(theDate, theConfig)) {
        const QFileInfo path = event.usableImageFile();
        if (!path.filePath().isEmpty())
            return qMakePair(path.absoluteFilePath(), event.imageSize());
    }
    return qMakePair(QString(), QSize(-1, -1));
}

QImage RVCalendarEventRegistry::eventImage(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) const
{
    for (const RVCalendarEvent &event : eventsAt(theDate, theConfig)) {
        // Decodes without the lock as well. A picture that fails to load gives a null image, and
        // the next event gets its turn.
        const QImage image = event.image();
        if (!image.isNull())
            return image;
    }
    return QImage();
}
