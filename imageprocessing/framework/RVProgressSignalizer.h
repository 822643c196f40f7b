#pragma once

#include "rvimageprocessing_export.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

/*
 * The cancel flag, the cancel-allowed flag and the name of the running step of one effect,
 * shared by the effect's own loops and the ImageMagick progress monitor, which turns the
 * reports into signals.
 *
 * The flags are atomic: cancel() comes from any thread while the work polls them. An effect
 * run opens and closes a run (beginRun(), finishRun()); inside a run a cancel is never
 * forgotten, so a cancel that comes before the work has reached ImageMagick still ends it,
 * and finishRun() clears it for the next run. The signals are emitted in the thread that
 * reports, which for ImageMagick may be one of its OpenMP threads.
 */
class RVIMAGEPROCESSING_EXPORT RVProgressSignalizer : public QObject
{
    Q_OBJECT

public:
    RVProgressSignalizer();
    ~RVProgressSignalizer() override;

    bool cancelled() const;
    /// Whether the ImageMagick progress monitor may abort a running operation once cancelled.
    bool cancelAllowed() const;
    void setCancelAllowed(bool theAllowedFlag);

    /// A new ImageMagick step begins: outside a run it clears the cancelled flag, inside a run
    /// it leaves a cancel of that run in place.
    void start();
    void beginRun();
    /// Ends the run and clears the cancelled flag.
    void finishRun();

    /// The last step name stored; empty until one is.
    QString processName() const;
    void setProcessName(const QString &theName);
    /// Emits progressChanged; stores nothing.
    void setProgress(int theCurrentStep, int theTotalStepNumber);
    /// Whether an ImageMagick report moves the shown progress on: another step text, another
    /// thousandth of the step, or its last report. Some operations report once per pixel,
    /// and a signal for each would flood the receivers' event queues.
    bool isNewReport(const char *theText, qint64 theOffset, qint64 theExtent);

public slots:
    void setCancelled(bool theCanceledFlag = true);

signals:
    void progressChanged(int theCurrentStep, int theTotalStepNumber);
    void processName(QString theName);

private:
    std::atomic<bool> myCancelled {false};
    std::atomic<bool> myCancelAllowed {true};
    std::atomic<bool> myInRun {false};
    // The last report passed on; reset by start().
    std::atomic<const char *> myReportedText {nullptr};
    std::atomic<int> myReportedPermille {-1};
    // The name is written by the reporting thread and may be read by any.
    mutable std::mutex myNameMutex;
    QString myProcessName;
};
