#pragma once

#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

class RVErrorHistory;
class RVFotoSafeContainer;
class RVProgressDialogController;

/*
 * Makes sure every photo of a list has a copy in a safe container before a document goes
 * on, behind a progress dialog, polling the copies' status from the GUI thread.
 */
class RVFOTO_EXPORT RVFotoCopier
{
public:
    /// Duplicates are dropped; theHistory, when given, gets every failed copy and a cancel.
    RVFotoCopier(const RVFotoList &theFotos, RVFotoSafeContainer *theContainer, RVErrorHistory *theHistory);
    /// Closes the dialog.
    virtual ~RVFotoCopier();

    /// The persistent copies (the temporary ones without a persistent folder), the missing
    /// ones scheduled.
    RVFotoList initiateCopy() const;
    /// True only when every copy was made.
    bool copyImages();
    bool waitForCopies(const RVFotoList &theCopies);
    /// False once the user cancelled.
    bool setProgress(int theStep);

private:
    Q_DISABLE_COPY(RVFotoCopier)

    RVFotoList myFotos;
    RVFotoSafeContainer *const myContainer;
    RVProgressDialogController *const myProgress;
    RVErrorHistory *const myHistory;
};
