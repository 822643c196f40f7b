/*
 * Tests how the event registry loads, answers, saves and recovers its XML file and the pictures of
 * its events. The registry is a singleton that reads the file when it is made, so each test drives
 * it in a child process and plants files or links before the first instance() where the start
 * matters. setEvents() saves at once, and a successful save also removes pictures that no event
 * names. The tests therefore look at the list in memory, the file on disk and the picture folder
 * together.
 */
#include "calendar/events/RVCalendarEventRegistry.h"

#include "core/config/RVXMLLoader.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QDateTime midnight(int theYear, int theMonth, int theDay)
{
    return QDateTime(QDate(theYear, theMonth, theDay), QTime(0, 0));
}

RVCalendariumHolidayConfig showing(bool theEvents)
{
    RVCalendariumHolidayConfig config;
    config.setShowEvents(theEvents);
    return config;
}

// An event on the day with a picture taken from a real photo.
RVCalendarEvent withPicture(const QString &theName, const QDateTime &theDay, const RVTestTree &theTree)
{
    RVCalendarEvent event(theName, theDay, true, RVFoto());
    // setFoto() puts a picture for the event into the picture folder right away, before the
    // registry has saved anything; the clean-up test counts on this.
    event.setFoto(QFileInfo(theTree.copyPhoto(QStringLiteral("orientation/landscape_1.jpg"))));
    return event;
}

// A small picture named theName in the events' picture folder.
bool savedPicture(const QString &theName)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture.save(RVCalendarEvent::imageDirectory().absoluteFilePath(theName));
}

QStringList pictures()
{
    return RVCalendarEvent::imageDirectory().entryList(QDir::Files);
}

// Points the program data folder "vkh" at theFolder, before the registry is made.
void linkProgramDataTo(const QString &theFolder)
{
    const QString vkh = RVCalendarEventRegistry::eventFile().absolutePath();
    // QFile::link() does not replace an existing path, so the parent folder is made and the folder
    // itself removed first. A failing ASSERT leaves only this helper; the calling test goes on.
    QDir().mkpath(QFileInfo(vkh).absolutePath());
    QDir(vkh).removeRecursively();
    ASSERT_TRUE(QFile::link(theFolder, vkh));
}

// Three events: a recurrent one with a picture, a single one with an empty picture element, and an
// element without content, which reads as an invalid event.
const char STORED[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<CalendarEvents>
 <CalendarEvent>
  <Name>Oma</Name>
  <DateTime>1950-03-01T00:00:00</DateTime>
  <Recurrent>yes</Recurrent>
  <Image>kept.jpg</Image>
 </CalendarEvent>
 <CalendarEvent>
  <Name>Umzug</Name>
  <DateTime>2021-07-10T00:00:00</DateTime>
  <Recurrent>no</Recurrent>
  <Image/>
 </CalendarEvent>
 <CalendarEvent/>
</CalendarEvents>
)";

} // namespace

