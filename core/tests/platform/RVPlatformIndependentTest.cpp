/*
 * Exercises the platform layer through FakePlatform, which answers the hardware and system queries
 * with fixed values, so texts and sums built from them can be compared exactly. The fixture points
 * HOME at an empty temporary tree before each test and restores it afterwards, so folder lookups
 * depend on what the test creates there. Some tests install process-wide hooks, such as URL
 * handlers or the message box hook, and take them out again when done. One test class uses
 * Q_OBJECT inside this source file, which is why the generated moc file is included at the end.
 */
#include "core/platform/RVPlatformLinux.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A level with chosen system answers, so the texts built from them can be checked.
class FakePlatform : public RVPlatformLinux
{
public:
    // The three answers held in fields can be changed by a test after construction; the others are
    // fixed in their overrides.
    QString myProcessorName = QStringLiteral("Fake CPU");
    QString myOSVersion = QStringLiteral("Fake OS 1");
    // In bytes: 5 * 1048576 is what the description shows as 5MB.
    qint64 myDiskSpace = 5LL * 1048576;

    QString processorName() const override { return myProcessorName; }
    int processorSpeed() const override { return 2400; }
    // In KB: 4096 * 1024 = 4194304, shown as 4096MB in the description and as 4194304 in the
    // footprint.
    qint64 memoryPhysicalKbTotal() const override { return 4096 * 1024; }
    QString OSVersion() const override { return myOSVersion; }
    QString OSVersionID() const override { return QStringLiteral("fake 1"); }
    int numberOfCores() const override { return 8; }
    // The folder is ignored, so the conversion to megabytes can be checked without depending on a
    // real disk.
    qint64 diskSpaceAvailable(const QDir &) const override { return myDiskSpace; }
};

// Every test here gets a fresh home of its own.
class RVPlatformIndependentTest : public ::testing::Test
{
protected:
    // The members are constructed before SetUp runs, so myPlatform already exists when HOME
    // changes and has to look the home folder up when asked, not when it is built.
    void SetUp() override
    {
        myOldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(myHome.path()));
    }
    // GoogleTest calls this even after a failed ASSERT, so the temporary home does not leak into
    // the next test.
    void TearDown() override { qputenv("HOME", myOldHome); }

    // GoogleTest builds a new fixture object for each test, which is what makes this tree a new
    // one each time.
    RVTestTree myHome;
    QByteArray myOldHome;
    FakePlatform myPlatform;
};

// A level that keeps the base layer's choice of special folders.
class BaseChoicePlatform : public FakePlatform
{
public:
    // The qualified call switches off virtual dispatch, so the base layer's list is returned even
    // though this class derives from the Linux level.
    QList<RVSpecialFolderItem> suggestedSpecialFolders() const override
    {
        return RVPlatformIndependent::suggestedSpecialFolders();
    }
    // Has to be taken from the base layer together with the list above: it decides whether home
    // gives way once a pictures folder exists.
    bool removeSFIUserHomeIfSFIUserPicturesExists() const override
    {
        return RVPlatformIndependent::removeSFIUserHomeIfSFIUserPicturesExists();
    }
};

