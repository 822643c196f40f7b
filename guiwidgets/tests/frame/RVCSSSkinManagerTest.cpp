/*
 * Runs the skin manager on skin lists and style sheets written to a temporary resource folder. A
 * test writes the files and sets the saved skin id first and constructs the manager afterwards,
 * because construction loads the list, picks the skin and installs the application's style sheet.
 * The colours, the sheet in qApp and the id in RVConfigGUI then show what was chosen. Resource
 * folder, saved id and sheet are process-wide, so they are put back after use. Two further tests
 * look at the selection widget without skins and at the skins in the stage folder.
 */
#include "guiwidgets/frame/RVCSSSkinManager.h"

#include "guiwidgets/controls/RVCSSSkinSelectionWidget.h"
#include "guiwidgets/frame/RVConfigGUI.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Makes the two colour finders public. A test that builds its own instance gets a list loaded from
// its own folder, independent of the process-wide manager.
class FixtureSkins : public RVCSSSkinManager
{
public:
    using RVCSSSkinManager::findBackgroundColor;
    using RVCSSSkinManager::findForegroundColor;
};

// Three of the five entries are usable: red, green and blue. The empty sheet and the one whose
// file is never written drop out, while the repeated id 2 is kept, and a search by id returns the
// green one.
const QByteArray ourList = R"(<skins replaceColor="#102030">
  <skin id="1" buttonColor="#ff0000" filename="red.css"/>
  <skin id="2" buttonColor="#00ff00" default="true" filename="green.css"/>
  <skin id="2" buttonColor="#0000ff" filename="blue.css"/>
  <skin id="3" filename="empty.css"/>
  <skin id="4" filename="missing.css"/>
</skins>)";

class RVCSSSkinManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old folder is read before it is replaced, since an empty name yields the folder
        // itself. The new folder must exist before setResourceDir, which refuses a missing one and
        // would fail the assertion.
        myResources.point(myTree.path());
        mySavedGui = RVGUIWidgetsConfig::resource(QString());
        QDir().mkpath(myTree.path("guiwidgets/css"));
        ASSERT_TRUE(RVGUIWidgetsConfig::setResourceDir(myTree.path("guiwidgets")));
        mySavedSkin = RVConfigGUI::instance()->currentSkin();
    }
    void TearDown() override
    {
        // The sheet belongs to the application, so without this the next test would start with the
        // skin of this one.
        qApp->setStyleSheet(QString());
        RVGUIWidgetsConfig::setResourceDir(mySavedGui);
        RVConfigGUI::instance()->setCurrentSkin(mySavedSkin);
    }

    void write(const QString &thePath, const QByteArray &theContent)
    {
        myTree.write("guiwidgets/" + thePath, theContent);
    }

    // Writes the list and the sheets it names, except missing.css. An own list can replace the
    // default one, and the sheets are written all the same.
    void writeSkins(const QByteArray &theList = ourList)
    {
        write("css/skins.xml", theList);
        // The placeholder appears in upper and in lower case to show that the replacement is
        // case-sensitive.
        write("css/general.css", "QWidget { image: url(PATH_TO_ICONS/x.png); } /* path_to_icons */\n");
        write("css/red.css",
              "RVSceneListView { color: #AA0000; }\nRVGraphicsPagesView { background-color: #111111; }\n");
        // Two rules share one selector, and the colour in the second follows another property, so
        // a search that stops at the first rule or the first property gives a wrong result.
        write("css/green.css",
              "RVSceneListView { color: #00aa00; }\nRVSceneListView { font: bold; color: #00BB00; }\n");
        write("css/blue.css", "RVSceneListView { color: #0000aa; }\n");
        write("css/empty.css", "");
    }

    RVTestTree myTree;
    RVResourceOverride myResources;
    QString mySavedGui;
    int mySavedSkin = -1;
};

} // namespace

