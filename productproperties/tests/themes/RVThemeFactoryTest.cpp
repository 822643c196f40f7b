/*
 * Runs the theme factory over small theme folders written to disk and checks what it reads,
 * refuses, orders and logs. The factory is one object per process that loads its themes on the
 * first instance() call, so the content has to be in place before that call. Tests that watch this
 * first load, or need other content for it, do their work in a fresh process. The bounds and
 * damage tests instead call loadThemeList() on folders of their own and judge the returned list,
 * errorString() and the captured messages.
 */
#include "productproperties/themes/RVThemeFactory.h"

#include "core/geometry/RVPixelBudget.h"
#include "productproperties/tests/themes/RVThemeFixture.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVTestChild.h"

#include <QRandomGenerator>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using RVThemeFixture::KEY_ACCOUNT;

// Fixture for tests that read the standard theme files through the shared factory. The factory may
// still hold what an earlier test of the process loaded; that does no harm because SetUp writes
// the same themes each time.
class RVThemeFactoryTest : public RVThemeFixtureTest
{
protected:
    void SetUp() override
    {
        // Has to come before instance(), which reads the theme files on its first call.
        RVThemeFixtureTest::SetUp();
        myFactory = RVThemeFactory::instance();
    }

    // Borrowed from instance(); the fixture does not delete it.
    RVThemeFactory *myFactory = nullptr;
};

class RVThemeFactoryInvalidNormalTest : public RVThemeFixtureTest
{
protected:
    void SetUp() override
    {
        // Calls the base of RVThemeFixtureTest directly and so skips writeFixture(): the themes
        // folder then holds only.xml and none of the standard themes.
        RVDesignContentFixture::SetUp();
        ASSERT_FALSE(writeContent(QStringLiteral("themes/only.xml"),
                                  "<themes><theme id=\"normal\"/><theme id=\"design\" producttype=\"book\"/></themes>")
                         .isEmpty());
    }
};

// Without a product group "normal" is invalid: the first theme read stands in, here that
// same theme, and normalising leaves it where it is.
TEST_F(RVThemeFactoryInvalidNormalTest, FirstThemeReadStandsIn)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVThemeFactory *factory = RVThemeFactory::instance();
    EXPECT_EQ(factory->defaultTheme().id(), QStringLiteral("normal"));
    EXPECT_FALSE(factory->defaultTheme().isValid());
    // The order read is normal, design. Normalising moves the valid design to the front but not
    // the invalid normal, which gives design, normal. Being invalid does not keep a theme out of
    // this list.
    EXPECT_EQ(factory->findThemesWhichAcceptNormalBackgrounds().idList(), (QStringList {"design", "normal"}));
}

/// For the tests that watch the first load themselves.
class RVThemeImagePathTest : public RVThemeFixtureTest
{
};

TEST_F(RVThemeFactoryTest, BareEntryReadsWithEveryDefault)
{
    // main.xml has an entry without id or attributes. The id asked for here is also the one a
    // failed look-up returns, so the id alone would not tell the two apart.
    const RVTheme bare = myFactory->findTheme(QStringLiteral("unbekannt"));
    EXPECT_FALSE(bare.isValid());
    EXPECT_EQ(bare.description(), QStringLiteral("unbekannt"));
    // The default date lies in the past, so a theme without an expiry counts as expired and is not
    // offered to a key account.
    EXPECT_EQ(bare.expiryDate(), QDateTime(QDate(1976, 12, 30), QTime(23, 59)));
    EXPECT_TRUE(bare.thumbnail().isNull());
    EXPECT_TRUE(bare.keyAccounts().isEmpty());
    EXPECT_FALSE(bare.titleBackgroundColor().isValid());
    EXPECT_FALSE(bare.useSpineText());
    EXPECT_TRUE(bare.useSpineLogo());
    EXPECT_FALSE(bare.canMoveContent());
    EXPECT_FALSE(bare.noCoverAtStartup());
    EXPECT_TRUE(bare.canUseNormalBackgrounds());
    EXPECT_FALSE(bare.canUseCustomBackgrounds());
    EXPECT_TRUE(bare.allowedProductTypes().isEmpty());
    EXPECT_FALSE(bare.mustPaintRuMaLogo(RVProductType(PRODUCT_TYPE_UNKNOWN)));
    // Every category attribute is stored, with an empty name when missing.
    EXPECT_TRUE(bare.defaultBackgroundCategory().isEmpty());
}