TEST_F(RVPlatformIndependentTest, SpecialFoldersDropHomeWhenPicturesExist)
{
    // Both platforms look at the same home, so differences between their lists come from their
    // rules and not from the folders.
    BaseChoicePlatform base;
    // Only Desktop exists at first, so pictures and movies are missing from both lists and home is
    // still offered by both.
    ASSERT_TRUE(QDir().mkpath(myHome.path(QStringLiteral("Desktop"))));
    EXPECT_EQ(base.specialFolders(), (QList<RVSpecialFolderItem> {SFIUserDesktop, SFIComputer, SFIUserHome}));
    // Linux offers home, never the computer root.
    EXPECT_EQ(myPlatform.specialFolders(), (QList<RVSpecialFolderItem> {SFIUserDesktop, SFIUserHome}));
    ASSERT_TRUE(QDir().mkpath(myHome.path(QStringLiteral("Pictures"))));
    ASSERT_TRUE(QDir().mkpath(myHome.path(QStringLiteral("Videos"))));
    // Now that Pictures exists, the base layer drops home, while the Linux level below keeps it
    // and lists the pictures beside it. The comparison covers the order of the items too.
    EXPECT_EQ(base.specialFolders(),
              (QList<RVSpecialFolderItem> {SFIUserDesktop, SFIUserPictures, SFIComputer, SFIUserMovies}));
    EXPECT_EQ(myPlatform.specialFolders(),
              (QList<RVSpecialFolderItem> {SFIUserDesktop, SFIUserHome, SFIUserPictures, SFIUserMovies}));
    EXPECT_EQ(myPlatform.homeDirPath(), myHome.path());
    EXPECT_EQ(myPlatform.desktopPath(), myHome.path(QStringLiteral("Desktop")));
    EXPECT_EQ(myPlatform.findSystemPicturesHome(), myHome.path(QStringLiteral("Pictures")));
}

TEST_F(RVPlatformIndependentTest, SpecialFolderNamesAndLocations)
{
    // The computer root has a place and a name although the Linux level does not suggest it:
    // looking an item up does not depend on its being offered.
    EXPECT_EQ(myPlatform.getSpecialFolderStorageLocation(SFIComputer), QStringLiteral("/"));
    EXPECT_EQ(myPlatform.getSpecialFolderDisplayName(SFIComputer), QStringLiteral("Computer"));
    EXPECT_EQ(myPlatform.getSpecialFolderDisplayName(SFIDropbox), QStringLiteral("Dropbox"));
    // The Picasa albums have a location but no display name. Dropbox is the other way round here:
    // it has a name, but the fresh home holds no host.db that could give its location.
    EXPECT_TRUE(myPlatform.getSpecialFolderDisplayName(SFIPicasaAlbums).isEmpty());
    EXPECT_TRUE(
        myPlatform.getSpecialFolderStorageLocation(SFIPicasaAlbums).endsWith(QStringLiteral("/Google/Picasa2Albums")));
    EXPECT_TRUE(myPlatform.getSpecialFolderStorageLocation(SFIDropbox).isEmpty());
    EXPECT_TRUE(myPlatform.dropboxPath().isEmpty());
    // isNull is stricter than isEmpty: for these item values the answer has to be a null QString,
    // not just a text of length zero.
    EXPECT_TRUE(myPlatform.getSpecialFolderStorageLocation(RVSpecialFolderItem(64)).isNull());
    EXPECT_TRUE(myPlatform.getSpecialFolderDisplayName(RVSpecialFolderItem(3)).isNull());
}

