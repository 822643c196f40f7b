#pragma once

#include "viewer/editing/VDImageEditingUndoCommand.h"

/// The undo command of a horizontal flip; copies keep the kind.
class VDFlipHorizontalUndoCommand : public VDImageEditingUndoCommand
{
public:
    using VDImageEditingUndoCommand::VDImageEditingUndoCommand;

protected:
    VDImageEditingUndoCommand *createSameKind() const override;
};
