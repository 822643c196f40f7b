/*
 * Checks the viewer's menu bar in its normal form, in image CD mode and in the form for editing an
 * image. Menus are turned into lists of action names and compared with expected lists, so order,
 * separators and submenus count as well. Effects and edit entries are compared with menus freshly
 * made by the component's registry instead of fixed lists. The bar shares its actions and the
 * configuration with the rest of the process, so tests that change either put it back. The last
 * test opens menus by keyboard in a real window and saves pictures.
 */
#include "viewer/window/VDMenu.h"

#include "testsupport/RVStagedResources.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/window/VDMenuTestSupport.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The order is the order in the bar. The ampersands belong to the titles and mark the mnemonic
// letters.
const QStringList ourMenuTitles {"&Datei", "&Navigation", "&Ansicht", "&Bearbeiten", "&Effekte", "&Suchen"};

// Written in the form describe() returns: plain names are actions, "-" is a separator and square
// brackets hold the title of a submenu.
const QStringList ourNormalViewMenu {"fitInWindowViewMode",
                                     "originalSizeViewMode",
                                     "gridViewMode",
                                     "toggleListView",
                                     "-",
                                     "toggleSlideShow",
                                     "toggleFullscreen",
                                     "[Verzeichnis sortieren nach]",
                                     "[Werkzeuge]",
                                     "-",
                                     "zoomIn",
                                     "zoomOut"};
// Against the normal list, the grid, the list view, the slide show, full screen and the sort
// submenu are gone.
const QStringList ourEditViewMenu {
    "fitInWindowViewMode", "originalSizeViewMode", "-", "[Werkzeuge]", "-", "zoomIn", "zoomOut"};

class VDMenuTest : public ::testing::Test
{
protected:
    // The configuration is one shared instance, so a mode left on would change the menus of later
    // tests. This runs after each test of the fixture, including one that a failed ASSERT ended
    // early.
    ~VDMenuTest() override { VDPhotoToolConfig::instance()->setImageCDMode(false); }

    /// The menu behind the menu-bar entry titled theTitle.
    static QMenu *menu(const QMenuBar &theBar, const QString &theTitle)
    {
        // The title must match exactly, ampersand included. An unknown title gives nullptr.
        for (QAction *action : theBar.actions())
            if (action->text() == theTitle)
                return action->menu();
        return nullptr;
    }

    // Passing false lists hidden entries too, which lets a test tell a hidden menu from a removed
    // one.
    static QStringList titles(const QMenuBar &theBar, bool theVisibleOnly)
    {
        QStringList result;
        for (QAction *action : theBar.actions())
            if (!theVisibleOnly || action->isVisible())
                result << action->text();
        return result;
    }

    /// Shows theMenu as a pop-up and saves its picture.
    static void grabMenu(QMenu *theMenu, const QString &theName)
    {
        // popup() returns at once, unlike exec(), so the test can wait for the menu, grab it and
        // close it.
        theMenu->popup(QPoint(20, 20));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(theMenu));
        EXPECT_TRUE(theMenu->grab().save(VDScreenshot::path(theName)));
        theMenu->close();
    }

    // Members are built in this order and before the test body, so the resources are staged before
    // a bar is created. They are still there when the destructor body above resets the mode.
    const RVStagedResources myResources;
    const VDActionNames myNames;
};

