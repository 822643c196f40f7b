/*
 * Runs the directory tree dock on a small folder tree written to disk for each test. What the dock
 * lists is read from the QDirModel behind its tree view, and what it reports is counted with
 * signal spies. The tests cover the filter and sort order, the rule that only a new place is
 * reported, and a refresh after the selected folder was deleted.
 */
#include "viewer/panels/VDDirViewWidget.h"

#include "testsupport/RVTestEnvironment.h"
#include "viewer/tests/VDScreenshot.h"

#include <QAbstractButton>
#include <QDirModel>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

/// A folder with readable images in both cases of their suffix, a text file and a subfolder
/// that holds only a text file.
class VDDirViewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops here if the temporary folder could not be made, since the writes below depend on
        // it.
        ASSERT_TRUE(myTree.isValid());
        myTree.write(QStringLiteral("fotos/a.jpg"), QByteArray("x"));
        myTree.write(QStringLiteral("fotos/B.JPG"), QByteArray("x"));
        myTree.write(QStringLiteral("fotos/notes.txt"), QByteArray("x"));
        myTree.write(QStringLiteral("fotos/sub/readme.txt"), QByteArray("x"));
    }

    // Resolves links, so that paths compare equal even if the temporary folder is reached through
    // one. It gives an empty string for a path that does not exist.
    QString path(const QString &theRelative) const { return QFileInfo(myTree.path(theRelative)).canonicalFilePath(); }

    static QDirModel *model(const VDDirViewWidget &theDock)
    {
        // Gives null if the tree shows another kind of model.
        return qobject_cast<QDirModel *>(theDock.findChild<QTreeView *>()->model());
    }

    /// The names the tree lists inside theFolder, in its order.
    static QStringList listed(const VDDirViewWidget &theDock, const QString &theFolder)
    {
        QDirModel *folders = model(theDock);
        // theFolder has to exist: an unknown path gives an invalid index, and the loop would then
        // list the model's top level.
        const QModelIndex parent = folders->index(theFolder);
        QStringList names;
        for (int row = 0; row < folders->rowCount(parent); ++row)
            names << folders->fileName(folders->index(row, 0, parent));
        return names;
    }

    RVTestTree myTree;
};

} // namespace

TEST_F(VDDirViewWidgetTest, ListsFoldersAndReadableImagesOnly)
{
    VDDirViewWidget dock;
    EXPECT_EQ(QStringLiteral("RVDirViewWidget"), dock.objectName());
    EXPECT_EQ(QStringLiteral(" Verzeichnisbaum"), dock.windowTitle());
    // Folders come first, then files sorted without regard to case, so a.jpg stands before B.JPG.
    // notes.txt is filtered out.
    EXPECT_EQ(QStringList({QStringLiteral("sub"), QStringLiteral("a.jpg"), QStringLiteral("B.JPG")}),
              listed(dock, path(QStringLiteral("fotos"))));
    EXPECT_TRUE(listed(dock, path(QStringLiteral("fotos/sub"))).isEmpty());
    auto *closeButton = dock.findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
    ASSERT_NE(nullptr, closeButton);
    EXPECT_EQ(QStringLiteral("Verzeichnisbaum schließen"), closeButton->toolTip());
}

TEST_F(VDDirViewWidgetTest, SelectFolderReportsOnlyANewPlace)
{
    VDDirViewWidget dock;
    QSignalSpy spy(&dock, &VDDirViewWidget::directoryChanged);
    const QString fotos = path(QStringLiteral("fotos"));

    dock.selectFolder(fotos);
    ASSERT_EQ(1, spy.size());
    EXPECT_EQ(fotos, spy.at(0).at(0).toString());
    EXPECT_EQ(fotos, dock.currentPath());

    // The same folder, also written another way, is already shown.
    dock.selectFolder(fotos);
    dock.selectFolder(fotos + QStringLiteral("/"));
    EXPECT_EQ(1, spy.size());

    // A file is reported through the same signal as a folder, with its full path.
    dock.selectFile(path(QStringLiteral("fotos/a.jpg")));
    ASSERT_EQ(2, spy.size());
    EXPECT_EQ(path(QStringLiteral("fotos/a.jpg")), spy.at(1).at(0).toString());
    // The name is joined by hand because path() would return an empty string for a missing file.
    dock.selectFile(fotos + QStringLiteral("/fehlt.jpg"));
    EXPECT_EQ(2, spy.size());
}

TEST_F(VDDirViewWidgetTest, RefreshAfterAFolderWentAway)
{
    VDDirViewWidget dock;
    dock.resize(300, 500);
    dock.show();
    QSignalSpy refreshed(&dock, &VDDirViewWidget::refreshDirectory);
    // The path is taken while the folder still exists, as it could not be resolved after the
    // removal.
    const QString sub = path(QStringLiteral("fotos/sub"));
    dock.selectFolder(sub);
    // Deletes the selected folder behind the model's back, so the refresh has to cope with a
    // current place that is gone.
    ASSERT_TRUE(QDir(sub).removeRecursively());

    dock.refreshDirView();
    EXPECT_EQ(1, refreshed.size());
    EXPECT_EQ(QStringList({QStringLiteral("a.jpg"), QStringLiteral("B.JPG")}),
              listed(dock, path(QStringLiteral("fotos"))));
    dock.grab().save(VDScreenshot::path(QStringLiteral("VDDirViewWidget.png")));
}
