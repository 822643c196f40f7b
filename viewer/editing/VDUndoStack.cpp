/*
 * Moves one position along a list of commands and reports after each push, clear, undo and redo
 * what is possible next. Undo runs the command at the position and then steps back; redo steps
 * forward first and then runs.
 */
#include "viewer/editing/VDUndoStack.h"

#include <QUndoCommand>

VDUndoStack::VDUndoStack()
    : myCommands {new QUndoCommand}
    , myPosition(1)
{
}

VDUndoStack::~VDUndoStack()
{
    qDeleteAll(myCommands);
}

bool VDUndoStack::canUndo() const
{
    return hasPosition() && myPosition > 0;
}

bool VDUndoStack::canRedo() const
{
    return hasPosition() && myPosition + 1 < myCommands.size();
}

int VDUndoStack::count() const
{
    return myCommands.size();
}

QUndoCommand *VDUndoStack::command(int theIndex) const
{
    return myCommands.at(theIndex);
}

void VDUndoStack::push(QUndoCommand *theCommand)
{
    if (hasPosition())
        dropAfterPosition();
    myCommands.append(theCommand);
    myPosition = myCommands.size() - 1;
    emitState();
}

void VDUndoStack::clear()
{
    // Position 0 makes dropAfterPosition() spare the base command alone; the size, then 1, stands
    // for no position.
    myPosition = 0;
    dropAfterPosition();
    myPosition = myCommands.size();
    emitState();
}

void VDUndoStack::undo()
{
    if (canUndo()) {
        // After two pushes the size is 3 and the position 2. One undo runs entry 2 and leaves
        // position 1, so canRedo() finds 2 below 3.
        myCommands.at(myPosition)->undo();
        --myPosition;
    }
    emitState();
}

void VDUndoStack::redo()
{
    if (canRedo()) {
        ++myPosition;
        myCommands.at(myPosition)->redo();
    }
    emitState();
}

void VDUndoStack::dropAfterPosition()
{
    while (myCommands.size() > myPosition + 1)
        delete myCommands.takeLast();
}

void VDUndoStack::emitState()
{
    emit canUndoChanged(canUndo());
    emit canRedoChanged(canRedo());
}
