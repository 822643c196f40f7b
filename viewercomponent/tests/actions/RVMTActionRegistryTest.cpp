/*
 * Checks what the shared action registry hands out: the ordered list of editing actions, their
 * shortcuts and tool tips, the linked toggles and the two menus. The comparisons are mostly made
 * on action pointers, so a list or menu passes when it holds the registry's own objects in the
 * expected order, not look-alikes with the same text. The fixture fetches the registry through
 * instance() and never deletes it, so state set on an action can be met again by a later test.
 */
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include "testsupport/RVStagedResources.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class RVMTActionRegistryTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the resources are constructed before the
    // registry is fetched. Keep this one first, because the tests expect icons to be loaded.
    RVStagedResources myResources;
    RVMTActionRegistry *myRegistry = RVMTActionRegistry::instance();
};

// The parameter type lets callers pass a bare Qt::Key_R or a sum such as Qt::CTRL + Qt::Key_H,
// which convert implicitly. Native text follows the platform's spelling of the keys, so the
// expected tool tips are not tied to one system.
QString native(const QKeySequence &theKeys)
{
    return theKeys.toString(QKeySequence::NativeText);
}

} // namespace

TEST_F(RVMTActionRegistryTest, ListsFiftyOneEditingActionsInOrder)
{
    const QList<QAction *> all = myRegistry->allActions();
    // Stops the test on a wrong size, since at(50) below is valid only with 51 entries.
    ASSERT_EQ(all.size(), 51);
    EXPECT_EQ(all.at(0), myRegistry->discardChanges());
    EXPECT_EQ(all.at(1), myRegistry->rotate90DegreeClockwise());
    EXPECT_EQ(all.at(7), myRegistry->adjustContrast());
    EXPECT_EQ(all.at(9), myRegistry->removeRedEye());
    EXPECT_EQ(all.at(15), myRegistry->cutImageRegion());
    EXPECT_EQ(all.at(37), myRegistry->collage());
    EXPECT_EQ(all.at(38), myRegistry->blur());
    EXPECT_EQ(all.at(49), myRegistry->toggleRedEyeWidget());
    EXPECT_EQ(all.at(50), myRegistry->escape());
    // The short crop toggle appears in the edit menu but is kept out of the list, so code walking
    // allActions() does not meet it.
    EXPECT_FALSE(all.contains(myRegistry->toggleRotateFlipScaleWidgetShortDescription()));
    // A set drops repeated pointers, so 51 entries that give a set of 51 are all distinct.
    EXPECT_EQ(QSet<QAction *>(all.begin(), all.end()).size(), 51) << "an action listed twice";
    for (QAction *action : all) {
        // Has to abort rather than continue, because the next check reads the action's text.
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(RVMTActionRegistry::actionIsEditingAction(action)) << action->text().toStdString();
    }
    EXPECT_EQ(myRegistry->editImageActions(), all);
    // The accessor exists but yields null here, so a caller has to test the pointer before using
    // it.
    EXPECT_EQ(myRegistry->applyImageChanges(), nullptr);
    EXPECT_EQ(myRegistry->toolbarActions(),
              (QList<QAction *> {myRegistry->openEffectWidget(), myRegistry->toggleRotateFlipScaleWidget(),
                                 myRegistry->toggleRedEyeWidget()}));
    // The blur command is the factory's background effect; the own background action is another.
    EXPECT_NE(myRegistry->blur(), myRegistry->createBackgroundImage());
    EXPECT_EQ(myRegistry->createBackgroundImage()->text(), QStringLiteral("Hintergrundbild"));
    EXPECT_FALSE(myRegistry->zoomIn()->icon().isNull()) << "ico_image_zoom_in missing from the icon list";
    EXPECT_FALSE(myRegistry->openEffectWidget()->icon().isNull()) << "ico_fx missing from the icon list";
}

