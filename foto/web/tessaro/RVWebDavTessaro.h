#pragma once

#include "rvfoto_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QSize>
#include <QString>
#include <QUrl>

class QNetworkReply;

/*
 * Reads the cloud storage's answer to a PROPFIND: a multistatus document with one response
 * per folder or file, walked one response at a time. The server's element names are
 * compared as written, prefix included ("D:href", "ns1:imagewidth"); a missing element
 * reads as empty. The entity tag "parent-own" gives the ids; a parent "0" is the folder
 * that was asked for.
 *
 * The body goes through the guarded XML parse; one that does not parse leaves an empty
 * document, whose walk ends at once with every value empty.
 */
class RVFOTO_EXPORT RVWebDavTessaro
{
public:
    RVWebDavTessaro() = default;

    /// False for a null reply or one with a network error; otherwise true, whether or not
    /// the body parses.
    bool load(QNetworkReply *theReply);
    /// Parses theBody; false when it is no XML within the loader's bounds.
    bool setContent(const QByteArray &theBody);

    /// Steps to the next response and reads its ids; false at the end and at an empty
    /// response, which ends the walk.
    bool readNextResponseElement();
    void readIds();

    QString currentId() const { return myCurrentId; }
    QString currentParentId() const { return myCurrentParentId; }
    /// The href, percent-decoded as UTF-8; a '+' stays.
    QString currentPath() const;
    QString currentName() const;
    QString currentDisplayName() const;
    QUrl currentThumbnailUrl() const;
    int currentImageWidth() const;
    int currentImageHeight() const;
    QSize currentImageSize() const;
    /// "TRUE" exactly.
    bool isCollection() const;
    /// The content type's part before the first '/' is "image" exactly.
    bool isImage() const;
    QDateTime currentCreationDate() const;

    /// An HTTP date ("Tue, 07 Apr 2015 14:03:22 GMT") read at its fixed places, as UTC;
    /// invalid for anything else.
    static QDateTime dateTimeFromWebDavString(const QString &theText);

private:
    QString propertyText(const QString &theName) const;

    QDomDocument myDocument;
    QDomElement myCurrentResponse;
    QDomElement myCurrentProperties;
    QString myCurrentId;
    QString myCurrentParentId;
};
