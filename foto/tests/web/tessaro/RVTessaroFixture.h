/*
 * Supplies the WebDAV test data and the server fixture shared by the Tessaro tests. Small builders
 * nest into each other: folder() and file() fill a response(), and multistatus() wraps the
 * responses into a complete document. The fixture points the photo settings at a loopback server,
 * and listing() makes that server hand out such a document for one login. Entity tags have the
 * form "parent-own", which is how the flat list expresses the tree.
 */
#pragma once

#include "core/config/RVDirectoryConfig.h"
#include "foto/tests/web/RVWithPhotoSettings.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestCertificateTrust.h"
#include "testsupport/RVTestEnvironment.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

namespace RVTessaroTest {

/// One response of a multistatus answer; theProperties go inside its first D:prop.
inline QByteArray response(const QByteArray &theHref, const QByteArray &theProperties)
{
    // Both arguments are inserted as they are, so callers pass an href that is already
    // percent-encoded and properties that are well-formed XML.
    return "<D:response><D:href>" + theHref + "</D:href><D:propstat><D:prop>" + theProperties +
        "</D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>";
}

// Adds the quotes around the entity tag itself, so theEtag is passed bare, such as "10-12" for
// folder 12 inside folder 10. A folder carries its name in D:displayname, a file in D:name.
inline QByteArray folder(const QByteArray &theHref, const QByteArray &theEtag, const QByteArray &theName)
{
    return response(theHref,
                    "<D:getetag>\"" + theEtag + "\"</D:getetag><D:displayname>" + theName +
                        "</D:displayname><D:iscollection>TRUE</D:iscollection>");
}

// theMore is appended to the same D:prop, for optional properties such as image size, thumbnail
// address or creation date.
inline QByteArray file(const QByteArray &theHref, const QByteArray &theEtag, const QByteArray &theName,
                       const QByteArray &theType, const QByteArray &theMore = QByteArray())
{
    return response(theHref,
                    "<D:getetag>\"" + theEtag + "\"</D:getetag><D:name>" + theName +
                        "</D:name><D:iscollection>FALSE</D:iscollection><D:getcontenttype>" + theType +
                        "</D:getcontenttype>" + theMore);
}

// Puts the entry for "/" in front, so every walk through such a document meets the root before
// theResponses. Both prefixes are declared here, as the builders above use them undeclared.
inline QByteArray multistatus(const QByteArray &theResponses)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><D:multistatus xmlns:D=\"DAV:\" xmlns:ns1=\"urn:tessaro\">" +
        folder("/", "0-1", "root") + theResponses + "</D:multistatus>";
}

/// An account with nested folders, images, a PDF, and a folder listed after its image.
inline QByteArray accountTree()
{
    // Top-level entries name 0 as their parent, not the root's own id 1. The names cover awkward
    // cases: several dots, a literal plus sign, and an umlaut that is percent-encoded in the path
    // but plain in the display name.
    return multistatus(folder("/Urlaub/", "0-10", "Urlaub") +
                       file("/Urlaub/Strand.jpg", "10-11", "Strand.jpg", "image/jpeg",
                            "<ns1:imagewidth>4000</ns1:imagewidth><ns1:imageheight>3000</ns1:imageheight>"
                            "<ns1:thumbnailuri>https://thumbs.example.test/11.jpg</ns1:thumbnailuri>"
                            "<D:creationdate>Tue, 07 Apr 2015 14:03:22 GMT</D:creationdate>") +
                       folder("/Urlaub/Berge/", "10-12", "Berge") +
                       file("/Urlaub/Berge/Gipfel.a.b.png", "12-13", "Gipfel.a.b.png", "image/png") +
                       file("/Urlaub/Berge/Karte.pdf", "12-14", "Karte.pdf", "application/pdf") +
                       file("/Sp%C3%A4t/Kind+1.jpg", "20-21", "Kind+1.jpg", "image/jpeg") +
                       folder("/Sp%C3%A4t/", "0-20", "Spät") + file("/Oben.jpg", "0-15", "Oben.jpg", "image/jpeg"));
}

/*
 * A TLS WebDAV server on loopback whose test authority the network layer trusts, set as
 * the storage's address in the photo settings; a fake credential store. The stored login
 * and the service settings go after each test.
 */
class RVTessaroServerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rvTrustLoopbackAuthority();
        myServer.useTls(rvLoopbackCertificate().certificate(), rvLoopbackCertificate().privateKey());
        QUrl server = myServer.url(QStringLiteral("/"));
        // Removes the slash again, so the stored address ends after host and port.
        server.setPath(QString());
        rvWithPhotoSettings([&server](QSettings *theSettings) {
            // Clears a login left by an earlier run that did not reach its TearDown. Removing a
            // key also removes its whole group.
            theSettings->remove(QStringLiteral("tessaro"));
            theSettings->setValue(QStringLiteral("tessaroService/webDavUrl"), server.toString());
        });
    }

    void TearDown() override
    {
        rvWithPhotoSettings([](QSettings *theSettings) {
            theSettings->remove(QStringLiteral("tessaro"));
            // A separate group: removing "tessaro" does not touch keys under "tessaroService", so
            // the server address needs its own call.
            theSettings->remove(QStringLiteral("tessaroService"));
        });
    }

    /// Answers the listing of "/" with theBody for theUser and thePassword; 401 otherwise.
    void listing(const QByteArray &theBody, const QByteArray &theUser = "erika",
                 const QByteArray &thePassword = "Geheim-17")
    {
        RVLoopbackHttpServer::Answer answer;
        // 207 is the WebDAV Multi-Status code that goes with a multistatus body.
        answer.status = 207;
        answer.contentType = "application/xml; charset=utf-8";
        answer.body = theBody;
        myServer.route("/", answer);
        myServer.requireLogin("/", theUser, thePassword);
    }

    /// The settings file as it is on disk.
    static QByteArray settingsFile()
    {
        // The raw bytes are returned instead of parsed values, so a search finds a text under
        // whatever key it was written.
        QString path;
        rvWithPhotoSettings([&path](QSettings *theSettings) { path = theSettings->fileName(); });
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Being a member, the store lasts through TearDown, so a logout there still works on the fake
    // store.
    RVFakeCredentialStore myStore;
    RVLoopbackHttpServer myServer {100, 60000};
};

} // namespace RVTessaroTest
