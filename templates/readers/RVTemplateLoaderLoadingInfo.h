#pragma once

#include "rvtemplates_export.h"

#include <QFileInfo>
#include <QList>
#include <QString>

class RVTemplate;

/*
 * One template file of a load and the templates read from it. Its load job owns it and
 * deletes it; the loader keeps the job and reads the info after the batch. The templates
 * belong to whoever takes them out.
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
    /// Called in the thread that read the templates: they move to the application's thread,
    /// where the registry keeps them.
    void append(const QList<RVTemplate *> &theTemplates);

    /// Why the file was refused as a whole, for the caller to show; empty when it was read.
    QString refusal() const { return myRefusal; }
    void setRefusal(const QString &theReason) { myRefusal = theReason; }

private:
    QFileInfo myFile;
    QList<RVTemplate *> myTemplates;
    QString myRefusal;
};
