#include "core/config/RVKeyAccount.h"
#include "networking/resources/RVReloadableResourcesManager.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <limits>

namespace {

QDomElement element(const QString &theXml)
{
    static QDomDocument theDocument;
    theDocument.setContent(theXml);
    return theDocument.documentElement();
}

QString entry(const QString &theType, const QString &theName, const QString &theExtra = QString())
{
    return QStringLiteral("<reloadable_resource resource_type=\"%1\"><resource_url>https://res.example.test/"
                          "dateien/%2</resource_url>%3</reloadable_resource>")
        .arg(theType, theName, theExtra);
}

const QString ourFuture = QStringLiteral("<valid_until>2999-01-01T00:00:00</valid_until>");
const QString ourPast = QStringLiteral("<valid_until>2001-01-01T00:00:00</valid_until>");

// A shipped and a writable resource folder, the list file in the writable one.
class RVReloadableResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("shipped"))));
        ASSERT_TRUE(QDir().mkpath(writable()));
        ASSERT_TRUE(myResources.point(myTree.path(QStringLiteral("shipped")), writable()));
    }

    void TearDown() override { manager()->reloadResources(); }

    QString writable() const { return myTree.path(QStringLiteral("writable")); }

    static RVReloadableResourcesManager *manager() { return RVReloadableResourcesManager::instance(); }

    void list(const QStringList &theEntries)
    {
        const QFileInfo file = RVKeyAccount::instance()->reloadableResourcesXMLFileInfo(true);
        ASSERT_FALSE(RVTestEnvironment::writeFile(
                         file.absolutePath(), file.fileName(),
                         ("<content timestamp=\"1\"><anderes/>" + theEntries.join(QString()) + "</content>").toUtf8())
                         .isEmpty());
        manager()->reloadResources();
    }

    // Writes the local file of theName with a modification time.
    QString localFile(const QString &theName, const QDateTime &theModified = QDateTime::currentDateTime())
    {
        const QString path = myTree.write(QStringLiteral("writable/reloadable/") + theName, "inhalt");
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(theModified, QFileDevice::FileModificationTime);
        return path;
    }

    RVTestTree myTree;
    RVResourceOverride myResources;
};

} // namespace

TEST(RVReloadableResourceTest, theElementIsReadWithItsDefaults)
{
    const RVReloadableResource logo(element(
        QStringLiteral("<reloadable_resource resource_type=\" Logo \" retrieve_always=\"on\">"
                       "<resource_url> https://res.example.test/a/logo%20neu.png?v=2 </resource_url>"
                       "<resource_link>https://shop.example.test/</resource_link>"
                       "<valid_until>2030-05-01T10:00:00</valid_until><last_change>2024-05-01T10:00:00</last_change>"
                       "<priority>3</priority></reloadable_resource>")));
    EXPECT_EQ(logo.type(), RELOADABLE_RESOURCE_LOGO);
    EXPECT_EQ(logo.priority(), 3);
    EXPECT_EQ(logo.remoteUrl().path(), QStringLiteral("/a/logo neu.png"));
    EXPECT_EQ(logo.localFileName(), QString());
    EXPECT_EQ(logo.linkUrl(), QUrl("https://shop.example.test/"));
    EXPECT_EQ(logo.validUntil(), QDateTime(QDate(2030, 5, 1), QTime(10, 0)));

    const RVReloadableResource bare(element(QStringLiteral("<reloadable_resource/>")));
    EXPECT_EQ(bare.type(), RELOADABLE_RESOURCE_UNKNOWN);
    EXPECT_EQ(bare.priority(), std::numeric_limits<int>::max());
    EXPECT_TRUE(bare.validUntil().isNull());
    EXPECT_FALSE(bare.remoteUrl().isValid());

    const RVReloadableResource other(element(QStringLiteral("<resource resource_type=\"logo\"/>")));
    EXPECT_TRUE(other == RVReloadableResource());
    EXPECT_EQ(other.priority(), 0);

    const RVReloadableResource combined(element(entry(QStringLiteral("logo , SITEMAP"), QStringLiteral("karte.xml"))));
    EXPECT_EQ(combined.type(), 5);
    EXPECT_TRUE(combined.linkUrl().isEmpty());
}

TEST(RVReloadableResourceTest, onlyPlainFileNamesBecomeLocalFiles)
{
    const struct
    {
        const char *url;
        const char *name;
    } cases[] = {
        {"https://x.test/a/logo-1_2.png", "logo-1_2.png"},
        {"https://x.test/a/vkh-ca-bundle.crt", "vkh-ca-bundle.crt"},
        {"https://x.test/a/../x", "x"},
        {"https://x.test/a/%2E%2E", ""},
        {"https://x.test/a/..", ""},
        {"https://x.test/a/.", ""},
        {"https://x.test/a/", ""},
        {"https://x.test/a/%2F..%2Fetc", "etc"},
        {"https://x.test/a/b%2Fc", "c"},
        {"https://x.test/a/na me.png", ""},
        {"https://x.test/a/%00.png", ""},
        {"https://x.test/a/ümlaut.png", ""},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(RVReloadableResource::createLocalFileName(QUrl(QString::fromUtf8(row.url))).toStdString(), row.name)
            << row.url;
    }
    EXPECT_TRUE(RVReloadableResource::createLocalFileName(QUrl("https://x.test/" + QString(101, 'a'))).isEmpty());
}

