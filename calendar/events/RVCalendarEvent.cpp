/*
 * Carries one event between the event file, the dialog and the calendars. A chosen picture runs
 * through setFoto(), which has it decoded small and written to the image folder, after which
 * myFoto refers to that copy and no longer to the source. createXML() writes the fields that the
 * element constructor reads back, and that constructor refuses pictures outside the folder.
 * Reading a picture repeats the check through usableImageFile() before anything is loaded. The
 * comparison functions share one rule for invalid events, so blank table rows stay at the end.
 */
#include "calendar/events/RVCalendarEvent.h"

#include "calendar/log/RVCalendarLog.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVFileHandler.h"
#include "core/files/RVUniqueFilenameMaker.h"
#include "core/text/RVStringHelper.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "imageloader/loader/RVImageLoader.h"
#include "xml/dom/RVPictureFile.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QBuffer>
#include <QHash>

namespace {
const QString IMAGE_FOLDER = QStringLiteral("calendarEventFotos");

// Invalid events last; otherwise theLess of two valid ones.
template <typename Less>
bool validFirst(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond, Less theLess)
{
    // Two invalid events give false both ways and so count as equal, as the strict weak ordering
    // of std::sort demands.
    if (!theFirst.isValid())
        return false;
    if (!theSecond.isValid())
        return true;
    return theLess(theFirst, theSecond);
}
} // namespace

RVCalendarEvent::RVCalendarEvent(const QString &theName, const QDateTime &theDateTime, bool theRecurrent,
                                 const RVFoto &theFoto)
    : myName(theName)
    , myDateTime(theDateTime)
    , myRecurrent(theRecurrent)
    , myFoto(theFoto)
{
}

RVCalendarEvent::RVCalendarEvent(const QDomElement &theElement)
    : myName(RVXMLParser::text(theElement, QStringLiteral("Name"), QString()))
    , myDateTime(RVXMLParser::dateTimeText(theElement, QStringLiteral("DateTime"), Qt::ISODate, QDateTime()))
    , myRecurrent(RVXMLParser::boolText(theElement, QStringLiteral("Recurrent"), true))
{
    const QString image = RVXMLParser::text(theElement, QStringLiteral("Image"), QString());
    if (image.isEmpty())
        return;
    // The event file may come from anywhere: its pictures are only those of the folder.
    const QDir folder = imageDirectory();
    // absoluteFilePath() puts a relative name into the folder and returns an absolute path
    // unchanged. Both forms are therefore tested, including the absolute paths createXML() writes.
    if (!RVDirectoryConfig::isInside(folder.absoluteFilePath(image), {folder})) {
        qCWarning(rvCalendarLog).noquote()
            << QStringLiteral("RVCalendarEvent: Bild ausserhalb von \"%1\" abgelehnt: \"%2\"")
                   .arg(folder.absolutePath(), image);
        // Only the picture is dropped; name, date and recurrence stay as read.
        return;
    }
    myFoto = RVFoto(RVFotoKeyFileInfo(folder, image, RVVideoFrameDescriptor()));
}

bool RVCalendarEvent::isValid() const
{
    // Picture and recurrence do not count: a row with nothing but a picture is still blank, and
    // RVCalendarEventRegistry::setEvents() drops it.
    return !myName.isEmpty() && myDateTime.isValid();
}

bool RVCalendarEvent::isAtDay(const QDate &theDate) const
{
    const QDate day = myDateTime.date();
    // Invalid dates report 0 for day, month and year, so without this test two of them would match
    // each other.
    if (!day.isValid() || !theDate.isValid())
        return false;
    // An event of 14 May 2020 that recurs matches 14 May 2023 and also 14 May 2019; without
    // recurrence it matches 2020 alone.
    return day.day() == theDate.day() && day.month() == theDate.month() &&
        (myRecurrent || day.year() == theDate.year());
}

QImage RVCalendarEvent::image() const
{
    // The file is checked before the load, so a picture outside the folder or over the pixel
    // budget is not decoded.
    if (!myFoto.isValid() || usableImageFile().filePath().isEmpty())
        return QImage();
    const QImage image = RVFotoAccess::fullRes(myFoto, RVBackgroundJobPriorityImmediate).image();
    // A missing or undecodable file comes back as the caches' "broken" placeholder.
    return RVFotoStatusRegistry::instance()->bitmapDataBroken(myFoto) ? QImage() : image;
}

QSize RVCalendarEvent::imageSize() const
{
    // Makes no check of its own; RVCalendarEventRegistry::imageFile() asks for the size after
    // usableImageFile() has accepted the file.
    return RVFotoAccess::preferredSize(myFoto);
}

QFileInfo RVCalendarEvent::imagePath() const
{
    return RVFotoAccess::localFileInfo(myFoto);
}

QFileInfo RVCalendarEvent::usableImageFile() const
{
    // An event without a picture passes on an empty string instead of having an empty path made
    // absolute.
    const QString path = imagePath().filePath().isEmpty() ? QString() : imagePath().absoluteFilePath();
    const QString usable = RVPictureFile::confined(path, QString(), {imageDirectory()});
    return usable.isEmpty() ? QFileInfo() : QFileInfo(usable);
}

