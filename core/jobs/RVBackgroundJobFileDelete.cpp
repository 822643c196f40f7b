/*
 * Removes a list of files as one job, which claims their absolute paths through resources() and
 * keeps those that doStuff() really removed.
 */
#include "core/jobs/RVBackgroundJobFileDelete.h"

#include <QFile>

RVBackgroundJobFileDelete::RVBackgroundJobFileDelete(const QList<QFileInfo> &theFiles,
                                                     RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myFiles(theFiles)
{
}

RVResourceIDSet RVBackgroundJobFileDelete::resources() const
{
    RVResourceIDSet files;
    for (const QFileInfo &file : myFiles)
        files.insert(RVResourceID(file.absoluteFilePath()));
    return files;
}

void RVBackgroundJobFileDelete::doStuff()
{
    const int total = myFiles.size();
    int position = 0;
    for (const QFileInfo &file : qAsConst(myFiles)) {
        // A file that is already missing makes remove() return false, so it is not listed as
        // deleted.
        if (QFile::remove(file.absoluteFilePath()))
            myDeletedFiles.append(file);
        emit progress(++position, total);
    }
}
