/*
 * Checks what VDPhotoToolConfig reads from the XML files in the resource folder, and what it
 * returns when they are damaged or absent. Most tests write files into an RVTestTree, point an
 * RVResourceOverride at its folder and then ask the singleton. Some values are kept for the life
 * of the process once found, so tests of those run in a fresh process, while values read anew at
 * every call are tested without one. RVMessageCapture counts log lines, which shows how often a
 * file was read.
 */
#include "core/config/RVDirectoryConfig.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/config/RVSTLAdaptors.h"
#include "viewer/config/VDPhotoToolConfig.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Wraps the body in the root element without escaping it, so the caller must pass well-formed
// elements. The text before the body is 48 bytes long, which matters to the truncated row below.
QByteArray defaultXml(const QByteArray &theBody)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<default>") + theBody +
        QByteArrayLiteral("</default>\n");
}

// The staged tree: bin/ beside Resources/, as scripts/run starts the program.
TEST(VDPhotoToolConfigResourcesTest, stagedProgramFindsItsResources)
{
    // Keeps out resource folders and kept values that other tests set in their process.
    if (!RVTestChild::inFreshProcess())
        return;
    // RV_STAGE_DIR is a string literal that the compiler joins with "/Resources".
    EXPECT_EQ(RVDirectoryConfig::instance()->resourcePath(),
              QDir::cleanPath(QStringLiteral(RV_STAGE_DIR "/Resources")));
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    EXPECT_EQ(config->marentaFileName(), QStringLiteral("marenta"));
    // The number itself is not compared, so a new version does not break the test.
    EXPECT_FALSE(config->programmVersion().isEmpty());
    EXPECT_EQ(config->vkhFileName(), QStringLiteral("vkh"));
    EXPECT_TRUE(config->adornerColor().isValid());
    EXPECT_TRUE(config->rectangleColor().isValid());
    // A default QLinearGradient has LogicalMode, so this mode shows that a gradient was built from
    // the staged file.
    EXPECT_EQ(config->navbarBackgroundGradient().coordinateMode(), QGradient::ObjectBoundingMode);
}

// Runs without a fresh process, because vkhFileName() looks into the file at every call: the last
// check sees the rewritten file at once.
TEST(VDPhotoToolConfigResourcesTest, filesAreFoundBesideTheProgramAndInItsSubFolder)
{
    const RVTestTree tree;
    // The element holds "x", yet "vkh" is expected below. The result depends on programNames being
    // there, not on its text.
    const QByteArray withHost = defaultXml("<programNames><programname>x</programname></programNames>");
    tree.write(QStringLiteral("staged/Resources/default.xml"), withHost);
    // The write above does not give the program folder "staged/bin", whose Resources lie one level
    // up. In "flat" they lie in the program folder itself.
    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("staged/bin"))));
    tree.write(QStringLiteral("flat/Resources/default.xml"), withHost);
    const RVResourceOverride resources;
    for (const char *program : {"staged/bin", "flat"}) {
        ASSERT_TRUE(resources.point(RVDirectoryConfig::resourcePathBeside(tree.path(QString::fromLatin1(program)))));
        EXPECT_EQ(VDPhotoToolConfig::instance()->vkhFileName(), QStringLiteral("vkh")) << program;
    }
    // The loop ended with "flat", so this is the file now in use. It has no programNames element,
    // which gives an empty name and one log line.
    tree.write(QStringLiteral("flat/Resources/default.xml"), defaultXml("<marentaProgramname>m</marentaProgramname>"));
    const RVMessageCapture capture(QtDebugMsg);
    EXPECT_EQ(VDPhotoToolConfig::instance()->vkhFileName(), QString());
    EXPECT_EQ(capture.count(QStringLiteral("Kein Knoten fuer Tag \"programNames\" gefunden.")), 1);
}

// The kept name lives in the singleton, so a name found by another test in the same process would
// hide the reads checked here.
TEST(VDPhotoToolConfigResourcesTest, programNameIsReadUntilFoundThenKept)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestTree tree;
    const RVResourceOverride resources;
    tree.write(QStringLiteral("Resources/default.xml"), defaultXml("<programname/>"));
    ASSERT_TRUE(resources.point(tree.path(QStringLiteral("Resources"))));
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    {
        const RVMessageCapture capture(QtDebugMsg);
        EXPECT_EQ(config->marentaFileName(), QString());
        EXPECT_EQ(config->marentaFileName(), QString());
        // Two calls give two lines, so a failed search is not remembered and the file is read
        // again.
        EXPECT_EQ(capture.count(QStringLiteral("Kein Knoten fuer Tag \"marentaProgramname\" gefunden.")), 2);
    }
    tree.write(QStringLiteral("Resources/default.xml"),
               defaultXml("<names><marentaProgramname>Mar.exeenta.EXE</marentaProgramname></names>"));
    EXPECT_EQ(config->marentaFileName(), QStringLiteral("Mar.exeenta.EXE"));
    // The lower case ".exe" goes although it stands in the middle, and ".EXE" at the end stays, so
    // the match depends on case.
    EXPECT_EQ(config->marentaFileNameWithoutExtension(), QStringLiteral("Marenta.EXE"));
    tree.write(QStringLiteral("Resources/default.xml"), defaultXml("<marentaProgramname>neu</marentaProgramname>"));
    // The file now says "neu", but the name found first is kept.
    EXPECT_EQ(config->marentaFileName(), QStringLiteral("Mar.exeenta.EXE"));
}

