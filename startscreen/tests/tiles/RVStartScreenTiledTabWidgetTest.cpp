/*
 * Exercises the tab widget of the start screen, built from small XML snippets and checked for tab
 * order, button geometry, stacking, the current page and the log lines. The short tests build one
 * widget at a time through tabs(). The last two build a whole RVStartScreen3 from FIXTURE: one
 * resizes it and raises products by id, the other feeds it mutated copies of the same text. The
 * layout scale is held in static members and the controller is a single shared instance, so both
 * outlive a widget and are reset in TearDown. Pictures must be on disk before a screen that names
 * them is built.
 */
#include "startscreen/tiles/RVStartScreenTiledTabWidget.h"

#include "core/config/RVXMLLoader.h"
#include "startscreen/frame/RVStartScreen3.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "startscreen/tiles/RVStartScreenTileLayout.h"
#include "startscreen/widgets/RVStartScreenLabel.h"
#include "startscreen/widgets/RVStartScreenPushButton.h"
#include "startscreen/widgets/RVStartScreenTabButton.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QDomDocument>
#include <QRandomGenerator>
#include <QStackedWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

class RVStartScreenTiledTabWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(myPictures.isValid()); }
    // The scale, its steps and thresholds are static, so a layout of one test would still scale
    // the next one. The nested test, for example, expects exactly 1.0 before a top widget has been
    // laid out.
    void TearDown() override
    {
        RVStartScreenTileLayout::myScale = 1.0;
        RVStartScreenTileLayout::myScalesteps.clear();
        RVStartScreenTileLayout::myScaleThresholds.clear();
        RVStartScreenController::instance()->resetProducts();
    }

    // Builds a widget from the root element of theXml. The fixture owns the result, and a further
    // call in the same test destroys the previous widget, so pointers from an earlier call must
    // not be used after it. Side position 0 and depth 0 describe a top widget.
    RVStartScreenTiledTabWidget *tabs(const QString &theXml, int theSidePos = 0, int theDepth = 0)
    {
        myDocument.setContent(theXml);
        const QDomElement root = myDocument.documentElement();
        // The new widget is complete before the assignment destroys the old one, so for a moment
        // both exist.
        myTabs = std::make_unique<RVStartScreenTiledTabWidget>(nullptr, &root, theSidePos, theDepth);
        return myTabs.get();
    }

    // Gives null for a tab without a name, because the widget has no button at that index. Callers
    // that use the result directly must pick a named tab.
    static RVStartScreenTabButton *button(const RVStartScreenTiledTabWidget *theTabs, int theTab)
    {
        return qobject_cast<RVStartScreenTabButton *>(theTabs->button(theTab));
    }

    // The buttons of the bar from the bottom of the stack to the top.
    static QStringList stacking(const RVStartScreenTiledTabWidget *theTabs)
    {
        // Qt keeps sibling widgets in the children list in stacking order, and raising one moves
        // it to the end, so the last name belongs to the topmost button.
        QStringList names;
        for (QObject *child : theTabs->buttonBar()->children())
            if (auto *tab = qobject_cast<RVStartScreenTabButton *>(child))
                names << tab->text();
        return names;
    }

    // Tabs without a button are skipped, so a position in this list is not a tab index: three tabs
    // with a nameless one in the middle give two entries.
    static QList<bool> looks(const RVStartScreenTiledTabWidget *theTabs)
    {
        QList<bool> current;
        for (int i = 0; i < theTabs->count(); ++i)
            if (const RVStartScreenTabButton *tab = button(theTabs, i))
                current << tab->isCurrent();
        return current;
    }

    // Members are destroyed in reverse order: the widget goes first, then the document it was
    // built from, then the pictures.
    RVStartScreenPictures myPictures;
    QDomDocument myDocument;
    std::unique_ptr<RVStartScreenTiledTabWidget> myTabs;
};

