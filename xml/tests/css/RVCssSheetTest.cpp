/*
 * Checks how style sheet instructions in front of an SVG's root become a map from titles to sheet
 * ids, and how the sheet texts behind those ids are served. The parser resolves links relative to
 * the file holding them, follows include files and keeps to the design content folder. The sheet
 * cache and the registry are process-wide singletons, so the fixture clears them before and after
 * each test. Further tests cover merging and the XML form of the map, the custom card colours and
 * concurrent reading.
 */
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVDesignContentFixture.h"
#include "xml/css/RVCssSheetCache.h"
#include "xml/css/RVCssSheetParser.h"
#include "xml/css/RVCssSheetRegistry.h"
#include "xml/css/RVCustomCardColorConfig.h"
#include "xml/css/RVDefaultCssSheetFactory.h"
#include "xml/tests/dom/RVXMLTestDom.h"

#include <QDomDocument>
#include <QFile>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QString ID_RED = QStringLiteral("categories/cards/red.css");
const QString ID_BLUE = QStringLiteral("categories/cards/blue.css");

class RVCssSheetTest : public RVDesignContentFixture
{
protected:
    void SetUp() override
    {
        // The base class comes first because the files below are written into the content folder
        // it provides.
        RVDesignContentFixture::SetUp();
        writeContent(ID_RED, "rect{fill:red}");
        writeContent(ID_BLUE, "rect{fill:blue}");
        // The tests use the same ids for their files, so a text kept from an earlier test would
        // hide what was written here.
        RVCssSheetCache::instance()->clearCache();
        RVCssSheetRegistry::instance()->clearCache();
    }

    void TearDown() override
    {
        // Cleared before the base class ends the fixture, so that no entry read from this test's
        // files is passed on.
        RVCssSheetCache::instance()->clearCache();
        RVCssSheetRegistry::instance()->clearCache();
        RVDesignContentFixture::TearDown();
    }

    // Writes an SVG below categories/cards with the given prologue and returns its map.
    RVCssSheetTitleIdMap mapOf(const QString &theName, const QString &thePrologue)
    {
        const QString path = writeContent(QStringLiteral("categories/cards/") + theName,
                                          (thePrologue + QStringLiteral("<svg/>")).toUtf8());
        // The file's own path goes along with the document because links such as red.css are
        // resolved against its folder, which gives categories/cards/red.css.
        return RVCssSheetParser().findStyleSheets(RVXMLLoader::loadDocument(QFileInfo(path)), QFileInfo(path));
    }
};

} // namespace

