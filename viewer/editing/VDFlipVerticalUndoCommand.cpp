/*
 * Creates a fresh, default-built command of the same vertical flip type.
 */
#include "viewer/editing/VDFlipVerticalUndoCommand.h"

VDImageEditingUndoCommand *VDFlipVerticalUndoCommand::createSameKind() const
{
    return new VDFlipVerticalUndoCommand;
}