TEST_F(RVStartScreenTiledTabWidgetTest, ButtonElementsComeFirstAndOverlapWithTheCurrentOnTop)
{
    // T stands first in the XML, yet the button elements A and B are taken before the tab element,
    // which gives the order A, B, T.
    RVStartScreenTiledTabWidget *widget = tabs(
        QStringLiteral("<t width=\"400\" height=\"300\"><tab name=\"T\" width=\"50\" height=\"20\" tabxpos=\"-10\"/>"
                       "<button name=\"A\" width=\"50\" height=\"20\"/>"
                       "<button name=\"B\" width=\"50\" height=\"24\" tabxpos=\"-10\" tabypos=\"2\"/></t>"));
    ASSERT_EQ(widget->count(), 3);
    EXPECT_EQ(button(widget, 0)->text(), QStringLiteral("A"));
    EXPECT_EQ(button(widget, 1)->text(), QStringLiteral("B"));
    EXPECT_EQ(button(widget, 2)->text(), QStringLiteral("T"));
    // Each x is the right edge of the previous button plus tabxpos: A starts at 0, B at 50 - 10 =
    // 40, T at 40 + 50 - 10 = 80. The tabypos of B moves it down by 2 and leaves T at 0.
    EXPECT_EQ(button(widget, 0)->geometry(), QRect(0, 0, 50, 20));
    EXPECT_EQ(button(widget, 1)->geometry(), QRect(40, 2, 50, 24));
    EXPECT_EQ(button(widget, 2)->geometry(), QRect(80, 0, 50, 20));
    EXPECT_EQ(looks(widget), (QList<bool> {true, false, false}));
    // A is the first button made, so without being raised it would lie under B.
    EXPECT_EQ(stacking(widget).last(), QStringLiteral("A"));
    EXPECT_EQ(widget->pages()->count(), 3);

    widget->resize(400, 300);
    // The widget is never shown here, so the layout has to be activated by hand before geometries
    // are read.
    widget->layout()->activate();
    // The bar reaches to the right edge of T, 80 + 50 = 130, and to the lowest edge, that of B, 2
    // + 24 = 26. The pages get the remaining 300 - 26 = 274.
    EXPECT_EQ(widget->buttonBar()->geometry(), QRect(0, 0, 130, 26));
    EXPECT_EQ(widget->pages()->geometry(), QRect(0, 26, 400, 274));

    // Created just before the click, so that the click's line is the only one expected.
    const RVActionLogLines log;
    button(widget, 1)->click();
    EXPECT_EQ(log.texts(), QStringList {QStringLiteral("SP: CT(top): 1 B")});
    EXPECT_EQ(widget->currentIndex(), 1);
    EXPECT_EQ(looks(widget), (QList<bool> {false, true, false}));
    // A above nothing, T above A, B above both.
    EXPECT_EQ(stacking(widget), (QStringList {QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("B")}));

    // An index past the last tab leaves the page where it was, but still takes the current look
    // from all buttons.
    widget->setActiveButton(7);
    EXPECT_EQ(widget->currentIndex(), 1);
    EXPECT_EQ(looks(widget), (QList<bool> {false, false, false}));
    // Turning the page directly does not touch the buttons; their look follows setActiveButton or
    // a click.
    widget->setCurrentIndex(2);
    EXPECT_EQ(widget->currentIndex(), 2);
    EXPECT_EQ(looks(widget), (QList<bool> {false, false, false}));
}

