#pragma once

#include "imageprocessing/converter/RVPhotoConverter.h"
#include "rvimageprocessinggui_export.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

/*
 * What both wait dialogs share: a modal dialog that polls its converter's thread every
 * 150 ms and, once the thread has finished, stops polling and emits threadFinished()
 * exactly once (then accepts itself with auto close). Cancel, Escape and the close button
 * reject it: polling stops, and the converter is released: deleted later when its thread
 * has already ended, else set to delete itself when it ends. The converter is held by
 * QPointer, so no tick ever touches a converter that deleted itself. An accept before
 * threadFinished() is a cancel too: the creator deletes the converter after an accept, and
 * it must never find the thread still running.
 */
class RVIMAGEPROCESSINGGUI_EXPORT RVWaitDialogBase : public QDialog
{
    Q_OBJECT

public:
    ~RVWaitDialogBase() override;

    /// The converter's thread has finished or the dialog was cancelled.
    bool isFinished() const;

Q_SIGNALS:
    void threadFinished(RVPhotoConverter *theConverter);

public Q_SLOTS:
    void accept() override;
    void reject() override;

protected:
    RVWaitDialogBase(RVPhotoConverter *theConverter, QWidget *theParent, bool theAutoClose, bool theCancelsJob);

    /// Polls from now on; the forms are built by then.
    void startPolling();
    /// Runs at the start of every tick.
    virtual void beforePoll() { }

private Q_SLOTS:
    void on_buttonBox_rejected();
    void timerfunk();

private:
    QTimer myTimer;
    QPointer<RVPhotoConverter> myConverter;
    const bool myAutoClose;
    const bool myCancelsJob;
    bool myCancelled = false;
    /// threadFinished() went out: the creator has the result and may accept.
    bool myReported = false;
};
