#pragma once

#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVFileHandler.h"
#include "networking/result/RVNetworkingResult.h"
#include "networkingvotx/actions/RVNetworkingActionMessageOfTheDayRequest.h"
#include "startscreen/tiles/RVStartScreenTile.h"
#include "testsupport/RVLoopbackHttpServer.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>

#include <gtest/gtest.h>

/*
 * The message of the day against canned server replies: each check answers with reply()
 * (or fails when it is empty), counts the requests, and downloads from a loopback server
 * that serves "/t.txt" and "/p.png". "Now" is NOW; the request is necessary again for each
 * test.
 */
class RVStartScreenMotdFixture : public ::testing::Test
{
protected:
    static QDateTime now() { return QDateTime(QDate(2026, 6, 1), QTime(12, 0)); }
    static QString time(const QDateTime &theTime) { return theTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")); }

    void SetUp() override
    {
        RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
        RVStartScreenTile::setTimeSource([this] { return myNow; });
        RVStartScreenTile::setMotdRequest([this](RVNetworkingResult *theResult) {
            ++myRequests;
            if (myReply.isEmpty())
                return false;
            *theResult = RVNetworkingResult::fromReply(
                QStringLiteral("<r server_timestamp=\"%1\"><head><errorcode>0</errorcode></head>%2</r>")
                    .arg(time(myNow), myReply)
                    .toUtf8());
            return true;
        });
        myServer.page("/t.txt", "Sommer-Rabatt");
        myServer.page("/p.png", "PNGDATA");
        RVFileHandler::recursiveRemove(folder());
    }
    void TearDown() override
    {
        RVStartScreenTile::setTimeSource({});
        RVStartScreenTile::setMotdRequest({});
        RVFileHandler::recursiveRemove(folder());
        RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
    }

    QString folder() const { return myTile.folderPath(); }

    /// A message valid until tomorrow with a text, a picture and theArticle.
    QString content(const QString &theArticle = QString(),
                    const QString &theChange = QStringLiteral("2026-05-01T00:00:00"),
                    const QString &theText = QStringLiteral("/t.txt")) const
    {
        const QString article = theArticle.isNull()
            ? QStringLiteral("<article id=\"0\" button_type=\"link\"/><external_url>https://lab.example/sommer?a=1"
                             "</external_url>")
            : theArticle;
        return QStringLiteral("<content><last_change>%1</last_change><valid_until>%2</valid_until>"
                              "<text_url>%3</text_url><picture_url>%4</picture_url>"
                              "<element name=\"headline\" value=\"Sommer\"/>%5</content>")
            .arg(theChange, time(myNow.addDays(1)),
                 theText.startsWith(QLatin1Char('/')) ? myServer.url(theText).toString() : theText,
                 myServer.url(QStringLiteral("/p.png")).toString(), article);
    }

    /// Every file below the folder that holds the writable base path.
    static QStringList listing()
    {
        const QString root = QFileInfo(RVDirectoryConfig::instance()->writeableBasePath()).absolutePath();
        QStringList files;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    /// The "element" entries of the stored message by name.
    QHash<QString, QString> storedEntries() const
    {
        QHash<QString, QString> entries;
        const QDomElement content = myTile.getContentElementFromMotdFile();
        for (QDomElement e = content.firstChildElement(QStringLiteral("element")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("element")))
            entries.insert(e.attribute(QStringLiteral("name")), e.attribute(QStringLiteral("value")));
        return entries;
    }

    RVStartScreenTile myTile {nullptr, 0, 0};
    RVLoopbackHttpServer myServer {200, 60000};
    QDateTime myNow = now();
    QString myReply;
    int myRequests = 0;
};
