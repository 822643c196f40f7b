/*
 * Drives checkMotdXMLFile() and the download and save steps below it with replies built by
 * content(), and compares the files left in the tile's folder. A test controls three things: the
 * reply text, the clock in myNow, and the static flag that decides whether a build asks at all.
 * The flag is spent by a successful fetch, so a test that wants a second request sets it again.
 * The later tests cover server-chosen names, a save that fails, damaged input and a folder that is
 * a link.
 */
#include "core/config/RVXMLLoader.h"
#include "startscreen/tests/tiles/RVStartScreenMotdFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

// Gives an empty array for a file that cannot be opened, so comparing with non-empty bytes also
// proves that the file exists.
QByteArray bytesOf(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using RVStartScreenMotdTest = RVStartScreenMotdFixture;

TEST_F(RVStartScreenMotdTest, IsFetchedOnceStoredWithItsFilesAndDroppedWhenItEnds)
{
    myReply = content();
    ASSERT_TRUE(myTile.checkMotdXMLFile());
    EXPECT_EQ(myRequests, 1);
    EXPECT_TRUE(folder().endsWith(QLatin1String("/startscreen/")));
    EXPECT_EQ(bytesOf(folder() + QStringLiteral("text.txt")), QByteArray("Sommer-Rabatt"));
    EXPECT_EQ(bytesOf(folder() + QStringLiteral("picture.png")), QByteArray("PNGDATA"));

    const QByteArray stored = bytesOf(myTile.motdFileName());
    QDomDocument document;
    ASSERT_TRUE(RVXMLLoader::parse(stored, QStringLiteral("motd"), &document));
    EXPECT_TRUE(stored.contains("<!DOCTYPE MessageOfTheDay>")) << stored.left(120).toStdString();
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("messageoftheday"));
    const QDomElement content = myTile.getContentElementFromMotdFile();
    // The article and the link do not stay as children of their own: saving turns them into
    // "element" entries, which is where the checks below find the link and the button type.
    EXPECT_TRUE(content.firstChildElement(QStringLiteral("article")).isNull());
    EXPECT_TRUE(content.firstChildElement(QStringLiteral("external_url")).isNull());
    const QHash<QString, QString> entries = storedEntries();
    EXPECT_EQ(entries.value(QStringLiteral("headline")), QStringLiteral("Sommer")) << "kept as sent";
    EXPECT_EQ(entries.value(QStringLiteral("text_title")), folder() + QStringLiteral("text.txt"));
    EXPECT_EQ(entries.value(QStringLiteral("productimage")), folder() + QStringLiteral("picture.png"));
    EXPECT_EQ(entries.value(QStringLiteral("external_url")), QStringLiteral("https://lab.example/sommer?a=1"));
    EXPECT_EQ(entries.value(QStringLiteral("button_type")), QStringLiteral("link"));
    EXPECT_TRUE(entries.contains(QStringLiteral("buttonimg1")));
    // content() sets the end one day after myNow, here 2026-06-02T12:00:00, and it must come back
    // in the same format.
    EXPECT_EQ(myTile.readValidUntilFromMotdFile(), time(now().addDays(1)));

    // Later builds ask no more and keep the file as it is.
    myNow = now().addSecs(3600);
    EXPECT_TRUE(myTile.checkMotdXMLFile());
    EXPECT_EQ(myRequests, 1);
    EXPECT_EQ(bytesOf(myTile.motdFileName()), stored);

    // Now is 2026-06-03 12:00, one day past the end. The folder goes without a new request,
    // because the flag was spent by the first fetch.
    myNow = now().addDays(2);
    EXPECT_FALSE(myTile.checkMotdXMLFile());
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_EQ(myRequests, 1);
}

TEST_F(RVStartScreenMotdTest, ALaterChangeReplacesTheFolder)
{
    myReply = content();
    ASSERT_TRUE(myTile.checkMotdXMLFile());
    // A file no message would create: it can only vanish if the whole folder is replaced rather
    // than single files overwritten.
    QFile::copy(myTile.motdFileName(), folder() + QStringLiteral("stale.txt"));

    myServer.page("/t2.txt", "Herbst");
    myReply = content(QString(), QStringLiteral("2026-05-20T00:00:00"), QStringLiteral("/t2.txt"));
    // Without this the stored message, still valid, would be used and the changed reply never
    // asked for.
    RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
    ASSERT_TRUE(myTile.checkMotdXMLFile());
    EXPECT_EQ(bytesOf(folder() + QStringLiteral("text.txt")), QByteArray("Herbst"));
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("stale.txt")));
    EXPECT_EQ(myTile.readLastChangeFromMotdFile(), QStringLiteral("2026-05-20T00:00:00"));
}

