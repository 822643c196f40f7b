/*
 * Checks how the dock registry picks the dock that starts visible, and how its three docks are
 * tied to the toggles of the action registry. The registry is created once per process and keeps
 * the choice of the first call, so the two tests about that choice run their bodies in a fresh
 * process. The last test may meet a registry made earlier and therefore assumes nothing about
 * which dock is visible at the start.
 */
#include "viewercomponent/docks/RVMTDockWidgetRegistry.h"

#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/docks/RVSaveImageOptionsWidget.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

// The first caller's dock name decides which dock starts visible: a fresh process each.
TEST(RVMTDockWidgetRegistryTest, FirstCallShowsOnlyTheDockOfThePlainName)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVStagedResources resources;
    RVMTDockWidgetRegistry *registry = RVMTDockWidgetRegistry::instance(QStringLiteral("EffectsDockWidget"));
    // A later call returns the same object and its name has no effect: the red eye dock named here
    // stays hidden.
    EXPECT_EQ(RVMTDockWidgetRegistry::instance(QStringLiteral("RedEyeDockWidget")), registry);
    EXPECT_TRUE(registry->effectsWidget()->isVisible());
    EXPECT_FALSE(registry->redEyeWidget()->isVisible());
    EXPECT_FALSE(registry->rotateFlipScaleImageWidget()->isVisible());
}

TEST(RVMTDockWidgetRegistryTest, KeyInsteadOfPlainNameShowsNothing)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVStagedResources resources;
    // With the leading RV the name has the form of the docks' object names, which does not select
    // a dock, so all three stay hidden.
    RVMTDockWidgetRegistry *registry = RVMTDockWidgetRegistry::instance(QStringLiteral("RVEffectsDockWidget"));
    EXPECT_FALSE(registry->effectsWidget()->isVisible());
    EXPECT_FALSE(registry->redEyeWidget()->isVisible());
    EXPECT_FALSE(registry->rotateFlipScaleImageWidget()->isVisible());
}

TEST(RVMTDockWidgetRegistryTest, DocksAreFiledBoundAndShowOnlyDiscard)
{
    RVStagedResources resources;
    RVMTDockWidgetRegistry *registry = RVMTDockWidgetRegistry::instance(QString());
    RVMTActionRegistry *actions = RVMTActionRegistry::instance();
    ASSERT_NE(registry->effectsWidget(), nullptr);
    ASSERT_NE(registry->redEyeWidget(), nullptr);
    ASSERT_NE(registry->rotateFlipScaleImageWidget(), nullptr);
    EXPECT_EQ(registry->rotateFlipScaleImageWidget()->objectName(), QStringLiteral("RVRotateFlipScaleImageDockWidget"));
    // The visibility actions are the action registry's own objects, so a menu entry, a tool button
    // and the dock share one checked state.
    EXPECT_EQ(registry->effectsVisibilityAction(), actions->openEffectWidget());
    EXPECT_EQ(registry->redEyeVisibilityAction(), actions->toggleRedEyeWidget());
    EXPECT_EQ(registry->rotateFlipScaleVisibilityAction(), actions->toggleRotateFlipScaleWidget());
    for (QAction *toggle : actions->toolbarActions())
        EXPECT_TRUE(toggle->isCheckable());

    // The element type is spelled out because the three pointers have different classes and no
    // common type could be deduced.
    for (QDockWidget *dock : std::initializer_list<QDockWidget *> {registry->effectsWidget(), registry->redEyeWidget(),
                                                                   registry->rotateFlipScaleImageWidget()}) {
        SCOPED_TRACE(dock->objectName().toStdString());
        auto *row = dock->findChild<RVSaveImageOptionsWidget *>();
        ASSERT_NE(row, nullptr);
        QStringList shown;
        // isVisibleTo(row) tells whether a button would show once its row does. isVisible() would
        // be false for all buttons of a closed dock and hide a wrong one.
        for (QPushButton *button : row->findChildren<QPushButton *>())
            if (button->isVisibleTo(row))
                shown << button->text();
        EXPECT_EQ(shown, QStringList {QStringLiteral("Verwerfen")});
    }

    // Both ways: the toggle shows the dock, closing the dock clears the toggle.
    RVRedEyeWidget *redEye = registry->redEyeWidget();
    QAction *toggle = actions->toggleRedEyeWidget();
    // Sets a known start: trigger() flips the state, so a toggle already checked would hide the
    // dock instead of showing it.
    toggle->setChecked(false);
    toggle->trigger();
    EXPECT_TRUE(redEye->isVisible());
    EXPECT_TRUE(toggle->isChecked());
    // Closing only hides the dock; the object stays, so the pointer is still used below.
    redEye->close();
    EXPECT_FALSE(redEye->isVisible());
    EXPECT_FALSE(toggle->isChecked());
}