TEST_F(RVStartScreenTiledTabWidgetTest, TabsWithoutNamesStillShowTheirPages)
{
    // defaulttab counts from zero and includes nameless tabs, so 2 selects C, although C has only
    // the second button.
    RVStartScreenTiledTabWidget *widget =
        tabs(QStringLiteral("<t defaulttab=\"2\"><tab name=\"A\" width=\"50\" height=\"20\"/><tab/>"
                            "<tab name=\"C\" width=\"50\" height=\"20\"/></t>"));
    EXPECT_EQ(widget->currentIndex(), 2);
    EXPECT_EQ(widget->button(1), nullptr);
    EXPECT_EQ(looks(widget), (QList<bool> {false, true}));
    EXPECT_EQ(stacking(widget).last(), QStringLiteral("C"));
    // The page of a nameless tab can be shown, but there is no button to mark, so neither A nor C
    // looks current.
    widget->setActiveButton(1);
    EXPECT_EQ(widget->currentIndex(), 1);
    EXPECT_EQ(looks(widget), (QList<bool> {false, false}));
    widget->setActiveButton(0);
    EXPECT_EQ(widget->currentIndex(), 0);
    EXPECT_EQ(looks(widget), (QList<bool> {true, false}));

    // With no names the bar has no height and the pages fill the widget.
    RVStartScreenTiledTabWidget *bare = tabs(QStringLiteral("<t width=\"300\" height=\"200\"><tab/><tab/></t>"));
    // The second call of tabs() has destroyed the first widget; only the new one may be used from
    // here on.
    bare->resize(300, 200);
    bare->layout()->activate();
    EXPECT_EQ(bare->pages()->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(bare->buttonBar()->height(), 0);
    // At depth 0 the first argument picks the page. The nested widget below compares it with its
    // own side instead and takes the page from the second.
    bare->raiseProduct(1, 0);
    EXPECT_EQ(bare->currentIndex(), 1);
}

TEST_F(RVStartScreenTiledTabWidgetTest, ANestedWidgetTurnsOnlyForItsSide)
{
    // Side position 2 and depth 1 make this a tab widget lying on the third side of a top widget.
    RVStartScreenTiledTabWidget *nested =
        tabs(QStringLiteral("<t><tab name=\"A\" width=\"5\" height=\"5\"/><tab/><tab/><tab name=\"D\" width=\"5\" "
                            "height=\"5\"/></t>"),
             2, 1);
    const RVActionLogLines log;
    // The call is for side 1 while this widget lies on side 2, so it neither turns nor logs.
    nested->raiseProduct(1, 3);
    EXPECT_EQ(nested->currentIndex(), 0);
    EXPECT_TRUE(log.texts().isEmpty());
    // The side matches, so the second argument picks the page. D has index 3 because the two
    // nameless tabs count.
    nested->raiseProduct(2, 3);
    EXPECT_EQ(nested->currentIndex(), 3);
    EXPECT_EQ(log.texts(), QStringList {QStringLiteral("SP: CT(top): 3 D")});
    // Pages take over the side of their widget and lie one level deeper, 1 + 1 = 2.
    for (int i = 0; i < nested->pages()->count(); ++i) {
        const auto *page = qobject_cast<RVStartScreenTile *>(nested->pages()->widget(i));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->sidePos(), 2);
        EXPECT_EQ(page->depth(), 2);
    }

    // Only the top widget sets the global scale.
    nested->resize(500, 476);
    nested->layout()->activate();
    EXPECT_EQ(RVStartScreenTileLayout::myScale, 1.0);
    // Replaces the nested widget with one at depth 0, laid out at the same size, so only the depth
    // can explain the different scale.
    RVStartScreenTiledTabWidget *top = tabs(QStringLiteral("<t><tab/></t>"));
    top->resize(500, 476);
    top->layout()->activate();
    // The snippet has no scale steps, so the scale is the plain ratio of the height to 953, here
    // about 0.4995, and is not rounded to a step.
    EXPECT_DOUBLE_EQ(RVStartScreenTileLayout::myScale, 476 / 953.0);
}