TEST_F(RVStartScreenMotdTest, AFailedFetchKeepsAStoredMessageWhileItIsValid)
{
    myReply = content();
    ASSERT_TRUE(myTile.checkMotdXMLFile());
    const QByteArray stored = bytesOf(myTile.motdFileName());

    RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
    // With an empty reply the request callback still counts but returns false. The flag is not
    // spent by a failure, so the two builds below ask once each: 1 + 2 = 3 requests.
    myReply.clear();
    EXPECT_TRUE(myTile.checkMotdXMLFile());
    EXPECT_EQ(bytesOf(myTile.motdFileName()), stored);
    // The request stays necessary.
    EXPECT_TRUE(myTile.checkMotdXMLFile());
    EXPECT_EQ(myRequests, 3);

    myNow = now().addDays(2);
    EXPECT_FALSE(myTile.checkMotdXMLFile());
    EXPECT_FALSE(QFileInfo::exists(folder()));

    // Offline without a stored message: nothing.
    EXPECT_FALSE(myTile.checkMotdXMLFile());
}

TEST_F(RVStartScreenMotdTest, MessagesThatCannotBeHadSaveNothing)
{
    const QString link = QStringLiteral("<article id=\"0\" button_type=\"link\"/><external_url>%1</external_url>");
    struct Row
    {
        const char *name;
        QString reply;
    };
    const QString noEnd = QStringLiteral("<content><last_change>2026-05-01T00:00:00</last_change>"
                                         "<article id=\"0\" button_type=\"link\"/>"
                                         "<external_url>https://lab.example/</external_url></content>");
    // Each row fails at a different point: the end date, the link, a download, the request itself,
    // or a reply without a content element. The links and downloads are otherwise complete
    // messages, so only the named defect can be the cause.
    const Row rows[] = {
        {"no valid_until", noEnd},
        {"link that does not parse", content(link.arg(QStringLiteral("http://[::1")))},
        {"javascript link", content(link.arg(QStringLiteral("javascript:alert(1)")))},
        {"file link", content(link.arg(QStringLiteral("file:///etc/passwd")))},
        {"link without host", content(link.arg(QStringLiteral("https:///x")))},
        {"missing download", content(QString(), QStringLiteral("2026-05-01T00:00:00"), QStringLiteral("/none.txt"))},
        {"file download",
         content(QString(), QStringLiteral("2026-05-01T00:00:00"), QStringLiteral("file:///etc/hostname"))},
        {"empty reply", QString()},
        {"no content", QStringLiteral("<other/>")},
    };
    for (const Row &row : rows) {
        RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
        myReply = row.reply;
        EXPECT_FALSE(myTile.checkMotdXMLFile()) << row.name;
        // Not even an empty folder may remain, also when the failure comes as late as the
        // download.
        EXPECT_FALSE(QFileInfo::exists(folder())) << row.name;
    }
}

TEST_F(RVStartScreenMotdTest, UnsupportedButtonTypesAreStoredWithoutButtons)
{
    for (const char *type : {"UNKNOWN", "xyz", ""}) {
        RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
        RVFileHandler::recursiveRemove(folder());
        // This article replaces the default one together with its external_url, so the message has
        // no link either. It is still stored, with its picture but without button entries.
        myReply = content(QStringLiteral("<article id=\"5\" button_type=\"%1\"/>").arg(QString::fromLatin1(type)));
        EXPECT_TRUE(myTile.checkMotdXMLFile()) << type;
        const QHash<QString, QString> entries = storedEntries();
        EXPECT_FALSE(entries.contains(QStringLiteral("button_type"))) << type;
        EXPECT_FALSE(entries.contains(QStringLiteral("id"))) << type;
        EXPECT_TRUE(entries.contains(QStringLiteral("productimage"))) << type;
    }
}

