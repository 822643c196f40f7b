#include "xml/calendar/RVCalendariumConfig.h"

#include "core/cmdline/RVTranslationInit.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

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
}

template <typename Read>
QString RVCalendariumConfig::readCurrent(Read theRead) const
{
    const std::shared_lock<std::shared_mutex> lock(myLocaleMutex);
    return theRead(myCurrentWords);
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
    return readCurrent([&](const RVCalendarWords &theWords) { return theWords.shortMonth(theMonth); });
}

QString RVCalendariumConfig::readMonthNameLong(int theMonth) const
{
    return readCurrent([&](const RVCalendarWords &theWords) { return theWords.longMonth(theMonth); });
}

QString RVCalendariumConfig::readDayNameShort(int theDay) const
{
    return readCurrent([&](const RVCalendarWords &theWords) { return theWords.shortDayOfWeek(theDay); });
}

QString RVCalendariumConfig::readDayNameLong(int theDay) const
{
    return readCurrent([&](const RVCalendarWords &theWords) { return theWords.longDayOfWeek(theDay); });
}

QString RVCalendariumConfig::readCalendarWeekShort() const
{
    return readCurrent([](const RVCalendarWords &theWords) { return theWords.shortWeek(); });
}

QString RVCalendariumConfig::readCalendarWeekLong() const
{
    return readCurrent([](const RVCalendarWords &theWords) { return theWords.longWeek(); });
}
