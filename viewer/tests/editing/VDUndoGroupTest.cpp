/*
 * Checks how VDUndoGroup passes undo and redo to its active VDUndoStack and announces the outcome
 * through canUndoChanged and canRedoChanged. The fixture gives the tests a group of their own with
 * a spy on both signals, which lastState folds into a short text; the test of the registry's
 * QActions uses the process-wide group instead. The later tests copy a stack for another photo and
 * let VDImageEditingUndoCommand write to files, comparing metadata read before and after. A stack
 * must be listed with addStack before setActiveStack takes effect on it.
 */
#include "viewer/editing/VDUndoGroup.h"

#include "testsupport/RVExiftool.h"
#include "viewer/editing/VDFlipHorizontalUndoCommand.h"
#include "viewer/editing/VDFlipVerticalUndoCommand.h"
#include "viewer/editing/VDImageEditingUndoCommand.h"
#include "viewer/editing/VDUndoStack.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/control/VDControllerFixture.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>

namespace {

/// Counts its undo runs.
class CountingCommand : public QUndoCommand
{
public:
    void undo() override { ++undone; }
    int undone = 0;
};

/// The undo and redo states the group announced last, as "undo redo"; "" when none.
QString lastState(const QSignalSpy &theUndo, const QSignalSpy &theRedo)
{
    // Calling last() on an empty spy is invalid, so a signal that never fired has to be caught
    // here.
    if (theUndo.isEmpty() || theRedo.isEmpty())
        return QString();
    // A bool goes into arg() as a number, so "1 0" reads: undo possible, redo not.
    return QStringLiteral("%1 %2").arg(theUndo.last().at(0).toBool()).arg(theRedo.last().at(0).toBool());
}

/// A photo of a file, made as the collection makes one.
std::unique_ptr<VDPhoto> openPhoto(const QString &thePath)
{
    auto photo = std::make_unique<VDPhoto>();
    photo->setPixelMap(QFileInfo(thePath));
    // The metadata takes its source from the photo's pixel map, so setPixelMap has to come first.
    photo->vdMetaData()->setVDPixelmapSource(photo->vdPixelMap(false));
    return photo;
}

// The group drives the registry's actions, which exist once the main window does.
class VDUndoGroupTest : public VDControllerFixture
{
protected:
    void SetUp() override
    {
        VDControllerFixture::SetUp();
        myGroup = std::make_unique<VDUndoGroup>(nullptr);
        // The spies hear only what is emitted after this point, so they are set up before a test
        // touches the group.
        myUndoState = std::make_unique<QSignalSpy>(myGroup.get(), &VDUndoGroup::canUndoChanged);
        myRedoState = std::make_unique<QSignalSpy>(myGroup.get(), &VDUndoGroup::canRedoChanged);
    }

