/*
 * Walks the effect catalogue and holds each entry's flags and texts against the objects built from
 * it: the created processor, the factory's action, the registry's action, the dock button and the
 * editor command. The expectations are computed from the entry, so a new entry is covered without
 * touching the tests. A capturing editor stands in for the real one in the command test, so that
 * triggering an action shows which processor is handed over without running it.
 */
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "imageprocessing/framework/RVImageProcessor.h"
#include "imageprocessinggui/actions/RVImageProcessingActionFactory.h"
#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"
#include "viewercomponent/docks/RVMTDockWidgetRegistry.h"
#include "viewercomponent/editor/RVMTImageEditor.h"

#include <QAction>
#include <QIcon>
#include <QSet>
#include <QToolButton>

#include <gtest/gtest.h>

// Each entry of the catalogue against what the factory, the registries, the dock and the
// editor make of it; what an entry should have comes from its own flags.

namespace {

using Catalogue = RVEffectCatalogue;

// The factors keep the channels within 0 to 255: at the far corner x = 39 and y = 29 give red 234,
// green 232 and blue 122.
QImage testImage()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, 200 - x * 2));
    return image;
}

/// The icon as the action factory finds it: the ":marenta/" pictures by path.
QIcon iconOf(const Catalogue::Entry &theEntry)
{
    return theEntry.iconId.startsWith(QLatin1String(":marenta")) ? QIcon(theEntry.iconId)
                                                                 : RVGUIWidgetsConfig::loadIconById(theEntry.iconId);
}

/// Records what a command hands to the common routine instead of running it.
class CapturingEditor : public RVMTImageEditor
{
public:
    CapturingEditor()
        : RVMTImageEditor(nullptr, testImage())
    {
    }

    QSharedPointer<RVImageProcessor> myProcessor;
    bool myOffer = false;
    int myCalls = 0;

protected:
    // The shared pointer keeps the processor alive after the slot has returned, so the test can
    // still ask for its name. The middle flag is not recorded.
    void applyEffect(QSharedPointer<RVImageProcessor> theProcessor, bool, bool theOffer) override
    {
        myProcessor = theProcessor;
        myOffer = theOffer;
        ++myCalls;
    }
};

class RVMTEffectCatalogueTest : public ::testing::Test
{
protected:
    RVStagedResources myResources;
    const Catalogue *myCatalogue = Catalogue::instance();
    RVImageProcessingActionFactory *myFactory = RVImageProcessingActionFactory::instance();
    RVMTActionRegistry *myRegistry = RVMTActionRegistry::instance();
};

} // namespace

TEST_F(RVMTEffectCatalogueTest, EntriesAreFiledByTheirIdsUnderNamesOfTheirOwn)
{
    ASSERT_FALSE(myCatalogue->entries().empty());
    QSet<QString> names;
    for (const Catalogue::Entry &entry : myCatalogue->entries()) {
        SCOPED_TRACE(entry.effectName.toStdString());
        // Compares addresses: the lookup has to return the stored entry, not a copy. Two entries
        // sharing an id would fail here as well, since one lookup cannot return both.
        EXPECT_EQ(&myCatalogue->entry(entry.id), &entry);
        EXPECT_FALSE(entry.effectName.isEmpty());
        EXPECT_FALSE(names.contains(entry.effectName)) << "two entries under one name";
        names.insert(entry.effectName);
        const std::unique_ptr<RVImageProcessor> made = myCatalogue->create(entry.id);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->effectName(), entry.effectName);
        // The flag in the entry repeats what the processor knows about itself, so the two have to
        // be changed together.
        EXPECT_EQ(made->parameterContainer().hasVisibleParameters(), entry.hasVisibleParameters);
        for (const QString &key : entry.parameterKeys)
            EXPECT_TRUE(made->parameterContainer().parameter(key)) << key.toStdString();
    }
}

