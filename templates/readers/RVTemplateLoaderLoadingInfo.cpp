#include "templates/readers/RVTemplateLoaderLoadingInfo.h"

#include "templates/model/RVTemplate.h"

#include <QCoreApplication>
#include <QThread>

void RVTemplateLoaderLoadingInfo::append(const QList<RVTemplate *> &theTemplates)
{
    // Only the thread an object lives in may push it away, so the reading thread does it.
    if (const QCoreApplication *application = QCoreApplication::instance()) {
        for (RVTemplate *each : theTemplates) {
            if (each && each->thread() == QThread::currentThread())
                each->moveToThread(application->thread());
        }
    }
    myTemplates.append(theTemplates);
}
