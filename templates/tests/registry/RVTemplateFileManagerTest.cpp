/*
 * Writes template files and lists into a test tree and checks which files RVTemplateFileManager
 * hands out for a product. The white list assigns files to product patterns, the black list
 * removes files, and files marked as loaded are not handed out again until reInit. The manager is
 * a singleton whose state outlives a test, so a test body runs only in a fresh process. Files have
 * to be written before reInit, which reads the lists and the folders anew.
 */
#include "templates/registry/RVTemplateFileManager.h"

#include "templates/tests/registry/RVTemplateTreeFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

namespace {
class RVTemplateFileManagerTest : public RVTemplateTreeFixture
{
protected:
    // Keeps the order of the manager's list, so the comparisons below check the order too.
    QStringList shortNames(const RVTemplateSourceFileList &theFiles) const
    {
        QStringList names;
        for (const RVTemplateSourceFile &file : theFiles)
            names << file.shortName();
        return names;
    }
    RVTemplateSourceFileList filesToLoad(const char *theCode) const
    {
        return myManager->filesToLoad(RVProductType(QString::fromLatin1(theCode)));
    }

    RVTemplateFileManager *myManager = RVTemplateFileManager::instance();
};
} // namespace

TEST_F(RVTemplateFileManagerTest, PatternsAssignFilesToProducts)
{
    if (!RVTestChild::inFreshProcess())
        return;
    for (const char *name : {"a.xml", "b.xml", "c.xml", "cards/b.xml", "cards/deep/c.xml"})
        writeXml(shipped(QString()), QString::fromLatin1(name), {QStringLiteral("t")});
    // Only card1.svg turns up in the lists below; card2.svg is there to show that it is left out.
    writeSvg(QStringLiteral("card1.svg"));
    writeSvg(QStringLiteral("card2.svg"));
    writeXml(myWritable, QStringLiteral("cards/own.xml"), {QStringLiteral("t")});
    writeWhitelist(
        {{{productName("20x30AGP").toLower(), QStringLiteral("30x45*")}, {QStringLiteral("*/cards/*")}},
         {{productName("20x30AGP")}, {QStringLiteral("/a.xml"), QStringLiteral("*c.xml"), QStringLiteral("/A.XML")}},
         {{QStringLiteral("30x45*")}, {QStringLiteral("/cards/*")}}});
    writeBlacklist({QStringLiteral("*b.xml")});
    // The duplicate is reported while reInit parses the list, so the capture has to start before
    // it.
    RVMessageCapture capture(QtDebugMsg);
    myManager->reInit();
    EXPECT_EQ(capture.count(QStringLiteral("RVTemplateFileManager::parseWhitelist() duplette")), 1)
        << "the same pattern twice for one product pattern; \"/A.XML\" is another text";
    EXPECT_EQ(myManager->filePatterns(QStringLiteral("30x45*"))->size(), 1);
    // The list reads the top folder's XML files only, and SVG master files at any depth.
    EXPECT_EQ(shortNames(myManager->unloadedFiles()), QStringList({"/a.xml", "/c.xml", "/cards/xmas/card1.svg"}));

    // "*c.xml" in the white list lost its "*" and matches nothing; "*b.xml" in the black list
    // removed b.xml in every folder.
    EXPECT_EQ(shortNames(filesToLoad("20x30AGP")), QStringList({"/a.xml", "/c.xml", "/cards/xmas/card1.svg"}));
    // /a.xml is assigned to the other product and stays out. /c.xml has no pattern that matches
    // it, so it counts as unassigned and goes to every product.
    EXPECT_EQ(shortNames(filesToLoad("30x45AGP")), QStringList({"/c.xml", "/cards/xmas/card1.svg"}));
    EXPECT_EQ(shortNames(filesToLoad("CAL13")), QStringList({"/c.xml"})) << "only the unassigned files";

    const RVTemplateSourceFileList files = filesToLoad("20x30AGP");
    // Marking applies to files, not to products: /c.xml was handed out for 20x30AGP, so nothing is
    // left for CAL13 either. reInit forgets the marks and brings the same list back.
    myManager->markFilesLoaded(files);
    EXPECT_TRUE(filesToLoad("20x30AGP").isEmpty());
    EXPECT_TRUE(filesToLoad("CAL13").isEmpty());
    myManager->reInit();
    EXPECT_EQ(filesToLoad("20x30AGP"), files);
}

TEST_F(RVTemplateFileManagerTest, AHiddenShippedFileIsNeverReturnedLater)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Both files have the same short name, and the one in the writable folder wins. The shipped
    // one is reported through the second argument of filesToLoad instead of being returned.
    writeXml(shipped(QString()), QStringLiteral("shared.xml"), {QStringLiteral("t")});
    writeXml(myWritable, QStringLiteral("shared.xml"), {QStringLiteral("t")});
    myManager->reInit();
    RVTemplateSourceFileList hidden;
    const RVTemplateSourceFileList files = myManager->filesToLoad(RVProductType(QStringLiteral("CAL13")), &hidden);
    EXPECT_EQ(files.size(), 1);
    EXPECT_FALSE(files.first().isPreinstalled());
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_TRUE(hidden.first().isPreinstalled());
    // The loader marks both: the shipped file would otherwise come back with the next product.
    RVTemplateRegistry::instance()->loadTemplates(RVProductType(QStringLiteral("CAL13")));
    EXPECT_TRUE(filesToLoad("20x30AGP").isEmpty());
}