TEST_F(RVCssSheetTest, PseudoAttributesDecideTitlesDefaultAndStandardSheet)
{
    struct Row
    {
        const char *prologue;
        QStringList titles;
        // Empty when the map must not report an explicit default, even though it may hold titles.
        QString storedDefault;
        // The sheet without a usable title; it is kept apart from the titled ones.
        QString standard;
    };
    // A titled sheet becomes the stored default only without an alternate attribute; yes, no and x
    // all prevent it. A missing title, or one containing a space, makes the sheet the standard
    // sheet. A missing file, single quotes or another instruction name leave the map empty.
    const Row rows[] = {
        {"<?xml-stylesheet href=\"red.css\" title=\"Rot\"?><?xml-stylesheet alternate=\"yes\" href=\"blue.css\" "
         "title=\"Blau\"?>",
         {QStringLiteral("Blau"), QStringLiteral("Rot")},
         QStringLiteral("Rot"),
         QString()},
        {"<?xml-stylesheet alternate=\"no\" href=\"red.css\" title=\"Rot\"?><?xml-stylesheet alternate=\"x\" "
         "href=\"blue.css\" title=\"Blau\"?>",
         {QStringLiteral("Blau"), QStringLiteral("Rot")},
         QString(),
         QString()},
        {"<?xml-stylesheet href=\"red.css\"?>", {}, QString(), ID_RED},
        {"<?xml-stylesheet href=\"red.css\" title=\"Dunkles Rot\"?>", {}, QString(), ID_RED},
        {"<?xml-stylesheet href=\"missing.css\" title=\"Weg\"?>", {}, QString(), QString()},
        {"<?xml-stylesheet href='red.css' title='Rot'?>", {}, QString(), QString()},
        {"<?other href=\"red.css\" title=\"Rot\"?>", {}, QString(), QString()},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.prologue);
        const RVCssSheetTitleIdMap map = mapOf(QStringLiteral("d%1.svg").arg(n++), QString::fromUtf8(row.prologue));
        QStringList titles = map.keys();
        // Sorted so that the comparison does not depend on the order in which the map returns its
        // keys.
        titles.sort();
        EXPECT_EQ(titles, row.titles);
        EXPECT_EQ(map.standardSheet(), row.standard);
        EXPECT_EQ(map.hasExplicitDefaultCssSheet(), !row.storedDefault.isEmpty());
        if (!row.storedDefault.isEmpty()) {
            EXPECT_EQ(map.defaultCssSheetTitle(), row.storedDefault);
        } else if (!titles.isEmpty()) {
            // Without a stored default the map still names one of its titles; which one is left
            // open here.
            EXPECT_TRUE(titles.contains(map.defaultCssSheetTitle()));
        }
        // The default sheet exists exactly when there are titles; a standard sheet alone does not
        // stand in for it.
        EXPECT_TRUE(map.defaultCssSheet().isEmpty() == titles.isEmpty());
    }
    const RVCssSheetTitleIdMap first =
        mapOf(QStringLiteral("x.svg"), QStringLiteral("<?xml-stylesheet href=\"red.css\" title=\"Rot\"?>"));
    // This also leaves x.svg on disk. The next check can use an existing file, so its empty result
    // comes from the instruction's place inside the root.
    EXPECT_EQ(first.value(QStringLiteral("Rot")), ID_RED);
    // Instructions inside the root and those of a file that does not exist do not count.
    const QDomDocument inside =
        RVXMLTestDom::element(QStringLiteral("<svg><?xml-stylesheet href=\"red.css\" title=\"Rot\"?></svg>"))
            .ownerDocument();
    EXPECT_TRUE(RVCssSheetParser().findStyleSheets(inside, QFileInfo(contentPath("categories/cards/x.svg"))).isEmpty());
    // The document itself holds a usable instruction; the result is empty because the file named
    // beside it does not exist.
    EXPECT_TRUE(RVCssSheetParser()
                    .findStyleSheets(RVXMLLoader::loadDocument(QFileInfo(contentPath("categories/cards/x.svg"))),
                                     QFileInfo(contentPath("categories/cards/gone.svg")))
                    .isEmpty());
}