// The server names the files: whatever their ending or scheme, nothing lands outside the
// folder, and only the fixed names appear in it.
TEST_F(RVStartScreenMotdTest, ServerNamesNeverLeaveTheFolder)
{
    // With 304 characters after the slash the name exceeds the 255 that common file systems allow,
    // so using it as a local file name would fail.
    const QString longName = QStringLiteral("/") + QString(300, QLatin1Char('n')) + QStringLiteral(".txt");
    const QStringList paths = {QStringLiteral("/"),
                               QStringLiteral("/.."),
                               QStringLiteral("/a/%2e%2e"),
                               QStringLiteral("/%2e%2e"),
                               QStringLiteral("/a\\b"),
                               longName,
                               QStringLiteral("/x.toolongsuffix"),
                               QStringLiteral("/x.p/ng"),
                               QStringLiteral("/..%2f..%2fescape.txt")};
    // Pages are registered under the encoded path that url() yields for the same text, so that a
    // request finds its page.
    for (const QString &path : paths)
        myServer.page(myServer.url(path).path(QUrl::FullyEncoded).toUtf8(), "x");
    for (const QString &path : paths) {
        RVFileHandler::recursiveRemove(folder());
        // The folder is made before the first listing; otherwise it would itself show up as a
        // difference.
        RVFileHandler::mkPath(folder());
        const QStringList before = listing();
        QDomDocument document;
        ASSERT_TRUE(document.setContent(content(QString(), QStringLiteral("2026-05-01T00:00:00"), path)));
        QDomElement element = document.documentElement();
        // Called directly, without the checks and the saving around it, so that all changes on
        // disk come from the downloads.
        myTile.downloadMotdReferencedUrls(element);
        // Only plain files directly in the folder are taken out of the second listing. What is
        // left must equal the first one, so a file elsewhere, or a new subfolder inside the
        // folder, shows up as an extra entry.
        QStringList after = listing();
        for (const QString &file : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
            after.removeOne(QDir(folder()).filePath(file));
        EXPECT_EQ(after, before) << path.left(40).toStdString();
        for (const QString &file : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_TRUE(file == QLatin1String("text") || file.startsWith(QLatin1String("text.")) ||
                        file.startsWith(QLatin1String("picture.")))
                << file.toStdString();
    }
}

TEST_F(RVStartScreenMotdTest, AFailingWriteKeepsTheOldFile)
{
    myReply = content();
    ASSERT_TRUE(myTile.checkMotdXMLFile());
    const QByteArray stored = bytesOf(myTile.motdFileName());
    // A folder where the temporary file would go makes the save fail.
    ASSERT_TRUE(QDir().mkpath(myTile.motdFileName() + QStringLiteral(".tmp")));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(content()));
    EXPECT_FALSE(myTile.saveMotdToFile(document.documentElement()));
    EXPECT_EQ(bytesOf(myTile.motdFileName()), stored);
}

TEST_F(RVStartScreenMotdTest, MangledStoredFilesAndRepliesGiveNoCrash)
{
    // Edit messages look up products: the product registry is made here.
    if (!RVTestChild::inFreshProcess())
        return;
    myReply = content();
    ASSERT_TRUE(myTile.checkMotdXMLFile());
    const QByteArray stored = bytesOf(myTile.motdFileName());
    const QByteArray reply = content().toUtf8();
    for (quint32 seed = 1; seed <= 60; ++seed) {
        // The round before may have removed the folder, and opening the file for writing does not
        // create it.
        RVFileHandler::mkPath(folder());
        QFile file(myTile.motdFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rvMangled(stored, seed));
        file.close();
        // Odd seeds ask the server and get a damaged reply; even seeds have only the damaged
        // stored file to go by.
        RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = seed % 2;
        // Offsetting the seed by 1000 keeps the reply's seeds, 1001 to 1060, apart from the
        // file's, 1 to 60.
        myReply = QString::fromUtf8(rvMangled(reply, seed + 1000));
        const bool current = myTile.checkMotdXMLFile();
        // True only with a message stored afterwards.
        EXPECT_EQ(current, !myTile.getContentElementFromMotdFile().isNull()) << seed;
    }
    // Deep, duplicate and odd children.
    QString deep = QStringLiteral("<x>").repeated(200) + QStringLiteral("</x>").repeated(200);
    RVFileHandler::recursiveRemove(folder());
    RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
    // The edit article comes first and decides the result, although a second article with a usable
    // type follows it.
    myReply = content(
        QStringLiteral("<article id=\"abc\" button_type=\"edit\"/><article id=\"1\" button_type=\"link\"/>") + deep);
    EXPECT_FALSE(myTile.checkMotdXMLFile()) << "no product for a non-integer id";
}

// The folder goes with everything in it only when it really lies below the base path: a
// folder that leads elsewhere keeps what is there.
TEST_F(RVStartScreenMotdTest, AFolderThatLeadsOutsideIsNotEmptied)
{
    RVTestTree outside;
    const QString kept = outside.write(QStringLiteral("elsewhere/keep.txt"), "bleibt");
    // folder() ends in a slash; cleanPath() drops it, so that the path names the link itself and
    // not what it leads to.
    const QString link = QDir::cleanPath(folder());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(link).absolutePath()));
    ASSERT_TRUE(QFile::link(outside.path(QStringLiteral("elsewhere")), link));
    EXPECT_FALSE(myTile.checkMotdXMLFile()) << "offline, nothing stored";
    EXPECT_TRUE(QFileInfo::exists(kept));
    // Removes the link and not its target, so that TearDown finds an ordinary missing folder.
    QFile::remove(link);
}

} // namespace
