/*
 * Copies a map of source to target paths as one job: resources() names both ends of each entry
 * when the job is scheduled, then doStuff() walks the map and records the copies that worked.
 */
#include "core/jobs/RVBackgroundJobFileCopy.h"

#include "core/files/RVFileHandler.h"

RVBackgroundJobFileCopy::RVBackgroundJobFileCopy(const QMap<QString, QString> &theFiles,
                                                 RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myFiles(theFiles)
{
}

RVBackgroundJobFileCopy::RVBackgroundJobFileCopy(const QFileInfo &theSource, const QFileInfo &theTarget,
                                                 RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
{
    myFiles.insert(theSource.absoluteFilePath(), theTarget.absoluteFilePath());
}

RVResourceIDSet RVBackgroundJobFileCopy::resources() const
{
    RVResourceIDSet files;
    for (auto it = myFiles.cbegin(); it != myFiles.cend(); ++it) {
        // The map constructor keeps paths as given, so they are made absolute here: a relative and
        // an absolute path to one file then give equal ids.
        files.insert(RVResourceID(QFileInfo(it.key()).absoluteFilePath()));
        files.insert(RVResourceID(QFileInfo(it.value()).absoluteFilePath()));
    }
    return files;
}

void RVBackgroundJobFileCopy::doStuff()
{
    const int total = myFiles.size();
    int position = 0;
    for (auto it = myFiles.cbegin(); it != myFiles.cend(); ++it, ++position) {
        // QFileInfo takes two missing files for the same one, so a missing source would
        // pass as copied onto a missing target.
        const QFileInfo source(it.key());
        if (source.exists() && RVFileHandler::copyFile(source, QFileInfo(it.value())))
            mySuccessfulCopies.insert(it.key(), it.value());
        // Sent after a failed copy too; three files report 0, 1 and 2 of 3.
        emit progress(position, total);
    }
}
