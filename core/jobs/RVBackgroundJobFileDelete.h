#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvcore_export.h"

#include <QFileInfo>
#include <QList>

/*
 * Deletes files in the background. Every file is a resource, so no other job touches them
 * meanwhile. Reports progress (position from 1, total) after each file, whether or not it
 * could be removed; the creator reads the deleted files once the job is finished.
 */
class RVCORE_EXPORT RVBackgroundJobFileDelete : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobFileDelete(const QList<QFileInfo> &theFiles, RVBackgroundJobPriority thePriority);

    /// Every file deleted so far, as it was given.
    QList<QFileInfo> deletedFiles() const { return myDeletedFiles; }

    RVResourceIDSet resources() const override;

signals:
    void progress(int theCurrentStep, int theTotalSteps);

protected:
    void doStuff() override;

private:
    QList<QFileInfo> myFiles;
    QList<QFileInfo> myDeletedFiles;
};
