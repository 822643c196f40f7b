/*
 * Builds property list text by nesting string helpers, from a single entry up to a whole document.
 * The smaller helpers return XML fragments that the larger ones take as arguments, and the
 * outermost one turns the result into bytes ready for a file. Nothing checks the nesting, so a
 * caller has to pass each helper the kind of fragment it expects.
 */
#pragma once

#include "foto/sources/RVExternalService.h"
#include "testsupport/RVTestEnvironment.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

// Property lists in the form iPhoto and Aperture write beside their libraries.
namespace RVIPhotoLibraryFixture {

// The one name serves as internal and as visible name; ids built from the service carry the
// internal one.
inline RVExternalService service(const QString &theName = QStringLiteral("iphoto"))
{
    return RVExternalService(theName, theName, QString(), QUrl(), QUrl(), QIcon(), QImage());
}

// Inserts the value as finished XML, without escaping; plain strings go through text instead.
inline QString key(const QString &theKey, const QString &theValue)
{
    return QStringLiteral("<key>%1</key>%2\n").arg(theKey, theValue);
}

// Escapes the value, since an ampersand or an opening angle bracket in a name or path would break
// the XML.
inline QString text(const QString &theKey, const QString &theValue)
{
    return key(theKey, QStringLiteral("<string>%1</string>").arg(theValue.toHtmlEscaped()));
}

inline QString dict(const QString &theContent)
{
    return QStringLiteral("<dict>\n%1</dict>").arg(theContent);
}

inline QString array(const QStringList &theEntries)
{
    return QStringLiteral("<array>%1</array>").arg(theEntries.join(QString()));
}

// A null theType leaves the "Album Type" entry out, while an empty string would write an empty
// one.
inline QString album(const QString &theId, const QString &theName, const QStringList &theKeys, const QString *theType)
{
    QStringList keys;
    for (const QString &photo : theKeys)
        keys.append(QStringLiteral("<string>%1</string>").arg(photo));
    return dict(text("AlbumId", theId) + text("AlbumName", theName) + key("KeyList", array(keys)) +
                (theType ? text("Album Type", *theType) : QString()));
}

inline QString face(const QString &thePerson, const QString &theRectangle)
{
    return dict(text("face key", thePerson) + text("rectangle", theRectangle));
}

inline QString photo(const QString &theImage, const QString &theThumb, const QString &theDate,
                     const QStringList &theFaces = {}, const QString &theMediaType = QStringLiteral("Image"))
{
    return dict(text("MediaType", theMediaType) + text("ImagePath", theImage) + text("ThumbPath", theThumb) +
                key("DateAsTimerInterval", QStringLiteral("<real>%1</real>").arg(theDate)) +
                key("Faces", array(theFaces)));
}

inline QString person(const QString &theName)
{
    return dict(text("name", theName));
}

inline QByteArray plist(const QString &theAlbums, const QString &thePhotos, const QString &thePersons)
{
    // The parts are converted to UTF-8 to match the encoding declared in the first line.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n").toUtf8() +
        dict(key("Application Version", "<string>9.6</string>") + key("List of Albums", theAlbums) +
             key("Master Image List", thePhotos) + key("List of Faces", thePersons))
            .toUtf8() +
        "\n</plist>\n";
}

} // namespace RVIPhotoLibraryFixture