// The start screen of the fixture layout: two sides, the second with tabs of its own.
const QByteArray FIXTURE = R"(<layout width="1024" height="953">
<scalestep value="100" threshold="90"/><scalestep value="80" threshold="70"/><scalestep value="67" threshold="0"/>
<button name="Fotos" image="side.png" downimg="sidedown.png" KeepAspectRatio="0">
  <label image="hero.png" xpos="20" ypos="20" width="400f" height="200f"/>
  <product id="P10" buttonimg="go.png" action="goto" target="P10" xpos="20" ypos="240" width="120f" height="60f"/>
  <productimage image="slide.png" xpos="460" ypos="20" width="300f" height="200f"/>
  <SlideshowNext id="next" buttonimg="go.png" xpos="770" ypos="20" width="40" height="40"/>
  <infobutton products="P10@@" buttonimg="go.png"><headline>h</headline><description>d</description></infobutton>
  <frame image="mask.png" xpos="60" ypos="260" width="200" height="150"/>
</button>
<button name="Geschenke" image="side.png" downimg="sidedown.png" tabxpos="-12">
  <tab name="Tassen" image="tab.png" downimg="tabdown.png" KeepAspectRatio="0">
    <label image="mug.png" xpos="50%" ypos="40%" width="30%" height="30%"/>
  </tab>
  <tab name="Poster" image="tab.png" downimg="tabdown.png" tabxpos="-8">
    <product id="poster" buttonimg="go.png" action="goto" target="poster" xpos="30" ypos="30" width="160f" height="80f"/>
  </tab>
</button>
</layout>)";

// Writes the pictures FIXTURE refers to. Both screen tests call it before building, since the
// labels, buttons and frames take their images from these files.
void writeFixturePictures(const RVStartScreenPictures &thePictures)
{
    thePictures.png(QStringLiteral("side.png"), QSize(180, 48), QColor(90, 110, 140));
    thePictures.png(QStringLiteral("sidedown.png"), QSize(180, 48), QColor(230, 160, 40));
    thePictures.png(QStringLiteral("tab.png"), QSize(120, 36), QColor(120, 140, 120));
    thePictures.png(QStringLiteral("tabdown.png"), QSize(120, 36), QColor(60, 170, 90));
    // The layout asks for go.png, but the pictures exist only with a letter before the extension,
    // one file for each of three button states.
    for (const char *name : {"go_a.png", "go_b.png", "go_c.png"})
        thePictures.png(QString::fromLatin1(name), QSize(120, 60), QColor(200, 40, 60));
    thePictures.png(QStringLiteral("hero.png"), QSize(400, 200), QColor(40, 90, 200));
    thePictures.png(QStringLiteral("slide.png"), QSize(300, 200), QColor(150, 60, 180));
    thePictures.png(QStringLiteral("mug.png"), QSize(100, 100), QColor(240, 220, 90));
    thePictures.png(QStringLiteral("mask.png"), QSize(200, 150), QColor(0, 0, 0));
}

