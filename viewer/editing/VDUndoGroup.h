#pragma once

#include <QList>
#include <QObject>

class VDPhoto;
class VDUndoStack;

/*
 * The undo stacks of the viewer's photos, one of them active: the undo and redo actions
 * act on the active stack and are enabled by its state. The group knows the stacks but
 * owns none. The process-wide group wires the two actions when it is made.
 * GUI thread only.
 */
class VDUndoGroup : public QObject
{
    Q_OBJECT

public:
    explicit VDUndoGroup(QObject *theParent);
    /// The process-wide group, created on first use and never deleted.
    static VDUndoGroup *instance();

    /// Null when no stack is active.
    VDUndoStack *activeStack() const;
    bool canUndo() const;
    bool canRedo() const;
    /// Appends theStack; the active stack stays.
    void addStack(VDUndoStack *theStack);
    /// Drops every occurrence of theStack, which is not deleted; when it was the active one,
    /// none is active afterwards.
    void removeStack(VDUndoStack *theStack);

    /// Fills theTarget with copies of theSource's commands after the base command, each of
    /// the same kind and text, for the same original and for thePhoto, none of them run;
    /// the position ends on the last copy. Every command of theSource after the base must
    /// be a VDImageEditingUndoCommand.
    static void copyUndoStack(VDUndoStack &theSource, VDUndoStack &theTarget, VDPhoto *thePhoto);

signals:
    void canRedoChanged(bool theCanRedo);
    void canUndoChanged(bool theCanUndo);

public slots:
    void redo();
    /// Not listed stacks make none active.
    void setActiveStack(VDUndoStack *theStack);
    void undo();

private:
    void connectActive();
    void disconnectActive();
    void emitState();

    QList<VDUndoStack *> myStacks;
    VDUndoStack *myActive = nullptr;
};
