#pragma once

#include "foto/model/RVFoto.h"
#include "rvcalendar_export.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDomElement>
#include <QDomNode>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>

/*
 * One of the user's own calendar entries: a name shown in the day cell, its day, whether it
 * comes back every year, and a picture kept as a copy of at most 300 x 300 pixels in the
 * image folder "calendarEventFotos". Valid with a name and a valid date-time.
 */
class RVCALENDAR_EXPORT RVCalendarEvent
{
public:
    /// The size a picture is reduced to when it is taken in.
    static constexpr QSize myThumbnailSize {300, 300};

    RVCalendarEvent() = default;
    RVCalendarEvent(const QString &theName, const QDateTime &theDateTime, bool theRecurrent, const RVFoto &theFoto);
    /// A "CalendarEvent" element: Name, DateTime (ISO), Recurrent (yes when missing) and
    /// Image (a bare name lies in the image folder). An Image that leads out of the image
    /// folder, its links resolved, gives no picture and a warning.
    explicit RVCalendarEvent(const QDomElement &theElement);

    QString description() const { return myName; }
    void setEventName(const QString &theName) { myName = theName; }
    QDateTime dateTime() const { return myDateTime; }
    void setDateTime(const QDateTime &theDateTime) { myDateTime = theDateTime; }
    bool isRecurrent() const { return myRecurrent; }
    void setRecurrent(bool theRecurrent) { myRecurrent = theRecurrent; }
    bool isValid() const;

    /// Day and month match, and the year too unless the event recurs (so 29 February only
    /// in leap years).
    bool isAtDay(const QDate &theDate) const;

    /// The picture at full resolution, loaded now; null without one or when its file is
    /// no usableImageFile().
    QImage image() const;
    QSize imageSize() const;
    /// The picture's file; empty without one.
    QFileInfo imagePath() const;
    /// imagePath() when it is a picture file that may be loaded now: a regular file inside
    /// the image folder within the pixel budget (RVPictureFile); empty otherwise.
    QFileInfo usableImageFile() const;
    /// Takes a reduced copy of theFile into the image folder under a unique name; a file
    /// that does not exist removes the picture.
    void setFoto(const QFileInfo &theFile);

    /// "calendarEventFotos" of the program data folder, made when missing.
    static QDir imageDirectory();
    /// theFile decoded upright to fit myThumbnailSize; null (and a warning) when it cannot be.
    static QImage loadImageAsThumbnail(const QFileInfo &theFile);
    /// Writes theImage to a new unique file named after theFile in the image folder, in the
    /// format its suffix names, and returns that file (also when the write failed).
    QFileInfo saveImageToNewPosition(const QImage &theImage, const QFileInfo &theFile) const;

    /// Appends a "CalendarEvent" element, empty for an invalid event.
    void createXML(QDomNode &theParent) const;

    uint hash() const;
    bool operator==(const RVCalendarEvent &theOther) const;
    bool operator!=(const RVCalendarEvent &theOther) const { return !(*this == theOther); }

    // Sort orders; invalid events go last in both directions.
    static bool lessThanName(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond);
    static bool greaterThanName(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond);
    static bool lessThanDate(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond);
    static bool greaterThanDate(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond);
    static bool lessThanRecurrent(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond);
    static bool greaterThanRecurrent(const RVCalendarEvent &theFirst, const RVCalendarEvent &theSecond);

private:
    QString myName;
    QDateTime myDateTime;
    bool myRecurrent = true;
    RVFoto myFoto;
};