TEST_F(VDMenuTest, normalFormListsTheMenusInOrder)
{
    const VDMenu bar(nullptr);
    EXPECT_EQ(bar.objectName(), QStringLiteral("myMenuBar"));
    EXPECT_EQ(titles(bar, true), ourMenuTitles);
    EXPECT_EQ(
        myNames.describe(menu(bar, "&Datei")),
        QStringList({"importImages", "saveImage", "saveImageAs", "exportToDirectory", "copyToUserDirectory", "-",
                     "deletePhoto", "discardChanges", "-", "markForOrder", "applyImageChanges", "orderImage",
                     "startVKH", "discardOrderedImages", "-", "toggleConfigureProgram", "showAboutScreen", "quit"}));
    EXPECT_EQ(myNames.describe(menu(bar, "&Navigation")),
              QStringList({"nextImage", "previousImage", "firstImage", "lastImage"}));
    // The pointers are compared, so viewModeMenu() has to return the very menu that hangs in the
    // bar.
    EXPECT_EQ(bar.viewModeMenu(), menu(bar, "&Ansicht"));
    EXPECT_EQ(myNames.describe(bar.viewModeMenu()), ourNormalViewMenu);
    EXPECT_EQ(myNames.describe(VDActionNames::subMenu(bar.viewModeMenu(), "Verzeichnis sortieren nach")),
              QStringList({"sortByFileName", "sortByDecreasingFileName", "sortByDateTimeOriginal",
                           "sortByDecreasingDateTimeOriginal", "sortByStarRating", "sortByDecreasingStarRating"}));
    EXPECT_EQ(myNames.describe(VDActionNames::subMenu(bar.viewModeMenu(), "Werkzeuge")),
              QStringList({"toggleDirViewWidget", "toggleMetaDataWidget", "toggleMetaDataSearchWidget",
                           "openEffectWidget", "toggleRotateFlipScaleWidget", "toggleConfigureProgram",
                           "toggleRedEyeWidget", "toggleKeywordsWidget"}));
    EXPECT_EQ(myNames.describe(menu(bar, "&Suchen")), QStringList({"toggleMetaDataSearchWidget"}));
    // The fill-window action is in no menu.
    EXPECT_TRUE(VDActionRegistry::instance()->fillWindowViewMode()->associatedWidgets().isEmpty());

    // The registry makes a new menu that the caller has to delete, hence the unique_ptr.
    const std::unique_ptr<QMenu> effects(RVMTActionRegistry::instance()->createEffectsMenu());
    EXPECT_EQ(myNames.describe(menu(bar, "&Effekte")), myNames.describe(effects.get()));
}

TEST_F(VDMenuTest, editMenuEndsWithTheViewersThreeEntries)
{
    const VDMenu bar(nullptr);
    const std::unique_ptr<QMenu> component(RVMTActionRegistry::instance()->createEditImageMenu());
    QStringList expected = myNames.describe(component.get());
    // takeLast() removes the entry as well as returning it. It is added again below, behind the
    // viewer's two other entries, so it should appear once and at the end.
    ASSERT_EQ(expected.takeLast(), QStringLiteral("toggleRotateFlipScaleWidget"));
    expected << "synchronizeDates"
             << "toggleKeywordsWidget"
             << "toggleRotateFlipScaleWidget";
    const QStringList edit = myNames.describe(menu(bar, "&Bearbeiten"));
    EXPECT_EQ(edit, expected);
    EXPECT_EQ(edit.count(QStringLiteral("toggleRotateFlipScaleWidget")), 1);
}

TEST_F(VDMenuTest, imageCDModeLeavesOutDeletingMarkingOrderingAndTheHost)
{
    // Set before the bar is constructed, so the menus are filled with the mode already on.
    VDPhotoToolConfig::instance()->setImageCDMode(true);
    const VDMenu bar(nullptr);
    // The two middle groups of the normal menu are gone together with their separators, which
    // leaves one separator and no doubled ones.
    EXPECT_EQ(myNames.describe(menu(bar, "&Datei")),
              QStringList({"importImages", "saveImage", "saveImageAs", "exportToDirectory", "copyToUserDirectory", "-",
                           "toggleConfigureProgram", "showAboutScreen", "quit"}));
    EXPECT_EQ(titles(bar, true), ourMenuTitles);
    grabMenu(menu(bar, "&Datei"), QStringLiteral("VDMenu_file_imageCD.png"));
}

