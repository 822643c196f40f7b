/*
 * Runs the sorted folder model on small trees written to disk and on roots that are not ordinary
 * folders: the disk, the computer and a missing path. The tests go from a path to a model index
 * and back, and read the visible rows below the root index. The last test works across two models,
 * where a refresh of one has to change the rows of the other.
 */
#include "foto/sources/RVSortedFileSystemModel.h"

#include "core/files/RVFileSystemModel.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// Reads column 0 row by row, so a comparison checks the order of the rows as well as their names.
QStringList childNames(const RVSortedFileSystemModel &theModel, const QModelIndex &theParent)
{
    QStringList names;
    for (int row = 0; row < theModel.rowCount(theParent); ++row)
        names << theModel.index(row, 0, theParent).data().toString();
    return names;
}

} // namespace

TEST(RVSortedFileSystemModelTest, FoldersOnlyInCaseInsensitiveOrder)
{
    RVTestTree tree;
    tree.write("root/zebra/a.jpg", "x");
    tree.write("root/Apfel/b.jpg", "x");
    tree.write("root/birne/c.jpg", "x");
    // This file lies directly in the root and is absent from the expected names, while the three
    // folders beside it are listed.
    tree.write("root/file.jpg", "x");
    RVSortedFileSystemModel model(tree.path("root"));

    const QModelIndex root = model.visibleRootIndex();
    ASSERT_TRUE(root.isValid());
    EXPECT_EQ(model.title(), "root");
    EXPECT_EQ(childNames(model, root), QStringList({"Apfel", "birne", "zebra"}));
    EXPECT_EQ(model.dirOfIndex(model.indexOfDir(tree.path("root/birne"))), tree.path("root/birne"));
    EXPECT_TRUE(model.dirOfIndex(QModelIndex()).isEmpty());
    // createTreeModel() hands back the model this instance already uses, so it does not build a
    // new one per call.
    EXPECT_EQ(model.fileSystemModel(), RVSortedFileSystemModel::createTreeModel());
}

TEST(RVSortedFileSystemModelTest, RootsWithoutAFolderOfTheirOwn)
{
    // A root of "." stands for the whole disk and is turned into "/".
    const RVSortedFileSystemModel disk(QStringLiteral("."));
    EXPECT_EQ(disk.rootPath(), "/");
    EXPECT_EQ(disk.title(), "Festplatte");
    EXPECT_TRUE(disk.visibleRootIndex().isValid());

    const RVSortedFileSystemModel computer(QString {});
    EXPECT_FALSE(computer.isRootPathValid());
    EXPECT_FALSE(computer.visibleRootIndex().isValid());
    EXPECT_EQ(computer.title(), "Computer");
    EXPECT_FALSE(computer.icon().isNull());

    // A path counts as valid by its form alone. Whether the folder exists shows only in the index,
    // so callers have to check both.
    const RVSortedFileSystemModel missing(QStringLiteral("/no/such/folder"));
    EXPECT_TRUE(missing.isRootPathValid());
    EXPECT_FALSE(missing.rootIndexInFileSystemModel().isValid());
    EXPECT_FALSE(missing.visibleRootIndex().isValid());

    // Indexes of some other model pass through both mappings unchanged.
    QStandardItemModel other(2, 1);
    const QModelIndex foreign = other.index(1, 0);
    EXPECT_EQ(disk.mapToSorted(foreign), foreign);
    EXPECT_EQ(disk.mapToUnsorted(foreign), foreign);
}

TEST(RVSortedFileSystemModelTest, ContainsNeedsTheRootAsAWholeFolder)
{
    RVTestTree tree;
    const QString bilder = tree.path("Bilder");
    const struct
    {
        QString root;
        QString file;
        // "Bilder2/a.jpg" starts with the text "Bilder" but lies in another folder, so a plain
        // prefix test would fail here. Case counts, the root contains itself, and an empty root
        // contains everything.
        bool contained;
    } cases[] = {
        {bilder, bilder + "/a.jpg", true},          {bilder, bilder, true},         {bilder, bilder + "2/a.jpg", false},
        {bilder, tree.path("bilder/a.jpg"), false}, {"/", bilder + "/a.jpg", true}, {"", "/anywhere/a.jpg", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.root + " " + c.file).toStdString());
        EXPECT_EQ(RVSortedFileSystemModel(c.root).contains(QFileInfo(c.file)), c.contained);
    }
}

TEST(RVSortedFileSystemModelTest, RefreshOfOneModelShowsInTheOther)
{
    RVTestTree tree;
    tree.write("a/old/x.jpg", "x");
    RVSortedFileSystemModel first(tree.path("a"));
    RVSortedFileSystemModel second(tree.path("a"));
    const QModelIndex root = second.visibleRootIndex();
    ASSERT_EQ(childNames(second, root), QStringList({"old"}));

    ASSERT_TRUE(QDir(tree.path("a")).mkdir("neu"));
    emit first.pleaseRefresh();
    // The root index is fetched anew, because a plain QModelIndex must not be kept across changes
    // of its model.
    EXPECT_EQ(childNames(second, second.visibleRootIndex()), QStringList({"neu", "old"}));
}
