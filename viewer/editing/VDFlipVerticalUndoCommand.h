#pragma once

#include "viewer/editing/VDImageEditingUndoCommand.h"

/// The undo command of a vertical flip; copies keep the kind.
class VDFlipVerticalUndoCommand : public VDImageEditingUndoCommand
{
public:
    using VDImageEditingUndoCommand::VDImageEditingUndoCommand;

protected:
    VDImageEditingUndoCommand *createSameKind() const override;
};
