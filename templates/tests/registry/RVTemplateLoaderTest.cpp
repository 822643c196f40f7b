/*
 * Checks how template files on disk become registered templates, through loading by product and
 * through reading a list of changed files. The fixture lays out a small tree of shipped, writable
 * and add-on content with both lists, then the tests drive the registry and compare names, order,
 * source files, returned keys and signal counts. Registry and file manager are singletons that
 * remember what was loaded, so the test bodies run only where inFreshProcess() agrees. The last
 * test follows ownership: who deletes a template that was read but not taken.
 */
#include "templates/registry/RVTemplateLoader.h"

#include "core/files/RVFileSystemWatcher.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "templates/registry/RVTemplateFileManager.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/tests/registry/RVTemplateTreeFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// Shipped, writable and add-on files for two products; the lists assign and forbid some.
class RVTemplateLoaderTest : public RVTemplateTreeFixture
{
protected:
    void SetUp() override
    {
        RVTemplateTreeFixture::SetUp();
        myCardsFile = writeSvg(QStringLiteral("card1.svg"));
        writeSvg(QStringLiteral("card2.svg"));
        myShippedA = writeXml(shipped(QString()), QStringLiteral("a.xml"), {QStringLiteral("shipA")});
        writeXml(shipped(QString()), QStringLiteral("b.xml"), {QStringLiteral("shipB1"), QStringLiteral("shipB2")});
        writeXml(shipped(QString()), QStringLiteral("shared.xml"), {QStringLiteral("shippedShared")});
        writeXml(shipped(QString()), QStringLiteral("black.xml"), {QStringLiteral("black")});
        writeXml(shipped(QString()), QStringLiteral("sub/deep.xml"), {QStringLiteral("deep")});
        writeXml(myWritable, QStringLiteral("shared.xml"), {QStringLiteral("writableShared")});
        writeXml(myAddOn, QStringLiteral("addon.xml"), {QStringLiteral("addOn")});
        // A file named in neither list, like a.xml, is still expected for 20x30AGP, while b.xml is
        // listed for CAL13 and must appear only once that product loads.
        writeWhitelist({{{productName("20x30AGP")}, {QStringLiteral("*/cards/*")}},
                        {{productName("CAL13")}, {QStringLiteral("/b.xml")}}});
        writeBlacklist({QStringLiteral("*/black.xml")});
        // Comes last because the file manager has to start over with the files and both lists
        // already on disk.
        RVTemplateFileManager::instance()->reInit();
    }

    RVTemplateRegistry *myRegistry = RVTemplateRegistry::instance();
    QString myCardsFile;
    QString myShippedA;
};

// Tells templates read from the SVG files by their folder, so the tests need not fix the names or
// the order of the cards.
bool fromCards(const RVTemplate *theTemplate)
{
    return theTemplate->fileParts().filePath().contains(QStringLiteral("/cards/xmas/"));
}

} // namespace

TEST_F(RVTemplateLoaderTest, EachProductGetsItsFilesInLoadingOrder)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVProductType wallDecor(QStringLiteral("20x30AGP"));
    const RVProductType calendar(QStringLiteral("CAL13"));
    ASSERT_TRUE(wallDecor.isValid() && calendar.isValid());

    myRegistry->loadTemplates(wallDecor);
    const RVTemplateList first = myRegistry->getTemplates();
    // Three templates from XML files and at least one card; the look-ups by position below rely on
    // this, hence the assertion that stops the test.
    ASSERT_GE(first.size(), 4);
    // Other content before shipped content, XML before SVG; the writable file hides the shipped one.
    EXPECT_EQ(registeredNames().mid(0, 3), QStringList({"writableShared", "addOn", "shipA"}));
    for (const RVTemplate *card : first.mid(3))
        EXPECT_TRUE(fromCards(card)) << card->name().toStdString();
    EXPECT_EQ(first.at(2)->fileParts().exclusiveSourceFile(), QFileInfo(myShippedA)) << "one template: its file";

    myRegistry->loadTemplates(calendar);
    // A second product appends behind what is there, so skipping first.size() entries leaves just
    // the two templates of b.xml, in the order they have in the file.
    EXPECT_EQ(registeredNames().mid(first.size()), QStringList({"shipB1", "shipB2"}));
    for (const RVTemplate *each : myRegistry->getTemplates().mid(first.size()))
        EXPECT_TRUE(each->fileParts().exclusiveSourceFile().filePath().isEmpty()) << "two templates: none";

    // Loading both products again, and then a product name that does not exist, must leave the
    // count as it was.
    const int loaded = myRegistry->getTemplates().size();
    myRegistry->loadTemplates(wallDecor);
    myRegistry->loadTemplates(calendar);
    myRegistry->loadTemplates(RVProductType(QStringLiteral("nonsense")));
    EXPECT_EQ(myRegistry->getTemplates().size(), loaded) << "every file is read once";
    // These three stay out even after the repeated loads: one is hidden by the writable file of
    // the same name, one is blacklisted, and one lies in a subfolder that no whitelist entry
    // names.
    EXPECT_FALSE(registeredNames().contains(QStringLiteral("shippedShared")));
    EXPECT_FALSE(registeredNames().contains(QStringLiteral("black")));
    EXPECT_FALSE(registeredNames().contains(QStringLiteral("deep")));
}