TEST_F(RVTemplateFileManagerTest, WithoutListsTheFirstProductGetsEverything)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeXml(shipped(QString()), QStringLiteral("a.xml"), {QStringLiteral("t")});
    writeXml(myAddOn, QStringLiteral("b.xml"), {QStringLiteral("t")});
    RVMessageCapture capture;
    myManager->reInit();
    // No list was written in this test, so a message is expected for the white list and one for
    // the black list.
    EXPECT_GE(capture.count(QStringLiteral("unable to open file")), 2);
    // The file of the add-on comes before the shipped one, although its name sorts later.
    EXPECT_EQ(shortNames(filesToLoad("CAL13")), QStringList({"/b.xml", "/a.xml"}));
    myManager->markFilesLoaded(filesToLoad("CAL13"));
    EXPECT_TRUE(filesToLoad("20x30AGP").isEmpty());
}

// The lists are files of the content: whatever they hold ends in empty lists and a warning.
TEST_F(RVTemplateFileManagerTest, DamagedListsAssignAndForbidNothing)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeXml(shipped(QString()), QStringLiteral("a.xml"), {QStringLiteral("t")});
    // Each entity repeats the one before it ten times: a has 10 characters, b 100, and so on up to
    // g with 10,000,000. Expanding the short text in full would cost that much memory for one
    // product name.
    const QByteArray bomb =
        "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
        "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
        "<w><g><products><p name=\"&g;\"/></products><files><f name=\"*\"/></files></g></w>";
    // 100,000 open elements that are never closed: the text is not well-formed, and a parser that
    // recurses per level would go very deep.
    const QByteArray deep = QByteArray("<w>") + QByteArray("<g>").repeated(100000) + "</w>";
    const QByteArray valid = "<w><g><products><p name=\"*\"/></products><files><f name=\"*/a.xml\"/></files></g></w>";
    const QByteArray blacklist = "<b><files><f name=\"*/a.xml\"/></files></b>";
    for (const QByteArray &content : {bomb, deep, QByteArray("\xff\xfe<w>garbage")}) {
        write(shipped(QStringLiteral("whitelist.conf")), content);
        write(shipped(QStringLiteral("blacklist.conf")), content);
        RVMessageCapture capture;
        myManager->reInit();
        EXPECT_TRUE(myManager->productPatterns().isEmpty());
        // The shipped a.xml is still listed, because an unreadable black list must not remove
        // anything.
        EXPECT_EQ(myManager->unloadedFiles().size(), 1);
        EXPECT_FALSE(capture.messages().isEmpty());
    }
    for (quint32 seed = 1; seed <= 40; ++seed) {
        write(shipped(QStringLiteral("whitelist.conf")), rvMangled(valid, seed));
        write(shipped(QStringLiteral("blacklist.conf")), rvMangled(blacklist, seed));
        const RVMessageCapture quiet;
        myManager->reInit();
        // A mangled black list may still be readable and match a.xml, so one file and none are
        // both right. What matters is that reInit comes back.
        EXPECT_LE(myManager->unloadedFiles().size(), 1);
    }
}

TEST_F(RVTemplateFileManagerTest, TheCachedListingTakesXmlFilesAtAnyDepth)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeXml(myWritable, QStringLiteral("top.xml"), {QStringLiteral("t")});
    writeXml(myWritable, QStringLiteral("cards/deep.xml"), {QStringLiteral("t")});
    writeXml(myWritable, QStringLiteral("cards/card1.svg"), {QStringLiteral("t")});
    writeXml(myWritable, QStringLiteral("cards/card2.svg"), {QStringLiteral("t")});
    myManager->reInit();
    // The listing made by reInit takes XML files from the top folder only, so cards/deep.xml is
    // not in it yet.
    EXPECT_EQ(shortNames(myManager->unloadedFiles()), QStringList({"/top.xml", "/cards/card1.svg"}));
    myManager->createListOfAllUnloadedFiles();
    // XML files first, in the cache's order, then the SVG master files.
    QStringList names = shortNames(myManager->unloadedFiles());
    // Guards takeLast, which needs a list that is not empty.
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.takeLast(), QStringLiteral("/cards/card1.svg"));
    // The order of the cache is not part of the rule, so the XML names are sorted once the SVG
    // file is taken off the end.
    names.sort();
    EXPECT_EQ(names, QStringList({"/cards/deep.xml", "/top.xml"}));
}
