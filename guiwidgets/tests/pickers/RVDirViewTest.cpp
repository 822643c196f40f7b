/*
 * Checks a folder tree against a real directory structure built for each test in a temporary
 * place, with HOME pointing into it. Tests select or refresh folders and compare the signals, the
 * current path and what the tree's model knows. The model caches what it has read, so the refresh
 * tests create entries on disk afterwards and check which of them become visible. The last test
 * covers the box of file sources, which exists whether or not it is shown.
 */
#include "guiwidgets/pickers/RVDirView.h"

#include "testsupport/RVTestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDirModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

/// A home folder of its own, with the usual folders and one nested Pictures folder.
class RVDirViewTest : public ::testing::Test
{
protected:
    // Runs before the test body, so each view is built with HOME already redirected. The old value
    // is saved before it is overwritten.
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        mySavedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home()));
        // mkpath also creates missing parents, so "Documents/Music/Alben" supplies the nested
        // Music folder as well.
        for (const char *name : {"Pictures", "Desktop", "Documents", "Contacts", "Favorites", "Originals", "Volumes",
                                 "Music", "Movies", "Andere", "Pictures/Pictures", "Documents/Music/Alben"})
            QDir().mkpath(home() + QLatin1Char('/') + QLatin1String(name));
    }
    // Environment changes last for the whole process, so the former value is put back for later
    // tests.
    void TearDown() override { qputenv("HOME", mySavedHome); }

    // The temporary path may contain symbolic links, and tests compare paths as text, hence the
    // canonical form. "/home" is added afterwards because a canonical path is empty for a folder
    // that does not exist yet, as at the first call.
    QString home() const { return QFileInfo(myTree.path()).canonicalFilePath() + QStringLiteral("/home"); }
    QString path(const QString &theRelative) const { return home() + QLatin1Char('/') + theRelative; }

    // Looks the tree up by object name and gives null if no such child exists.
    static QTreeView *tree(const RVDirView &theView)
    {
        return theView.findChild<QTreeView *>(QStringLiteral("RVDirViewTree"));
    }
    // Needs the tree to exist; gives null if its model is of another type.
    static QDirModel *model(const RVDirView &theView) { return qobject_cast<QDirModel *>(tree(theView)->model()); }

    RVTestTree myTree;
    QByteArray mySavedHome;
};

} // namespace

