#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/navigation/RVNavBar.h"
#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The pictures of the commands come from the icon theme; the generator's table names the
// few ids that keep their lettered disc because the theme has nothing that fits.

namespace {

/// The ids that the generator's table keeps as lettered discs: "-" instead of a theme icon.
QSet<QString> letteredIds()
{
    QFile table(QStringLiteral(RV_TEST_SOURCE_DIR "/../../tools/guiresources/theme_icons.txt"));
    EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text)) << table.fileName().toStdString();
    QSet<QString> ids;
    while (!table.atEnd()) {
        const QStringList words =
            QString::fromUtf8(table.readLine()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.size() >= 2 && !words.first().startsWith(QLatin1Char('#')) && words.at(1) == QLatin1String("-"))
            ids.insert(words.first());
    }
    return ids;
}

/// Every id that the viewer's and the editor's action registries, the effect actions, the
/// editing docks and the navigation bar ask the icon lookup for. Over an empty icon list
/// each request ends in a warning that names the id.
QSet<QString> askedIds()
{
    QTemporaryDir folder;
    QFile list(folder.filePath(QStringLiteral("icons-liste.xml")));
    EXPECT_TRUE(list.open(QIODevice::WriteOnly) && list.write("<icons/>\n") > 0);
    list.close();
    const auto askTheEmptyList = [&folder, &list] {
        EXPECT_TRUE(RVGUIWidgetsConfig::setResourceDir(folder.path()));
        EXPECT_TRUE(RVGUIWidgetsConfig::loadIconList(list.fileName()));
    };
    askTheEmptyList();

    const RVMessageCapture capture;
    VDViewerRegistries::makeNeighbours();
    // The metadata search dock loads the program's own icon list, which the panels made
    // after it then find their icons in.
    RVDockWidgetRegistry::instance(QString());
    askTheEmptyList();
    VDActionRegistry::instance();
    RVMTActionRegistry::instance();
    const RVNavBar navigationBar(nullptr);

    const QRegularExpression request(QStringLiteral("loadIconById could not find ([\\w-]+)"));
    QSet<QString> ids;
    for (const QString &message : capture.messages()) {
        const QRegularExpressionMatch match = request.match(message);
        if (match.hasMatch())
            ids.insert(match.captured(1));
    }
    return ids;
}

/// The icon ids and ":marenta/" pictures that the program and library sources name as
/// string literals (tests and benchmarks aside), each with the first file naming it. A
/// literal ending in "_" is the start of an id built at run time and is left out.
QMap<QString, QString> namedInSources()
{
    const QString root = QDir::cleanPath(QStringLiteral(RV_TEST_SOURCE_DIR "/../.."));
    const QRegularExpression literal(
        QStringLiteral("\"((?:ico_|but_|But_|Frame_|Logo_|Symb_|Txt_|Splash_|Warning_)[\\w-]+|:marenta/[^\"]+)\""));
    const QRegularExpression skipped(QStringLiteral("/(tests|bench|testsupport|tools)/"));
    QMap<QString, QString> named;
    // The build folder holds generated and staged copies; only the source folders count.
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders) {
        if (folder == QLatin1String("build"))
            continue;
        QDirIterator files(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = path.mid(root.size());
            if (skipped.match(relative).hasMatch())
                continue;
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = literal.globalMatch(text); match.hasNext();) {
                const QString id = match.next().captured(1);
                if (!id.endsWith(QLatin1Char('_')) && !named.contains(id))
                    named.insert(id, relative);
            }
        }
    }
    return named;
}

/// Why theName, a Qt resource path or an id of the loaded icon list (its first variant),
/// has no picture; empty when it has one.
std::string missingPicture(const QString &theName)
{
    const QString path =
        theName.startsWith(QLatin1Char(':')) ? theName : RVGUIWidgetsConfig::resourceForIconById(theName, 'a');
    if (path.isEmpty())
        return "not in the icon list";
    return QImage(path).isNull() ? "no picture at " + path.toStdString() : std::string();
}

} // namespace

TEST(VDCommandIconsTest, EveryIconTheSourcesAndEffectsNameHasAPictureInTheShippedResources)
{
    const QMap<QString, QString> named = namedInSources();
    // One of each kind, so that a scan that stopped finding them shows.
    for (const char *id : {"ico_open", "ico_copy", "But_Main_Start_01", ":marenta/emboss.png"})
        EXPECT_TRUE(named.contains(QLatin1String(id))) << id;

    const RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    const RVMessageCapture quiet;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        const std::string missing = missingPicture(it.key());
        EXPECT_EQ(missing, std::string()) << it.key().toStdString() << ", named in " << it.value().toStdString();
    }
    // The effects' icons, an empty one included.
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        EXPECT_FALSE(entry.iconId.isEmpty()) << entry.effectName.toStdString();
        if (!entry.iconId.isEmpty()) {
            EXPECT_EQ(missingPicture(entry.iconId), std::string()) << entry.effectName.toStdString();
        }
    }
    // The pictures of the program's style sheet.
    QFile sheet(QStringLiteral(RV_STAGE_DIR "/Resources/pzwoDefault.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QRegularExpression url(QStringLiteral("PATH_TO_ICONS/([\\w.-]+)"));
    int pictures = 0;
    for (auto match = url.globalMatch(QString::fromUtf8(sheet.readAll())); match.hasNext(); ++pictures) {
        const QString file = match.next().captured(1);
        EXPECT_FALSE(QImage(QStringLiteral(RV_STAGE_DIR "/Resources/guiwidgets/icons/") + file).isNull())
            << file.toStdString();
    }
    EXPECT_GT(pictures, 20);
}

TEST(VDCommandIconsTest, EveryIconTheCommandsAskForIsDrawnFromTheThemeUnlessKeptAsALetteredDisc)
{
    // The registries are singletons: only a fresh process sees them ask.
    if (!RVTestChild::inFreshProcess())
        return;
    const QSet<QString> asked = askedIds();
    // One of each kind, so that a registry that stopped asking shows.
    for (const char *id : {"ico_open", "ico_turn_90_degrees_right", "ico_sepia", "ico_scale_32px", "but_control_play"})
        EXPECT_TRUE(asked.contains(QLatin1String(id))) << id;

    const QSet<QString> lettered = letteredIds();
    const RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    const RVMessageCapture quiet;
    for (const QString &id : asked) {
        SCOPED_TRACE(id.toStdString());
        const QString path = RVGUIWidgetsConfig::resourceForIconById(id, 'a');
        const QImage picture(path);
        if (picture.isNull()) {
            ADD_FAILURE() << (path.isEmpty() ? "not in the icon list" : "no picture at " + path.toStdString());
            continue;
        }
        // The generator names the theme's file in each picture it draws from the theme.
        const bool fromTheme = picture.text(QStringLiteral("Source")).startsWith(QLatin1String("Breeze icon theme"));
        EXPECT_NE(fromTheme, lettered.contains(id))
            << (fromTheme ? "drawn from the theme, yet kept as a lettered disc in the table"
                          : "a lettered disc that the table does not keep");
    }
}