TEST_F(RVMTEffectCatalogueTest, EveryEntryHasItsActionIconAndPreview)
{
    const QList<QAction *> listed = myRegistry->allActions();
    const RVMessageCapture quiet;
    for (const Catalogue::Entry &entry : myCatalogue->entries()) {
        SCOPED_TRACE(entry.effectName.toStdString());
        QAction *action = myFactory->getAction(entry.effectName);
        ASSERT_NE(action, nullptr) << "the factory has no action";
        EXPECT_EQ(myFactory->action(entry.id), action);
        EXPECT_EQ(action->text(), entry.actionText());

        // Asks for a pixmap because an icon made from a path counts as non-null even when the file
        // does not exist; only rendering shows the missing picture.
        EXPECT_FALSE(iconOf(entry).pixmap(16).isNull()) << entry.iconId.toStdString();

        const bool command = entry.has(Catalogue::EditingCommand);
        // The registry knows editing commands only. For another entry the factory still has an
        // action, but the registry answers null and does not list it.
        EXPECT_EQ(myRegistry->effectAction(entry.id), command ? action : nullptr);
        EXPECT_EQ(listed.count(action), command ? 1 : 0);
        for (const QString &key : entry.shortcuts) {
            // contains() allows further shortcuts on the action, but the ones named in the entry
            // must be there.
            EXPECT_TRUE(action->shortcuts().contains(QKeySequence(key, QKeySequence::PortableText)));
        }
        if (!entry.commandToolTip.isEmpty()) {
            // Only the start is compared, because the key may follow in brackets, as in a tool tip
            // ending in "(R)".
            EXPECT_TRUE(action->toolTip().startsWith(entry.commandToolTip));
        }

        const std::unique_ptr<RVImageProcessor> effect = myCatalogue->create(entry.id);
        // The source has to be set before a preview is asked for, as both calls below work on it.
        effect->setSourceImage(testImage());
        // Works in both directions: an entry with the flag must deliver an image, one without it
        // must deliver a null image. The rectangle in the next check lies inside the 40 x 30
        // source.
        EXPECT_EQ(effect->generatePreview(QSize(20, 15)).isNull(), !entry.has(Catalogue::Preview));
        EXPECT_EQ(effect->generatePreview(QRect(5, 5, 20, 15)).isNull(), !entry.has(Catalogue::Preview));
    }
}

TEST_F(RVMTEffectCatalogueTest, DockedEntriesHaveTheirButtonInTheRegistryDock)
{
    RVEffectsWidget *dock = RVMTDockWidgetRegistry::instance(QString())->effectsWidget();
    ASSERT_NE(dock, nullptr);
    // Counts the entries really checked, so that a catalogue without any dock flag fails below
    // instead of passing with an empty loop.
    int docked = 0;
    for (const Catalogue::Entry &entry : myCatalogue->entries()) {
        if (!entry.has(Catalogue::DockButton))
            continue;
        SCOPED_TRACE(entry.effectName.toStdString());
        ++docked;
        QToolButton *button = dock->effectButton(entry.id);
        ASSERT_NE(button, nullptr) << "the dock has no button";
        EXPECT_EQ(button->defaultAction(), myRegistry->effectAction(entry.id));
        // The comparison before this one would also hold if both sides were null.
        EXPECT_NE(button->defaultAction(), nullptr);
    }
    EXPECT_GT(docked, 0);
}

TEST_F(RVMTEffectCatalogueTest, ComponentCommandsRunTheirEntrysEffect)
{
    CapturingEditor editor;
    myRegistry->connectWithImageEditor(editor);
    for (const Catalogue::Entry &entry : myCatalogue->entries()) {
        // A command with a dialog of its own asks before it builds its effect.
        if (!entry.has(Catalogue::EditingCommand) || entry.has(Catalogue::OwnDialog))
            continue;
        SCOPED_TRACE(entry.effectName.toStdString());
        // The editor serves all entries, so the count starts again for each one; otherwise the
        // call of an earlier command would be counted here.
        editor.myCalls = 0;
        myRegistry->effectAction(entry.id)->trigger();
        // Such a command is an editing action that the connected editor does not answer, so its
        // trigger must leave the count at 0.
        if (!entry.has(Catalogue::ComponentCommand)) {
            EXPECT_EQ(editor.myCalls, 0);
            continue;
        }
        // Guards the lines below: without a call the processor would be empty or left over from
        // the entry before.
        ASSERT_EQ(editor.myCalls, 1);
        EXPECT_EQ(editor.myProcessor->effectName(), entry.effectName);
        EXPECT_EQ(editor.myOffer, entry.has(Catalogue::ComponentPreview));
    }
}
