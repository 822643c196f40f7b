/*
 * Creates a fresh, default-built command of the same horizontal flip type.
 */
#include "viewer/editing/VDFlipHorizontalUndoCommand.h"

VDImageEditingUndoCommand *VDFlipHorizontalUndoCommand::createSameKind() const
{
    return new VDFlipHorizontalUndoCommand;
}
