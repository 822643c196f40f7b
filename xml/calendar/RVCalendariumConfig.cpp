#include "xml/calendar/RVCalendariumConfig.h"

#include "core/cmdline/RVTranslationInit.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int MONTHS = 12;
constexpr int DAYS = 7;
// The words a thread keeps: months short and long, days short and long, the two week words.
constexpr int WORDS = 2 * MONTHS + 2 * DAYS + 2;
constexpr int SHORT_MONTH = 0;
constexpr int LONG_MONTH = SHORT_MONTH + MONTHS;
constexpr int SHORT_DAY = LONG_MONTH + MONTHS;
constexpr int LONG_DAY = SHORT_DAY + DAYS;
constexpr int SHORT_WEEK = LONG_DAY + DAYS;
constexpr int LONG_WEEK = SHORT_WEEK + 1;

// The number of the word theIndex (1 to theCount) of the group from theFirst; -1 outside.
int wordNumber(int theFirst, int theIndex, int theCount)
{
    return theIndex >= 1 && theIndex <= theCount ? theFirst + theIndex - 1 : -1;
}

// The words the calling thread read, of the words' version it read them in.
struct KeptWords
{
    quint64 version = 0;
    std::array<std::optional<QString>, WORDS> words;
};

KeptWords &keptWords()
{
    thread_local KeptWords kept;
    return kept;
}

} // namespace

// 0 names no words.
std::atomic<quint64> RVCalendariumConfig::ourNextVersion {1};

RVCalendariumConfig *RVCalendariumConfig::instance()
{
    static RVCalendariumConfig *const config = new RVCalendariumConfig(
        RVDirectoryConfig::instance()->resource(QStringLiteral("international/CalendarWeekNames.xml"), false));
    return config;
}

RVCalendariumConfig::RVCalendariumConfig(const QString &theWordsFilePath)
    // The words of the language every other text reads in, not of the system locale, which
    // may be "C" or one the program has no texts for.
    : myLocale(RVTranslationInit::inProgramLanguage(QLocale()).name())
    , myVersion(ourNextVersion++)
{
    initWords(theWordsFilePath);
    myCurrentWords = words(myLocale);
}

RVCalendariumConfig::~RVCalendariumConfig() = default;

void RVCalendariumConfig::initWords(const QString &theWordsFilePath)
{
    const QString language = QStringLiteral("Language");
    const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(theWordsFilePath));
    for (QDomElement entry = root.firstChildElement(language); !entry.isNull();
         entry = entry.nextSiblingElement(language)) {
        const RVCalendarWords words(entry);
        myWords.insert(words.locale().name(), words);
    }
}

QString RVCalendariumConfig::locale() const
{
    const std::shared_lock<std::shared_mutex> lock(myLocaleMutex);
    return myLocale;
}

void RVCalendariumConfig::setLocale(const QLocale &theLocale)
{
    const QString name = theLocale.name();
    const RVCalendarWords current = words(name);
    const std::unique_lock<std::shared_mutex> lock(myLocaleMutex);
    myLocale = name;
    myCurrentWords = current;
    myVersion = ourNextVersion++;
}

template <typename Read>
QString RVCalendariumConfig::readCurrent(int theWord, Read theRead) const
{
    KeptWords &kept = keptWords();
    if (theWord >= 0 && kept.version == myVersion.load() && kept.words[theWord])
        return *kept.words[theWord];
    const std::shared_lock<std::shared_mutex> lock(myLocaleMutex);
    const QString word = theRead(myCurrentWords);
    if (theWord < 0)
        return word;
    if (kept.version != myVersion.load()) {
        kept.words.fill(std::nullopt);
        kept.version = myVersion.load();
    }
    // A copy of the thread's own: copies of the shared word would count on it from every thread.
    kept.words[theWord] = word.isNull() ? QString() : QString(word.constData(), word.size());
    return *kept.words[theWord];
}

RVCalendarWords RVCalendariumConfig::words(const QString &theLocaleName) const
{
    const RVCalendarWords named = myWords.value(theLocaleName);
    if (named.isValid())
        return named;
    // A complete entry of the language first; in name order, so that a language always
    // falls back to the same entry.
    QStringList names = myWords.keys();
    std::sort(names.begin(), names.end());
    const QLocale::Language language = QLocale(theLocaleName).language();
    const RVCalendarWords *incomplete = nullptr;
    for (const QString &name : names) {
        const RVCalendarWords &candidate = *myWords.constFind(name);
        if (candidate.locale().language() != language)
            continue;
        if (candidate.isValid())
            return candidate;
        if (!incomplete)
            incomplete = &candidate;
    }
    if (incomplete)
        return *incomplete;
    return named;
}

QString RVCalendariumConfig::readMonthNameShort(int theMonth) const
{
    return readCurrent(wordNumber(SHORT_MONTH, theMonth, MONTHS),
                       [&](const RVCalendarWords &theWords) { return theWords.shortMonth(theMonth); });
}

QString RVCalendariumConfig::readMonthNameLong(int theMonth) const
{
    return readCurrent(wordNumber(LONG_MONTH, theMonth, MONTHS),
                       [&](const RVCalendarWords &theWords) { return theWords.longMonth(theMonth); });
}

QString RVCalendariumConfig::readDayNameShort(int theDay) const
{
    return readCurrent(wordNumber(SHORT_DAY, theDay, DAYS),
                       [&](const RVCalendarWords &theWords) { return theWords.shortDayOfWeek(theDay); });
}

QString RVCalendariumConfig::readDayNameLong(int theDay) const
{
    return readCurrent(wordNumber(LONG_DAY, theDay, DAYS),
                       [&](const RVCalendarWords &theWords) { return theWords.longDayOfWeek(theDay); });
}

QString RVCalendariumConfig::readCalendarWeekShort() const
{
    return readCurrent(SHORT_WEEK, [](const RVCalendarWords &theWords) { return theWords.shortWeek(); });
}

QString RVCalendariumConfig::readCalendarWeekLong() const
{
    return readCurrent(LONG_WEEK, [](const RVCalendarWords &theWords) { return theWords.longWeek(); });
}