TEST(RVCalendarEventRegistryTest, EventsAndTheirDays)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVMessageCapture messages;
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    EXPECT_TRUE(registry->events().isEmpty()) << "a missing file is an empty start";
    // A missing file is the normal first start, so nothing may be logged about it.
    EXPECT_EQ(messages.count(QStringLiteral("RVCalendarEventRegistry")), 0);
    RVTestTree tree;
    // The first event has no picture while the second and third have one, so the picture question
    // tells "first event with a picture" from both "first event" and "last event".
    const QDateTime unity = midnight(2015, 10, 3);
    const RVCalendarEvent first(QStringLiteral("Einheit"), unity, true, RVFoto());
    const RVCalendarEvent second = withPicture(QStringLiteral("Fest"), unity, tree);
    const RVCalendarEvent third = withPicture(QStringLiteral("Später"), unity, tree);
    // Of the five events given, the one without a date and the one without a name are dropped,
    // which leaves three.
    EXPECT_TRUE(registry->setEvents({first, RVCalendarEvent(QStringLiteral("ohne Datum"), QDateTime(), true, RVFoto()),
                                     second, RVCalendarEvent(QString(), unity, true, RVFoto()), third}));
    ASSERT_EQ(registry->events().size(), 3) << "invalid events are dropped";

    // Nine years after the events' date, so they are found only because they recur.
    const QDate day(2024, 10, 3);
    EXPECT_EQ(registry->descriptions(day, showing(true)),
              (QStringList {QStringLiteral("Einheit"), QStringLiteral("Fest"), QStringLiteral("Später")}));
    const QPair<QString, QSize> image = registry->imageFile(day, showing(true));
    EXPECT_EQ(image.first, second.imagePath().absoluteFilePath()) << "the first event with a picture";
    EXPECT_EQ(image.second, QSize(300, 225));
    EXPECT_EQ(registry->eventImage(day, showing(true)).size(), QSize(300, 225));
    EXPECT_TRUE(registry->descriptions(day.addDays(1), showing(true)).isEmpty());
    // No picture is answered as an empty path with the size -1 by -1, which is what an invalid
    // QSize holds.
    EXPECT_EQ(registry->imageFile(day.addDays(1), showing(true)), qMakePair(QString(), QSize(-1, -1)));
    // Hidden events answer nothing, even on their day.
    EXPECT_TRUE(registry->descriptions(day, showing(false)).isEmpty());
    EXPECT_EQ(registry->imageFile(day, showing(false)), qMakePair(QString(), QSize(-1, -1)));
    EXPECT_TRUE(registry->eventImage(day, showing(false)).isNull());

    // The file holds the valid events; read again, they are the same.
    registry->load();
    // Compared with the originals, this shows that order, recurrence and picture survive writing
    // and reading.
    EXPECT_EQ(registry->events(), (RVCalendarEventList {first, second, third}));
    const QDomElement root = RVXMLLoader::loadDocumentElement(RVCalendarEventRegistry::eventFile());
    EXPECT_EQ(root.tagName(), QStringLiteral("CalendarEvents"));
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("CalendarEvent")).size(), 3);
}

TEST(RVCalendarEventRegistryTest, PicturesNoEventNamesGoAtTheNextSave)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    RVTestTree tree;
    const RVCalendarEvent kept = withPicture(QStringLiteral("Bleibt"), midnight(2020, 5, 5), tree);
    const RVCalendarEvent dropped = withPicture(QStringLiteral("Geht"), midnight(2020, 5, 6), tree);
    // Chosen while the dialog was open, then not kept.
    withPicture(QStringLiteral("Verworfen"), midnight(2020, 5, 7), tree);
    // Three pictures lie in the folder although nothing was saved yet. The first save removes the
    // one of "Verworfen", the second that of "Geht".
    ASSERT_EQ(pictures().size(), 3);
    EXPECT_TRUE(registry->setEvents({kept, dropped}));
    EXPECT_EQ(pictures().size(), 2);
    EXPECT_TRUE(registry->setEvents({kept}));
    EXPECT_EQ(pictures(), QStringList {kept.imagePath().fileName()});
}

TEST(RVCalendarEventRegistryTest, NewEventsReachTheCalendarInstructions)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    RVSVGCompilerInstructionsFactory *factory = RVSVGCompilerInstructionsFactory::instance();
    // From here on the factory asks the registry for the texts of a day, as it does with a holiday
    // cache.
    factory->addHolidayCache(registry);
    const QDate day(2015, 10, 3);
    const RVCalendariumHolidayConfig config = showing(true);
    // The result is dropped on purpose: the call makes the factory build a set for this day while
    // there are no events. Without it the test would not notice a set kept too long.
    factory->instructions(day, config);
    registry->setEvents({RVCalendarEvent(QStringLiteral("Einheit"), midnight(2015, 10, 3), false, RVFoto())});
    const RVSVGCompilerInstructions instructions = factory->instructions(day, config);
    EXPECT_EQ(factory->holidaysAt(day, config), QStringList {QStringLiteral("Einheit")});
    // The registry is taken out again once both answers have been fetched; the rest works on the
    // copy in instructions.
    factory->removeHolidayCache(registry);
    QStringList texts;
    // The event's text may stand in any of the replacements, so their target values are collected
    // and searched together.
    for (const RVSVGCompilerInstruction &instruction : instructions.allReplacements())
        texts.append(instruction.targetValue());
    EXPECT_TRUE(texts.contains(QStringLiteral("Einheit"))) << "sets built before the change are dropped";
}

