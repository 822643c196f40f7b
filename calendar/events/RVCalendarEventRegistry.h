#pragma once

#include "calendar/events/RVCalendarEventList.h"
#include "rvcalendar_export.h"
#include "xml/calendar/RVAbstractHolidayCache.h"

#include <QFileInfo>
#include <QImage>

#include <shared_mutex>

/*
 * The user's calendar events, kept in "calendarEvents.xml" of the program data folder with
 * their pictures in "calendarEventFotos" beside it, and the texts and picture of a day for
 * the calendars. Renderers ask from any thread; the events change from the GUI thread only.
 *
 * Saves are safe (temporary file, backup, rename) and report failure. An event file that
 * exists but cannot be read is kept as "calendarEvents.xml.broken-<time>" (RVStoredFile), and no picture is
 * deleted until the events have been read or saved once: the pictures may still belong to
 * the events of that file.
 */
class RVCALENDAR_EXPORT RVCalendarEventRegistry : public RVAbstractHolidayCache
{
public:
    static RVCalendarEventRegistry *instance();

    RVCalendarEventList events() const;
    /// Keeps the valid events in their order and saves them; after a successful save the
    /// pictures no event refers to are deleted (once the events were read or saved before),
    /// and the calendar instructions built with the old events are dropped. False, with a
    /// logged error, when the file could not be written.
    bool setEvents(const RVCalendarEventList &theEvents);

    /// Replaces the events by those of the event file.
    void load();
    /// Writes the events to the event file; false when the old file had to stay.
    bool save() const;
    /// Deletes the pictures in the image folder that no event refers to.
    void cleanupImageDirectory() const;

    /// The names of the day's events; none when the configuration hides events.
    QStringList descriptions(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) override;
    /// The picture file of the day's first event that has a usable one
    /// (RVCalendarEvent::usableImageFile), with its size; an empty path and (-1, -1) when
    /// none has.
    QPair<QString, QSize> imageFile(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) override;
    /// The picture of the day's first event that has one that loads.
    QImage eventImage(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) const;

    /// "calendarEvents.xml" of the program data folder.
    static QFileInfo eventFile();

private:
    RVCalendarEventRegistry();
    Q_DISABLE_COPY(RVCalendarEventRegistry)

    /// The events that fall on the day, when the configuration shows events. Renderers ask
    /// for every day cell from many threads: they share the lock and copy only the day's
    /// events, not the list with its one count.
    RVCalendarEventList eventsAt(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) const;

    mutable std::shared_mutex myMutex;
    RVCalendarEventList myEvents;
    // Whether the pictures are known to belong to myEvents' file only.
    bool myMayCleanUp = false;
};
