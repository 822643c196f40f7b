#include "VDFlipHorizontalUndoCommand.h"

VDImageEditingUndoCommand *VDFlipHorizontalUndoCommand::createSameKind() const
{
    return new VDFlipHorizontalUndoCommand;
}