TEST_F(RVThemeFactoryTest, ReadsEveryAttributeOfAFullEntry)
{
    const RVTheme normal = myFactory->findTheme(QStringLiteral("normal"));
    EXPECT_TRUE(normal.isValid());
    EXPECT_TRUE(normal.isDefaultTheme());
    EXPECT_EQ(normal.description(), QStringLiteral("Standard"));
    // The second key account in main.xml is the text x; it is kept as 0 and not dropped.
    EXPECT_EQ(normal.keyAccounts(), (RVKeyAccountNumberList {KEY_ACCOUNT, 0}));
    EXPECT_EQ(normal.titleBackgroundColor(), QColor(Qt::red));
    // The flags are written as TRUE, yes and true in main.xml, and each of them reads as true.
    EXPECT_TRUE(normal.useSpineText());
    EXPECT_FALSE(normal.useSpineLogo());
    EXPECT_TRUE(normal.canMoveContent());
    EXPECT_TRUE(normal.noCoverAtStartup());
    EXPECT_TRUE(normal.canUseCustomBackgrounds());
    EXPECT_EQ(normal.defaultBackgroundCategory().name(), QStringLiteral("Tiere"));
    EXPECT_EQ(normal.defaultFrameCategory().name(), QStringLiteral("Rahmen"));
    EXPECT_TRUE(normal.defaultContentCategory().isEmpty());

    // The file has the book type as alb6 in lower case with blanks around it, so this look-up
    // needs it trimmed and its case ignored.
    const RVProductType alb6(QStringLiteral("ALB6"));
    ASSERT_TRUE(normal.mustPaintRuMaLogo(alb6));
    // Logo.PNG is blue and logo.png is yellow, and both lie in the same folder. Blue shows that
    // the exact spelling is tried before a lower-cased one; the two files need a file system that
    // tells case apart.
    EXPECT_EQ(normal.rumaLogo(alb6).pixelColor(0, 0), QColor(Qt::blue));
    // A logo without booktype is stored under the type of the empty code.
    EXPECT_TRUE(normal.mustPaintRuMaLogo(RVProductType(QString())));
    EXPECT_EQ(normal.rumaLogo(RVProductType(QString())).pixelColor(0, 0), QColor(Qt::yellow));
}

TEST_F(RVThemeFactoryTest, IdsAreLowerCasedAndLookedUpExactly)
{
    // The file spells this id with a capital and blanks around it. Reading normalises it, but
    // look-ups compare as given, so callers have to pass the lower-case form.
    EXPECT_TRUE(myFactory->contains(QStringLiteral("design")));
    EXPECT_FALSE(myFactory->contains(QStringLiteral("Design")));
    EXPECT_EQ(myFactory->findTheme(QStringLiteral("Design")).id(), QStringLiteral("unbekannt"));
    EXPECT_EQ(myFactory->findTheme(QStringLiteral("design")).id(), QStringLiteral("design"));
    // A blank after a comma stays part of the next id.
    EXPECT_EQ(myFactory->findThemes(QStringLiteral("normal, design")).idList(), QStringList {"normal"});
    // The empty part and the unknown id drop out and leave no placeholder, so the result can be
    // shorter than the request.
    EXPECT_EQ(myFactory->findThemes(QStringLiteral("design,,normal,nothing")).idList(),
              (QStringList {"design", "normal"}));
}

TEST_F(RVThemeFactoryTest, RootNameInAnyCaseButNoOtherRoot)
{
    // This theme comes from more.XML, so the file extension is matched in any case as well. The id
    // text stands in notes.txt, which has a proper root but is passed over for its extension.
    EXPECT_TRUE(myFactory->contains(QStringLiteral("fromupper")));
    EXPECT_FALSE(myFactory->contains(QStringLiteral("refused")));
    EXPECT_FALSE(myFactory->contains(QStringLiteral("text")));
}

TEST_F(RVThemeImagePathTest, RefusedRootIsLoggedOnce)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The capture has to exist before instance(), or the messages of the first load would be
    // missed.
    RVMessageCapture capture;
    RVThemeFactory::instance();
    EXPECT_EQ(capture.count(QStringLiteral("RVThemeFactory::loadThemeList Could not open config file:")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("wrong.xml")), 1);
}

