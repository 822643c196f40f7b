#pragma once

#include <QUndoCommand>

class VDPhoto;

/*
 * Undoes an edit of a photo by writing the pixels of the photo the edit started from
 * (the original) into the file of the edited photo (the current photo), then reloading
 * it. The photo's own metadata goes along, so capture date, camera and position stay.
 * Redo has nothing to restore: it only clears the skip flag of a copied command.
 * The photos are not owned.
 */
class VDImageEditingUndoCommand : public QUndoCommand
{
public:
    explicit VDImageEditingUndoCommand(QUndoCommand *theParent = nullptr);

    VDPhoto *original() const { return myOriginal; }
    void setOriginal(VDPhoto *theOriginal) { myOriginal = theOriginal; }
    VDPhoto *currentPhoto() const { return myCurrent; }
    void setCurrentPhoto(VDPhoto *theCurrent) { myCurrent = theCurrent; }
    bool skipsNextRedo() const { return mySkipNextRedo; }

    /// A command of the same kind and text, for the same original and for thePhoto, whose
    /// next redo does nothing.
    VDImageEditingUndoCommand *copyFor(VDPhoto *thePhoto) const;

    /// A failed write is reported; the reload then shows the file as it was.
    void undo() override;
    void redo() override;

protected:
    virtual VDImageEditingUndoCommand *createSameKind() const;

private:
    VDPhoto *myOriginal = nullptr;
    VDPhoto *myCurrent = nullptr;
    bool mySkipNextRedo = false;
};
