#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendarWords.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <atomic>
#include <shared_mutex>

/**
 * The calendar words of every language of "international/CalendarWeekNames.xml" and the
 * current locale whose words calendars show.
 *
 *   <CalendarWeekNames>
 *     <Language language="de" country="DE">
 *       <monthnames><month><shortname name="Jan"/><longname name="Januar"/></month> …</monthnames>
 *       <daysofweek><day><shortname name="Mo"/><longname name="Montag"/></day> …</daysofweek>
 *       <weekname><shortname name="KW"/><longname name="Kalenderwoche"/></weekname>
 *     </Language>
 *   </CalendarWeekNames>
 *
 * The file is read once, when the instance is created. A locale without a complete entry
 * of its own takes an entry of its language; with none, every word is "nn" (short) or
 * "unknown" (long). Any thread may read, and setLocale may run while others read.
 *
 * Renderers ask a word for many cells on many threads at once: each thread keeps its own
 * copies of the current locale's words it read, taken again after the locale changed, since
 * the shared lock's reader count and the shared words' counts would be written by all threads.
 */
class RVXML_EXPORT RVCalendariumConfig
{
public:
    static RVCalendariumConfig *instance();
    virtual ~RVCalendariumConfig();

    /// The current locale's name, such as "de_DE"; at first the process's default locale
    /// when it speaks the program's language, else that language ("de_DE" for German).
    QString locale() const;
    void setLocale(const QLocale &theLocale);

    /// The complete entry of that locale name, else one of its language, else the
    /// incomplete entry of that name or default words.
    RVCalendarWords words(const QString &theLocaleName) const;

    QString readMonthNameShort(int theMonth) const;
    QString readMonthNameLong(int theMonth) const;
    /// ISO weekday 1 (Monday) to 7 (Sunday).
    QString readDayNameShort(int theDay) const;
    QString readDayNameLong(int theDay) const;
    QString readCalendarWeekShort() const;
    QString readCalendarWeekLong() const;

protected:
    /// The words of the given file; instance() reads the one of the resource folder.
    explicit RVCalendariumConfig(const QString &theWordsFilePath);

private:
    Q_DISABLE_COPY(RVCalendariumConfig)

    void initWords(const QString &theWordsFilePath);
    /// theRead of the current locale's words, from the calling thread's copy of the word
    /// numbered theWord (0 to 39: months short and long, days short and long, the two week
    /// words); another number is read without a copy.
    template <typename Read>
    QString readCurrent(int theWord, Read theRead) const;

    QHash<QString, RVCalendarWords> myWords;
    // The current locale's words are found when it is set, not looked up each time.
    mutable std::shared_mutex myLocaleMutex;
    QString myLocale;
    RVCalendarWords myCurrentWords;
    // Names the current words of this instance among all instances' words, changed with them.
    std::atomic<quint64> myVersion;
    static std::atomic<quint64> ourNextVersion;
};
