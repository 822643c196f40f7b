#pragma once

#include "rvtemplates_export.h"

#include <QFileInfo>
#include <QList>

class RVTemplate;

/*
 * One template file of a load and the templates read from it. The loading job owns it;
 * the loader takes the templates out after the job has run.
 */
class RVTEMPLATES_EXPORT RVTemplateLoaderLoadingInfo
{
public:
    explicit RVTemplateLoaderLoadingInfo(const QFileInfo &theFile)
        : myFile(theFile)
    {
    }

    QFileInfo file() const { return myFile; }
    QList<RVTemplate *> templates() const { return myTemplates; }
    void append(const QList<RVTemplate *> &theTemplates) { myTemplates.append(theTemplates); }

private:
    QFileInfo myFile;
    QList<RVTemplate *> myTemplates;
};