TEST_F(VDMenuTest, editImageFormReplacesTheViewMenuInPlace)
{
    VDMenu bar(nullptr);
    // Kept from before the switch so that the pointer and the entries can be compared afterwards.
    QMenu *edit = menu(bar, "&Bearbeiten");
    const QStringList editEntries = myNames.describe(edit);

    bar.setImageEditingMode(true);
    // The bar still holds the six titles in their old order; three of them are merely hidden. This
    // is what lets the normal form come back without sorting the entries anew.
    EXPECT_EQ(titles(bar, false), ourMenuTitles);
    EXPECT_EQ(titles(bar, true), QStringList({"&Ansicht", "&Bearbeiten", "&Effekte"}));
    EXPECT_EQ(bar.viewModeMenu(), menu(bar, "&Ansicht"));
    EXPECT_EQ(myNames.describe(bar.viewModeMenu()), ourEditViewMenu);
    EXPECT_EQ(myNames.describe(VDActionNames::subMenu(bar.viewModeMenu(), "Werkzeuge")),
              QStringList({"toggleMetaDataWidget", "openEffectWidget", "toggleRotateFlipScaleWidget",
                           "toggleRedEyeWidget", "toggleKeywordsWidget"}));
    // The edit menu is the same object with the same entries, so the switch leaves it alone.
    EXPECT_EQ(menu(bar, "&Bearbeiten"), edit);
    EXPECT_EQ(myNames.describe(edit), editEntries);

    bar.setImageEditingMode(false);
    EXPECT_EQ(titles(bar, true), ourMenuTitles);
    EXPECT_EQ(myNames.describe(bar.viewModeMenu()), ourNormalViewMenu);
    // Index 2 is the third title, "&Ansicht". The menu is back in its old place rather than added
    // at the end.
    EXPECT_EQ(bar.actions().at(2)->menu(), bar.viewModeMenu());
}

TEST_F(VDMenuTest, sortEntriesAreSixExclusiveActions)
{
    const VDMenu bar(nullptr);
    const QList<QAction *> sorts = VDActionNames::subMenu(bar.viewModeMenu(), "Verzeichnis sortieren nach")->actions();
    ASSERT_EQ(sorts.size(), 6);
    // A set drops duplicates, so a size of six means that no action is listed twice.
    EXPECT_EQ(QSet<QAction *>(sorts.begin(), sorts.end()).size(), 6);
    // The sort actions belong to the shared registry. Triggering this one at the end keeps the
    // last choice of the loop from reaching other tests.
    QAction *const initiallyChecked = VDActionRegistry::instance()->sortByFileName();
    // After each trigger the whole group is looked at, which makes 36 checks: the chosen action
    // must be checked and the other five must not.
    for (QAction *chosen : sorts) {
        chosen->trigger();
        for (QAction *other : sorts)
            EXPECT_EQ(other->isChecked(), other == chosen) << other->text().toStdString();
    }
    initiallyChecked->trigger();
}

TEST_F(VDMenuTest, mnemonicsOpenTheirMenus)
{
    QMainWindow window;
    // Created without a parent; setMenuBar() hands the bar to the window, which deletes it.
    auto *bar = new VDMenu(nullptr);
    window.setMenuBar(bar);
    window.resize(640, 400);
    window.show();
    window.activateWindow();
    // The Alt keys below need an active window, so going on without one would make no sense.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.grab().save(VDScreenshot::path(QStringLiteral("VDMenu_bar.png"))));

    const std::pair<Qt::Key, const char *> mnemonics[] = {{Qt::Key_D, "&Datei"}, {Qt::Key_A, "&Ansicht"}};
    for (const auto &[key, title] : mnemonics) {
        QTest::keyClick(&window, key, Qt::AltModifier);
        QMenu *opened = menu(*bar, title);
        // The wait compares with this very menu, so another menu opening instead does not pass.
        EXPECT_TRUE(QTest::qWaitFor([opened] { return QApplication::activePopupWidget() == opened; }, 30000)) << title;
        // The ampersand is dropped for the file name, so "&Datei" is saved as "VDMenu_Datei.png".
        EXPECT_TRUE(opened->grab().save(
            VDScreenshot::path(QStringLiteral("VDMenu_%1.png").arg(QString::fromLatin1(title).remove('&')))));
        // Closed before the next round, because an open pop-up would take the next key press.
        opened->close();
    }
    bar->setImageEditingMode(true);
    // The menu is asked for after the switch, since viewModeMenu() then returns the editing form.
    grabMenu(bar->viewModeMenu(), QStringLiteral("VDMenu_view_edit.png"));
    EXPECT_TRUE(window.grab().save(VDScreenshot::path(QStringLiteral("VDMenu_bar_edit.png"))));
}

} // namespace