TEST_F(RVPlatformIndependentTest, DropboxLocationReturnsOnlyExistingAbsoluteFolders)
{
    // The folder really exists, so a row that expects no location fails because of its content and
    // not because the folder is missing.
    const QString dropbox = myHome.path(QStringLiteral("Dropbox"));
    ASSERT_TRUE(QDir().mkpath(dropbox));
    // There is no line break at the end, so where this is the last line of a file, an unterminated
    // line has to be read as well.
    const QByteArray good = dropbox.toUtf8().toBase64();
    struct Row
    {
        const char *name;
        QByteArray content;
        QString expected;
    };
    // Each content is a whole host.db, and an empty expected text means that no location is found.
    // Contents with NUL bytes are given an explicit length, since a plain literal would end at the
    // first NUL. The row with "." matters because that folder does exist, relative to the current
    // directory, and must still be refused for not being absolute.
    const QList<Row> rows = {
        {"second line names it", "garbage\n" + good + "\n", dropbox},
        {"NUL byte ends the path", (dropbox.toUtf8() + QByteArray("\0/elsewhere", 11)).toBase64() + "\n", dropbox},
        {"missing folder", QByteArray("/no/such/folder").toBase64(), QString()},
        {"relative name", QByteArray(".").toBase64() + "\n" + QByteArray("Dropbox").toBase64(), QString()},
        {"garbage Base64", "!!!***%%%\n====\n", QString()},
        {"NUL bytes in the file", QByteArray("\0\0\0\n", 4) + good, dropbox},
        {"huge line", QByteArray(1 << 20, 'A') + "\n", QString()},
        {"empty file", QByteArray(), QString()},
    };
    for (const Row &row : rows) {
        // The same file is written anew for each row, so dropboxLocation has to read it on each
        // call; a remembered answer would fail the next row with a different result.
        myHome.write(QStringLiteral(".dropbox/host.db"), row.content);
        EXPECT_EQ(myPlatform.dropboxLocation(), row.expected) << row.name;
    }
    // The last row left an empty file behind, so a good one is needed before dropboxPath is asked.
    myHome.write(QStringLiteral(".dropbox/host.db"), good);
    EXPECT_EQ(myPlatform.dropboxPath(), dropbox);

    // Random content never yields anything but an existing folder.
    QRandomGenerator random(20261217);
    // The seed is fixed, so a failing round comes back with the same bytes in the next run.
    for (int round = 0; round < 200; ++round) {
        // bounded(200) gives 0 to 199, so an empty file can occur too. The bytes start
        // uninitialized and are all set by the loop below.
        QByteArray content(int(random.bounded(200)), Qt::Uninitialized);
        for (char &c : content)
            c = char(random.bounded(256));
        myHome.write(QStringLiteral(".dropbox/host.db"), content);
        const QString found = myPlatform.dropboxLocation();
        EXPECT_TRUE(found.isEmpty() || QFileInfo(found).isDir()) << found.toStdString();
    }
}

// The two flags of getFilesInDirectory are, in this order, whether to go into subfolders and
// whether to return names relative to the folder instead of full paths.
TEST_F(RVPlatformIndependentTest, FilesInDirectory)
{
    RVTestTree tree;
    // One tree serves all the calls: it mixes upper and lower case, three depths, another ending
    // and a hidden file. The hidden one matches *.jpg but must not turn up in the results.
    for (const char *name : {"a.jpg", "B.jpg", "c.txt", "sub/b.jpg", "sub/deeper/d.jpg", ".hidden.jpg"})
        tree.write(QString::fromLatin1(name), "x");
    const QDir dir(tree.path());
    const QStringList jpg = {QStringLiteral("*.jpg")};
    // The order is part of the check: names are sorted by character code, so B.jpg (B is 66) comes
    // before a.jpg (a is 97).
    EXPECT_EQ(myPlatform.getFilesInDirectory(dir, jpg, true, true),
              (QStringList {QStringLiteral("B.jpg"), QStringLiteral("a.jpg"), QStringLiteral("sub/b.jpg"),
                            QStringLiteral("sub/deeper/d.jpg")}));
    EXPECT_EQ(myPlatform.getFilesInDirectory(dir, jpg, false, true),
              (QStringList {QStringLiteral("B.jpg"), QStringLiteral("a.jpg")}));
    EXPECT_EQ(myPlatform.getFilesInDirectory(dir, jpg, false, false),
              (QStringList {tree.path(QStringLiteral("B.jpg")), tree.path(QStringLiteral("a.jpg"))}));
    // An empty filter list means no restriction, so c.txt is found as well; the hidden file still
    // stays out.
    EXPECT_EQ(myPlatform.getFilesInDirectory(dir, {}, false, true),
              (QStringList {QStringLiteral("B.jpg"), QStringLiteral("a.jpg"), QStringLiteral("c.txt")}));
    EXPECT_TRUE(
        myPlatform.getFilesInDirectory(QDir(tree.path(QStringLiteral("missing-folder"))), jpg, true, true).isEmpty());

    // Only direct children count: sub is returned, sub/deeper is not, and neither are the entries
    // for the folder itself and its parent.
    const QList<QDir> subDirs = myPlatform.subDirs(dir);
    ASSERT_EQ(subDirs.size(), 1);
    EXPECT_EQ(subDirs.first().absolutePath(), tree.path(QStringLiteral("sub")));
    EXPECT_TRUE(myPlatform.subDirs(QDir(tree.path(QStringLiteral("missing-folder")))).isEmpty());
}