// An empty number attribute counts as not found, so the file is read again and gives 5.1. From
// then on the value is kept, and the later 6 is not seen.
TEST(VDPhotoToolConfigResourcesTest, versionIsReadUntilFoundThenKept)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestTree tree;
    const RVResourceOverride resources;
    tree.write(QStringLiteral("Resources/version.xml"), "<versioninfo><version number=\"\"/></versioninfo>");
    ASSERT_TRUE(resources.point(tree.path(QStringLiteral("Resources"))));
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    EXPECT_EQ(config->programmVersion(), QString());
    tree.write(QStringLiteral("Resources/version.xml"), "<versioninfo><version number=\"5.1\"/></versioninfo>");
    EXPECT_EQ(config->programmVersion(), QStringLiteral("5.1"));
    tree.write(QStringLiteral("Resources/version.xml"), "<versioninfo><version number=\"6\"/></versioninfo>");
    EXPECT_EQ(config->programmVersion(), QStringLiteral("5.1"));
}

TEST(VDPhotoToolConfigResourcesTest, colorsAndGradientsByRole)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestTree tree;
    const RVResourceOverride resources;
    tree.write(QStringLiteral("Resources/appearance.xml"),
               "<appearance>\n"
               " <colors>\n"
               "  <config role=\"highlight\" color=\"#ff0000\"/>\n"
               "  <!-- a comment is skipped -->\n"
               "  <config role=\"marenta-navbar-background\">\n"
               "   <gradient><point pos=\"1\" color=\"#0000ff\"/><point pos=\"0\" color=\"red\"/>"
               "<group><point pos=\"0.5\" color=\"#00ff00\"/></group></gradient>\n"
               "  </config>\n"
               " </colors>\n"
               " <colors><config role=\"highlight\" color=\"#0000ff\"/></colors>\n"
               "</appearance>\n");
    ASSERT_TRUE(resources.point(tree.path(QStringLiteral("Resources"))));
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    // The role occurs twice, red in the first colors block and blue in the second; the later one
    // wins.
    EXPECT_EQ(config->rectangleColor(), QColor(Qt::blue));
    // No entry in the file has the role for this colour, and the result is an invalid QColor
    // rather than a substitute.
    EXPECT_FALSE(config->adornerColor().isValid());
    const QLinearGradient gradient = config->navbarBackgroundGradient();
    EXPECT_EQ(gradient.coordinateMode(), QGradient::ObjectBoundingMode);
    // In ObjectBoundingMode coordinates are fractions of the painted shape, so (0.5, 0) to (0.5,
    // 1) runs from top to bottom.
    EXPECT_EQ(gradient.start(), QPointF(0.5, 0));
    EXPECT_EQ(gradient.finalStop(), QPointF(0.5, 1));
    // The points stand in the file as 1, 0 and 0.5, the last inside a group, and come out sorted
    // by position. Colour names and hex values both work.
    EXPECT_EQ(gradient.stops(),
              QGradientStops({{0, QColor(Qt::red)}, {0.5, QColor(Qt::green)}, {1, QColor(Qt::blue)}}));
}

