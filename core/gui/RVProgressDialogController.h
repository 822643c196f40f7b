#pragma once

#include "rvcore_export.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <mutex>

class QProgressDialog;
class QWidget;

/*
 * Drives a modal progress dialog for work that reports steps. The dialog is redrawn at
 * once when two seconds have passed since the last redraw or the work is done; changes in
 * between are shown together by a 500 ms timer. The dialog is 300 x 100 pixels; a long
 * label wraps and makes it higher, and only a word that no line holds makes it wider, a
 * width it then keeps for the labels after. Closing keeps the steps, total, label and
 * parent, so reopenProgress() shows the dialog again as it was. Lives in the GUI thread.
 */
class RVCORE_EXPORT RVProgressDialogController : public QObject
{
    Q_OBJECT

public:
    RVProgressDialogController();
    ~RVProgressDialogController() override;

    /// Opens a new dialog; without a parent over the main window, as a sheet.
    void openProgress(const QString &theLabel, int theTotalSteps, int theCurrentStep = 0, QWidget *theParent = nullptr);
    /// Opens the dialog again with the stored state when none is open.
    void reopenProgress();
    /// Closes the dialog; with a delay it is first shown complete for that many seconds.
    void closeProgress(int theDelaySeconds = 0);
    void setTotalSteps(int theTotalSteps);
    void removeCancelButton();
    /// Processes pending events, then answers whether the open dialog was cancelled.
    bool wasCancelled();
    bool isOpen() const;
    bool allDone() const;
    int currentStep() const;
    int totalSteps() const;
    QProgressDialog *progressDialog() const;

    /// The clock of the two-second rule, for tests; a null function restores the real one.
    void setClock(const std::function<QDateTime()> &theClock);
    /// Whether a delayed redraw is pending.
    bool isUpdatePending() const { return myUpdateTimer.isActive(); }

signals:
    void processCanceled();

public slots:
    void increaseProgress(int theSteps = 1);
    void setProgress(int theCount);
    /// Large counts are scaled down together until the total fits, keeping their ratio.
    void setProgress(qlonglong theCount, qlonglong theSteps);
    void setLabelText(const QString &theText);
    void setCancelButtonText(const QString &theText);
    void initProgress(int theTotalSteps, const QString &theText);
    void fireUpdate();

private:
    void updateRule();
    /// 300 x 100 pixels, or the width of the label's longest word and the height of its lines.
    void fitDialog();
    QDateTime now() const;

    // Recursive: updateRule() and fireUpdate() re-enter, and so do setters that a modal setValue()'s events run.
    mutable std::recursive_mutex myMutex;
    QPointer<QProgressDialog> myProgressDialog;
    int myCurrentStep;
    int myMaximumSteps;
    QString myLabelText;
    QTimer myUpdateTimer;
    QDateTime myLastUpdate;
    QPointer<QWidget> myParent;
    /// The open dialog's width, kept from label to label.
    int myDialogWidth = 0;
    std::function<QDateTime()> myClock;
};