// Endings are matched without QDirIterator's patterns: the files found must be those QDir's
// own matching of the same filters finds, case and all.
TEST_F(RVPlatformIndependentTest, NameFiltersMatchAsQDirMatchesThem)
{
    RVTestTree tree;
    // The names sit at the edges of ending matches: "jpg" has no dot, "x.jpgx" goes on after the
    // ending. U+017F, the long s, equals a plain s once case is folded, so this name against *.svg
    // shows whether endings are folded as QDir folds them.
    for (const QString &name :
         {QStringLiteral("a.jpg"), QStringLiteral("B.JPG"), QStringLiteral("c.Jpg"), QStringLiteral("d.png"),
          QStringLiteral("e.tar.gz"), QStringLiteral("f.gz"), QStringLiteral("jpg"), QStringLiteral("x.jpgx"),
          QStringLiteral("g.txt"), QStringLiteral("h.\u017Fvg"), QStringLiteral("ab.jpg")})
        tree.write(name, "x");
    const QDir dir(tree.path());
    // Plain endings stand next to real patterns such as a*.jpg, ?.txt and *.[jp][pn]g, which
    // cannot be matched by comparing endings. With *.jpg and *.JPG together a file fits both
    // filters but must be listed once. The empty filter is tried alone and beside a real one.
    const QList<QStringList> filterLists = {{"*.jpg"},    {"*.JPG", "*.png"}, {"*"},     {"a*.jpg"}, {"*.jpg", "?.txt"},
                                            {"*.tar.gz"}, {"*.jpg", "*.JPG"}, {"*.svg"}, {"*jpg"},   {"*.[jp][pn]g"},
                                            {""},         {"*.jpg", ""}};
    for (const QStringList &filters : filterLists) {
        QStringList expected;
        for (const QString &name : dir.entryList(filters, QDir::Files))
            expected.append(name);
        // QDir sorts without regard to case by default, while getFilesInDirectory sorts by
        // character code, so the expected names are brought into that order first.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(myPlatform.getFilesInDirectory(dir, filters, false, true), expected)
            << filters.join(' ').toStdString();
    }
}

TEST_F(RVPlatformIndependentTest, SystemDescriptionIsCutTo127Characters)
{
    // The screen part comes from the running system, so it is asked for and inserted instead of
    // being written down.
    const QString screens = myPlatform.screenResolutions(false);
    EXPECT_EQ(myPlatform.systemDescriptionString(),
              QStringLiteral("Fake OS 1|fake 1|x64|x64|%1|4096MB|5MB|8x|2400Mhz|Fake CPU").arg(screens));
    // The processor name is the last field, so the cut falls inside the 500 letters and the fields
    // at the start survive.
    myPlatform.myProcessorName = QString(500, QLatin1Char('P'));
    const QString cut = myPlatform.systemDescriptionString();
    EXPECT_EQ(cut.size(), 127);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("Fake OS 1|fake 1|")));
}

TEST_F(RVPlatformIndependentTest, MachineFootprintReplacesInvalidCharacters)
{
    // The capital L and the small l are there on purpose: the capital one is replaced by an
    // underscore, the small one stays.
    myPlatform.myProcessorName = QStringLiteral("Intel(R) Core Lx l");
    myPlatform.myOSVersion = QStringLiteral("Linux 6.1 (äL)");
    // The fields are name, speed, memory in KB and system version, joined by @. From "Linux 6.1
    // (äL)" the dot and digits stay, and the last five characters, from the space to the closing
    // bracket, become five underscores, so ä counts as one character.
    EXPECT_EQ(myPlatform.machineFootprint(), QStringLiteral("Intel_R__Core__x_l@2400@4194304@_inux_6.1_____"));
}

