/*
 * Covers the keyword catalogue from the first start to a failing save. Start-up cases run in fresh
 * processes, because the singleton must not have loaded anything yet; the other cases share one
 * process and reset the catalogue in SetUp. Changes are checked on three sides: the list in
 * memory, the names in the file, and the count of saves or signals. The saves are counted through
 * a hook in the XML writer, which also lets a test make the rename fail.
 */
#include "viewer/panels/RVKeywordsRegistry.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/tests/panels/VDKeywordCatalogueFile.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>

#include <cerrno>
#include <gtest/gtest.h>

namespace File = VDKeywordCatalogueFile;

namespace {

const QString ourList = QStringLiteral("defaultKeywords");
// Kept in sorted order, because it is compared with sorted lists.
const QStringList ourDefaults = {QStringLiteral("Architektur"),     QStringLiteral("Familie"),
                                 QStringLiteral("Landschaftsfoto"), QStringLiteral("Natur"),
                                 QStringLiteral("Portrait"),        QStringLiteral("Urlaub")};

// Takes its argument by value and sorts the copy. The registry's lists need this before a
// comparison, as their order is not something the tests rely on.
QStringList sorted(QStringList theList)
{
    theList.sort();
    return theList;
}

QSet<QString> asSet(const QStringList &theList)
{
    return QSet<QString>(theList.begin(), theList.end());
}

// The save seams of the XML writer, reachable from the tests.
class SaveSeams : public RVXMLBuilder
{
public:
    using RVXMLBuilder::SaveStep;
    using RVXMLBuilder::setFileFunctions;
    using RVXMLBuilder::setStepHook;
};

// Number of finished saves since SetUp last set it to zero.
int ourSaves = 0;

// The hook is told about steps of a save; counting only Replaced makes one completed save count
// once.
void countSaves(SaveSeams::SaveStep theStep)
{
    if (theStep == SaveSeams::SaveStep::Replaced)
        ++ourSaves;
}

// Stands in for rename() and fails the way the system call does, with -1 and errno set.
int failingRename(const char *, const char *)
{
    errno = EIO;
    return -1;
}

// ---------------------------------------------------------------------------------------
// Start-up: each case in a fresh process, since the catalogue is a process-wide singleton.

TEST(RVKeywordsRegistryStartTest, FirstStartWritesTheSixDefaultsWithAnEmptyShortcut)
{
    if (!RVTestChild::inFreshProcess())
        return;
    ASSERT_FALSE(File::exists());
    RVKeywordsRegistry *catalogue = RVKeywordsRegistry::instance();
    // Fetching the instance loads nothing by itself; the list is filled only by initStringList.
    EXPECT_TRUE(catalogue->stringList(ourList).isEmpty());

    catalogue->initStringList(ourList, true);

    EXPECT_EQ(sorted(catalogue->stringList(ourList)), ourDefaults);
    const QByteArray content = RVTestEnvironment::readFile(File::path());
    EXPECT_TRUE(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Keywords>\n <Keyword "))
        << content.constData();
    const QList<QDomElement> elements = File::keywordElements();
    ASSERT_EQ(elements.size(), 6);
    for (const QDomElement &element : elements) {
        EXPECT_TRUE(element.hasAttribute(QStringLiteral("Shortcut")));
        // The fallback "missing" tells an absent attribute from an empty one, which would
        // otherwise both read as an empty string.
        EXPECT_EQ(element.attribute(QStringLiteral("Shortcut"), QStringLiteral("missing")), QString());
    }
    EXPECT_EQ(File::names(), asSet(ourDefaults));
}

// One start-up file and the names it should give. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores; expected has to be in sorted order.
struct StartCase
{
    const char *name;
    QByteArray content;
    QStringList expected;
};

class RVKeywordsRegistryStartFileTest : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(RVKeywordsRegistryStartFileTest, AnExistingFileIsTakenAsItIsWithoutDefaults)
{
    if (!RVTestChild::inFreshProcess())
        return;
    File::write(GetParam().content);

    RVKeywordsRegistry::instance()->initStringList(ourList, true);

    EXPECT_EQ(sorted(RVKeywordsRegistry::instance()->stringList(ourList)), GetParam().expected);
    // Loading must not write: even a file with duplicates and untrimmed names keeps its exact
    // bytes until the user changes something.
    EXPECT_EQ(RVTestEnvironment::readFile(File::path()), GetParam().content) << "the file stays until a change";
}

// In the last case four elements give three entries: " Natur " is trimmed and merges with "Natur",
// "natur" differs in case, and the element without a name counts as an empty keyword. The first
// case shows that an existing but empty catalogue does not bring the defaults back.
INSTANTIATE_TEST_SUITE_P(
    Files, RVKeywordsRegistryStartFileTest,
    ::testing::Values(StartCase {"ChildlessRoot", "<?xml version=\"1.0\"?>\n<Keywords/>\n", {}},
                      StartCase {"NestedUnderAnyRoot",
                                 "<Katalog><Gruppe><Tiefer><Keyword Name=\"Berge\"/></Tiefer></Gruppe>"
                                 "<Keyword Name=\"Meer\" Shortcut=\"M\"/></Katalog>",
                                 {QStringLiteral("Berge"), QStringLiteral("Meer")}},
                      StartCase {"DuplicatesUntrimmedAndNameless",
                                 "<Keywords><Keyword Name=\" Natur \"/><Keyword Name=\"Natur\"/>"
                                 "<Keyword Name=\"natur\"/><Keyword/></Keywords>",
                                 {QString(), QStringLiteral("Natur"), QStringLiteral("natur")}}),
    [](const ::testing::TestParamInfo<StartCase> &theInfo) { return std::string(theInfo.param.name); });

TEST(RVKeywordsRegistryStartTest, AMalformedFileIsKeptAsideLoggedAndSurvivesLaterSaves)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The bare ampersand is what makes this XML malformed; it would have to be written as an
    // entity.
    const QByteArray malformed = "<Keywords><Keyword Name=\"Haus & Hof\"/></Keywords>";
    File::write(malformed);
    RVKeywordsRegistry *catalogue = RVKeywordsRegistry::instance();

    RVMessageCapture log;
    catalogue->initStringList(ourList, true);

    EXPECT_TRUE(catalogue->stringList(ourList).isEmpty()) << "no defaults over a file the user had";
    EXPECT_FALSE(File::exists());
    const QStringList aside = File::keptAside();
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = QFileInfo(File::path()).absolutePath() + QLatin1Char('/') + aside.first();
    // The log line has to give both paths, so that the user can find the file that was moved.
    EXPECT_EQ(log.count(File::path() + QStringLiteral(", kept it as ") + asidePath), 1)
        << log.messages().join('\n').toStdString();

    // Two changes, so two saves: the first creates the catalogue file anew, the second replaces
    // it. Neither may touch the file kept aside or produce another one.
    catalogue->add(ourList, QStringLiteral("Erstes"));
    catalogue->add(ourList, QStringLiteral("Zweites"));

    EXPECT_EQ(RVTestEnvironment::readFile(asidePath), malformed);
    EXPECT_EQ(File::keptAside(), aside);
    EXPECT_EQ(File::names(), asSet({QStringLiteral("Erstes"), QStringLiteral("Zweites")}));
}

// ---------------------------------------------------------------------------------------
// Changes, in this process's catalogue, from a known state.

class RVKeywordsRegistryTest : public ::testing::Test
{
protected:
    // The order matters: setList itself saves, so the counter is reset and the hook installed only
    // afterwards, and each test starts at zero with "Natur" and "Urlaub" on disk.
    void SetUp() override
    {
        for (const QString &aside : File::keptAside())
            QFile::remove(QFileInfo(File::path()).absolutePath() + QLatin1Char('/') + aside);
        myCatalogue = RVKeywordsRegistry::instance();
        myCatalogue->setList(ourList, {QStringLiteral("Natur"), QStringLiteral("Urlaub")});
        ourSaves = 0;
        SaveSeams::setStepHook(countSaves);
    }
    // Hook and file functions are static and would stay in force for later tests, the failing
    // rename included.
    void TearDown() override
    {
        SaveSeams::setStepHook(nullptr);
        SaveSeams::setFileFunctions(nullptr, nullptr);
    }

