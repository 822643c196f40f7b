/*
 * Walks a parsed XML answer like a cursor. setContent() replaces the document and puts the cursor
 * before the first response; readNextResponseElement() moves it on and refreshes the property
 * element and the ids. The getters read at that position, so they give empty values before the
 * first step and after the end. The path comes from the response itself, the other texts from its
 * properties through propertyText().
 */
#include "foto/web/tessaro/RVWebDavTessaro.h"

#include "core/config/RVXMLLoader.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QNetworkReply>
#include <QStringList>

namespace {

const QString MULTISTATUS = QStringLiteral("D:multistatus");
const QString RESPONSE = QStringLiteral("D:response");
const QString HREF = QStringLiteral("D:href");
const QString PROPSTAT = QStringLiteral("D:propstat");
const QString PROP = QStringLiteral("D:prop");
const QString ETAG = QStringLiteral("D:getetag");
const QString NAME = QStringLiteral("D:name");
const QString DISPLAY_NAME = QStringLiteral("D:displayname");
const QString IS_COLLECTION = QStringLiteral("D:iscollection");
const QString CONTENT_TYPE = QStringLiteral("D:getcontenttype");
const QString CREATION_DATE = QStringLiteral("D:creationdate");
const QString IMAGE_WIDTH = QStringLiteral("ns1:imagewidth");
const QString IMAGE_HEIGHT = QStringLiteral("ns1:imageheight");
const QString THUMBNAIL_URI = QStringLiteral("ns1:thumbnailuri");
// The place in this list plus one is the month number. The English names are spelled out so that
// the locale plays no part.
const QStringList MONTHS = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                            QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                            QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
// "Tue, 07 Apr 2015 14:03:22 GMT" up to the zone.
constexpr int DATE_LENGTH = 25;

} // namespace

bool RVWebDavTessaro::load(QNetworkReply *theReply)
{
    // After a failure here the previous document and position are still in place. The reply is
    // only read; deleting it stays with the caller.
    if (!theReply || RVNetworkAccessManager::replyError(theReply) != QNetworkReply::NoError)
        return false;
    setContent(theReply->readAll());
    return true;
}

bool RVWebDavTessaro::setContent(const QByteArray &theBody)
{
    // A null response means "before the first one". Without this reset the next step would carry
    // on from an element of the old document.
    myCurrentResponse = QDomElement();
    myCurrentProperties = QDomElement();
    myCurrentId.clear();
    myCurrentParentId.clear();
    QDomDocument document;
    const bool parsed = RVXMLLoader::parse(theBody, QStringLiteral("WebDAV multistatus"), &document);
    // Assigned even when the parse failed, so that nothing of the previous answer can still be
    // read.
    myDocument = document;
    return parsed;
}

bool RVWebDavTessaro::readNextResponseElement()
{
    // Since null also marks the end, one more call after the end starts again at the first
    // response.
    if (myCurrentResponse.isNull())
        myCurrentResponse = myDocument.firstChildElement(MULTISTATUS).firstChildElement(RESPONSE);
    else
        myCurrentResponse = myCurrentResponse.nextSiblingElement(RESPONSE);
    // Only the first propstat counts; properties in a later one read as empty. Looking up a child
    // of a null element gives a null element, so this also works at the end of the walk.
    myCurrentProperties = myCurrentResponse.firstChildElement(PROPSTAT).firstChildElement(PROP);
    readIds();
    return myCurrentResponse.hasChildNodes();
}

void RVWebDavTessaro::readIds()
{
    myCurrentId = QString();
    myCurrentParentId = QString();
    // The tag "12-345", quotes included, gives parent 12 and own id 345. Without a hyphen the
    // whole text becomes the parent id and the own id stays empty.
    const QStringList parts = propertyText(ETAG).remove(QLatin1Char('"')).split(QLatin1Char('-'));
    if (parts.size() >= 2)
        myCurrentId = parts.at(1);
    if (!parts.isEmpty())
        myCurrentParentId = parts.at(0);
}

QString RVWebDavTessaro::currentPath() const
{
    // "/M%C3%A4rz" becomes "/März".
    return QUrl::fromPercentEncoding(myCurrentResponse.firstChildElement(HREF).text().toUtf8());
}

QString RVWebDavTessaro::currentName() const
{
    return propertyText(NAME);
}

QString RVWebDavTessaro::currentDisplayName() const
{
    return propertyText(DISPLAY_NAME);
}

QUrl RVWebDavTessaro::currentThumbnailUrl() const
{
    // Tolerant parsing accepts addresses with characters that should have been encoded, such as
    // spaces.
    return QUrl(propertyText(THUMBNAIL_URI), QUrl::TolerantMode);
}

int RVWebDavTessaro::currentImageWidth() const
{
    return propertyText(IMAGE_WIDTH).toInt();
}

int RVWebDavTessaro::currentImageHeight() const
{
    return propertyText(IMAGE_HEIGHT).toInt();
}

QSize RVWebDavTessaro::currentImageSize() const
{
    // toInt() gives 0 for a missing or unreadable number, so an unknown size is 0 x 0: empty, yet
    // valid in the sense of QSize.
    return QSize(currentImageWidth(), currentImageHeight());
}

bool RVWebDavTessaro::isCollection() const
{
    return propertyText(IS_COLLECTION) == QLatin1String("TRUE");
}

bool RVWebDavTessaro::isImage() const
{
    return propertyText(CONTENT_TYPE).section(QLatin1Char('/'), 0, 0) == QLatin1String("image");
}

QDateTime RVWebDavTessaro::currentCreationDate() const
{
    return dateTimeFromWebDavString(propertyText(CREATION_DATE));
}

QDateTime RVWebDavTessaro::dateTimeFromWebDavString(const QString &theText)
{
    if (theText.size() < DATE_LENGTH)
        return QDateTime();
    // For "Tue, 07 Apr 2015 14:03:22" the month is at index 3, so the text to parse is "07042015".
    // An unknown month gives index -1 and thus "00", which makes the date invalid.
    const int month = MONTHS.indexOf(theText.mid(8, 3)) + 1;
    const QDate date = QDate::fromString(theText.mid(5, 2) + QString::asprintf("%02d", month) + theText.mid(12, 4),
                                         QStringLiteral("ddMMyyyy"));
    const QTime time = QTime::fromString(theText.mid(17, 8), QStringLiteral("HH:mm:ss"));
    // HTTP dates are GMT.
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

QString RVWebDavTessaro::propertyText(const QString &theName) const
{
    return myCurrentProperties.firstChildElement(theName).text();
}
