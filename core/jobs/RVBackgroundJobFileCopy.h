#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvcore_export.h"

#include <QFileInfo>
#include <QMap>
#include <QString>

/*
 * Copies files in the background, each to its own target, replacing existing targets.
 * Every source and target is a resource, so no other job touches them meanwhile. Reports
 * progress (position from 0, total) after each file; the creator reads the successful
 * copies once the job is finished.
 */
class RVCORE_EXPORT RVBackgroundJobFileCopy : public RVBackgroundJob
{
    Q_OBJECT

public:
    /// One copy per entry, source path to target path, done in ascending source order.
    RVBackgroundJobFileCopy(const QMap<QString, QString> &theFiles, RVBackgroundJobPriority thePriority);
    RVBackgroundJobFileCopy(const QFileInfo &theSource, const QFileInfo &theTarget,
                            RVBackgroundJobPriority thePriority);

    /// The entries whose copy succeeded.
    QMap<QString, QString> successfulCopied() const { return mySuccessfulCopies; }

    RVResourceIDSet resources() const override;

signals:
    void progress(int theCurrentStep, int theTotalSteps);

protected:
    void doStuff() override;

private:
    QMap<QString, QString> myFiles;
    QMap<QString, QString> mySuccessfulCopies;
};