TEST(RVReloadableResourceTest, arbitraryElementsNeverCrashTheReader)
{
    QRandomGenerator random(1234);
    const QStringList words = {"reloadable_resource",
                               "resource_type",
                               "retrieve_always",
                               "resource_url",
                               "valid_until",
                               "last_change",
                               "priority",
                               "logo",
                               "9999999999999",
                               "../",
                               "%2E",
                               "2024-13-45T99:99:99",
                               "-1",
                               "yes",
                               "<",
                               ">",
                               "\"",
                               "&amp;",
                               " ",
                               ","};
    for (int round = 0; round < 2000; ++round) {
        QString xml = QStringLiteral("<reloadable_resource resource_type=\"");
        for (int i = int(random.bounded(6)); i > 0; --i)
            xml += words.at(int(random.bounded(words.size())));
        xml += QStringLiteral("\">");
        for (int i = int(random.bounded(8)); i > 0; --i) {
            const QString tag = words.at(int(random.bounded(7)));
            xml += QStringLiteral("<%1>%2</%1>").arg(tag, words.at(int(random.bounded(words.size()))));
        }
        xml += QStringLiteral("</reloadable_resource>");
        const RVReloadableResource resource(element(xml));
        resource.isValid();
        resource.needsMaintenance();
        const QString name = resource.localFileName();
        EXPECT_FALSE(name.contains(QLatin1Char('/')) || name == QLatin1String("..")) << xml.toStdString();
    }
}

TEST_F(RVReloadableResourcesTest, typesQueriesAndPriorities)
{
    localFile(QStringLiteral("a.png"));
    localFile(QStringLiteral("b.png"));
    localFile(QStringLiteral("c.png"));
    localFile(QStringLiteral("karte.xml"));
    localFile(QStringLiteral("unbekannt.bin"));
    list({entry(QStringLiteral("logo"), QStringLiteral("a.png"), ourFuture),
          entry(QStringLiteral("LOGO"), QStringLiteral("b.png"), ourFuture + QStringLiteral("<priority>1</priority>")),
          entry(QStringLiteral("logo"), QStringLiteral("c.png"), ourFuture + QStringLiteral("<priority>-5</priority>")),
          entry(QStringLiteral("logo , SITEMAP"), QStringLiteral("karte.xml"), ourFuture),
          entry(QStringLiteral("banner"), QStringLiteral("unbekannt.bin"), ourFuture)});
    ASSERT_EQ(manager()->resources().size(), 5);
    QStringList names;
    for (const RVReloadableResource &resource : manager()->logoResources())
        names.append(resource.localFileName());
    // Without a priority it sorts last.
    EXPECT_EQ(names, QStringList({"c.png", "b.png", "a.png"}));
    EXPECT_TRUE(manager()->luntSitemapResources().isEmpty());
    EXPECT_TRUE(manager()->sslCertificateResources().isEmpty());
    EXPECT_TRUE(manager()->calendarResources().isEmpty());
    EXPECT_EQ(manager()->resources(RVReloadableResourceType(5)).size(), 1);
    // An unknown kind is never valid.
    EXPECT_EQ(manager()->resources(RELOADABLE_RESOURCE_UNKNOWN).size(), 1);
    EXPECT_FALSE(manager()->resources(RELOADABLE_RESOURCE_UNKNOWN).first().isValid());
}

TEST_F(RVReloadableResourcesTest, maintenanceAndValidityFollowTheFileTimes)
{
    const QDateTime changed(QDate(2024, 6, 1), QTime(12, 0));
    const QString changedText = QStringLiteral("<last_change>2024-06-01T12:00:00</last_change>");
    localFile(QStringLiteral("aktuell.png"), changed.addDays(1));
    localFile(QStringLiteral("veraltet.png"), changed.addDays(-1));
    localFile(QStringLiteral("abgelaufen.png"), changed.addDays(1));
    list({entry(QStringLiteral("logo"), QStringLiteral("aktuell.png"), ourFuture + changedText),
          entry(QStringLiteral("logo"), QStringLiteral("veraltet.png"), ourFuture + changedText),
          entry(QStringLiteral("logo"), QStringLiteral("abgelaufen.png"), ourPast + changedText),
          entry(QStringLiteral("logo"), QStringLiteral("fehlt.png"), ourFuture),
          entry(QStringLiteral("logo"), QStringLiteral("fehlt-alt.png"), ourPast + changedText),
          entry(QStringLiteral("logo"), QStringLiteral("fehlt-ohne.png"), ourPast),
          entry(QStringLiteral("logo"), QStringLiteral("ohne-ende.png"))});
    localFile(QStringLiteral("ohne-ende.png"));
    QStringList maintainable;
    for (const RVReloadableResource &resource : manager()->maintainableResources())
        maintainable.append(resource.localFileName());
    EXPECT_EQ(maintainable, QStringList({"veraltet.png", "fehlt.png", "fehlt-alt.png"}));
    QStringList valid;
    for (const RVReloadableResource &resource : manager()->logoResources())
        valid.append(resource.localFileName());
    // Expired, missing, or without "valid_until": not valid.
    EXPECT_EQ(valid, QStringList({"aktuell.png", "veraltet.png"}));
}

