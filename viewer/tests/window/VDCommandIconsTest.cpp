#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/navigation/RVNavBar.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QFile>
#include <QImage>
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
/// docks and the navigation bar ask the icon lookup for. Over an empty icon list each
/// request ends in a warning that names the id.
QSet<QString> askedIds()
{
    QTemporaryDir folder;
    QFile list(folder.filePath(QStringLiteral("icons-liste.xml")));
    EXPECT_TRUE(list.open(QIODevice::WriteOnly) && list.write("<icons/>\n") > 0);
    list.close();
    EXPECT_TRUE(RVGUIWidgetsConfig::setResourceDir(folder.path()));
    EXPECT_TRUE(RVGUIWidgetsConfig::loadIconList(list.fileName()));

    const RVMessageCapture capture;
    VDViewerRegistries::makeNeighbours();
    RVDockWidgetRegistry::instance(QString());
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

} // namespace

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