TEST_F(RVCssSheetTest, MapRulesMergeAndXmlForm)
{
    RVCssSheetTitleIdMap empty;
    // A title that is not in the map is not accepted as default.
    empty.setDefaultCssSheetTitle(QStringLiteral("Rot"));
    EXPECT_TRUE(empty.defaultCssSheetTitle().isEmpty());
    EXPECT_EQ(empty.value(QStringLiteral("Rot"), QStringLiteral("fallback")), QStringLiteral("fallback"));

    RVCssSheetTitleIdMap mine;
    mine.insert(QStringLiteral("Rot"), ID_RED);
    mine.setDefaultCssSheetTitle(QStringLiteral("Rot"));
    mine.setCustomCssSheet(QStringLiteral("customColor#ffffff.css"));
    RVCssSheetTitleIdMap other;
    other.insert(QStringLiteral("Rot"), ID_BLUE);
    other.insert(QStringLiteral("Blau"), ID_BLUE);
    other.setDefaultCssSheetTitle(QStringLiteral("Blau"));
    other.setStandardSheet(ID_RED);
    // The merge keeps an explicit default of its own but takes the other map's id for a title both
    // have. The standard sheet comes from the other map, and the custom sheet is gone afterwards,
    // as the other map has none.
    mine.merge(other);
    EXPECT_EQ(mine.defaultCssSheetTitle(), QStringLiteral("Rot"));
    EXPECT_EQ(mine.value(QStringLiteral("Rot")), ID_BLUE);
    EXPECT_EQ(mine.standardSheet(), ID_RED);
    EXPECT_TRUE(mine.customCssSheet().isEmpty());
    RVCssSheetTitleIdMap plain;
    // A map without a default of its own takes over the one it is merged with.
    plain.merge(other);
    EXPECT_EQ(plain.defaultCssSheetTitle(), QStringLiteral("Blau"));
    // The red sheet is present only as standard sheet, and the search by id looks at titled
    // entries, so it finds no title.
    EXPECT_EQ(plain.key(ID_RED), QString());

    // Set again because the merge removed it; the round trip through XML should cover the custom
    // sheet too.
    mine.setCustomCssSheet(QStringLiteral("customColor#123456.css"));
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("area"));
    document.appendChild(parent);
    const QDomElement written = mine.buildXML(parent);
    EXPECT_EQ(written.attribute(QStringLiteral("CustomCssSheet")), QStringLiteral("customColor#123456.css"));
    // buildXML() has appended its element to the parent, from where it is read back.
    const RVCssSheetTitleIdMap read(parent.firstChildElement(QStringLiteral("cssSheetTitleIdMap")));
    EXPECT_EQ(read, mine);
    // Files written under the older attribute name keep their custom sheet too.
    const RVCssSheetTitleIdMap older(RVXMLTestDom::element(QStringLiteral(
        "<cssSheetTitleIdMap CustomCssSheetTitle='customColor#000000.css'><entry key='A' value='a'/><x key='B'/>"
        "</cssSheetTitleIdMap>")));
    EXPECT_EQ(older.customCssSheet(), QStringLiteral("customColor#000000.css"));
    // The element's name does not matter, only its key. Without a value attribute the title is
    // present with a null id, and value() returns that instead of the fallback.
    EXPECT_TRUE(older.contains(QStringLiteral("B")));
    EXPECT_TRUE(older.value(QStringLiteral("B"), QStringLiteral("d")).isNull());
    EXPECT_TRUE(RVCssSheetTitleIdMap(QDomElement()).isEmpty());
    RVCssSheetTitleIdMap one;
    one.insert(QStringLiteral("Rot"), ID_RED);
    one.setDefaultCssSheetTitle(QStringLiteral("Rot"));
    // The asterisk marks the default title.
    EXPECT_EQ(one.toDebugStringList(), QStringList {QStringLiteral("Rot* <=> ") + ID_RED});
}

TEST_F(RVCssSheetTest, CssTextsFromFilesAndColoursAreCached)
{
    writeContent(QStringLiteral("categories/cards/font.css"), "text{font-family: Function-Light;}");
    writeContent(QStringLiteral("categories/cards/upper.CSS"), "rect{}");
    RVCssSheetCache *cache = RVCssSheetCache::instance();
    EXPECT_EQ(cache->cssString(ID_RED), QStringLiteral("rect{fill:red}"));
    // The font name is replaced by a list of common fonts while the sheet is read, so the served
    // text differs from the file.
    EXPECT_EQ(cache->cssString(QStringLiteral("categories/cards/font.css")),
              QStringLiteral("text{font-family: 'Arial Narrow','Times New Roman';}"));
    // The file exists, but the suffix in capitals is not accepted.
    EXPECT_TRUE(cache->cssString(QStringLiteral("categories/cards/upper.CSS")).isEmpty());
    // This sheet has no file; its text is made from the colour in the id.
    EXPECT_EQ(cache->cssString(QStringLiteral("customColor#e63a3a.css")), QStringLiteral("rect{fill: #e63a3a;}"));
    EXPECT_TRUE(RVCssSheetRegistry::instance()->isValidId(QStringLiteral("customColor#e63a3a.css")));
    // Ids never reach outside the design content.
    EXPECT_TRUE(cache->cssString(QStringLiteral("../../../../etc/passwd")).isEmpty());
    EXPECT_TRUE(cache->cssString(QStringLiteral("/etc/hostname")).isEmpty());

    const QString late = QStringLiteral("categories/cards/late.css");
    // The empty answer is kept as well: writing the file afterwards changes nothing until the
    // cache is cleared.
    EXPECT_TRUE(cache->cssString(late).isEmpty());
    writeContent(late, "late{}");
    EXPECT_TRUE(cache->cssString(late).isEmpty());
    // Seven different ids have been asked for: red, font, upper, the colour, the two paths outside
    // and late. Empty results take a place too, and the repeated question for late adds none.
    EXPECT_EQ(cache->currentCacheSize(), 7);
    cache->clearCache();
    EXPECT_EQ(cache->currentCacheSize(), 0);
    EXPECT_EQ(cache->cssString(late), QStringLiteral("late{}"));
    EXPECT_TRUE(cache->cssString(RVCssSheet()).isNull());
    // An id is the path relative to the design content; a file elsewhere keeps its absolute path.
    EXPECT_EQ(RVCssSheet(QFileInfo(contentPath(ID_RED))).id(), ID_RED);
    EXPECT_EQ(RVCssSheet(QFileInfo(QStringLiteral("/x/y.css"))).id(), QStringLiteral("/x/y.css"));
}

