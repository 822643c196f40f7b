/*
 * Routes the undo and redo actions to whichever listed stack is active and passes that stack's
 * state back to them. A trigger goes from the action through the group to the stack; the stack's
 * signals return through the group's own signals to the enabled state of the actions. The active
 * stack is null or one of the listed stacks, and the group listens to that one alone.
 */
#include "viewer/editing/VDUndoGroup.h"

#include "viewer/editing/VDImageEditingUndoCommand.h"
#include "viewer/editing/VDUndoStack.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>

VDUndoGroup::VDUndoGroup(QObject *theParent)
    : QObject(theParent)
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    connect(this, &VDUndoGroup::canUndoChanged, actions->undo(), &QAction::setEnabled);
    connect(this, &VDUndoGroup::canRedoChanged, actions->redo(), &QAction::setEnabled);
    connect(actions->undo(), &QAction::triggered, this, &VDUndoGroup::undo);
    connect(actions->redo(), &QAction::triggered, this, &VDUndoGroup::redo);
}

VDUndoGroup *VDUndoGroup::instance()
{
    static VDUndoGroup *ourInstance = new VDUndoGroup(nullptr);
    return ourInstance;
}

VDUndoStack *VDUndoGroup::activeStack() const
{
    return myActive;
}

bool VDUndoGroup::canUndo() const
{
    return myActive && myActive->canUndo();
}

bool VDUndoGroup::canRedo() const
{
    return myActive && myActive->canRedo();
}

void VDUndoGroup::undo()
{
    if (canUndo())
        myActive->undo();
    emitState();
}

void VDUndoGroup::redo()
{
    if (canRedo())
        myActive->redo();
    emitState();
}

void VDUndoGroup::addStack(VDUndoStack *theStack)
{
    myStacks.append(theStack);
    emitState();
}

void VDUndoGroup::setActiveStack(VDUndoStack *theStack)
{
    // The old stack must be cut off before myActive changes, since disconnectActive() works on
    // myActive; a stack left connected would go on switching the actions.
    disconnectActive();
    myActive = myStacks.contains(theStack) ? theStack : nullptr;
    emitState();
    connectActive();
}

void VDUndoGroup::removeStack(VDUndoStack *theStack)
{
    // If theStack is the active one it must still exist here, as the disconnect uses it.
    disconnectActive();
    myStacks.removeAll(theStack);
    if (!myStacks.contains(myActive))
        myActive = nullptr;
    connectActive();
    emitState();
}

void VDUndoGroup::copyUndoStack(VDUndoStack &theSource, VDUndoStack &theTarget, VDPhoto *thePhoto)
{
    theTarget.clear();
    // Starts at 1 because clear() has left theTarget its own base command. A source with count() 4
    // gives three copies, at entries 1 to 3.
    for (int i = 1; i < theSource.count(); ++i) {
        const auto *source = dynamic_cast<const VDImageEditingUndoCommand *>(theSource.command(i));
        Q_ASSERT(source);
        theTarget.push(source->copyFor(thePhoto));
    }
}

void VDUndoGroup::connectActive()
{
    if (!myActive)
        return;
    connect(myActive, &VDUndoStack::canUndoChanged, this, &VDUndoGroup::canUndoChanged);
    connect(myActive, &VDUndoStack::canRedoChanged, this, &VDUndoGroup::canRedoChanged);
}

void VDUndoGroup::disconnectActive()
{
    if (myActive)
        disconnect(myActive, nullptr, this, nullptr);
}

void VDUndoGroup::emitState()
{
    emit canUndoChanged(canUndo());
    emit canRedoChanged(canRedo());
}
