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

public slots:
    void setCancelled(bool theCanceledFlag = true);

signals:
    void progressChanged(int theCurrentStep, int theTotalStepNumber);
    void processName(QString theName);

private:
    std::atomic<bool> myCancelled {false};
    std::atomic<bool> myCancelAllowed {true};
    std::atomic<bool> myInRun {false};
    // The name is written by the reporting thread and may be read by any.
    mutable std::mutex myNameMutex;
    QString myProcessName;
};
