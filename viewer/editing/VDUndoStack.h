#pragma once

#include <QList>
#include <QObject>

class QUndoCommand;

/*
 * The edits of one photo as a list of undo commands. Entry 0 is a base command that
 * stands for the state before any edit; the current position names the last command that
 * is done (the base command when everything is undone, none while the stack is new or
 * cleared). push() does not run the command: the edit has happened already.
 *
 * The stack owns its commands: those that push() or clear() drop are deleted, the others
 * go with the stack. GUI thread only.
 */
class VDUndoStack : public QObject
{
    Q_OBJECT

public:
    VDUndoStack();
    ~VDUndoStack() override;

    bool canUndo() const;
    bool canRedo() const;
    /// The number of entries, the base command included.
    int count() const;
    /// Entry theIndex, 0 to count() - 1; entry 0 is the base command.
    QUndoCommand *command(int theIndex) const;
    /// Drops every entry after the current position, appends theCommand and makes it the
    /// current position.
    void push(QUndoCommand *theCommand);
    /// Only the base command remains, and no position.
    void clear();

signals:
    void canRedoChanged(bool theCanRedo);
    void canUndoChanged(bool theCanUndo);

public slots:
    void redo();
    void undo();

private:
    bool hasPosition() const { return myPosition < myCommands.size(); }
    void emitState();
    void dropAfterPosition();

    QList<QUndoCommand *> myCommands;
    /// myCommands.size() stands for no position.
    int myPosition;
};
