#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvimageloader_export.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

/*
 * Lists the photos of a folder tree, and its videos when asked for: absolute paths,
 * sorted. Declares no resources. Read the lists after the job has ended.
 */
class RVIMAGELOADER_EXPORT RVBackgroundJobFindImages : public RVBackgroundJob
{
    Q_OBJECT
public:
    RVBackgroundJobFindImages(const QDir &theDir, RVBackgroundJobPriority thePriority, bool theFindVideos);
    ~RVBackgroundJobFindImages() override;

    const QList<QFileInfo> &images() const { return myImages; }
    const QList<QFileInfo> &videos() const { return myVideos; }

protected:
    void doStuff() override;

private:
    const QDir myDir;
    const bool myFindVideos;
    QList<QFileInfo> myImages;
    QList<QFileInfo> myVideos;
};