TEST_F(RVCSSSkinManagerTest, ListKeepsValidSkinsAndSavedIdWins)
{
    writeSkins();
    // Id 1 differs from the default skin 2, so the checks below show that the saved id takes
    // precedence.
    RVConfigGUI::instance()->setCurrentSkin(1);
    FixtureSkins manager;
    ASSERT_EQ(manager.skins().size(), 3);
    EXPECT_EQ(manager.replaceColor(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(manager.currentSkin().id(), 1);
    EXPECT_EQ(manager.foregroundColor(), QColor(0xaa, 0, 0));
    EXPECT_EQ(manager.backgroundColor(), QColor(0x11, 0x11, 0x11));
    EXPECT_EQ(manager.findSkin(2).buttonColor(), QColor(0, 255, 0)); // the first of two
    EXPECT_FALSE(manager.findSkin(9).isValid());

    const QString sheet = qApp->styleSheet();
    // The placeholder becomes the icons path including its final slash, and the slash from the
    // sheet follows, hence the double one.
    EXPECT_TRUE(sheet.contains("url(" + myTree.path("guiwidgets") + "/icons//x.png)"));
    EXPECT_FALSE(sheet.contains("PATH_TO_ICONS"));
    EXPECT_TRUE(sheet.contains("path_to_icons"));
    EXPECT_TRUE(sheet.contains("#AA0000"));
}

TEST_F(RVCSSSkinManagerTest, UnusableSavedIdFallsBackToTheDefault)
{
    writeSkins();
    // Id 4 is in the list but its file is missing. The manager falls back to 2 and also writes 2
    // over the saved id.
    RVConfigGUI::instance()->setCurrentSkin(4);
    FixtureSkins manager;
    EXPECT_EQ(manager.currentSkin().id(), 2);
    EXPECT_EQ(RVConfigGUI::instance()->currentSkin(), 2);
    // The last of two matching rules gives the colour, upper-case digits included.
    EXPECT_EQ(manager.foregroundColor(), QColor(0, 0xbb, 0));
    // green.css has no RVGraphicsPagesView rule, and a missing rule gives an invalid colour, not a
    // default one.
    EXPECT_FALSE(manager.backgroundColor().isValid());

    QSignalSpy changed(&manager, &RVCSSSkinManager::skinChanged);
    manager.setSkin(3); // invalid: stays, sheet installed again
    // The signal comes once even though the current skin stays the same, so a receiver cannot take
    // it as proof of a change.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(manager.currentSkin().id(), 2);
    manager.setSkin(1);
    EXPECT_EQ(manager.currentSkin().id(), 1);
    EXPECT_EQ(RVConfigGUI::instance()->currentSkin(), 1);
}

TEST_F(RVCSSSkinManagerTest, WithoutDefaultSkinOnlyTheGeneralSheet)
{
    writeSkins(R"(<skins><skin id="1" filename="red.css"/></skins>)");
    // No entry has id 7 and none is marked as default. Unlike the fallback above, this leaves the
    // saved id as it is.
    RVConfigGUI::instance()->setCurrentSkin(7);
    FixtureSkins manager;
    EXPECT_FALSE(manager.currentSkin().isValid());
    EXPECT_EQ(RVConfigGUI::instance()->currentSkin(), 7);
    EXPECT_TRUE(qApp->styleSheet().startsWith("QWidget { image"));
    EXPECT_FALSE(qApp->styleSheet().contains("RVSceneListView"));
}

TEST_F(RVCSSSkinManagerTest, ChangeColorTouchesOnlyOpaqueExactPixels)
{
    // Three cases in one row: an exact match, the same colour at alpha 128, and an opaque colour
    // one step off in blue. Just the first may change.
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x10, 0x20, 0x30, 255));
    image.setPixel(1, 0, qRgba(0x10, 0x20, 0x30, 128));
    image.setPixel(2, 0, qRgba(0x10, 0x20, 0x31, 255));
    const QImage changed = RVCSSSkinManager::changeColor(image, QColor(0x10, 0x20, 0x30), QColor(Qt::white));
    EXPECT_EQ(changed.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(changed.pixel(1, 0), image.pixel(1, 0));
    EXPECT_EQ(changed.pixel(2, 0), image.pixel(2, 0));

    writeSkins(R"(<skins replaceColor="#102030"/>)");
    FixtureSkins manager;
    // Without a skin the background colour is an invalid QColor, whose RGB value is black, so the
    // matching pixel turns black instead of staying as it was.
    EXPECT_EQ(manager.applyBackgroundColor(image).pixel(0, 0), qRgb(0, 0, 0)); // no background colour yet
}

TEST_F(RVCSSSkinManagerTest, FindColorOnALargeSheetStaysFast)
{
    QByteArray big;
    big.reserve(5 * 1024 * 1024 + 100);
    const QByteArray filler = "QLabel { color: #123456; border: 1px solid #abcdef; }\n";
    // The filler is 54 bytes long, so 97091 copies end 34 bytes past 5 MiB. The tail below adds
    // 53, which makes 87 and fits the 100 spare bytes reserved.
    while (big.size() < 5 * 1024 * 1024)
        big += filler;
    // The wanted rule stands behind all the filler, so the search has to cross the whole sheet.
    // The unclosed rule after it has the same selector and must neither win as the last match nor
    // make the search run on.
    big += "RVSceneListView { color: #0a0b0c; }\nRVSceneListView {";
    write("css/skins.xml", R"(<skins><skin id="1" default="yes" filename="big.css"/></skins>)");
    write("css/big.css", big);
    RVCpuTimer clock;
    clock.start();
    FixtureSkins manager;
    EXPECT_EQ(manager.foregroundColor(), QColor(0x0a, 0x0b, 0x0c));
    EXPECT_LT(clock.elapsed(), 20000);
}

TEST_F(RVCSSSkinManagerTest, SelectionWidgetWithoutSkinsTakesNoSpace)
{
    // The process-wide manager is made here first, on a folder without a skin list.
    RVMessageCapture log(QtDebugMsg);
    RVCSSSkinSelectionWidget widget(nullptr, "Farbschema:");
    // Holds as long as no earlier test in this process has called instance() with a usable list in
    // place.
    EXPECT_FALSE(RVCSSSkinManager::instance()->hasSkins());
    EXPECT_EQ(widget.minimumSize(), QSize(0, 0));
    EXPECT_EQ(widget.maximumSize(), QSize(0, 0));
    QSignalSpy selected(&widget, &RVCSSSkinSelectionWidget::skinSelected);
    QSignalSpy text(&widget, &RVCSSSkinSelectionWidget::changeIntroLabelText);
    QSignalSpy show(&widget, &RVCSSSkinSelectionWidget::showIntroLabel);
    // The widget passes the id on without looking it up, as no skin 5 exists.
    widget.skinButtonClicked(5);
    EXPECT_EQ(selected.size(), 1);
    // The text is reported for the empty and for the filled string, but showIntroLabel comes once
    // for the two calls.
    widget.setIntroText(QString());
    widget.setIntroText("x");
    EXPECT_EQ(text.size(), 2);
    EXPECT_EQ(show.size(), 1);
}

TEST(RVCSSSkinShippedTest, ShippedListHasADefaultSkinWithColours)
{
    RVResourceOverride resources;
    ASSERT_TRUE(resources.point(QStringLiteral(RV_STAGE_DIR "/Resources")));
    const QString saved = RVGUIWidgetsConfig::resource(QString());
    RVGUIWidgetsConfig::setResourceDir(QStringLiteral(RV_STAGE_DIR "/Resources/guiwidgets"));
    const int savedSkin = RVConfigGUI::instance()->currentSkin();
    // -1 matches no skin, so the manager has to pick the default one. The checks in the block do
    // not abort the test, so the restoring code below is reached when one of them fails.
    RVConfigGUI::instance()->setCurrentSkin(-1);
    {
        FixtureSkins manager;
        EXPECT_EQ(manager.skins().size(), 3);
        EXPECT_TRUE(manager.currentSkin().isDefault());
        EXPECT_TRUE(manager.foregroundColor().isValid());
        EXPECT_TRUE(manager.backgroundColor().isValid());
        EXPECT_TRUE(qApp->styleSheet().contains("ColorSkinButton"));
    }
    // The manager has left its scope by now, so the sheet is cleared and the old id and folder
    // return with no manager of this test alive.
    qApp->setStyleSheet(QString());
    RVConfigGUI::instance()->setCurrentSkin(savedSkin);
    RVGUIWidgetsConfig::setResourceDir(saved);
}
