#pragma once

#include "templates/model/RVTemplate.h"
#include "templates/readers/RVJobLoadTemplateFile.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"

#include <QFileInfo>
#include <QList>

/// The templates of the template file at thePath, read by the loading job in this thread, as
/// the loader reads them; owned by the caller.
inline QList<RVTemplate *> rvReadTemplateFile(const QString &thePath)
{
    RVJobLoadTemplateFile job(new RVTemplateLoaderLoadingInfo(QFileInfo(thePath)));
    job.run();
    return job.loadingInfo()->templates();
}
