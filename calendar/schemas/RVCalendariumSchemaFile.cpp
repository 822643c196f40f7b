/*
 * Hands the areas of a schema file one by one to a callback, and moves a newly made list to the
 * application's thread.
 */
#include "calendar/schemas/RVCalendariumSchemaFile.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

void RVCalendariumSchemaFile::forEachArea(const QString &theName,
                                          const std::function<void(const QDomElement &)> &theVisit)
{
    const QDomElement root =
        RVXMLLoader::loadDocumentElement(QFileInfo(RVDirectoryConfig::instance()->resource(theName, false)));
    for (QDomElement area = root.firstChildElement(QStringLiteral("calendararea")); !area.isNull();
         area = area.nextSiblingElement(QStringLiteral("calendararea")))
        theVisit(area);
}

void RVCalendariumSchemaFile::moveToGuiThread(QObject *theList)
{
    const QCoreApplication *application = QCoreApplication::instance();
    // Qt lets an object be moved only from the thread it lives in, so the thread that made the
    // list must call this; without an application object the list stays where it is.
    if (application && theList->thread() != application->thread())
        theList->moveToThread(application->thread());
}
