/*
 * Saves a batch of metadata values, one file after the other. Both constructors fill the same map,
 * the first with a single entry, so doStuff needs no special case, and each file ends up in
 * exactly one of the two result lists.
 */
#include "imageloader/jobs/RVBackgroundJobSaveMetaData.h"

RVBackgroundJobSaveMetaData::RVBackgroundJobSaveMetaData(const QFileInfo &theFile, const RVMetaData &theMetaData,
                                                         RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myEntries({{theFile.absoluteFilePath(), theMetaData}})
{
}

RVBackgroundJobSaveMetaData::RVBackgroundJobSaveMetaData(const QMap<QString, RVMetaData> &theEntries,
                                                         RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myEntries(theEntries)
{
}

RVBackgroundJobSaveMetaData::~RVBackgroundJobSaveMetaData() = default;

void RVBackgroundJobSaveMetaData::doStuff()
{
    const int total = myEntries.size();
    int step = 1;
    for (auto entry = myEntries.cbegin(); entry != myEntries.cend(); ++entry, ++step) {
        const QFileInfo file(entry.key());
        if (entry.value().save(file))
            mySuccessful.append(file);
        else
            myFailed.append(file);
        // Sent for failed files too, so the step reaches the total whatever happens; an empty map
        // sends nothing.
        emit progress(step, total);
    }
}