TEST_F(RVThemeFactoryTest, DuplicateIdsFirstForFindThemeLastForFindThemes)
{
    // Both entries stay in the list, and the two look-ups pick different ones: findTheme() stops
    // at the first, while findThemes() returns one theme per id, the last read. Code that swaps
    // one call for the other gets another theme.
    EXPECT_EQ(myFactory->themeNames().count(QStringLiteral("dup")), 2);
    EXPECT_EQ(myFactory->findTheme(QStringLiteral("dup")).description(), QStringLiteral("first"));
    const RVThemeList found = myFactory->findThemes(QStringList {"dup"});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().description(), QStringLiteral("second"));
}

TEST_F(RVThemeFactoryTest, KeyAccountListLeavesOutExpiredUnlistedAndUndated)
{
    const QStringList offered = myFactory->themeList(KEY_ACCOUNT).idList();
    EXPECT_TRUE(offered.contains(QStringLiteral("normal")));
    EXPECT_TRUE(offered.contains(QStringLiteral("limited")));
    // Each id fails for its own reason: expired has a date in 1900, noexpiry has the key account
    // but the default date of 1976, nokeys is dated 2999 but lists no account, and the bare entry
    // has neither.
    for (const char *missing : {"expired", "noexpiry", "nokeys", "unbekannt"})
        EXPECT_FALSE(offered.contains(QLatin1String(missing))) << missing;
    EXPECT_TRUE(myFactory->themeList().idList().contains(QStringLiteral("noexpiry")));
    // No theme in the fixture lists account 1, so nothing is offered.
    EXPECT_TRUE(myFactory->themeList(1).isEmpty());
}

TEST_F(RVThemeFactoryTest, AllowedProductTypesDropCodesWithoutType)
{
    // The third product element in the file is empty; were it kept, the set would have three
    // members.
    const RVTheme limited = myFactory->findTheme(QStringLiteral("limited"));
    EXPECT_EQ(limited.allowedProductTypes(),
              (RVEmptyMeansAllSet<RVProductType> {RVProductType(QStringLiteral("ALB6")),
                                                  RVProductType(QStringLiteral("CAL7"))}));
}

TEST_F(RVThemeFactoryTest, DefaultThemeAndNormalLists)
{
    EXPECT_EQ(myFactory->defaultTheme().id(), QStringLiteral("normal"));
    const QStringList backgrounds = myFactory->findThemesWhichAcceptNormalBackgrounds().idList();
    ASSERT_GE(backgrounds.size(), 2);
    // The built-in order is normal, design, albfreetheme. As design refuses normal backgrounds,
    // albfreetheme moves up to second place.
    EXPECT_EQ(backgrounds.mid(0, 2), (QStringList {"normal", "albfreetheme"}));
    EXPECT_FALSE(backgrounds.contains(QStringLiteral("design")));
    EXPECT_EQ(myFactory->findThemesWhichAcceptNormalLayouts().idList(), QStringList {"normal"});
    // The theme list itself keeps the reading order.
    const QStringList read = myFactory->themeNames();
    // main.xml has design before normal, so the sorting seen above must work on a copy and leave
    // the factory's own list alone.
    EXPECT_LT(read.indexOf(QStringLiteral("design")), read.indexOf(QStringLiteral("normal")));
}

// Provides two valid themes and none called normal, again without the standard files.
class RVThemeFactoryWithoutNormalTest : public RVThemeFixtureTest
{
protected:
    void SetUp() override
    {
        RVDesignContentFixture::SetUp();
        ASSERT_FALSE(writeContent(QStringLiteral("themes/only.xml"),
                                  "<themes><theme id=\"first\" producttype=\"book\"/>"
                                  "<theme id=\"second\" producttype=\"book\"/></themes>")
                         .isEmpty());
    }
};

