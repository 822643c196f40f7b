/*
 * Checks which actions the toolbar offers in its normal, edit-image and image-CD forms, and what
 * the image context menu holds and how it opens. The tests compare lists of action names in order,
 * so a moved entry fails like a lost one. The configuration and the registries are shared by the
 * whole process, so a mode switched on by one test has to be switched off again before the next
 * one runs. Toolbars and the menu are also saved as screenshots.
 */
#include "viewer/window/VDToolbar.h"

#include "testsupport/RVStagedResources.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/window/VDMenuTestSupport.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDContextMenuRegistry.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Ends in "-", so a form's further entries can be appended directly: 9 entries here, 13 in the
// normal form and 10 in image-CD mode.
const QStringList ourDockToggles {"toggleDirViewWidget",
                                  "toggleMetaDataWidget",
                                  "toggleMetaDataSearchWidget",
                                  "openEffectWidget",
                                  "toggleRotateFlipScaleWidget",
                                  "toggleConfigureProgram",
                                  "toggleRedEyeWidget",
                                  "synchronizeDates",
                                  "-"};

class VDToolbarTest : public ::testing::Test
{
protected:
    // Runs after a failed test body too, so image-CD mode cannot leak into the next test through
    // the shared configuration.
    ~VDToolbarTest() override { VDPhotoToolConfig::instance()->setImageCDMode(false); }

    static void grab(QToolBar *theToolBar, const QString &theName)
    {
        QMainWindow window;
        window.addToolBar(Qt::TopToolBarArea, theToolBar);
        theToolBar->show();
        window.resize(640, 120);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(window.grab().save(VDScreenshot::path(theName)));
        // The toolbar lives on the test's stack, but addToolBar() made it a child of the window.
        // Removing it from the layout leaves that parent in place, so the parent is cleared as
        // well; otherwise the window's destructor would delete a stack object.
        window.removeToolBar(theToolBar);
        theToolBar->setParent(nullptr);
    }

    // Declared before myNames, so the staged resources are in place while the names are built and
    // are destroyed after them.
    const RVStagedResources myResources;
    const VDActionNames myNames;
};

TEST_F(VDToolbarTest, normalAndEditImageForms)
{
    VDToolbar toolbar(nullptr);
    EXPECT_EQ(toolbar.windowTitle(), QStringLiteral("Werkzeugleiste"));
    EXPECT_EQ(toolbar.objectName(), QStringLiteral("MainToolBar"));
    EXPECT_FALSE(toolbar.isFloatable());
    EXPECT_FALSE(toolbar.isMovable());
    const QStringList normal =
        ourDockToggles + QStringList({"markForOrder", "startVKHWithSaveRequest", "-", "toggleSlideShow"});
    EXPECT_EQ(myNames.describe(toolbar.actions()), normal);
    grab(&toolbar, QStringLiteral("VDToolbar_normal.png"));

    // Edit mode swaps the whole list for four entries in an order of their own, and leaving it has
    // to bring back all 13 in the old order.
    toolbar.enterEditImageMode();
    EXPECT_EQ(
        myNames.describe(toolbar.actions()),
        QStringList({"openEffectWidget", "toggleMetaDataWidget", "toggleRotateFlipScaleWidget", "toggleRedEyeWidget"}));
    grab(&toolbar, QStringLiteral("VDToolbar_edit.png"));
    toolbar.leaveEditImageMode();
    EXPECT_EQ(myNames.describe(toolbar.actions()), normal);
}

TEST_F(VDToolbarTest, imageCDModeHasNoMarkingAndNoHost)
{
    // Set before the toolbar is constructed, so that it is built with the mode already on.
    VDPhotoToolConfig::instance()->setImageCDMode(true);
    VDToolbar toolbar(nullptr);
    EXPECT_EQ(myNames.describe(toolbar.actions()), ourDockToggles + QStringList({"toggleSlideShow"}));
    toolbar.enterEditImageMode();
    EXPECT_EQ(
        myNames.describe(toolbar.actions()),
        QStringList({"openEffectWidget", "toggleMetaDataWidget", "toggleRotateFlipScaleWidget", "toggleRedEyeWidget"}));
    // Leaving edit mode has to return to the 10 entries of the image-CD form, not to the 13 of the
    // normal one.
    toolbar.leaveEditImageMode();
    EXPECT_EQ(myNames.describe(toolbar.actions()), ourDockToggles + QStringList({"toggleSlideShow"}));
    grab(&toolbar, QStringLiteral("VDToolbar_imageCD.png"));
}

TEST_F(VDToolbarTest, contextMenuIsBuiltOnceAndShownAtThePoint)
{
    VDContextMenuRegistry *registry = VDContextMenuRegistry::instance();
    EXPECT_EQ(VDContextMenuRegistry::instance(), registry);
    QMenu *menu = registry->imageMenu();
    const QStringList entries {"rotate90DegreeClockwise",
                               "rotate90DegreeCounterClockwise",
                               "removeRedEye",
                               "createBackgroundImage",
                               "deletePhoto",
                               "startVKH",
                               "-",
                               "[&Ansicht]",
                               "[&Bearbeiten]",
                               "[&Effekte]"};
    EXPECT_EQ(myNames.describe(menu), entries);
    // Its own view menu in the normal form, and the component's menus without the menu bar's additions.
    QMenu *view = VDActionNames::subMenu(menu, "&Ansicht");
    // value() yields an empty string past the end, so a menu that is too short fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(myNames.describe(view).value(2), QStringLiteral("gridViewMode"));
    const std::unique_ptr<QMenu> edit(RVMTActionRegistry::instance()->createEditImageMenu());
    EXPECT_EQ(myNames.describe(VDActionNames::subMenu(menu, "&Bearbeiten")), myNames.describe(edit.get()));

    // Edit-image mode changes nothing but the enabled state of the non-editing entries.
    VDActionRegistry::instance()->enterEditImageMode();
    EXPECT_EQ(myNames.describe(menu), entries);
    // Compares pointers: the submenu has to be the same object as before, not an equal one built
    // anew.
    EXPECT_EQ(view, VDActionNames::subMenu(menu, "&Ansicht"));
    QAction *deletePhoto = VDActionRegistry::instance()->deletePhoto();
    EXPECT_FALSE(deletePhoto->isEnabled());
    EXPECT_TRUE(VDActionRegistry::instance()->rotate90DegreeClockwise()->isEnabled());

    const QPoint at(120, 90);
    QPoint shownAt;
    bool deleteShownDisabled = false;
    // Queued before showImageMenu(), because the results are read right after that call: the
    // lambda has to run while the call still waits for the menu. It writes to locals by reference,
    // so it must not run after the test has ended.
    QTimer::singleShot(0, [&] {
        // Position and entry geometry mean something once the menu is on screen, hence the wait of
        // up to 30 seconds.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }, 30000));
        shownAt = menu->pos();
        // A non-empty geometry shows that the disabled entry still takes up room in the menu, so
        // it is greyed out and not hidden.
        deleteShownDisabled = !menu->actionGeometry(deletePhoto).isEmpty() && !deletePhoto->isEnabled();
        EXPECT_TRUE(menu->grab().save(VDScreenshot::path(QStringLiteral("VDContextMenu_edit.png"))));
        menu->close();
    });
    registry->showImageMenu(at);
    // The action registry outlives this test, so edit mode is undone here.
    VDActionRegistry::instance()->leaveEditImageMode();
    EXPECT_EQ(shownAt, at);
    EXPECT_TRUE(deleteShownDisabled);
}

} // namespace