TEST_F(RVPlatformIndependentTest, ScreensOfTheOffscreenPlatform)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_FALSE(screens.isEmpty());
    const QRect geometry = screens.first()->geometry();
    const QString size = QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height());
    // The exact text is compared only for a single screen, where it is the bare size with true and
    // the size in square brackets with false.
    if (screens.size() == 1) {
        EXPECT_EQ(myPlatform.screenResolutions(true), size);
        EXPECT_EQ(myPlatform.screenResolutions(false), QLatin1Char('[') + size + QLatin1Char(']'));
    }
    EXPECT_TRUE(myPlatform.sufficientScreenWidth(0));
    // The limit is inclusive: a screen exactly as wide as required is wide enough.
    EXPECT_TRUE(myPlatform.sufficientScreenWidth(geometry.width()));
    EXPECT_FALSE(myPlatform.sufficientScreenWidth(100000));
    EXPECT_TRUE(myPlatform.sufficientScreenHeight(geometry.height()));
    EXPECT_FALSE(myPlatform.sufficientScreenHeight(100000));
}

// std::sort needs a strict weak ordering and has undefined behaviour without one, so the
// comparison is checked for that as well as for its order.
TEST(RVPlatformIndependent, ResolutionOrderIsStrictAndBySize)
{
    // 1080x1920 and 1920x1080 cover the same area and still need a fixed order, with the narrower
    // one first. The repeated 800x600 brings in a pair of equal entries.
    QList<QPair<int, int>> sizes = {{1920, 1080}, {800, 600}, {1080, 1920}, {2560, 1440}, {800, 600}};
    std::sort(sizes.begin(), sizes.end(), resolutionLessThan);
    EXPECT_EQ(sizes, (QList<QPair<int, int>> {{800, 600}, {800, 600}, {1080, 1920}, {1920, 1080}, {2560, 1440}}));
    for (const auto &a : sizes) {
        // No size may be less than itself, and below, no two sizes may each be less than the
        // other.
        EXPECT_FALSE(resolutionLessThan(a, a));
        for (const auto &b : sizes)
            EXPECT_FALSE(resolutionLessThan(a, b) && resolutionLessThan(b, a));
    }
}

TEST_F(RVPlatformIndependentTest, DiskSpaceInMegabytes)
{
    // 3145727 bytes is one byte short of 3 MB, so the result 2 shows that the division rounds
    // down.
    myPlatform.myDiskSpace = 3 * 1048576 - 1;
    EXPECT_EQ(myPlatform.diskSpaceAvailableMB(QDir(myHome.path())), 2);
    // A negative byte count has to come out as 0 MB.
    myPlatform.myDiskSpace = -1;
    EXPECT_EQ(myPlatform.diskSpaceAvailableMB(QDir(myHome.path())), 0);
}

TEST_F(RVPlatformIndependentTest, DumpSystemInfoWritesPlusLines)
{
    QStringList lines;
    {
        // The capture lives only in this block, so the lines are copied out before it ends and
        // later messages are not mixed in.
        RVMessageCapture capture(QtDebugMsg);
        myPlatform.dumpSystemInfo();
        lines = capture.messages();
    }
    // Nine lines with a plus and the description as the tenth. This is an ASSERT because the
    // checks below index into the list.
    ASSERT_EQ(lines.size(), 10);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(lines[i].startsWith(QLatin1Char('+'))) << lines[i].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("+OSVersion       : Fake OS 1"));
    // 4194304 KB divided by 1024 gives 4096 MB.
    EXPECT_EQ(lines[1], QStringLiteral("+RAM total       : 4096 MB"));
    EXPECT_EQ(lines[6], QStringLiteral("+Processor Cores : 8"));
    EXPECT_EQ(lines[7], QStringLiteral("+Available Disk Space on home directory %1 is 5 MB").arg(myHome.path()));
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("+Screens: [")));
    // The last line is the description string alone, without a plus, just as
    // systemDescriptionString returns it.
    EXPECT_EQ(lines[9], myPlatform.systemDescriptionString());
}