TEST_F(RVThemeFactoryWithoutNormalTest, FirstThemeReadIsTheDefault)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVThemeFactory *factory = RVThemeFactory::instance();
    EXPECT_EQ(factory->defaultTheme().id(), QStringLiteral("first"));
    // The factory picks its default by position when normal is missing, whereas isDefaultTheme()
    // goes by the id. Callers cannot expect the theme from defaultTheme() to answer true here.
    EXPECT_FALSE(factory->defaultTheme().isDefaultTheme());
    EXPECT_TRUE(factory->findThemesWhichAcceptNormalLayouts().isEmpty());
}

// Theme files come with downloadable content: their images must stay inside it.
TEST_F(RVThemeImagePathTest, ImagesLoadFromTheirFoldersOnly)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QString previous = QDir::currentPath();
    // With the root as current directory, a relative image name can be found just when it is
    // resolved against the theme's folder. The old directory is restored right after the load,
    // before the first check that could fail.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/")));
    RVMessageCapture capture;
    const RVThemeFactory *factory = RVThemeFactory::instance();
    QDir::setCurrent(previous);

    EXPECT_EQ(factory->findTheme(QStringLiteral("normal")).thumbnail().pixelColor(0, 0), QColor(Qt::red));
    // The theme names Lower.PNG but the folder has lower.png, so this picture is found through the
    // lower-cased name.
    EXPECT_EQ(factory->findTheme(QStringLiteral("albfreetheme")).thumbnail().pixelColor(0, 0), QColor(Qt::green));
    // link is a symbolic link inside the themes folder that leads to a file outside it, so
    // checking the name alone would not catch it. huge has 5000 x 4000 = 20 million pixels, above
    // the 4096 x 4096 a thumbnail may have.
    for (const char *refused : {"escape", "absolute", "link", "huge"})
        EXPECT_TRUE(factory->findTheme(QLatin1String(refused)).thumbnail().isNull()) << refused;
    const RVTheme logoEscape = factory->findTheme(QStringLiteral("logoescape"));
    // A refused logo keeps its entry with a null image. Code that paints after mustPaintRuMaLogo()
    // has to cope with an empty picture.
    EXPECT_TRUE(logoEscape.mustPaintRuMaLogo(RVProductType(QStringLiteral("ALB6"))));
    EXPECT_TRUE(logoEscape.rumaLogo(RVProductType(QStringLiteral("ALB6"))).isNull());
    // The quotes are part of the search text: without them ../outside.png would also be found
    // inside ../../outside.png and be counted twice.
    for (const char *name : {"../../outside.png", "/etc/x.png", "link.png", "../outside.png"})
        EXPECT_EQ(capture.count(QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"')), 1) << name;
    EXPECT_EQ(capture.count(QStringLiteral("too large")), 1);
}

// 16 threads make the first call together: one factory, every file read once.
TEST(RVThemeFactoryConcurrency, FirstCallsFromManyThreads)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    RVResourceOverride resources;
    ASSERT_FALSE(tree.write(QStringLiteral("tavello/themes/a.xml"), RVThemeFixture::mainThemes()).isEmpty());
    ASSERT_FALSE(tree.write(QStringLiteral("tavello/themes/b.xml"), "<themes><theme id=\"b\"/></themes>").isEmpty());
    // The resources have to point at the new tree, and the cached directory has to be dropped,
    // before a thread asks for the factory.
    ASSERT_TRUE(resources.point(tree.path()));
    RVDirectoryConfig::instance()->invalidateTavelloDirCache();

    RVMessageCapture capture(QtDebugMsg);
    std::atomic<bool> go {false};
    // Sized before the threads start, and thread i writes slot i alone, so no lock is needed; the
    // slots are read after all threads are joined.
    std::vector<RVThemeFactory *> seen(16, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&go, &seen, i] {
            // Each thread waits here until go is set, so that the first calls fall close together
            // and do not follow the order in which the threads were started.
            while (!go.load())
                std::this_thread::yield();
            seen[i] = RVThemeFactory::instance();
        });
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    for (RVThemeFactory *factory : seen)
        EXPECT_EQ(factory, seen.front());
    // Two matches the two files a.xml and b.xml; a second load would raise the count.
    EXPECT_EQ(capture.count(QStringLiteral("RVThemeFactory::loadThemeList()")), 2);
    EXPECT_EQ(seen.front()->themeNames().count(QStringLiteral("b")), 1);
}

