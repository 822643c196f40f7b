/*
 * Restores a photo's file from the pixels of the photo its edit began with, and makes copies of
 * such commands for another photo.
 */
#include "viewer/editing/VDImageEditingUndoCommand.h"

#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

VDImageEditingUndoCommand::VDImageEditingUndoCommand(QUndoCommand *theParent)
    : QUndoCommand(theParent)
{
}

VDImageEditingUndoCommand *VDImageEditingUndoCommand::copyFor(VDPhoto *thePhoto) const
{
    // createSameKind() is virtual, so a subclass that overrides it gets copies of its own type;
    // one that does not is copied as this class.
    VDImageEditingUndoCommand *copy = createSameKind();
    copy->setText(text());
    copy->setOriginal(myOriginal);
    copy->setCurrentPhoto(thePhoto);
    copy->mySkipNextRedo = true;
    return copy;
}

void VDImageEditingUndoCommand::undo()
{
    // Both photos must be set; otherwise nothing is written or reloaded.
    if (!myOriginal || !myCurrent)
        return;
    // Through the photo's own writer: atomic, and the metadata survives, which a bare
    // image save would drop.
    myCurrent->vdPixelMap(true)->setPixmap(myOriginal->vdPixelMap(false)->getOriginalPixmap());
    if (!myCurrent->writeData())
        myCurrent->warnFileCouldNotBeSaved(myCurrent->absoluteFilePath());
    myCurrent->reload();
}

void VDImageEditingUndoCommand::redo()
{
    mySkipNextRedo = false;
}

VDImageEditingUndoCommand *VDImageEditingUndoCommand::createSameKind() const
{
    return new VDImageEditingUndoCommand;
}