// An event file that cannot be read is kept aside, and its pictures survive the next save.
TEST(RVCalendarEventRegistryTest, ABrokenFileIsKeptWithItsPictures)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QFileInfo file = RVCalendarEventRegistry::eventFile();
    // 200 bytes end inside the closing tag of the first event, so the XML is broken but the
    // picture name kept.jpg is still in it.
    const QByteArray truncated = QByteArray(STORED).left(200);
    ASSERT_FALSE(RVTestEnvironment::writeFile(file.absolutePath(), file.fileName(), truncated).isEmpty());
    ASSERT_TRUE(savedPicture(QStringLiteral("kept.jpg")));
    RVMessageCapture messages;
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    // The first instance() reads the broken file: it starts with no events, logs once and renames
    // the file instead of leaving it where the next save would write.
    EXPECT_TRUE(registry->events().isEmpty());
    EXPECT_EQ(messages.count(QStringLiteral("calendarEvents.xml.broken-")), 1);
    const QStringList aside = file.absoluteDir().entryList({file.fileName() + QStringLiteral(".broken-*")});
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = file.absoluteDir().filePath(aside.first());
    // Byte for byte the same, so whatever is left of the events can still be recovered by hand.
    EXPECT_EQ(RVTestEnvironment::readFile(asidePath), truncated);

    const RVCalendarEvent fresh(QStringLiteral("Neu"), midnight(2022, 1, 1), true, RVFoto());
    // No loaded event names kept.jpg, only the file set aside does. A clean-up at this first save
    // would therefore delete a picture that is still wanted.
    EXPECT_TRUE(registry->setEvents({fresh}));
    EXPECT_EQ(pictures(), QStringList {QStringLiteral("kept.jpg")}) << "the broken file's picture stays";
    EXPECT_EQ(RVTestEnvironment::readFile(asidePath), truncated);
    // Once these events are on disk, pictures of no event go.
    EXPECT_TRUE(registry->setEvents({fresh}));
    EXPECT_TRUE(pictures().isEmpty());
}

TEST(RVCalendarEventRegistryTest, TheStoredFormIsRead)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QFileInfo file = RVCalendarEventRegistry::eventFile();
    // Must be written before the first instance() below, which reads it.
    RVTestEnvironment::writeFile(file.absolutePath(), file.fileName(), STORED);
    const RVCalendarEventList events = RVCalendarEventRegistry::instance()->events();
    // Loading keeps the empty third event, whereas setEvents() drops invalid ones; callers of
    // events() must be ready for an event that is not valid.
    ASSERT_EQ(events.size(), 3) << "invalid events stay as read";
    // The file stores a bare file name, which is resolved against the picture folder.
    EXPECT_EQ(events.at(0).imagePath().absoluteFilePath(),
              RVCalendarEvent::imageDirectory().absoluteFilePath(QStringLiteral("kept.jpg")));
    // The event dates from 1950 and is found in 2030 because it recurs.
    EXPECT_TRUE(events.at(0).isAtDay(QDate(2030, 3, 1)));
    EXPECT_FALSE(events.at(1).isRecurrent());
    EXPECT_TRUE(events.at(1).imagePath().filePath().isEmpty());
    EXPECT_FALSE(events.at(2).isValid());
}