// Builds a file with the ids t0 to t(theCount - 1). The themes have no product type and are
// therefore invalid, but they still count as entries.
QByteArray manyThemes(int theCount)
{
    QByteArray themes = "<themes>";
    for (int theme = 0; theme < theCount; ++theme)
        themes += "<theme id=\"t" + QByteArray::number(theme) + "\"/>";
    return themes + "</themes>";
}

TEST_F(RVThemeFactoryTest, AFileOfTooManyThemesIsLeftOutWhole)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Tries the limit itself and one more. Just over the limit the list is empty, not cut to the
    // maximum, and the file is named once in the log and in errorString().
    for (const int count : {RVThemeFactory::ourMaximumThemes, RVThemeFactory::ourMaximumThemes + 1}) {
        SCOPED_TRACE(count);
        const bool accepted = count <= RVThemeFactory::ourMaximumThemes;
        const QString folder = QStringLiteral("bound%1").arg(count);
        ASSERT_FALSE(writeContent(folder + QStringLiteral("/many.xml"), manyThemes(count)).isEmpty());
        const RVMessageCapture capture;
        const RVThemeList themes = myFactory->loadThemeList(QDir(contentPath(folder)));
        EXPECT_EQ(themes.size(), accepted ? count : 0);
        EXPECT_EQ(myFactory->errorString().contains(QStringLiteral("many.xml")), !accepted);
        EXPECT_EQ(capture.count(QStringLiteral("many.xml")), accepted ? 0 : 1);
    }
}

TEST_F(RVThemeFactoryTest, AHugeThemeFileCostsLittle)
{
    if (!RVTestChild::inFreshProcess({}, false, 500))
        return;
    // 1.5 MB of themes, which take 400 MB and 4 s to read.
    ASSERT_FALSE(writeContent(QStringLiteral("huge/many.xml"), manyThemes(100000)).isEmpty());
    const RVMessageCapture capture;
    // CPU time of this thread leaves out waiting and other processes, so a busy machine does not
    // fail the test. The bound of 2500 ms lies below the 4 s of a full read.
    const qint64 start = rvThreadCpuMilliseconds();
    EXPECT_TRUE(myFactory->loadThemeList(QDir(contentPath(QStringLiteral("huge")))).isEmpty());
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 2500);
    EXPECT_FALSE(myFactory->errorString().isEmpty());
}

// A thumbnail named by 40 themes is decoded once; the distinct thumbnails of one list decode
// at most the budget of one picture in all, the rest stay empty with a warning each.
TEST_F(RVThemeFactoryTest, AListDecodesEachThumbnailOnceAndTheBudgetOfOnePictureInAll)
{
    const int SIDE = 4096; // the largest thumbnail a theme may have: 16.8 megapixels
    // Number of full-size thumbnails that fit into the pixel budget, rounded down; the first
    // picture after them has to stay empty.
    const int taken = int(RVPixelBudget::ourMaximumPixels / (qint64(SIDE) * SIDE));
    QImage big(SIDE, SIDE, QImage::Format_RGB32);
    big.fill(Qt::blue);
    // With theDistinct false every theme names big.png; with true, theme 0 names big0.png, theme 1
    // big1.png and so on.
    const auto themes = [](int theCount, bool theDistinct) {
        QByteArray file = "<themes>";
        for (int i = 0; i < theCount; ++i)
            file += "<theme id=\"t" + QByteArray::number(i) + "\" thumbnail=\"big" +
                (theDistinct ? QByteArray::number(i) : QByteArray()) + ".png\"/>";
        return file + "</themes>";
    };
    // The child loads and measures, and the parent judges the numbers. Peak memory belongs to a
    // whole process, so other tests would blur it.
    if (RVTestChild::isChild()) {
        QDir().mkpath(contentPath(QStringLiteral("same")));
        ASSERT_TRUE(big.save(contentPath(QStringLiteral("same/big.png")), "PNG"));
        // Releases the 4096 x 4096 x 4 bytes = 64 MiB of the source picture, so they do not add to
        // what loading takes.
        big = QImage();
        ASSERT_FALSE(writeContent(QStringLiteral("same/t.xml"), themes(40, false)).isEmpty());
        const long before = RVResidentMemory::peakMiB();
        const RVThemeList list = myFactory->loadThemeList(QDir(contentPath(QStringLiteral("same"))));
        int shown = 0;
        for (const RVTheme &theme : list)
            shown += theme.thumbnail().size() == QSize(SIDE, SIDE) ? 1 : 0;
        RVTestChild::report(QStringLiteral("%1 %2").arg(shown).arg(RVResidentMemory::peakMiB() - before));
        return;
    }
    RVTestChild child;
    child.setMemoryLimit(1536);
    child.keepQuarantineSmall();
    child.start();
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).toStdString();
    // Checked before the report is indexed: a child that dies early gives no two numbers.
    ASSERT_EQ(report.size(), 2) << child.standardError().right(3000).toStdString();
    EXPECT_EQ(report.at(0).toInt(), 40);
    // One picture of 64 MiB; forty took 2.5 GiB.
    EXPECT_LT(report.at(1).toLong(), 300) << "MiB";

    QDir().mkpath(contentPath(QStringLiteral("distinct")));
    // Writes one file more than the budget covers. The pictures are alike but have different
    // names, so sharing one decoded image by file name cannot help here.
    for (int i = 0; i <= taken; ++i)
        ASSERT_TRUE(big.save(contentPath(QStringLiteral("distinct/big%1.png").arg(i)), "PNG"));
    big = QImage();
    ASSERT_FALSE(writeContent(QStringLiteral("distinct/t.xml"), themes(taken + 1, true)).isEmpty());
    RVMessageCapture capture;
    const RVThemeList list = myFactory->loadThemeList(QDir(contentPath(QStringLiteral("distinct"))));
    int shown = 0;
    for (const RVTheme &theme : list)
        shown += theme.thumbnail().isNull() ? 0 : 1;
    // The theme past the budget stays in the list and loses just its thumbnail.
    EXPECT_EQ(list.size(), taken + 1);
    EXPECT_EQ(shown, taken);
    EXPECT_EQ(capture.count(QStringLiteral("big%1.png").arg(taken)), 1);
}