TEST_F(RVPlatformIndependentTest, WritableFileNameNeverTouchesExistingFiles)
{
    RVTestTree tree;
    const QString existing = tree.write(QStringLiteral("keep.txt"), "precious");
    // The content is compared afterwards because a probe that opens the file for writing in the
    // usual way would truncate it.
    EXPECT_TRUE(myPlatform.isWritableFileName(QFileInfo(existing)));
    EXPECT_EQ(RVTestEnvironment::readFile(existing), QByteArray("precious"));

    const QString fresh = tree.path(QStringLiteral("new.txt"));
    EXPECT_TRUE(myPlatform.isWritableFileName(QFileInfo(fresh)));
    // For a name that does not exist yet the answer must not leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(fresh));

    // The parent folder does not exist, so a file cannot be created under this name.
    const QString inMissing = tree.path(QStringLiteral("missing/new.txt"));
    EXPECT_FALSE(myPlatform.isWritableFileName(QFileInfo(inMissing)));
    EXPECT_FALSE(QFileInfo::exists(tree.path(QStringLiteral("missing-folder"))));
    // The /proc file system does not let even root create files, so it serves as an unwritable
    // place whoever runs the tests.
    EXPECT_FALSE(myPlatform.isWritableFileName(QFileInfo(QStringLiteral("/proc/rv-no-such-file"))));
}

TEST_F(RVPlatformIndependentTest, AccessRightsForEverybodyAreReadOnlyForOthers)
{
    RVTestTree tree;
    const QString file = tree.write(QStringLiteral("pricelist-1-2.3.xml"), "<x/>");
    // Starting from read-only for the owner, the call has to add both the owner's write right and
    // the read rights of group and others.
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_TRUE(myPlatform.setFileAccessRightsForEverybody(QFileInfo(file)));
    // ReadUser and WriteUser describe what the current user may do and so depend on who runs the
    // test; they are masked out. What remains is rw-r--r--.
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_FALSE(myPlatform.setFileAccessRightsForEverybody(QFileInfo(tree.path(QStringLiteral("missing.xml")))));
}

// The hook below captures nothing, so it gathers the texts in a variable outside the test.
QStringList ourBoxTexts;

TEST_F(RVPlatformIndependentTest, NoAccessMessageOnlyWhenAsked)
{
    RVTestTree tree;
    // Tests run as root, which may write anywhere: a folder that does not exist lacks access.
    // A folder name that looks like markup is shown as it is.
    const QString missing = tree.path(QStringLiteral("<b>missing</b>"));
    ourBoxTexts.clear();
    // The hook sees each box before its texts are collected. Plain text format is what makes the
    // <b> in the folder name appear as typed and not as bold type.
    RVPlatformIndependent::setMessageBoxHook([](QMessageBox *theBox) {
        EXPECT_EQ(theBox->textFormat(), Qt::PlainText);
        ourBoxTexts.append(theBox->windowTitle() + QLatin1Char('|') + theBox->text());
    });
    // Neither an accessible folder with messages switched on nor a missing one with messages
    // switched off may show a box, so the list is still empty after both calls.
    EXPECT_TRUE(myPlatform.hasReadWriteAccess(QDir(tree.path()), true));
    EXPECT_FALSE(myPlatform.hasReadWriteAccess(QDir(missing), false));
    EXPECT_TRUE(ourBoxTexts.isEmpty());
    EXPECT_FALSE(myPlatform.hasReadWriteAccess(QDir(missing), true));
    // Taken out before the ASSERT below, which may leave the test early and would otherwise leave
    // the hook in place for later tests.
    RVPlatformIndependent::setMessageBoxHook(nullptr);
    ASSERT_EQ(ourBoxTexts.size(), 1);
    EXPECT_EQ(ourBoxTexts.first(),
              QStringLiteral("Achtung|Keine Zugriffsrechte auf das Verzeichnis: '%1' zum Lesen / Schreiben von "
                             "Dateien !")
                  .arg(missing));
    EXPECT_TRUE(myPlatform.hasReadAccess(QDir(missing), true));
}