TEST_F(RVTemplateLoaderTest, ChangedFilesInsideTheContentAreLoadedAndTold)
{
    if (!RVTestChild::inFreshProcess())
        return;
    QSignalSpy reloaded(myRegistry, &RVTemplateRegistry::templatesReloaded);
    const QString outside = write(myTree.path(QStringLiteral("outside/categories/x.xml")), "<templates/>");
    // The text file holds a well-formed template, so its ending alone must rule it out. The file
    // outside sits in a folder called categories and is also given as a path that starts in the
    // shipped folder and climbs out with "..", so neither a folder name nor the start of the path
    // may be enough.
    const QStringList refused {
        shipped(QStringLiteral("cards/xmas/card2.svg")), // not a master file
        write(shipped(QStringLiteral("notes.txt")), "<templates><template name=\"t\"/></templates>"),
        outside,
        shipped(QStringLiteral("../../outside/categories/x.xml")),
        shipped(QStringLiteral("missing.xml")),
    };
    EXPECT_TRUE(myRegistry->readChangedFiles(refused).isEmpty());
    EXPECT_EQ(reloaded.count(), 0);
    EXPECT_TRUE(myRegistry->getTemplates().isEmpty());

    // The lists do not count here: a blacklisted file that changed is read too.
    const QString upper = writeXml(shipped(QString()), QStringLiteral("NEW.XML"), {QStringLiteral("fresh")});
    // Stands in for the real watcher. The results are checked right after the emit without running
    // an event loop, so the registry has to react within the call, with one signal for both files.
    emit RVFileSystemWatcher::instance()->filesChanged({upper, shipped(QStringLiteral("black.xml"))});
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(registeredNames(), QStringList({"fresh", "black"}));

    // The template of this file is registered already and is refused this time. Its key is still
    // returned and the signal still sent, which brings the count to 2 while the registry keeps its
    // two templates.
    const QSet<RVJigKey> again = myRegistry->readChangedFiles({upper});
    EXPECT_EQ(again, QSet<RVJigKey>({myRegistry->getTemplates().first()->createKey()}))
        << "the keys of refused templates are reported too";
    EXPECT_EQ(myRegistry->getTemplates().size(), 2);
    EXPECT_EQ(reloaded.count(), 2);
}

// Many files on several workers end in any order and are inserted a run at a time: the registry
// still takes them in the order given, each file's templates in theirs, every one once.
TEST_F(RVTemplateLoaderTest, ABatchOfManyFilesGoesInInTheOrderGiven)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Several workers are needed for files to finish out of order; with a single one the test
    // could pass without any sorting.
    RVBackgroundJobManager::setPoolSize(8);
    QStringList paths;
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        // Scattered over the names, so that neither the disk's nor the names' order is the one given.
        const int file = (i * 7919) % 300;
        QStringList names;
        // A file gets one to three templates: file 0 has one, file 119 has 119 % 3 + 1 = 3. The
        // first two paths thus cover both cases of the source file check at the end.
        for (int k = 0; k <= file % 3; ++k)
            names << QStringLiteral("many%1_%2").arg(file).arg(k);
        paths << writeXml(shipped(QString()), QStringLiteral("many/f%1.xml").arg(file), names);
        expected << names;
    }
    QSignalSpy reloaded(myRegistry, &RVTemplateRegistry::templatesReloaded);
    myRegistry->readChangedFiles(paths);
    EXPECT_EQ(registeredNames(), expected);
    EXPECT_EQ(reloaded.count(), 1) << "one signal for the batch";
    const RVTemplateList templates = myRegistry->getTemplates();
    ASSERT_EQ(templates.size(), expected.size());
    EXPECT_EQ(templates.at(0)->fileParts().exclusiveSourceFile(), QFileInfo(paths.at(0)))
        << "a file of one template is its source";
    // Position 1 is the first of the three templates of f119.xml, and a file shared by several
    // templates is not the exclusive source of one.
    EXPECT_TRUE(templates.at(1)->fileParts().exclusiveSourceFile().filePath().isEmpty());
}