void RVCalendarEvent::setFoto(const QFileInfo &theFile)
{
    // Only the reference goes here. The former copy stays on disk until
    // RVCalendarEventRegistry::cleanupImageDirectory() finds it unused.
    if (theFile.filePath().isEmpty() || !theFile.exists()) {
        myFoto = RVFoto();
        return;
    }
    // The name in the folder can differ from that of the source, so myFoto is built from the
    // returned target.
    const QFileInfo target = saveImageToNewPosition(loadImageAsThumbnail(theFile), theFile);
    myFoto = RVFoto(RVFotoKeyFileInfo(target.absoluteFilePath(), RVVideoFrameDescriptor()));
}

QDir RVCalendarEvent::imageDirectory()
{
    return RVDirectoryConfig::instance()->programDataVKHDir(IMAGE_FOLDER);
}

QImage RVCalendarEvent::loadImageAsThumbnail(const QFileInfo &theFile)
{
    const QImage image =
        RVImageLoader::instance()->bitmap(RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0), myThumbnailSize);
    // The null image is still returned; saveImageToNewPosition() then writes nothing for it.
    if (image.isNull())
        qCWarning(rvCalendarLog) << "RVCalendarEvent::loadImageAsThumbnail Unable to open image : "
                                 << theFile.absoluteFilePath();
    return image;
}

QFileInfo RVCalendarEvent::saveImageToNewPosition(const QImage &theImage, const QFileInfo &theFile) const
{
    // Only the file name of the source is kept, so "cat.jpg" from any folder aims at "cat.jpg" in
    // the image folder. The unique name keeps it from overwriting the picture of another event.
    const QFileInfo target =
        RVUniqueFilenameMaker::instance()->makeUniqueFileName(QFileInfo(imageDirectory(), theFile.fileName()));
    // Encoded in memory and written flush-checked: a full disk leaves no cut picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QByteArray format = target.suffix().toLatin1();
    // The chain stops at the first failure: a null image is not encoded, and the file is written
    // only after encoding has succeeded.
    const bool saved = !theImage.isNull() && buffer.open(QIODevice::WriteOnly) &&
        theImage.save(&buffer, format.isEmpty() ? nullptr : format.constData()) &&
        RVFileHandler::writeBinaryFile(target, bytes);
    if (!saved)
        qCDebug(rvCalendarLog) << "Unable to save image to : " << target.absoluteFilePath();
    return target;
}

void RVCalendarEvent::createXML(QDomNode &theParent) const
{
    // The element is appended before the validity test, which is why an invalid event leaves an
    // empty one. RVCalendarEventRegistry::save() filters such events out beforehand.
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("CalendarEvent"));
    if (!isValid())
        return;
    RVXMLBuilder::buildDomElement(element, QStringLiteral("Name"), myName);
    // The element constructor parses the same format. Qt::ISODate carries no milliseconds, so
    // these are lost in the file.
    RVXMLBuilder::buildDomElement(element, QStringLiteral("DateTime"), myDateTime.toString(Qt::ISODate));
    RVXMLBuilder::buildDomElement(element, QStringLiteral("Recurrent"), RVStringHelper::boolToString(myRecurrent));
    // Written as an absolute path, which the constructor accepts again only while it lies in
    // imageDirectory(). An empty text means no picture.
    RVXMLBuilder::buildDomElement(element, QStringLiteral("Image"),
                                  myFoto.isValid() ? imagePath().absoluteFilePath() : QString());
}

uint RVCalendarEvent::hash() const
{
    // Equal events have equal names, so the name alone agrees with operator==. Events that share a
    // name share a hash.
    return qHash(myName, 0);
}

bool RVCalendarEvent::operator==(const RVCalendarEvent &theOther) const
{
    return myName == theOther.myName && myDateTime == theOther.myDateTime && myRecurrent == theOther.myRecurrent &&
        myFoto == theOther.myFoto;
}

bool RVCalendarEvent::lessThanName(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond)
{
    return validFirst(theFirst, theSecond,
                      [](const RVCalendarEvent &a, const RVCalendarEvent &b) { return a.myName < b.myName; });
}

bool RVCalendarEvent::greaterThanName(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond)
{
    // The operands are swapped inside the lambda; swapping the outer arguments instead would bring
    // invalid events to the front.
    return validFirst(theFirst, theSecond,
                      [](const RVCalendarEvent &a, const RVCalendarEvent &b) { return b.myName < a.myName; });
}

bool RVCalendarEvent::lessThanDate(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond)
{
    // Compares the full date-time, so two events of one day are ordered by their time.
    return validFirst(theFirst, theSecond,
                      [](const RVCalendarEvent &a, const RVCalendarEvent &b) { return a.myDateTime < b.myDateTime; });
}

bool RVCalendarEvent::greaterThanDate(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond)
{
    return validFirst(theFirst, theSecond,
                      [](const RVCalendarEvent &a, const RVCalendarEvent &b) { return b.myDateTime < a.myDateTime; });
}

bool RVCalendarEvent::lessThanRecurrent(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond)
{
    return validFirst(theFirst, theSecond, [](const RVCalendarEvent &a, const RVCalendarEvent &b) {
        // One-off events come before yearly ones.
        return !a.myRecurrent && b.myRecurrent;
    });
}

bool RVCalendarEvent::greaterThanRecurrent(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond)
{
    return validFirst(theFirst, theSecond, [](const RVCalendarEvent &a, const RVCalendarEvent &b) {
        // Yearly events come before one-off ones.
        return a.myRecurrent && !b.myRecurrent;
    });
}
