#pragma once

#include <QDomElement>
#include <QString>

#include <functional>

class QObject;

/// What the two schema lists share: reading their resource file and their home thread.
class RVCalendariumSchemaFile
{
public:
    /// Calls theVisit for each "calendararea" child of the root of the resource file
    /// theName (the writable copy when it is not older), in document order. A file that
    /// cannot be read is logged by the loader and visits nothing.
    static void forEachArea(const QString &theName, const std::function<void(const QDomElement &)> &theVisit);

    /// Moves a list made on a worker thread to the application's thread, where views use it.
    static void moveToGuiThread(QObject *theList);
};