TEST_F(RVTemplateLoaderTest, TheLastFileDecidesTheLastAddedDesignElement)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QString empty = writeXml(shipped(QString()), QStringLiteral("empty.xml"), {});
    const QString star =
        writeSvg(QStringLiteral("star1.svg"), QStringLiteral("<ruma:designElementId>5</ruma:designElementId>"));
    const QString moon =
        writeSvg(QStringLiteral("moon1.svg"), QStringLiteral("<ruma:designElementId>7</ruma:designElementId>"));
    // The star does bring id 5, but the empty file after it resets the answer to 0; only the end
    // of the batch counts.
    myRegistry->readChangedFiles({star, empty});
    EXPECT_EQ(myRegistry->lastAddedDesignElementId(), 0) << "the last file gave no template";

    myRegistry->readChangedFiles({empty, moon});
    ASSERT_EQ(myRegistry->lastAddedDesignElementId(), 7);
    RVJig *found = myRegistry->findTemplateByDesignElementId(7);
    ASSERT_NE(found, nullptr);
    // Picks a type that the found template surely does not have, so the test does not depend on
    // which type the loader gives such an SVG file.
    const RVJigType other = found->jigType() == JIG_TYPE_LAYOUT ? JIG_TYPE_CONTENT : JIG_TYPE_LAYOUT;
    EXPECT_EQ(myRegistry->consumeLastAddedJig(other), nullptr);
    EXPECT_EQ(myRegistry->lastAddedDesignElementId(), 7) << "a wrong type keeps the id";
    EXPECT_EQ(myRegistry->consumeLastAddedJig(found->jigType()), found);
    EXPECT_EQ(myRegistry->consumeLastAddedJig(found->jigType()), nullptr) << "answered once";
}

// Under LeakSanitizer: whatever the registry refuses is deleted by the loader, unless a page of
// its bundle was taken.
TEST_F(RVTemplateLoaderTest, EveryTemplateReadHasOneOwner)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVProductType wallDecor(QStringLiteral("20x30AGP"));
    myRegistry->loadTemplates(wallDecor);
    // Makes the file manager forget what it handed out. Without this the second load would skip
    // the files, and no duplicates would reach the registry.
    RVTemplateFileManager::instance()->reInit();
    myRegistry->loadTemplates(wallDecor);
    const int loaded = myRegistry->getTemplates().size();
    myRegistry->readChangedFiles({myShippedA, myCardsFile});
    myRegistry->readChangedFiles({myShippedA, myCardsFile});
    EXPECT_EQ(myRegistry->getTemplates().size(), loaded) << "all refused, and deleted";

    // A set gains a page: its first pages are refused, the new one is taken into their bundle.
    const QString set = QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"set1.svg\"/>%1</ruma:multipage>");
    const QString setFile = writeSvg(QStringLiteral("set1.svg"), set.arg(QString()));
    myRegistry->readChangedFiles({setFile});
    const int beforeSecondPage = myRegistry->getTemplates().size();
    writeSvg(QStringLiteral("setb.svg"));
    writeSvg(QStringLiteral("set1.svg"), set.arg(QStringLiteral("<ruma:page xlink:href=\"setb.svg\"/>")));
    myRegistry->readChangedFiles({setFile});
    const RVTemplateList templates = myRegistry->getTemplates();
    // Makes sure that the last template really is the new page, since new templates are appended.
    ASSERT_GT(templates.size(), beforeSecondPage);
    RVTemplate *newPage = templates.last();
    RVTemplate *firstPage = newPage->firstBundleTemplate();
    ASSERT_NE(firstPage, nullptr);
    EXPECT_FALSE(templates.contains(firstPage)) << "the first page was refused";
    EXPECT_TRUE(firstPage->name().contains(QStringLiteral("set1.svg"))) << "and kept in the new bundle";
    // Walks through pages that the registry refused. Had the loader deleted them, this would read
    // freed memory, which a sanitizer run reports.
    for (RVTemplate *page = newPage->firstBundleTemplate(); page; page = page->nextBundleTemplate())
        EXPECT_FALSE(page->uniqueName().isEmpty()) << "the refused pages of the bundle stay valid";
    // clear() drops the pointers without deleting the templates, so the list taken before is now
    // the only way to reach them. Putting them back, appended and without a signal, hands them to
    // the fixture's clean-up.
    myRegistry->clear();
    EXPECT_TRUE(myRegistry->getTemplates().isEmpty());
    // The fixture deletes what the registry held; the refused pages go with their bundle.
    for (RVTemplate *each : templates)
        myRegistry->insertTemplate(each, true, false);
}