TEST_F(RVDirViewTest, TheTreeShowsOnlyTheNameColumn)
{
    RVDirView view(true);
    QTreeView *folders = tree(view);
    ASSERT_NE(folders, nullptr);
    ASSERT_NE(model(view), nullptr);
    EXPECT_TRUE(folders->header()->isHidden());
    EXPECT_EQ(folders->columnWidth(0), 400);
    // These are the model's remaining columns: size, type and date.
    for (int column : {1, 2, 3})
        EXPECT_TRUE(folders->isColumnHidden(column)) << column;
    EXPECT_TRUE(folders->alternatingRowColors());
    EXPECT_EQ(folders->dragDropMode(), QAbstractItemView::DragOnly);
    // With lazy counting the model does not open a folder just to learn whether it has children.
    EXPECT_TRUE(model(view)->lazyChildCount());
    EXPECT_EQ(model(view)->filter(), QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    EXPECT_EQ(model(view)->sorting(), QDir::Name | QDir::DirsFirst | QDir::IgnoreCase);
}

TEST_F(RVDirViewTest, GermanLabelsOnlyDirectlyInsideHome)
{
    RVDirView view(false);
    const QDirModel *folders = model(view);
    // Pairs of folder name and expected label. "Desktop" and "Andere" keep their names, which
    // covers a label equal to the name and a folder without a translation.
    const struct
    {
        const char *name;
        const char *label;
    } rows[] = {
        {"Pictures", "Bilder"},   {"Desktop", "Desktop"},     {"Documents", "Dokumente"},
        {"Contacts", "Kontakte"}, {"Favorites", "Favoriten"}, {"Originals", "iPhoto Gallery"},
        {"Volumes", "Geräte"},    {"Music", "Musik"},         {"Movies", "Filme"},
        {"Andere", "Andere"},
    };
    for (const auto &row : rows) {
        const QModelIndex index = folders->index(path(QLatin1String(row.name)));
        ASSERT_TRUE(index.isValid()) << row.name;
        // Decoded as UTF-8 because "Geräte" holds a character outside ASCII.
        EXPECT_EQ(index.data().toString(), QString::fromUtf8(row.label));
        // The translation affects the displayed text alone. Path and file name must stay real, or
        // later lookups on disk would fail.
        EXPECT_EQ(folders->filePath(index), path(QLatin1String(row.name)));
        EXPECT_EQ(folders->fileName(index), QLatin1String(row.name));
    }
    // The same names one level deeper stay untranslated, so the label depends on the parent folder
    // and not just on the name.
    EXPECT_EQ(folders->index(path(QStringLiteral("Pictures/Pictures"))).data().toString(), QStringLiteral("Pictures"));
    EXPECT_EQ(folders->index(path(QStringLiteral("Documents/Music"))).data().toString(), QStringLiteral("Music"));
}

TEST_F(RVDirViewTest, SelectFolderReportsOnceAndOpensTheWayDown)
{
    RVDirView view(true);
    QSignalSpy spy(&view, &RVDirView::directoryChanged);
    const QString albums = path(QStringLiteral("Documents/Music/Alben"));

    view.selectFolder(albums);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), albums);
    EXPECT_EQ(view.currentPath(), albums);
    // Climbs from the chosen folder to the top, expecting the folder itself and its ancestors to
    // be open.
    for (QModelIndex index = model(view)->index(albums); index.isValid(); index = index.parent())
        EXPECT_TRUE(tree(view)->isExpanded(index)) << model(view)->filePath(index).toStdString();

    // Selecting the current folder again must not report a second time.
    view.selectFolder(albums);
    EXPECT_EQ(spy.size(), 1);

    // Another folder replaces the selection.
    view.selectFolder(path(QStringLiteral("Movies")));
    EXPECT_EQ(view.currentPath(), path(QStringLiteral("Movies")));
    // A single index means the old folder was deselected and the hidden columns were not selected
    // along with the new one.
    EXPECT_EQ(tree(view)->selectionModel()->selectedIndexes().size(), 1);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_FALSE(tree(view)->isExpanded(model(view)->index(path(QStringLiteral("Pictures")))));
}

TEST_F(RVDirViewTest, UnknownPathsAreAnsweredQuietly)
{
    RVDirView view(true);
    QSignalSpy spy(&view, &RVDirView::directoryChanged);
    EXPECT_EQ(view.currentPath(), QString());

    // A missing file is ignored without any signal.
    view.selectFile(path(QStringLiteral("fehlt")));
    EXPECT_EQ(spy.size(), 0);
    // An existing path is reported, yet the tree's selection stays empty, so currentPath() does
    // not follow selectFile().
    view.selectFile(path(QStringLiteral("Music")));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), path(QStringLiteral("Music")));
    EXPECT_EQ(view.currentPath(), QString());

    // Unlike selectFile(), an unknown folder does report, with an empty path.
    view.selectFolder(path(QStringLiteral("fehlt/auch")));
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QString());
    EXPECT_EQ(view.currentPath(), QString());
}

TEST_F(RVDirViewTest, RefreshReportsOnce)
{
    RVDirView view(true);
    view.selectFolder(path(QStringLiteral("Andere")));
    // Created after the view was built and the parent selected, so finding it below depends on the
    // refresh.
    QDir().mkpath(path(QStringLiteral("Andere/neu")));
    QSignalSpy spy(&view, &RVDirView::refreshDirectory);
    view.refresh();
    EXPECT_EQ(spy.size(), 1);
    EXPECT_TRUE(model(view)->index(path(QStringLiteral("Andere/neu"))).isValid());
}