TEST(RVPlatformIndependent, StyleSheetGetsTheIconPath)
{
    // Style sheets belong to QApplication, so a plain QCoreApplication or QGuiApplication would
    // not do here.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    const QString resources = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/");
    // The process id keeps test processes that run at the same time from overwriting each other's
    // file in the shared resource folder.
    const QString name = QStringLiteral("rvtest-%1.qss").arg(QCoreApplication::applicationPid());
    // The explicit length carries the NUL and bytes after it into the file; the sheet that is
    // applied must end before the NUL.
    const QString written = RVTestEnvironment::writeFile(
        resources, name, QByteArray("QLabel { image: url(PATH_TO_ICONS/x.png); }\0ignored", 50));
    ASSERT_FALSE(written.isEmpty());
    RVPlatformIndependent::instance()->initStyleSheets(name);
    QFile::remove(written);
    // The doubled slashes are expected: the resource path already ends in one, and the path put in
    // for PATH_TO_ICONS ends in one before /x.png.
    EXPECT_EQ(application->styleSheet(),
              QStringLiteral("QLabel { image: url(%1/guiwidgets/icons//x.png); }").arg(resources));

    // A missing sheet is said once, with its path.
    RVMessageCapture log;
    RVPlatformIndependent::instance()->initStyleSheets(QStringLiteral("rvtest-missing.qss"));
    // The sheet set above must be gone: a missing file clears the style instead of keeping the old
    // one.
    EXPECT_TRUE(application->styleSheet().isEmpty());
    EXPECT_EQ(log.count(QDir::cleanPath(resources + QStringLiteral("rvtest-missing.qss"))), 1);
}

// Receives what QDesktopServices would hand to the desktop.
class UrlReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> myUrls;
public Q_SLOTS:
    // QDesktopServices calls this by its name through the meta-object system, so it has to stay a
    // slot with this name and one QUrl argument.
    void open(const QUrl &theUrl) { myUrls.append(theUrl); }
};