    RVKeywordsRegistry *myCatalogue = nullptr;
};

TEST_F(RVKeywordsRegistryTest, EveryChangeRewritesTheFileAndOnlyToggleAndClearSignal)
{
    QSignalSpy status(myCatalogue, &RVKeywordsRegistry::statusChanged);

    myCatalogue->add(ourList, QStringLiteral("Berge"));
    // Adding a keyword that is already there changes nothing in the list but still writes the
    // file, so it counts as a save.
    myCatalogue->add(ourList, QStringLiteral("Berge"));
    EXPECT_EQ(File::names(), asSet({QStringLiteral("Natur"), QStringLiteral("Urlaub"), QStringLiteral("Berge")}));
    myCatalogue->remove(ourList, QStringLiteral("Urlaub"));
    // A name that is not in the list is skipped without stopping the removal of the others, and
    // the whole list costs one save.
    myCatalogue->remove(ourList, QStringList {QStringLiteral("Natur"), QStringLiteral("fehlt")});
    EXPECT_EQ(File::names(), asSet({QStringLiteral("Berge")}));
    myCatalogue->setList(ourList, {QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("b")});
    EXPECT_EQ(sorted(myCatalogue->stringList(ourList)), QStringList({QStringLiteral("A"), QStringLiteral("b")}));
    // Two adds, two removes and one setList make five; the two toggles below bring it to seven.
    EXPECT_EQ(ourSaves, 5);
    EXPECT_EQ(status.count(), 0);

    myCatalogue->toggle(ourList, QStringLiteral("b"));
    EXPECT_FALSE(myCatalogue->listContains(ourList, QStringLiteral("b")));
    myCatalogue->toggle(ourList, QStringLiteral("b"));

    EXPECT_EQ(File::names(), asSet({QStringLiteral("A"), QStringLiteral("b")}));
    EXPECT_EQ(ourSaves, 7);
    ASSERT_EQ(status.count(), 2);
    // The signal carries the keyword that was toggled, here the second toggle, which put "b" back.
    EXPECT_EQ(status.at(1).at(0).toString(), QStringLiteral("b"));
}

TEST_F(RVKeywordsRegistryTest, MembershipIsCaseSensitive)
{
    EXPECT_TRUE(myCatalogue->listContains(ourList, QStringLiteral("Natur")));
    EXPECT_FALSE(myCatalogue->listContains(ourList, QStringLiteral("natur")));
    // The name asked for is not trimmed, unlike names read from a file, so a trailing blank makes
    // it a different keyword.
    EXPECT_FALSE(myCatalogue->listContains(ourList, QStringLiteral("Natur ")));
}

// The registry handles one list name; calls with another are accepted and do nothing, not even in
// memory.
TEST_F(RVKeywordsRegistryTest, AnotherListNameTouchesNoFileAndSignalsNothing)
{
    const QString other = QStringLiteral("otherKeywords");
    const QByteArray before = RVTestEnvironment::readFile(File::path());
    QSignalSpy status(myCatalogue, &RVKeywordsRegistry::statusChanged);

    myCatalogue->add(other, QStringLiteral("x"));
    myCatalogue->setList(other, {QStringLiteral("y")});
    myCatalogue->toggle(other, QStringLiteral("z"));
    myCatalogue->clear(other);
    myCatalogue->writeListToDisk(other);
    myCatalogue->initStringList(other, true);

    // Reading an unknown list gives true although it has no file, whereas a missing file of the
    // known list gives false.
    EXPECT_TRUE(myCatalogue->readListFromDisk(other));
    EXPECT_FALSE(myCatalogue->listContains(other, QStringLiteral("x")));
    EXPECT_TRUE(myCatalogue->stringList(other).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(RVDirectoryConfig::instance()->stringListFilePath(other)));
    EXPECT_EQ(RVTestEnvironment::readFile(File::path()), before);
    EXPECT_EQ(status.count(), 0);
    // The hook saw no save at all, which also rules out a rewrite of the known file with the same
    // content.
    EXPECT_EQ(ourSaves, 0);
}

TEST_F(RVKeywordsRegistryTest, ClearDeletesTheFileAndTheNextStartBringsTheDefaults)
{
    QSignalSpy status(myCatalogue, &RVKeywordsRegistry::statusChanged);

    myCatalogue->clear(ourList);

    EXPECT_FALSE(File::exists());
    EXPECT_TRUE(myCatalogue->stringList(ourList).isEmpty());
    QStringList signalled;
    // Clearing signals once for each keyword that was in the list, in no promised order, hence the
    // sorting below.
    for (const QList<QVariant> &arguments : status)
        signalled.append(arguments.at(0).toString());
    EXPECT_EQ(sorted(signalled), QStringList({QStringLiteral("Natur"), QStringLiteral("Urlaub")}));
    EXPECT_FALSE(myCatalogue->readListFromDisk(ourList)) << "a missing file reads as false";

    // With the file gone this counts as a first start, so the defaults return and are written at
    // once. An emptied list whose file still exists would stay empty.
    myCatalogue->initStringList(ourList, true);

    EXPECT_EQ(sorted(myCatalogue->stringList(ourList)), ourDefaults);
    EXPECT_EQ(File::names(), asSet(ourDefaults));
}

TEST_F(RVKeywordsRegistryTest, AFailingSaveIsLoggedAndLeavesThePreviousFile)
{
    const QByteArray before = RVTestEnvironment::readFile(File::path());
    // Only the second function, the rename, is replaced, so the save gets as far as putting the
    // new file in place of the old one and fails there.
    SaveSeams::setFileFunctions(nullptr, failingRename);

    RVMessageCapture log;
    myCatalogue->add(ourList, QStringLiteral("Berge"));

    EXPECT_EQ(log.count(QStringLiteral("RVKeywordsRegistry::writeListToDisk -- cannot save ") + File::path()), 1)
        << log.messages().join('\n').toStdString();
    // Memory and disk now differ: the file still holds the two keywords from SetUp, while the list
    // already has "Berge" as a third.
    EXPECT_EQ(RVTestEnvironment::readFile(File::path()), before);
    EXPECT_TRUE(myCatalogue->listContains(ourList, QStringLiteral("Berge"))) << "memory keeps the change";
}

} // namespace