TEST_F(RVMTActionRegistryTest, ShortcutsAreApplicationWideAndNamedInToolTips)
{
    struct Row
    {
        QAction *action;
        QList<QKeySequence> keys;
    };
    const QList<Row> rows = {
        {myRegistry->rotate90DegreeClockwise(), {QKeySequence(Qt::Key_R), QKeySequence(Qt::CTRL + Qt::Key_R)}},
        {myRegistry->rotate90DegreeCounterClockwise(), {QKeySequence(Qt::Key_L), QKeySequence(Qt::CTRL + Qt::Key_L)}},
        {myRegistry->rotate180Degree(), {QKeySequence(Qt::CTRL + Qt::Key_U)}},
        {myRegistry->flipHorizontal(), {QKeySequence(Qt::CTRL + Qt::Key_H)}},
        {myRegistry->flipVertical(), {QKeySequence(Qt::CTRL + Qt::Key_V)}},
        {myRegistry->discardChanges(), {QKeySequence(Qt::CTRL + Qt::Key_Z)}},
        {myRegistry->fitInWindowViewMode(), {QKeySequence(Qt::CTRL + Qt::Key_2)}},
        {myRegistry->originalSizeViewMode(), {QKeySequence(Qt::CTRL + Qt::Key_3)}},
        {myRegistry->escape(), {QKeySequence(Qt::Key_Escape)}},
        {myRegistry->zoomIn(), QKeySequence::keyBindings(QKeySequence::ZoomIn)},
        {myRegistry->zoomOut(), QKeySequence::keyBindings(QKeySequence::ZoomOut)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.action->text().toStdString());
        // Compares just the first key. mid() of an empty list is empty, so a platform without a
        // standard zoom binding expects an action without shortcuts instead of reading past the
        // end.
        EXPECT_EQ(row.action->shortcuts().mid(0, 1), row.keys.mid(0, 1));
        // Rows with two keys are compared in full and in order: R has to come before Ctrl+R. For
        // the other rows further shortcuts go unnoticed.
        if (row.keys.size() == 2) {
            EXPECT_EQ(row.action->shortcuts(), row.keys);
        }
        EXPECT_EQ(row.action->shortcutContext(), Qt::ApplicationShortcut);
    }
    // The tool tip names the first shortcut alone: R is in the brackets, Ctrl+R is not mentioned.
    EXPECT_EQ(myRegistry->rotate90DegreeClockwise()->toolTip(),
              QStringLiteral("Aktuelles Foto um 90 Grad im Uhrzeigersinn drehen (") + native(Qt::Key_R) + ')');
    EXPECT_TRUE(myRegistry->flipHorizontal()->toolTip().endsWith('(' + native(Qt::CTRL + Qt::Key_H) + ')'));
    // An action without a shortcut keeps its plain tool tip, with no empty brackets added.
    EXPECT_EQ(myRegistry->dropShadow()->toolTip(), QStringLiteral("Schatten erzeugen"));
    // The blank at the end belongs to the expected text; trimming it here makes the comparison
    // fail.
    EXPECT_EQ(myRegistry->cutImageRegion()->toolTip(), QStringLiteral("Gewählten Bildbereich jetzt zuschneiden "));

    // R and Ctrl+R reach the action in a window that shows it.
    QWidget window;
    // A shortcut works only through a widget that carries the action. The window does not take
    // ownership, so its end leaves the registry's action alive.
    window.addAction(myRegistry->rotate90DegreeClockwise());
    window.show();
    // An application-wide shortcut still needs an active window of the application, otherwise the
    // key clicks below trigger nothing.
    QApplication::setActiveWindow(&window);
    QSignalSpy rotated(myRegistry->rotate90DegreeClockwise(), &QAction::triggered);
    QTest::keyClick(&window, Qt::Key_R);
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    // One signal for each key click, so both shortcuts have to work; a count of 1 would mean that
    // one of them was lost.
    EXPECT_EQ(rotated.count(), 2);
}