TEST_F(RVCssSheetTest, LinksThatLeadOutOfTheDesignContentServeNothing)
{
    myTree.write(QStringLiteral("outside/secret.css"), "secret{}");
    // The link inside leads to an existing sheet. If the include were read, the map would not be
    // empty, so an empty map shows that it was refused.
    myTree.write(QStringLiteral("outside/colours.xml"),
                 "<?xml-stylesheet href=\"../tavello/categories/cards/red.css\" title=\"Aussen\"?><s/>");
    const auto plant = [&](const QString &theTarget, const char *theLink) {
        // The first argument is the existing target, the second the place of the new link within
        // the design content.
        return QFile::link(theTarget, contentPath(QString::fromLatin1(theLink)));
    };
    ASSERT_TRUE(plant(myTree.path(QStringLiteral("outside/secret.css")), "categories/cards/link.css"));
    // Here the directory is the link, while secret.css below it is an ordinary file; looking at
    // the last path component alone would miss this.
    ASSERT_TRUE(plant(myTree.path(QStringLiteral("outside")), "categories/cards/linkdir"));
    ASSERT_TRUE(plant(myTree.path(QStringLiteral("outside/colours.xml")), "categories/cards/include.xml"));
    // A link that stays inside is fine.
    ASSERT_TRUE(plant(contentPath(ID_RED), "categories/cards/alias.css"));

    RVCssSheetCache *cache = RVCssSheetCache::instance();
    EXPECT_TRUE(cache->cssString(QStringLiteral("categories/cards/link.css")).isEmpty());
    EXPECT_TRUE(cache->cssString(QStringLiteral("categories/cards/linkdir/secret.css")).isEmpty());
    // What counts is where a link ends, not that it is one: the alias serves the text of red.css.
    EXPECT_EQ(cache->cssString(QStringLiteral("categories/cards/alias.css")), QStringLiteral("rect{fill:red}"));
    for (const char *include : {"include.xml", "linkdir/colours.xml"}) {
        EXPECT_TRUE(mapOf(QStringLiteral("in.svg"),
                          QStringLiteral("<?xml-stylesheets href=\"%1\"?>").arg(QLatin1String(include)))
                        .isEmpty())
            << include;
    }
}