// Damaged files give empty results and the reader's log line, never a crash.
TEST(VDPhotoToolConfigResourcesTest, damagedFilesGiveEmptyResults)
{
    // These 20971520 bytes go into a comment behind the elements, so that row is well formed and
    // still has to give the same empty results as the others.
    const QByteArray padding(20 * 1024 * 1024, 'x');
    const struct
    {
        // The truncated row keeps 60 bytes, 12 of them from the body, and so ends inside a tag at
        // "<marentaProg". The binary row passes its length of 18 because the data contain zero
        // bytes, where a plain C string would end.
        const char *name;
        // A null content leaves the files out.
        QByteArray content;
    } rows[] = {
        {"missing", QByteArray()},
        {"empty", QByteArray("")},
        {"truncated", defaultXml("<marentaProgramname>marenta</marentaProgramname><programname/>").left(60)},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"20 MB", defaultXml("<marentaProgramname>marenta</marentaProgramname><programname/><!--" + padding + "-->")},
    };
    const char *const rowVariable = "VD_RESOURCE_ROW";
    if (!RVTestChild::isChild()) {
        // A process per row keeps a result or a load from one row out of the log counts of the
        // next.
        for (int i = 0; i < int(sizeof(rows) / sizeof(rows[0])); ++i) {
            SCOPED_TRACE(rows[i].name);
            RVTestChild::inFreshProcess({{QString::fromLatin1(rowVariable), QString::number(i)}});
        }
        return;
    }
    const auto &row = rows[qEnvironmentVariableIntValue(rowVariable)];
    const RVTestTree tree;
    const RVResourceOverride resources;
    // Made in every row, so that "missing" means absent files in an existing folder.
    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("Resources"))));
    // QByteArray() is null and QByteArray("") is not, so the "empty" row does write files of no
    // length.
    if (!row.content.isNull()) {
        for (const char *file : {"default.xml", "version.xml", "appearance.xml"})
            tree.write(QStringLiteral("Resources/") + QLatin1String(file), row.content);
    }
    ASSERT_TRUE(resources.point(tree.path(QStringLiteral("Resources"))));
    // Must exist before the calls below, whose log lines are counted at the end.
    const RVMessageCapture capture(QtDebugMsg);
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    EXPECT_EQ(config->marentaFileName(), QString());
    EXPECT_EQ(config->programmVersion(), QString());
    EXPECT_EQ(config->vkhFileName(), QString());
    EXPECT_FALSE(config->rectangleColor().isValid());
    EXPECT_TRUE(config->navbarBackgroundGradient() == QLinearGradient());
    for (const char *file : {"default.xml", "version.xml", "appearance.xml"}) {
        const QString path = tree.path(QStringLiteral("Resources/") + QLatin1String(file));
        const QString line = row.content.isNull() ? QStringLiteral("Konnte Datei : \"%1\" nicht oeffnen.").arg(path)
                                                  : QStringLiteral("setContent fuer : \"%1\" fehlgeschlagen").arg(path);
        // Both marentaFileName() and vkhFileName() read default.xml, hence two lines. The colour
        // and the gradient both need appearance.xml but are expected to log once, so a failed load
        // of it is not repeated.
        EXPECT_EQ(capture.messages().count(line), QLatin1String(file) == QLatin1String("default.xml") ? 2 : 1) << file;
    }
}

TEST(VDPhotoToolConfigResourcesTest, constructionMakesTheImageFolderInTheTemporaryDirectory)
{
    // The child's temporary directory is a fresh folder of the parent's tree.
    const RVTestTree tree;
    const QString temp = tree.path(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    // TMPDIR has to be set before the child starts, since the folder is made when the singleton is
    // constructed.
    if (!RVTestChild::inFreshProcess({{QStringLiteral("TMPDIR"), temp}}))
        return;
    // Proves that a folder found below was made by instance() and was not there before.
    ASSERT_TRUE(QDir(QDir::tempPath()).isEmpty());
    const RVMessageCapture capture(QtDebugMsg);
    VDPhotoToolConfig::instance();
    const QString folder = QDir(QDir::tempPath()).absoluteFilePath(QStringLiteral("MarentaBilder"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(capture.count(QStringLiteral("myVelarraImagePath : \"%1\"").arg(folder)), 1);
}

TEST(VDPhotoToolConfigResourcesTest, languageMapNamesTranslationsPerLanguage)
{
    const RVTestTree tree;
    tree.write(QStringLiteral("Resources/languageMap.xml"),
               "<languageMap><English><file name=\"marenta_en\"/></English>"
               "<German><file name=\"marenta_de\"/><file/></German><Klingon><file name=\"x\"/></Klingon>"
               "</languageMap>");
    const RVResourceOverride resources;
    ASSERT_TRUE(resources.point(tree.path(QStringLiteral("Resources"))));
    const QMultiMap<QString, QLocale::Language> map = VDPhotoToolConfig::instance()->readLanguageMapXML();
    // Four file elements give three entries: Klingon matches no language and is dropped, while the
    // file without a name is kept under an empty key.
    EXPECT_EQ(map.size(), 3);
    EXPECT_EQ(map.value(QStringLiteral("marenta_en")), QLocale::English);
    EXPECT_EQ(map.value(QStringLiteral("marenta_de")), QLocale::German);
    EXPECT_EQ(map.value(QString()), QLocale::German);
    // The second call sees the new file, so the map is read each time; another root element gives
    // an empty map.
    tree.write(QStringLiteral("Resources/languageMap.xml"), "<other/>");
    EXPECT_TRUE(VDPhotoToolConfig::instance()->readLanguageMapXML().isEmpty());
}

TEST(VDPhotoToolConfigResourcesTest, transformAllReplacesEveryElementInOrder)
{
    QStringList names {QStringLiteral("a\\b"), QStringLiteral("c"), QStringLiteral("d\\e\\f")};
    // The function gets a const element, and QString::replace() changes its object, so it works on
    // a copy and returns that.
    RVSTLAdaptors::transformAll(names, [](const QString &theName) { return QString(theName).replace('\\', '/'); });
    EXPECT_EQ(names, QStringList({QStringLiteral("a/b"), QStringLiteral("c"), QStringLiteral("d/e/f")}));
    QStringList empty;
    RVSTLAdaptors::transformAll(empty, [](const QString &) { return QStringLiteral("x"); });
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