    // Declared before the spies, so it is destroyed after them.
    std::unique_ptr<VDUndoGroup> myGroup;
    std::unique_ptr<QSignalSpy> myUndoState;
    std::unique_ptr<QSignalSpy> myRedoState;
};

TEST_F(VDUndoGroupTest, WithoutStacksNothingHappensButTheStateIsSaid)
{
    myGroup->undo();
    myGroup->redo();
    // One announcement for the undo and one for the redo, although neither changed anything.
    EXPECT_EQ(myUndoState->count(), 2);
    EXPECT_EQ(lastState(*myUndoState, *myRedoState), QStringLiteral("0 0"));
    EXPECT_EQ(myGroup->activeStack(), nullptr);
}

TEST_F(VDUndoGroupTest, ActiveStackIsForwardedOnce)
{
    VDUndoStack stack;
    auto *command = new CountingCommand;
    myGroup->setActiveStack(&stack);
    EXPECT_EQ(myGroup->activeStack(), nullptr) << "only a listed stack becomes active";
    myGroup->addStack(&stack);
    myGroup->setActiveStack(&stack);
    myGroup->setActiveStack(&stack);
    // Drops whatever adding and activating announced, so that the count below belongs to the push
    // alone. Had the second setActiveStack connected the stack again, the count would be 2.
    myUndoState->clear();
    stack.push(command);
    EXPECT_EQ(myUndoState->count(), 1) << "one forward, however often the stack was made active";
    EXPECT_EQ(lastState(*myUndoState, *myRedoState), QStringLiteral("1 0"));

    myGroup->undo();
    // The command may still be read here: undo moves the stack's position back but keeps the
    // command for a redo.
    EXPECT_EQ(command->undone, 1);
    EXPECT_EQ(lastState(*myUndoState, *myRedoState), QStringLiteral("0 1"));

    // A second stack keeps the first active; removing the active one leaves none.
    VDUndoStack other;
    myGroup->addStack(&other);
    EXPECT_EQ(myGroup->activeStack(), &stack);
    myGroup->removeStack(&stack);
    EXPECT_EQ(myGroup->activeStack(), nullptr);
    // The removed stack itself could still redo its command, which would read "0 1". The group
    // reports "0 0" because it has no active stack any more.
    EXPECT_EQ(lastState(*myUndoState, *myRedoState), QStringLiteral("0 0"));
    myUndoState->clear();
    stack.push(new CountingCommand);
    EXPECT_TRUE(myUndoState->isEmpty()) << "a removed stack is no longer heard";
}

TEST_F(VDUndoGroupTest, TheActionsFollowTheProcessWideGroup)
{
    // The registry's actions follow this shared instance, not the fixture's myGroup, whose spies
    // hear nothing of this test.
    VDUndoGroup *group = VDUndoGroup::instance();
    QAction *undo = VDActionRegistry::instance()->undo();
    QAction *redo = VDActionRegistry::instance()->redo();
    VDUndoStack stack;
    auto *command = new CountingCommand;
    group->addStack(&stack);
    group->setActiveStack(&stack);
    stack.push(command);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    EXPECT_EQ(command->undone, 1);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    // The shared group outlives this test while the stack is a local variable, so it must be taken
    // off the list before it goes out of scope.
    group->removeStack(&stack);
}

TEST_F(VDUndoGroupTest, CopiedStackKeepsKindsAndTextsForTheNewPhoto)
{
    // Both photos are declared before the stacks and so outlive the commands that point to them.
    VDPhoto original;
    VDPhoto photo;
    VDUndoStack source;
    auto *flip = new VDFlipHorizontalUndoCommand;
    flip->setText(QStringLiteral("Spiegeln"));
    flip->setOriginal(&original);
    source.push(flip);
    source.push(new VDFlipVerticalUndoCommand);
    source.push(new VDImageEditingUndoCommand);
    // Moves the source's position back by one, to show that an undone command is copied too.
    source.undo();

    VDUndoStack target;
    target.push(new CountingCommand);
    VDUndoGroup::copyUndoStack(source, target, &photo);
    // The base command plus three copies. The CountingCommand pushed before is gone, so copying
    // replaces the target's content; appending would have given 5.
    ASSERT_EQ(target.count(), 4);
    EXPECT_NE(dynamic_cast<VDFlipHorizontalUndoCommand *>(target.command(1)), nullptr);
    EXPECT_NE(dynamic_cast<VDFlipVerticalUndoCommand *>(target.command(2)), nullptr);
    const auto *plain = dynamic_cast<VDImageEditingUndoCommand *>(target.command(3));
    ASSERT_NE(plain, nullptr);
    // The cast above would accept a subclass as well, so this check rules out that the plain
    // command was turned into a horizontal flip.
    EXPECT_EQ(dynamic_cast<VDFlipHorizontalUndoCommand *>(target.command(3)), nullptr);
    const auto *copy = static_cast<VDImageEditingUndoCommand *>(target.command(1));
    EXPECT_EQ(copy->text(), QStringLiteral("Spiegeln"));
    // The copy shares the original's pointer with its source, while the current photo is the one
    // handed to copyUndoStack.
    EXPECT_EQ(copy->original(), &original);
    EXPECT_EQ(copy->currentPhoto(), &photo);
    EXPECT_TRUE(copy->skipsNextRedo());
    // The position ends on the last copy.
    EXPECT_TRUE(target.canUndo());
    EXPECT_FALSE(target.canRedo());
    // Called on the command itself, because the stack stands at its end and has nothing to redo.
    // This one call uses up the skip.
    target.command(1)->redo();
    EXPECT_FALSE(copy->skipsNextRedo());
}

// Undo writes the original's pixels into the edited photo's file through the photo's own
// writer: the file keeps its capture date, camera and position.
TEST_F(VDUndoGroupTest, UndoRestoresThePixelsAndKeepsTheMetadata)
{
    const QString folder = folderWith({QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("gps/DSCN0021.jpg")});
    const std::unique_ptr<VDPhoto> original = openPhoto(folder + QStringLiteral("/DSCN0010.jpg"));
    const QString path = folder + QStringLiteral("/DSCN0021.jpg");
    const std::unique_ptr<VDPhoto> edited = openPhoto(path);
    const QStringList texts = {QStringLiteral("ExifIFD:DateTimeOriginal"), QStringLiteral("IFD0:Model")};
    // The viewer keeps positions to the second of arc's tenth: a metre or so.
    const QStringList positions = {QStringLiteral("GPS:GPSLatitude"), QStringLiteral("GPS:GPSLongitude")};
    // Has to be read before the undo, which overwrites this very file.
    const QJsonObject before = RVExiftool::json(path);

    VDImageEditingUndoCommand command;
    command.setOriginal(original.get());
    command.setCurrentPhoto(edited.get());
    command.undo();
    const QJsonObject after = RVExiftool::json(path);
    for (const QString &tag : texts) {
        // A missing tag would read as an empty string both times and compare equal, so its
        // presence is checked first.
        EXPECT_FALSE(before.value(tag).isUndefined()) << qPrintable(tag);
        EXPECT_EQ(after.value(tag).toString(), before.value(tag).toString()) << qPrintable(tag);
    }
    for (const QString &tag : positions) {
        // A missing position would read as 0.0 and pass the comparison below in the same way. The
        // tolerance of 1e-5 degrees is about 1.1 m of latitude.
        EXPECT_NE(before.value(tag).toDouble(), 0.0) << qPrintable(tag);
        EXPECT_NEAR(after.value(tag).toDouble(), before.value(tag).toDouble(), 1e-5) << qPrintable(tag);
    }
    // Read afresh from disk, whereas the last check looks at the pixmap the photo holds in memory.
    const QImage restored(path);
    const QImage source(folder + QStringLiteral("/DSCN0010.jpg"));
    EXPECT_EQ(restored.size(), source.size());
    EXPECT_EQ(edited->vdPixelMap(false)->getOriginalPixmap().size(), source.size()) << "reloaded";
}

TEST_F(VDUndoGroupTest, FailedUndoIsReported)
{
    const QString folder = folderWith({QStringLiteral("Nikon_D70.jpg")});
    const std::unique_ptr<VDPhoto> original = openPhoto(folder + QStringLiteral("/Nikon_D70.jpg"));
    const std::unique_ptr<VDPhoto> edited = openPhoto(myTree.path(QStringLiteral("gone/edited.jpg")));
    QStringList warned;
    VDPhoto::setSaveWarner([&warned](const QString &theName) { warned.append(theName); });

    VDImageEditingUndoCommand command;
    command.setOriginal(original.get());
    command.setCurrentPhoto(edited.get());
    command.undo();
    // Comparing the whole list also shows that the warner was called exactly once, with the full
    // path of the edited photo.
    EXPECT_EQ(warned, QStringList {myTree.path(QStringLiteral("gone/edited.jpg"))});
}

} // namespace