TEST_F(RVCssSheetTest, IncludesMergeOnceAndCyclesEnd)
{
    // Links in an include are relative to the include's own folder, not to that of the SVG, hence
    // ../cards/.
    writeContent(QStringLiteral("categories/inc/colours.xml"),
                 "<?xml-stylesheet href=\"../cards/red.css\" title=\"Rot\"?>"
                 "<?xml-stylesheet href=\"../cards/blue.css\"?><styles/>");
    // a.xml and b.xml include each other, and each adds a title, so both titles have to arrive
    // although the chain is circular.
    writeContent(QStringLiteral("categories/inc/a.xml"),
                 "<?xml-stylesheets href=\"b.xml\"?>"
                 "<?xml-stylesheet href=\"../cards/red.css\" title=\"A\"?><s/>");
    writeContent(QStringLiteral("categories/inc/b.xml"),
                 "<?xml-stylesheets href=\"a.xml\"?>"
                 "<?xml-stylesheet href=\"../cards/blue.css\" title=\"B\"?><s/>");
    writeContent(QStringLiteral("categories/inc/self.xml"), "<?xml-stylesheets href=\"self.xml\"?><s/>");
    // The double space and the blanks around the equals sign are intended; the instruction has to
    // be understood in this form as well.
    const RVCssSheetTitleIdMap included =
        mapOf(QStringLiteral("inc.svg"), QStringLiteral("<?xml-stylesheets  href = \"../inc/colours.xml\" ?>"));
    EXPECT_EQ(included.value(QStringLiteral("Rot")), ID_RED);
    EXPECT_EQ(included.standardSheet(), ID_BLUE);
    EXPECT_EQ(included.defaultCssSheetTitle(), QStringLiteral("Rot"));

    // Run the cyclic ones on a worker so that a hang fails instead of blocking the suite.
    std::promise<void> done;
    std::future<void> ended = done.get_future();
    // Written by the worker and read only after join(), so no lock is needed.
    RVCssSheetTitleIdMap cyclic;
    std::thread worker([&] {
        cyclic = mapOf(QStringLiteral("cycle.svg"),
                       QStringLiteral("<?xml-stylesheets href=\"../inc/a.xml\"?>"
                                      "<?xml-stylesheets href=\"../inc/self.xml\"?>"));
        done.set_value();
    });
    ASSERT_EQ(ended.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "include cycle did not end";
    worker.join();
    EXPECT_EQ(cyclic.value(QStringLiteral("A")), ID_RED);
    EXPECT_EQ(cyclic.value(QStringLiteral("B")), ID_BLUE);

    // An include beyond the design content is not read.
    myTree.write(QStringLiteral("outside/colours.xml"),
                 "<?xml-stylesheet href=\"../tavello/categories/cards/red.css\" "
                 "title=\"Aussen\"?><s/>");
    // From categories/cards three steps up leave the design content and reach the outside folder,
    // where the file really exists.
    EXPECT_TRUE(
        mapOf(QStringLiteral("out.svg"), QStringLiteral("<?xml-stylesheets href=\"../../../outside/colours.xml\"?>"))
            .isEmpty());

    // The include map is kept, also across clearCache().
    QFile::remove(contentPath(QStringLiteral("categories/inc/colours.xml")));
    RVCssSheetCache::instance()->clearCache();
    const RVCssSheetTitleIdMap again =
        mapOf(QStringLiteral("inc2.svg"), QStringLiteral("<?xml-stylesheets href=\"../inc/colours.xml\"?>"));
    EXPECT_TRUE(again.isEmpty()) << "a missing include file is refused before the cache";
    // Asked directly, the cache still returns the map it read before the file was removed. The
    // parser checks that the file exists first and therefore never gets to this entry.
    EXPECT_EQ(RVCssSheetCache::instance()->styleSheetsIn(QFileInfo(contentPath("categories/inc/colours.xml"))),
              included);
}

TEST_F(RVCssSheetTest, CardColoursWithoutAndWithTheirFile)
{
    // The defaults have their own colour value as name, from #ffffff to #e63a3a.
    const RVColorList defaults = RVCustomCardColorConfig::defaultColors();
    ASSERT_EQ(defaults.size(), 32);
    EXPECT_EQ(defaults.first().name(), QStringLiteral("#ffffff"));
    EXPECT_EQ(defaults.last().color(), QColor(QStringLiteral("#e63a3a")));
    RVCustomCardColorConfig *config = RVCustomCardColorConfig::instance();
    // Called before the file is written, so the list is built from the defaults.
    EXPECT_EQ(config->colors().size(), 32);
    const RVCssSheetTitleIdMap sheets = config->cssSheets();
    EXPECT_EQ(sheets.keys().size(), 32);
    // The title is the sheet id without its suffix, which lets the id alone produce the sheet
    // text.
    EXPECT_EQ(sheets.value(QStringLiteral("customColor#e63a3a")), QStringLiteral("customColor#e63a3a.css"));
    EXPECT_TRUE(sheets.standardSheet().isEmpty());

    // Each child of colors counts, whatever its element name. The entries cover a name with
    // blanks, a colour given by word, a missing colour, an unreadable one and one with an alpha
    // part.
    myTree.write(QStringLiteral("customCardColorConfig.xml"),
                 "<config><colors><color name=' Weiss ' color='#ffffff'/><other name='W2' color='white'/>"
                 "<color name='none'/><color name='bad' color='notacolour'/><color name='alpha' color='#80ff0000'/>"
                 "</colors></config>");
    ASSERT_TRUE(config->loadXML(QStringLiteral("customCardColorConfig.xml")));
    const RVColorList parsed = config->parseColors();
    ASSERT_EQ(parsed.size(), 5);
    EXPECT_EQ(parsed.at(0).name(), QStringLiteral("Weiss"));
    // An entry without a valid colour is kept with an invalid QColor, whose name is that of black.
    EXPECT_EQ(parsed.at(2).color().name(), QStringLiteral("#000000"));
    EXPECT_EQ(parsed.at(3).color().name(), QStringLiteral("#000000"));
    const RVCssSheetTitleIdMap parsedSheets = config->colorsToCssSheets(parsed);
    // Five colours give three sheets because equal values fall together: white twice, the two
    // invalid ones as #000000, and #80ff0000 without its alpha part as #ff0000.
    EXPECT_EQ(parsedSheets.keys().size(), 3);
    EXPECT_TRUE(parsedSheets.contains(QStringLiteral("customColor#ff0000")));
    myTree.write(QStringLiteral("customCardColorConfig.xml"), "<config><colors/></config>");
    ASSERT_TRUE(config->loadXML(QStringLiteral("customCardColorConfig.xml")));
    // parseColors() does not fall back to the defaults when the file lists none.
    EXPECT_TRUE(config->parseColors().isEmpty());
    // The built list stays as it was.
    EXPECT_EQ(config->colors().size(), 32);
}

TEST_F(RVCssSheetTest, ManyThreadsReadWhileTheCacheIsCleared)
{
    writeContent(QStringLiteral("categories/inc/colours.xml"),
                 "<?xml-stylesheet href=\"../cards/red.css\" title=\"Rot\"?><styles/>");
    const QFileInfo include(contentPath(QStringLiteral("categories/inc/colours.xml")));
    // Read by the clearing thread while the main thread sets it, so it has to be atomic.
    std::atomic<bool> stop {false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        // The thread number is copied because the loop variable changes while earlier threads are
        // running.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 100; ++round) {
                // Neighbouring threads start with different ids and switch each round, so a sheet
                // read from a file and one made from a colour are requested at the same time.
                const QString id = (t + round) % 2 ? ID_RED : QStringLiteral("customColor#000000.css");
                // A clearing may fall between any two calls; the reader then has to get the text
                // read anew, never an empty one.
                EXPECT_FALSE(RVCssSheetCache::instance()->cssString(id).isEmpty());
                EXPECT_EQ(RVCssSheetCache::instance()->styleSheetsIn(include).value(QStringLiteral("Rot")), ID_RED);
            }
        });
    }
    std::thread clearer([&] {
        while (!stop) {
            RVCssSheetCache::instance()->clearCache();
            RVCssSheetRegistry::instance()->clearCache();
            // The short pause lets entries be filled again, so that readers meet both a full and
            // an emptied cache.
            QThread::usleep(100);
        }
    });
    // The readers are joined first, so clearing goes on during all their work. The flag has to be
    // set before joining the clearing thread, whose loop would not end otherwise.
    for (auto &thread : threads)
        thread.join();
    stop = true;
    clearer.join();
}