TEST_F(RVReloadableResourcesTest, reloadingDeletesOnlyTheFilesOfChangedEntries)
{
    const QString kept = localFile(QStringLiteral("bleibt.png"));
    const QString changed = localFile(QStringLiteral("prio.png"));
    const QStringList entries = {
        entry(QStringLiteral("logo"), QStringLiteral("bleibt.png"), ourFuture),
        entry(QStringLiteral("logo"), QStringLiteral("prio.png"), ourFuture + QStringLiteral("<priority>1</priority>")),
        entry(QStringLiteral("vacation"), QStringLiteral("immer.xml"), QStringLiteral("<priority>1</priority>"))};
    list(entries);
    QSignalSpy changes(manager(), &RVReloadableResourcesManager::resourcesChanged);
    list(entries);
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_TRUE(QFileInfo::exists(changed));
    EXPECT_EQ(changes.count(), 1);
    QStringList changedEntries = entries;
    changedEntries[1].replace(QStringLiteral("<priority>1</priority>"), QStringLiteral("<priority>2</priority>"));
    changedEntries[2].replace(QStringLiteral("<reloadable_resource "),
                              QStringLiteral("<reloadable_resource retrieve_always=\"yes\" "));
    list(changedEntries);
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_FALSE(QFileInfo::exists(changed));
    localFile(QStringLiteral("immer.xml"));
    for (int reload = 0; reload < 2; ++reload) {
        list(changedEntries);
        // The changed entry lost its file; the other one is fetched every time.
        QStringList maintainable;
        for (const RVReloadableResource &resource : manager()->maintainableResources())
            maintainable.append(resource.localFileName());
        EXPECT_EQ(maintainable, QStringList({"prio.png", "immer.xml"}));
    }
    // A missing or broken list gives an empty one, and the files of the old entries go.
    QFile::remove(RVKeyAccount::instance()->reloadableResourcesXMLFileInfo(true).absoluteFilePath());
    manager()->reloadResources();
    EXPECT_TRUE(manager()->resources().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(kept));
}

TEST_F(RVReloadableResourcesTest, hostileNamesStayInsideTheFolder)
{
    const QString outside = myTree.write(QStringLiteral("writable/x"), "fremd");
    const QString bundle = myTree.write(QStringLiteral("writable/vkh-ca-bundle.crt"), "fremd");
    const QString list = RVKeyAccount::instance()->reloadableResourcesXMLFileInfo(true).absoluteFilePath();
    this->list({entry(QStringLiteral("logo"), QStringLiteral("../x"), ourFuture),
                entry(QStringLiteral("logo"), QStringLiteral("%2E%2E"), ourFuture),
                entry(QStringLiteral("logo"), QString(), ourFuture),
                entry(QStringLiteral("root_certificates"), QStringLiteral("vkh-ca-bundle.crt"), ourFuture),
                entry(QStringLiteral("logo"), QStringLiteral("..%2F..%2F") + QFileInfo(list).fileName(), ourFuture)});
    const QString folder = QDir(writable()).absoluteFilePath(RVReloadableResource::ourFolder);
    for (const RVReloadableResource &resource : manager()->resources()) {
        const QFileInfo file = resource.localFile(true);
        if (!file.filePath().isEmpty()) {
            EXPECT_EQ(file.absolutePath(), folder) << file.absoluteFilePath().toStdString();
        }
        resource.removeLocalFile();
    }
    this->list({});
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(bundle));
    EXPECT_TRUE(QFileInfo::exists(list));
    EXPECT_EQ(manager()->resources(RELOADABLE_RESOURCE_ROOT_CERTIFICATES).size(), 0);
}

TEST_F(RVReloadableResourcesTest, reloadingRunsBesideReaders)
{
    const RVTestWatchdog watchdog;
    localFile(QStringLiteral("a.png"));
    list({entry(QStringLiteral("logo"), QStringLiteral("a.png"), ourFuture)});
    std::atomic<bool> done {false};
    QThread *reloader = QThread::create([&done] {
        for (int round = 0; round < 40; ++round)
            RVReloadableResourcesManager::instance()->reloadResources();
        done = true;
    });
    reloader->start();
    int reads = 0;
    while (!done) {
        EXPECT_EQ(manager()->logoResources().size(), 1);
        manager()->resources();
        ++reads;
    }
    reloader->wait();
    delete reloader;
    EXPECT_GT(reads, 0);
}
