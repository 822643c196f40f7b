#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "imageloader/metadata/RVMetaData.h"
#include "rvimageloader_export.h"

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>

/*
 * Writes metadata values into files, in ascending order of their absolute paths, and
 * reports progress after each file. A file that cannot be written goes to the failed list
 * and the job goes on. Declares no resources. Read the lists after the job has ended.
 */
class RVIMAGELOADER_EXPORT RVBackgroundJobSaveMetaData : public RVBackgroundJob
{
    Q_OBJECT
public:
    RVBackgroundJobSaveMetaData(const QFileInfo &theFile, const RVMetaData &theMetaData,
                                RVBackgroundJobPriority thePriority);
    /// The keys are file paths.
    RVBackgroundJobSaveMetaData(const QMap<QString, RVMetaData> &theEntries, RVBackgroundJobPriority thePriority);
    ~RVBackgroundJobSaveMetaData() override;

    QList<QFileInfo> failed() const { return myFailed; }
    QList<QFileInfo> successful() const { return mySuccessful; }

signals:
    /// Emitted in the job's thread after each file, from (1, n) to (n, n).
    void progress(int theCurrentStep, int theTotalSteps);

protected:
    void doStuff() override;

private:
    const QMap<QString, RVMetaData> myEntries;
    QList<QFileInfo> myFailed;
    QList<QFileInfo> mySuccessful;
};