TEST_F(RVPlatformIndependentTest, BrowserOpensWebMailAndDocumentsOnly)
{
    UrlReceiver receiver;
    // smb and javascript get a handler as well, so if such a link were passed on, the receiver
    // would record it and the test would fail.
    const QStringList schemes = {QStringLiteral("http"),   QStringLiteral("https"), QStringLiteral("file"),
                                 QStringLiteral("mailto"), QStringLiteral("smb"),   QStringLiteral("javascript")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &receiver, "open");

    RVTestTree tree;
    const QString document = tree.write(QStringLiteral("help.pdf"), "%PDF-1.4\n");
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \x7f escape.
    const QString program = tree.write(QStringLiteral("tool"),
                                       "\x7f"
                                       "ELF");
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    const QString script = tree.write(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n");
    const QString launcher = tree.write(QStringLiteral("app.desktop"), "[Desktop Entry]\nType=Application\nExec=sh\n");
    // Installers, packages and programs without the executable bit, known by name or by content.
    const QByteArray debian("!<arch>\ndebian-binary   ");
    QByteArray elf("\x7f"
                   "ELF\x02\x01\x01",
                   7);
    // 7 + 9 + 4 + 44 bytes make 64, the size of a 64-bit ELF header. The lengths are given because
    // the parts contain NUL bytes.
    elf += QByteArray(9, '\0') + QByteArray("\x02\x00\x3e\x00", 4) + QByteArray(44, '\0');
    // manual.pdf and photo.jpg carry the ending of a document over the content of a package and a
    // program, so the ending alone must not decide. notes has no ending, which leaves only its
    // first line to tell what it is.
    const QList<QPair<QString, QByteArray>> unopenable = {
        {QStringLiteral("setup.msi"), "x"},
        {QStringLiteral("tool.deb"), "x"},
        {QStringLiteral("tool.rpm"), "x"},
        {QStringLiteral("app.flatpakref"), "[Flatpak Ref]\n"},
        {QStringLiteral("addon.xpi"), "x"},
        {QStringLiteral("app.apk"), "x"},
        {QStringLiteral("setup.exe"), "MZ"},
        {QStringLiteral("tool.py"), "print(1)\n"},
        {QStringLiteral("manual.pdf"), debian},
        {QStringLiteral("photo.jpg"), elf},
        {QStringLiteral("notes"), "#!/bin/sh\nrm -rf ~\n"},
    };

    struct Row
    {
        QString link;
        QUrl expected; // invalid: refused
    };
    // HTTP in capitals reaches the desktop in lower case, a path and its file URL lead to the same
    // target, and a folder may be opened. The bare name help.pdf is refused because it is
    // relative, and httpx shows that a scheme must match as a whole and not just by its beginning.
    QList<Row> rows = {
        {QStringLiteral("HTTP://example.org/a"), QUrl(QStringLiteral("http://example.org/a"))},
        {QStringLiteral("https://example.org/b?c=d"), QUrl(QStringLiteral("https://example.org/b?c=d"))},
        {QStringLiteral("mailto:info@example.org"), QUrl(QStringLiteral("mailto:info@example.org"))},
        {document, QUrl::fromLocalFile(document)},
        {QUrl::fromLocalFile(document).toString(), QUrl::fromLocalFile(document)},
        {tree.path(), QUrl::fromLocalFile(tree.path())},
        {program, QUrl()},
        {script, QUrl()},
        {launcher, QUrl()},
        {QStringLiteral("javascript:alert(1)"), QUrl()},
        {QStringLiteral("smb://server/share"), QUrl()},
        {QStringLiteral("help.pdf"), QUrl()},
        {tree.path(QStringLiteral("missing.pdf")), QUrl()},
        {QStringLiteral("httpx://example.org"), QUrl()},
        {QString(), QUrl()},
    };
    for (const auto &file : unopenable)
        rows.append({tree.write(file.first, file.second), QUrl()});
    // Records each refusal; the signal's first argument is the link as the caller gave it.
    QSignalSpy refused(&myPlatform, &RVPlatformIndependent::linkCouldNotBeOpened);
    for (const Row &row : rows) {
        // Both records are emptied for each row, so the counts below belong to this link alone.
        receiver.myUrls.clear();
        refused.clear();
        myPlatform.startBrowser(row.link);
        // Each link ends in exactly one of two ways: one URL is handed over and there is no
        // signal, or nothing is handed over and there is one signal.
        if (row.expected.isValid()) {
            EXPECT_EQ(receiver.myUrls, QList<QUrl> {row.expected}) << row.link.toStdString();
            EXPECT_TRUE(refused.isEmpty()) << row.link.toStdString();
        } else {
            EXPECT_TRUE(receiver.myUrls.isEmpty()) << row.link.toStdString();
            // An ASSERT, because the next line takes the first entry and would fail on an empty
            // record.
            ASSERT_EQ(refused.size(), 1) << row.link.toStdString();
            EXPECT_EQ(refused.first().first().toString(), row.link);
        }
    }

    receiver.myUrls.clear();
    // The overload that takes a QUrl has to reach the desktop as well.
    myPlatform.startBrowser(QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(receiver.myUrls, QList<QUrl> {QUrl(QStringLiteral("https://example.org/"))});
    // The handlers apply to the whole process and point to the local receiver, so they are removed
    // before it is destroyed.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace

#include "RVPlatformIndependentTest.moc"