TEST_F(RVStartScreenTiledTabWidgetTest, TheFixtureScreenScalesWithItsWindowAndRaisesProducts)
{
    writeFixturePictures(myPictures);
    myPictures.write(QStringLiteral("layout.xml"), FIXTURE);

    QDomDocument *layout = new QDomDocument;
    ASSERT_TRUE(layout->setContent(FIXTURE));
    RVStartScreen3 screen(layout, nullptr);
    // The root tile holds a single element, the tab widget with the two sides. The tabs of the
    // second side lie one level further down, as an element of its page.
    auto *root = qobject_cast<RVStartScreenTile *>(screen.rootTile());
    ASSERT_TRUE(root);
    ASSERT_EQ(root->elements().size(), 1);
    auto *sides = qobject_cast<RVStartScreenTiledTabWidget *>(root->elements().first());
    ASSERT_TRUE(sides);
    EXPECT_EQ(sides->count(), 2);
    // Labels can be found by object name, which is the image name from the layout.
    auto *hero = screen.findChild<RVStartScreenLabel *>(QStringLiteral("hero.png"));
    ASSERT_TRUE(hero);
    screen.show();

    struct Step
    {
        int height;
        double scale;
    };
    // The height as a share of 953 is compared with the thresholds: 637 is 66.8 percent and falls
    // to the step 67, 800 is 83.9 percent and passes 70 but not 90, which gives 80, and 953 is 100
    // percent and gives 100.
    for (const Step step : {Step {637, 0.67}, Step {800, 0.8}, Step {953, 1.0}}) {
        screen.resize(1024, step.height);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(RVStartScreenTileLayout::myScale, step.scale) << step.height;
        // The declared 400 by 200 follows the step and not the exact ratio: at 0.67 it becomes 268
        // by 134, at 0.8 it becomes 320 by 160.
        EXPECT_EQ(hero->size(), QSize(int(400 * step.scale), int(200 * step.scale))) << step.height;
        EXPECT_EQ(sides->geometry(), QRect(0, 0, 1024, step.height));
        screen.grab().save(
            RVStagedResources::screenshotPath(QStringLiteral("startscreen_tiles_%1.png").arg(step.height)));
    }

    // The host asks for the poster: the second side and its second tab come up.
    RVStartScreenController::instance()->raiseProduct(QStringLiteral("poster"));
    QApplication::processEvents();
    EXPECT_EQ(sides->currentIndex(), 1);
    EXPECT_TRUE(button(sides, 1)->isCurrent());
    EXPECT_FALSE(button(sides, 0)->isCurrent());
    // The page of the second side is a tile whose first element is the inner tab widget with
    // Tassen and Poster.
    auto *gifts = qobject_cast<RVStartScreenTiledTabWidget *>(
        qobject_cast<RVStartScreenTile *>(sides->pages()->widget(1))->elements().value(0));
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts->depth(), 1);
    // The product lies on the second tab of the second side, so raising it by id had to turn both
    // levels.
    EXPECT_EQ(gifts->currentIndex(), 1);
    EXPECT_TRUE(button(gifts, 1)->isCurrent());
    screen.grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_tiles_poster.png")));
    // P10 lies on the first side. No events are processed before the check, so the turn has to
    // happen within the call.
    RVStartScreenController::instance()->raiseProduct(QStringLiteral("P10"));
    EXPECT_EQ(sides->currentIndex(), 0);
}

// Layout files are data a user or an edition may replace: whatever they hold, the screen
// is built and placed without a fault (the sanitizers watch).
TEST_F(RVStartScreenTiledTabWidgetTest, MangledLayoutsBuildAndPlace)
{
    writeFixturePictures(myPictures);
    // A fixed seed gives the same 300 texts on each run, so a failing round can be repeated.
    QRandomGenerator random(112);
    int built = 0;
    for (int round = 0; round < 300; ++round) {
        auto *layout = new QDomDocument;
        // Few edits, so that most texts stay XML and reach the tiles.
        if (!RVXMLLoader::parse(rvMangled(FIXTURE, random, 2), QStringLiteral("fuzz"), layout)) {
            // A text that did not parse never reaches a screen, so the document has to be deleted
            // here.
            delete layout;
            continue;
        }
        ++built;
        RVStartScreen3 screen(layout, nullptr);
        screen.show();
        // Height 0 asks for a window with no room at all; the other two lead to different scale
        // steps in the unchanged fixture.
        for (const int height : {0, 637, 953})
            screen.resize(1024, height);
        QApplication::processEvents();
        // Both numbers run from 0 to 2, while the unchanged fixture has two sides and two inner
        // tabs, so 2 also tries an index past the end.
        screen.raiseProduct(int(random.bounded(3)), int(random.bounded(3)));
        // The next round builds a screen with largely the same product ids; the reset keeps this
        // round's products from being carried into it.
        RVStartScreenController::instance()->resetProducts();
    }
    // Keeps the test from passing emptily: if nearly all texts failed to parse, hardly a screen
    // would have been built.
    EXPECT_GT(built, 50);
}

} // namespace
