/*
 * Checks a proxy style's small-icon size against the Fusion style it wraps, and the list of places
 * shown in a file dialog's sidebar. The sidebar list is first computed alone, from an old list and
 * a volume root inside a temporary folder tree, so the expected order can be spelled out in full.
 * The last test hands a list function to the dialogs and reads the result back from real
 * QFileDialog objects, one already open and one made later.
 */
#include "core/platform/RVPlatformIndependent.h"
#include "guiwidgets/dialogs/RVFileDialogSidebar.h"
#include "guiwidgets/frame/RVProxyStyle.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QPushButton>
#include <QStyleFactory>
#include <QTreeView>

#include <gtest/gtest.h>

TEST(RVProxyStyleTest, SmallIconsAre24ExceptInTreeViews)
{
    QStyle *base = QStyleFactory::create("Fusion");
    const int baseValue = base->pixelMetric(QStyle::PM_SmallIconSize);
    // With a base value of 24 the tree view case could not be told from the override, so the test
    // stops here.
    ASSERT_NE(baseValue, 24);
    RVProxyStyle style(base);
    QTreeView tree;
    QListView list;
    QPushButton button;
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, &tree), baseValue);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, &list), 24);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, &button), 24);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 24);
    // Other metrics must reach the base style with the same option and widget, not just the same
    // metric.
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button),
              base->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button));
    EXPECT_EQ(style.baseStyle(), base);
}

TEST(RVFileDialogSidebarTest, RebuildsFromStandardFoldersUserEntriesAndVolumes)
{
    RVTestTree tree;
    RVPlatformIndependent *platform = RVPlatformIndependent::instance();
    const QString home = platform->getSpecialFolderStorageLocation(SFIUserHome);
    const QString pictures = platform->getSpecialFolderStorageLocation(SFIUserPictures);
    QDir().mkpath(pictures);
    QDir().mkpath(tree.path("user/projekte"));
    QDir().mkpath(tree.path("volumes/STICK"));
    QDir().mkpath(tree.path("elsewhere/disk"));
    // BOOT is a link to a folder outside the volume root and is still expected as a volume, while
    // the plain file datei.txt beside it is not.
    ASSERT_TRUE(QFile::link(tree.path("elsewhere/disk"), tree.path("volumes/BOOT")));
    tree.write("volumes/datei.txt", "keine Platte");

    const QString root = tree.path("volumes");
    // Of these three old entries just user/projekte survives. The bare "file:" goes, and so does
    // ALT, which lies under the volume root but has no folder there.
    const QList<QUrl> old {QUrl("file:"), QUrl::fromLocalFile(tree.path("user/projekte")),
                           QUrl::fromLocalFile(root + "/ALT")};
    const QList<QUrl> urls = RVFileDialogSidebar({root}).newUrlList(old);

    QList<QUrl> expected;
    // The desktop stands first and last, so an existing desktop folder is expected twice. Folders
    // that do not exist are skipped.
    for (RVSpecialFolderItem folder : {SFIUserDesktop, SFIUserHome, SFIUserPictures, SFIUserMovies, SFIUserDesktop}) {
        const QString path = platform->getSpecialFolderStorageLocation(folder);
        if (QFileInfo(path).isDir())
            expected << QUrl::fromLocalFile(path);
    }
    expected << QUrl::fromLocalFile(tree.path("user/projekte")) << QUrl::fromLocalFile(root + "/BOOT")
             << QUrl::fromLocalFile(root + "/STICK");
    EXPECT_EQ(urls, expected);
    EXPECT_TRUE(urls.contains(QUrl::fromLocalFile(home)));
    EXPECT_TRUE(urls.contains(QUrl::fromLocalFile(pictures)));

    // The old list is empty here, so the entry can come from nothing but the folder just made.
    QDir().mkpath(home + "/Dropbox");
    EXPECT_TRUE(RVFileDialogSidebar({root}).newUrlList({}).contains(QUrl::fromLocalFile(home + "/Dropbox")));
}

TEST(RVFileDialogSidebarTest, AppliesToOpenDialogsAndTheNextOne)
{
    const QList<QUrl> wanted {QUrl::fromLocalFile(QDir::homePath())};
    const auto makeList = [&wanted](const QList<QUrl> &) { return wanted; };
    {
        QFileDialog open;
        RVFileDialogSidebar::apply(makeList);
        EXPECT_EQ(open.sidebarUrls(), wanted);
    }
    // The first dialog is gone by now, so the list has to reach one that does not exist yet.
    RVFileDialogSidebar::apply(makeList);
    QFileDialog later;
    EXPECT_EQ(later.sidebarUrls(), wanted);
}
