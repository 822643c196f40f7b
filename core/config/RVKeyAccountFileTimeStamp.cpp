/*
 * Parses the file anew on each load and keeps just the date-time, so currentTimeStamp() costs a
 * lock and a copy, while readTimeStampFromFile() goes to disk and leaves the kept value alone.
 */
#include "core/config/RVKeyAccountFileTimeStamp.h"

#include "core/config/RVXMLLoader.h"

#include <mutex>

RVKeyAccountFileTimeStamp::RVKeyAccountFileTimeStamp(RVKeyAccount::FileType theFileType)
    : myFileType(theFileType)
{
    load();
}

RVKeyAccount::FileType RVKeyAccountFileTimeStamp::fileType() const
{
    return myFileType;
}

QDateTime RVKeyAccountFileTimeStamp::currentTimeStamp() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myTimeStamp;
}

QDateTime RVKeyAccountFileTimeStamp::readTimeStampFromFile() const
{
    if (myFileType == 0)
        return QDateTime();
    const QDomElement root =
        RVXMLLoader::loadDocumentElement(RVKeyAccount::instance()->resourceXMLFileInfo(myFileType, false));
    if (root.isNull())
        return QDateTime();
    return QDateTime::fromString(root.attribute(QStringLiteral("timestamp")), Qt::ISODate);
}

void RVKeyAccountFileTimeStamp::load()
{
    // Disk access and parsing finish before the lock is taken, so readers get the old value
    // meanwhile instead of waiting.
    const QDateTime timeStamp = readTimeStampFromFile();
    const std::lock_guard<std::mutex> lock(myMutex);
    myTimeStamp = timeStamp;
}