TEST_F(RVDirViewTest, RefreshFolderReadsThatFolderAlone)
{
    RVDirView view(true);
    // The default filter admits directories alone, so files have to be let in before the model can
    // index them.
    view.setFilters(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    view.setNameFilters({QStringLiteral("*.jpg")});
    // Opening for writing creates the file, and the local QFile closes it on return. The result
    // tells whether that worked.
    const auto touch = [this](const QString &theRelative) {
        QFile file(path(theRelative));
        return file.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(touch(QStringLiteral("Andere/a.jpg")));
    ASSERT_TRUE(touch(QStringLiteral("Movies/m.jpg")));
    // This and the next lookup make the model read both folders, which the check for stale content
    // needs.
    view.selectFolder(path(QStringLiteral("Andere/a.jpg")));
    ASSERT_TRUE(model(view)->index(path(QStringLiteral("Movies/m.jpg"))).isValid());
    // The model keeps what it read: files made later are unknown to it.
    ASSERT_TRUE(touch(QStringLiteral("Andere/b.jpg")));
    ASSERT_TRUE(touch(QStringLiteral("Movies/n.jpg")));
    // Asserted because the refresh would prove nothing if the model already knew the new file.
    ASSERT_FALSE(model(view)->index(path(QStringLiteral("Andere/b.jpg"))).isValid());

    QSignalSpy spy(&view, &RVDirView::refreshDirectory);
    view.refreshFolder(path(QStringLiteral("Andere")));
    EXPECT_EQ(spy.size(), 1);
    EXPECT_TRUE(model(view)->index(path(QStringLiteral("Andere/b.jpg"))).isValid());
    // The new file in the other folder stays unknown, which shows that the refresh did not reread
    // the whole tree.
    EXPECT_FALSE(model(view)->index(path(QStringLiteral("Movies/n.jpg"))).isValid());
    // The selected file must survive the rereading of its folder.
    EXPECT_EQ(view.currentPath(), path(QStringLiteral("Andere/a.jpg")));
}

TEST_F(RVDirViewTest, FileSourcesFillAlsoWhenTheBoxIsHidden)
{
    // A box that is not shown has no parent, so it cannot be found as a child of the view. This
    // searches all widgets of the application for combo boxes without a parent.
    const auto orphanBoxes = [] {
        QList<QComboBox *> boxes;
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *box = qobject_cast<QComboBox *>(widget);
            if (box && !box->parent())
                boxes << box;
        }
        return boxes;
    };
    // Taken as a baseline, since other such boxes may exist already.
    const int before = orphanBoxes().size();
    {
        RVDirView hidden(true, nullptr, false);
        EXPECT_EQ(hidden.findChild<QComboBox *>(), nullptr);
        const QList<QComboBox *> boxes = orphanBoxes();
        ASSERT_EQ(boxes.size(), before + 1);
        QComboBox *box = boxes.last();
        hidden.addFileSource(QStringLiteral("Kamera"));
        hidden.addFileSource(QStringLiteral("Festplatte"));
        hidden.setFileSource(QStringLiteral("Festplatte"));
        EXPECT_EQ(box->count(), 2);
        EXPECT_EQ(box->currentText(), QStringLiteral("Festplatte"));
    }
    // With no parent to delete it, the hidden box must be gone once the view leaves the scope.
    EXPECT_EQ(orphanBoxes().size(), before);

    RVDirView shown(true, nullptr, true);
    auto *box = shown.findChild<QComboBox *>();
    ASSERT_NE(box, nullptr);
    shown.addFileSource(QStringLiteral("Kamera"));
    shown.addFileSource(QStringLiteral("Festplatte"));
    shown.setFileSource(QStringLiteral("Festplatte"));
    EXPECT_EQ(box->currentIndex(), 1);
    // Names match by exact case, and an unknown name clears the choice.
    shown.setFileSource(QStringLiteral("festplatte"));
    EXPECT_EQ(box->currentIndex(), -1);
    QSignalSpy spy(&shown, &RVDirView::fileSourceChanged);
    // Qt sends this signal for a choice by the user and not for a change by program, so the test
    // emits it by hand.
    Q_EMIT box->textActivated(QStringLiteral("Kamera"));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Kamera"));
}