// Qt's image reader takes an SVG by its content whatever its name, and its plug-in hands it to
// QtSvg unguarded: a thumbnail is a photo or nothing.
TEST_F(RVThemeFactoryTest, AThumbnailThatIsADrawingIsNotDecoded)
{
    // The drawing refers to outside.png, which exists, so a reader that followed the reference
    // would have something to show.
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "width=\"4\" height=\"2\"><image width=\"4\" height=\"2\" xlink:href=\"" +
        myTree.path(QStringLiteral("outside.png")).toUtf8() + "\"/></svg>";
    ASSERT_FALSE(writeContent(QStringLiteral("drawing/drawing.png"), drawing).isEmpty());
    ASSERT_FALSE(
        writeContent(QStringLiteral("drawing/t.xml"), "<themes><theme id=\"d\" thumbnail=\"drawing.png\"/></themes>")
            .isEmpty());
    RVMessageCapture capture;
    const RVThemeList themes = myFactory->loadThemeList(QDir(contentPath(QStringLiteral("drawing"))));
    ASSERT_EQ(themes.size(), 1);
    EXPECT_TRUE(themes.first().thumbnail().isNull());
    EXPECT_EQ(capture.count(QStringLiteral("drawing.png")), 1);
}

// Theme files are outside input: random damage never crashes the reader.
TEST_F(RVThemeFactoryTest, FuzzedThemeFilesReadSafely)
{
    // A fixed seed gives the same damage in every run, so the round printed on failure can be
    // repeated.
    QRandomGenerator random(69);
    const QByteArray original = RVThemeFixture::mainThemes();
    const QString folder = contentPath(QStringLiteral("fuzz"));
    RVMessageCapture quiet(QtDebugMsg);
    for (int round = 0; round < 200; ++round) {
        const QByteArray damaged = rvMangled(original, random, 8, 16, 32);
        ASSERT_FALSE(writeContent(QStringLiteral("fuzz/t.xml"), damaged).isEmpty());
        const RVThemeList themes = myFactory->loadThemeList(QDir(folder));
        // Damage may change or remove themes, so the test expects no fixed list; whatever is read
        // must still have a trimmed, lower-case id.
        for (const RVTheme &theme : themes)
            EXPECT_EQ(theme.id(), theme.id().trimmed().toLower()) << "round " << round;
    }
}

} // namespace