// An event file written in another encoding keeps its names and pictures through the saves
// that follow: read as UTF-8, the event would name a picture that does not exist, and the
// save would remove the one it has. Bytes not valid in the declared encoding are kept aside.
TEST(RVCalendarEventRegistryTest, EventsInTheDeclaredEncodingSurviveTheSaves)
{
    // The outer process only starts one child for each encoding and hands its name over in the
    // environment; the rest of the test runs in the children.
    if (!RVTestChild::isChild()) {
        for (const char *declared : {"ISO-8859-1", "UTF-8"})
            RVTestChild::inFreshProcess({{QStringLiteral("RV_EVENTS_ENCODING"), QString::fromLatin1(declared)}});
        return;
    }
    // The content is the same in both children apart from the declaration. Byte 0xfc is "ü" in
    // ISO-8859-1 but cannot occur in UTF-8, so the file is readable in one child and broken in the
    // other.
    const bool valid = qgetenv("RV_EVENTS_ENCODING") == "ISO-8859-1";
    // A hex escape takes in all hex digits that follow it; "l" is none, so each escape here stays
    // the single byte 0xfc.
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"" + qgetenv("RV_EVENTS_ENCODING") +
        "\"?>\n<CalendarEvents><CalendarEvent><Name>M\xfcller</Name><DateTime>1950-03-01T00:00:00</DateTime>"
        "<Recurrent>yes</Recurrent><Image>M\xfcller.jpg</Image></CalendarEvent></CalendarEvents>";
    const QFileInfo file = RVCalendarEventRegistry::eventFile();
    ASSERT_FALSE(RVTestEnvironment::writeFile(file.absolutePath(), file.fileName(), content).isEmpty());
    ASSERT_TRUE(savedPicture(QStringLiteral("Müller.jpg")));
    RVMessageCapture messages;
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    const RVCalendarEventList events = registry->events();
    ASSERT_EQ(events.size(), valid ? 1 : 0);
    if (valid) {
        EXPECT_EQ(events.first().description(), QStringLiteral("Müller"));
        EXPECT_TRUE(events.first().imagePath().isFile());
    }
    // Saves back what was loaded: one event in the readable case, an empty list in the broken one.
    EXPECT_TRUE(registry->setEvents(registry->events()));
    // The picture is still there in both children, for different reasons: either the event names
    // it, or the first save after a broken file removes no pictures.
    EXPECT_EQ(pictures(), QStringList {QStringLiteral("Müller.jpg")});
    // At the second save the pictures of no event go; the event still names its own.
    EXPECT_TRUE(registry->setEvents(registry->events()));
    EXPECT_EQ(pictures().size(), valid ? 1 : 0);
    const QStringList aside = file.absoluteDir().entryList({file.fileName() + QStringLiteral(".broken-*")});
    ASSERT_EQ(aside.size(), valid ? 0 : 1);
    if (valid) {
        // The file is written anew as UTF-8, where "ü" takes the two bytes 0xc3 0xbc.
        EXPECT_TRUE(RVTestEnvironment::readFile(file.absoluteFilePath()).contains("<Name>M\xc3\xbcller</Name>"));
    } else {
        EXPECT_EQ(RVTestEnvironment::readFile(file.absoluteDir().filePath(aside.first())), content);
    }
}

// Outside bytes: a mangled event file gives no more events than it has elements.
TEST(RVCalendarEventRegistryTest, MangledFilesLoadWithinBounds)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QFileInfo file = RVCalendarEventRegistry::eventFile();
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    // The seeds are fixed, so a failure can be repeated, and the trace names the seed that caused
    // it.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const QByteArray content = rvMangled(STORED, seed);
        RVTestEnvironment::writeFile(file.absolutePath(), file.fileName(), content);
        // load() reads the file again within the same process, so 200 files need only one child.
        registry->load();
        const RVCalendarEventList events = registry->events();
        // The searched text also matches the start of the root element, so the bound is one looser
        // than the number of events: for the unchanged content it is 4 for 3 events.
        EXPECT_LE(events.size(), content.count("<CalendarEvent"));
        // The answers are not compared; asking through a whole year only has to get along with
        // whatever dates the mangled file gave.
        for (QDate day(2021, 1, 1); day.year() == 2021; day = day.addDays(7))
            registry->descriptions(day, showing(true));
    }
}

TEST(RVCalendarEventRegistryTest, FailedSavesKeepThePreviousFile)
{
    if (!RVTestChild::isChild()) {
        RVFaultInjection::runChildren();
        return;
    }
    RVFaultInjection::enter();
    // Comes before the first instance(), so that the registry reads and writes in the folder
    // prepared for the faults.
    linkProgramDataTo(RVFaultInjection::folder());
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    RVTestTree tree;
    const RVCalendarEvent kept = withPicture(QStringLiteral("Alt"), midnight(2020, 1, 1), tree);
    // A good save must come first, or there would be no earlier file and picture that a failed one
    // could damage.
    ASSERT_TRUE(registry->setEvents({kept}));
    const QByteArray before = RVTestEnvironment::readFile(RVCalendarEventRegistry::eventFile().absoluteFilePath());
    ASSERT_FALSE(before.isEmpty());
    RVFaultInjection::arm();
    RVMessageCapture messages;
    {
        // The failure is bound to this object's scope, so the checks below read the disk after it
        // has ended.
        const RVFaultInjection::FailingIo failing;
        // The new list does not name the picture of "Alt", so a successful save would remove it.
        // That it still exists afterwards shows that pictures go only once the file is written.
        EXPECT_FALSE(
            registry->setEvents({RVCalendarEvent(QStringLiteral("Neu"), midnight(2021, 1, 1), true, RVFoto())}));
    }
    EXPECT_EQ(RVTestEnvironment::readFile(RVCalendarEventRegistry::eventFile().absoluteFilePath()), before);
    EXPECT_TRUE(kept.imagePath().exists()) << "a failed save deletes no picture";
    EXPECT_GT(messages.count(QStringLiteral("RVCalendarEventRegistry::save")), 0);
}