TEST_F(RVMTActionRegistryTest, ViewModesExcludeEachOtherAndShortCropFollowsTheLongToggle)
{
    // Goes to original size first and back afterwards, so both directions of the exclusion are
    // seen whatever mode was checked at the start.
    myRegistry->originalSizeViewMode()->trigger();
    EXPECT_TRUE(myRegistry->originalSizeViewMode()->isChecked());
    EXPECT_FALSE(myRegistry->fitInWindowViewMode()->isChecked());
    myRegistry->fitInWindowViewMode()->trigger();
    EXPECT_FALSE(myRegistry->originalSizeViewMode()->isChecked());
    EXPECT_TRUE(myRegistry->fitInWindowViewMode()->isChecked());

    QAction *longToggle = myRegistry->toggleRotateFlipScaleWidget();
    QAction *shortToggle = myRegistry->toggleRotateFlipScaleWidgetShortDescription();
    EXPECT_EQ(shortToggle->text(), QStringLiteral("Zuschneiden..."));
    // The registry is shared, so the flag is remembered here and restored at the end of the test.
    const bool wasCheckable = longToggle->isCheckable();
    // trigger() flips the state of a checkable action only; without this the long toggle could not
    // change and the comparison with !before would fail.
    longToggle->setCheckable(true);
    QSignalSpy triggered(longToggle, &QAction::triggered);
    const bool before = longToggle->isChecked();
    shortToggle->trigger();
    // Exactly one signal: the short action passes its trigger on, and the synchronised state must
    // not trigger the long one again.
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(longToggle->isChecked(), !before);
    EXPECT_EQ(shortToggle->isChecked(), longToggle->isChecked());
    // setChecked() emits toggled but not triggered, so the short action has to follow the state
    // itself and not merely clicks on the long one.
    longToggle->setChecked(before);
    EXPECT_EQ(shortToggle->isChecked(), before);
    longToggle->setCheckable(wasCheckable);
}

TEST_F(RVMTActionRegistryTest, MenusFollowTheTableAndAreFreshOnEveryCall)
{
    RVMTActionRegistry *r = myRegistry;
    // A nullptr stands for a separator. Both crop toggles occur: the short one within the second
    // group and the long one alone after the last separator.
    const QList<QAction *> editOrder = {r->rotate90DegreeClockwise(),
                                        r->rotate90DegreeCounterClockwise(),
                                        r->rotate180Degree(),
                                        r->flipHorizontal(),
                                        r->flipVertical(),
                                        nullptr,
                                        r->scale(),
                                        r->toggleRotateFlipScaleWidgetShortDescription(),
                                        r->adjustContrast(),
                                        r->adjustHSB(),
                                        r->toggleRedEyeWidget(),
                                        nullptr,
                                        r->toggleRotateFlipScaleWidget()};
    const QList<QAction *> effectsOrder = {r->grayscale(),
                                           r->sepia(),
                                           r->BWImage(),
                                           r->blur(),
                                           r->motionBlur(),
                                           r->createBackgroundImage(),
                                           nullptr,
                                           r->oilPainting(),
                                           r->posterize(),
                                           r->charcoal(),
                                           r->shade(),
                                           r->createWeakContur(),
                                           r->createStrongContur(),
                                           r->illusion(),
                                           r->ripple(),
                                           r->threeDGrid(),
                                           r->softLense(),
                                           r->splash(),
                                           r->mosaic(),
                                           r->dropShadow(),
                                           nullptr,
                                           r->swirl(),
                                           r->arc(),
                                           r->implode(),
                                           r->explosion(),
                                           r->wave(),
                                           nullptr,
                                           r->openEffectWidget()};
    // Maps separators to nullptr, because a menu creates its own separator objects whose addresses
    // the test cannot know. After that one list comparison covers order, grouping and missing or
    // extra entries.
    const auto entries = [](QMenu *theMenu) {
        QList<QAction *> result;
        for (QAction *action : theMenu->actions())
            result.append(action->isSeparator() ? nullptr : action);
        return result;
    };
    // The menus come without a parent, so the caller has to delete them; the unique_ptr does it
    // here.
    std::unique_ptr<QMenu> edit(r->createEditImageMenu());
    std::unique_ptr<QMenu> edit2(r->createEditImageMenu());
    std::unique_ptr<QMenu> effects(r->createEffectsMenu());
    // Both menus are alive at this point, so different addresses prove two objects and not reused
    // memory.
    EXPECT_NE(edit.get(), edit2.get());
    EXPECT_EQ(edit->parent(), nullptr);
    EXPECT_EQ(edit->title(), QStringLiteral("&Bearbeiten"));
    EXPECT_EQ(effects->title(), QStringLiteral("&Effekte"));
    EXPECT_EQ(entries(edit.get()), editOrder);
    // The second menu must be complete too: the same actions sit in both menus at once and are not
    // moved out of the first.
    EXPECT_EQ(entries(edit2.get()), editOrder);
    EXPECT_EQ(entries(effects.get()), effectsOrder);
}
