/*
 * Pins down how VDUndoStack moves its position over the pushed commands and when it runs, keeps or
 * deletes them. Index 0 holds a base command that is never undone, so pushed commands start at
 * index 1 and count() is one more than their number. LoggingCommand writes each run into a log and
 * can raise a flag on deletion, while signal spies follow the announced state. Tests declare the
 * log and flags before the stack, so that they outlive the commands writing to them.
 */
#include "viewer/editing/VDUndoStack.h"

#include <QSignalSpy>
#include <QUndoCommand>

#include <gtest/gtest.h>

namespace {

/// Records which of its operations ran, in order, in a shared log.
class LoggingCommand : public QUndoCommand
{
public:
    // The command keeps bare pointers to the log and the flag, so both must live as long as it
    // does. Without a flag its deletion goes unrecorded.
    LoggingCommand(QStringList *theLog, const QString &theName, bool *theDeleted = nullptr)
        : myLog(theLog)
        , myDeleted(theDeleted)
    {
        setText(theName);
    }
    ~LoggingCommand() override
    {
        if (myDeleted)
            *myDeleted = true;
    }
    void undo() override { myLog->append(QStringLiteral("undo ") + text()); }
    void redo() override { myLog->append(QStringLiteral("redo ") + text()); }

private:
    QStringList *myLog;
    bool *myDeleted;
};

/// The last values of both signals, as "undo redo".
QString lastState(const QSignalSpy &theUndo, const QSignalSpy &theRedo)
{
    // Both signals must have fired at least once, since last() on an empty spy is invalid.
    return QStringLiteral("%1 %2").arg(theUndo.last().at(0).toBool()).arg(theRedo.last().at(0).toBool());
}

TEST(VDUndoStackTest, NewStackHasOnlyTheBaseCommand)
{
    VDUndoStack stack;
    EXPECT_EQ(stack.count(), 1);
    EXPECT_FALSE(stack.canUndo());
    EXPECT_FALSE(stack.canRedo());
    // Nothing to undo or redo: both do nothing, and say so.
    QSignalSpy undoState(&stack, &VDUndoStack::canUndoChanged);
    stack.undo();
    stack.redo();
    // One signal for each of the two calls, even though the state stayed the same.
    EXPECT_EQ(undoState.count(), 2);
    EXPECT_FALSE(undoState.last().at(0).toBool());
}

TEST(VDUndoStackTest, UndoAndRedoWalkThePositionAndRunTheCommands)
{
    QStringList log;
    VDUndoStack stack;
    QSignalSpy undoState(&stack, &VDUndoStack::canUndoChanged);
    QSignalSpy redoState(&stack, &VDUndoStack::canRedoChanged);

    stack.push(new LoggingCommand(&log, QStringLiteral("a")));
    EXPECT_EQ(lastState(undoState, redoState), QStringLiteral("1 0"));
    stack.push(new LoggingCommand(&log, QStringLiteral("b")));
    EXPECT_TRUE(log.isEmpty()) << "push does not run the edit again";

    // With the base at 0, a at 1 and b at 2, this undo moves the position from 2 to 1: a can still
    // be undone and b redone, hence "1 1".
    stack.undo();
    EXPECT_EQ(log, QStringList {QStringLiteral("undo b")});
    EXPECT_EQ(lastState(undoState, redoState), QStringLiteral("1 1"));
    stack.redo();
    EXPECT_EQ(log.last(), QStringLiteral("redo b"));
    EXPECT_EQ(lastState(undoState, redoState), QStringLiteral("1 0"));

    stack.undo();
    stack.undo();
    // Skips the two entries of the earlier undo and redo of b. Commands are undone newest first.
    EXPECT_EQ(log.mid(2), (QStringList {QStringLiteral("undo b"), QStringLiteral("undo a")}));
    EXPECT_EQ(lastState(undoState, redoState), QStringLiteral("0 1"));
    stack.undo();
    EXPECT_EQ(log.size(), 4) << "the base command is never undone";
}

TEST(VDUndoStackTest, PushDropsAndDeletesTheUndoneCommands)
{
    QStringList log;
    bool firstDeleted = false;
    bool secondDeleted = false;
    VDUndoStack stack;
    stack.push(new LoggingCommand(&log, QStringLiteral("a"), &firstDeleted));
    stack.push(new LoggingCommand(&log, QStringLiteral("b"), &secondDeleted));
    stack.undo();
    stack.undo();

    stack.push(new LoggingCommand(&log, QStringLiteral("c")));
    // Both commands were undone, so the position was back at the base. The push removes a and b
    // and adds c, which takes the count from 3 to 2.
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.command(1)->text(), QStringLiteral("c"));
    EXPECT_TRUE(firstDeleted);
    EXPECT_TRUE(secondDeleted);
    EXPECT_TRUE(stack.canUndo());
    EXPECT_FALSE(stack.canRedo());
}

TEST(VDUndoStackTest, ClearKeepsOnlyTheBaseCommand)
{
    QStringList log;
    bool deleted = false;
    VDUndoStack stack;
    stack.push(new LoggingCommand(&log, QStringLiteral("a"), &deleted));
    stack.push(new LoggingCommand(&log, QStringLiteral("b")));
    // Created after the pushes, so the states checked below can only come from clear().
    QSignalSpy undoState(&stack, &VDUndoStack::canUndoChanged);
    QSignalSpy redoState(&stack, &VDUndoStack::canRedoChanged);

    stack.clear();
    EXPECT_EQ(stack.count(), 1);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(lastState(undoState, redoState), QStringLiteral("0 0"));
    // A cleared stack is like a new one: the next push removes nothing.
    stack.push(new LoggingCommand(&log, QStringLiteral("c")));
    EXPECT_EQ(stack.count(), 2);
    // Neither pushing nor clearing ran an undo or a redo.
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