TEST(RVCalendarEventRegistryTest, ASaveOntoADeviceIsRefused)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QFileInfo file = RVCalendarEventRegistry::eventFile();
    QDir().mkpath(file.absolutePath());
    // On Linux, writing to /dev/full fails as if the disk were full.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), file.absoluteFilePath()));
    RVMessageCapture messages;
    EXPECT_FALSE(RVCalendarEventRegistry::instance()->setEvents(
        {RVCalendarEvent(QStringLiteral("Neu"), midnight(2021, 1, 1), true, RVFoto())}));
    EXPECT_GT(messages.count(QStringLiteral("RVCalendarEventRegistry::save")), 0);
    // A link to an existing device is left in place, unlike the link that names nothing in the
    // next test.
    EXPECT_TRUE(QFileInfo(file.absoluteFilePath()).isSymLink());
}

// A link planted at the event file that names nothing yet: the events are saved at the
// event file's own path, and neither the file nor its backup is made where the link points.
TEST(RVCalendarEventRegistryTest, ADanglingLinkAtTheEventFileIsReplaced)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestTree tree;
    const QString elsewhere = tree.path(QStringLiteral("elsewhere.xml"));
    const QFileInfo file = RVCalendarEventRegistry::eventFile();
    QDir().mkpath(file.absolutePath());
    ASSERT_TRUE(QFile::link(elsewhere, file.absoluteFilePath()));
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    // Two saves are needed: the first replaces the link by a real file, the second turns that file
    // into the backup ending in "~". So "Zweites" is in the file and "Erstes" in the backup.
    for (const char *name : {"Erstes", "Zweites"})
        ASSERT_TRUE(registry->setEvents({RVCalendarEvent(QLatin1String(name), midnight(2021, 1, 1), true, RVFoto())}));
    EXPECT_FALSE(QFileInfo(file.absoluteFilePath()).isSymLink());
    EXPECT_TRUE(RVTestEnvironment::readFile(file.absoluteFilePath()).contains("Zweites"));
    EXPECT_TRUE(RVTestEnvironment::readFile(file.absoluteFilePath() + QLatin1Char('~')).contains("Erstes"));
    // Hidden files are listed too, so a temporary file left where the link pointed would also be
    // noticed.
    EXPECT_EQ(QDir(tree.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST(RVCalendarEventRegistryTest, AKillWhileSavingLeavesAWholeFile)
{
    // The same test runs in both roles: the child saves in a loop until it is killed, and the
    // parent further down kills it and looks at what is on disk.
    if (RVTestChild::isChild()) {
        linkProgramDataTo(RVFaultInjection::folder());
        RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
        RVCalendarEventList events;
        for (int i = 0; i < 200; ++i)
            events.append(
                RVCalendarEvent(QStringLiteral("Ereignis %1").arg(i), midnight(2020, 1, 1).addDays(i), true, RVFoto()));
        int round = 0;
        RVFaultInjection::saveUntilKilled([&] {
            RVCalendarEventList some = events;
            // Leaves 100 to 199 events, a different number from one save to the next: round 1
            // keeps 101, round 99 keeps 199 and round 100 is back at 100.
            some.erase(some.begin() + 100 + ++round % 100, some.end());
            registry->setEvents(some);
        });
    }
    RVTestTree tree;
    RVFaultInjection::killWhileSaving(tree.path(), [&] {
        // tree.path() is the folder the child has linked as its program data folder, so the parent
        // reads the very file the child was writing.
        const QDomElement root =
            RVXMLLoader::loadDocumentElement(QFileInfo(tree.path() + QStringLiteral("/calendarEvents.xml")));
        EXPECT_EQ(root.tagName(), QStringLiteral("CalendarEvents"));
        // The child saves no fewer than 100 events, so a smaller number would mean a file cut
        // short. The exact number depends on the moment of the kill and is left open.
        EXPECT_GE(root.elementsByTagName(QStringLiteral("CalendarEvent")).size(), 100);
    });
}
