/*
 * Tests a model of removable volumes against a faked system: the fixture builds a mount root, a
 * mount table and a block-device tree in a temporary folder and hands their paths to the model.
 * Whether a volume is removable follows from a chain that leads from its folder to the mount
 * holding it, on to the device and to the flag of its disk. Tests mount volumes before making the
 * model, or change the files under a living one to see it follow. The last test covers the display
 * names of a file system model.
 */
#include "core/files/RVRemovableDrivesModel.h"

#include "core/files/RVFileSystemModel.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A fake mount root, mount table and block-device tree.
class RVRemovableDrivesModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        // Paths are compared as text below, so a temporary folder reached through a link is
        // resolved first, and table and model share one spelling.
        myRoot = QFileInfo(myTree.path()).canonicalFilePath();
        QDir().mkpath(media());
        // Disks: sda fixed, sdb removable, sdc fixed; partitions link into their disk.
        QDir().mkpath(myTree.path(QStringLiteral("block")));
        for (const char *name : {"sda", "sdb", "sdc"}) {
            const QString disk = QLatin1String(name);
            const QString folder = myTree.path(QStringLiteral("devices/") + disk);
            myTree.write(QStringLiteral("devices/%1/removable").arg(disk),
                         disk == QLatin1String("sdb") ? "1\n" : "0\n");
            // The partition has no flag of its own. block/sdb1 leads to devices/sdb/sdb1, and the
            // flag 1 stands one level up, in devices/sdb.
            QDir().mkpath(folder + QLatin1Char('/') + disk + QLatin1Char('1'));
            QFile::link(folder + QLatin1Char('/') + disk + QLatin1Char('1'),
                        myTree.path(QStringLiteral("block/") + disk + QLatin1Char('1')));
            QFile::link(folder, myTree.path(QStringLiteral("block/") + disk));
        }
        addMount(QStringLiteral("/"), QStringLiteral("/dev/sda1"));
    }

    QString media() const { return myRoot + QStringLiteral("/media"); }

    // Appends a line in the form of Linux's mountinfo and writes the whole table anew.
    // theEscapedPoint is for mount points with characters that the table holds in octal; when it
    // is empty, the path goes in as it is. The first number is an id counted up from 20.
    void addMount(const QString &theMountPoint, const QString &theSource, const QByteArray &theEscapedPoint = {})
    {
        const QByteArray point = theEscapedPoint.isEmpty() ? QFile::encodeName(theMountPoint) : theEscapedPoint;
        myMountTable += QByteArray::number(myMountTable.count('\n') + 20) + " 1 8:1 / " + point +
            " rw,relatime shared:1 - ext4 " + QFile::encodeName(theSource) + " rw\n";
        myTree.write(QStringLiteral("mountinfo"), myMountTable);
    }

    // A mounted volume folder below the mount root.
    QString mountVolume(const QString &theName, const QString &theSource, const QByteArray &theEscapedPoint = {})
    {
        const QString path = media() + QLatin1Char('/') + theName;
        QDir().mkpath(path);
        addMount(path, theSource,
                 theEscapedPoint.isEmpty() ? QByteArray() : QFile::encodeName(media()) + '/' + theEscapedPoint);
        return path;
    }

    // Volumes mounted before this call are in the first listing. The second mount root does not
    // exist, which the model has to bear.
    std::unique_ptr<RVRemovableDrivesModel> makeModel()
    {
        return std::make_unique<RVRemovableDrivesModel>(
            RVRemovableDrivesModel::Sources {{media(), myRoot + QStringLiteral("/not-yet")},
                                             myTree.path(QStringLiteral("mountinfo")),
                                             myTree.path(QStringLiteral("block")),
                                             myTree.path(QStringLiteral("dev"))});
    }

    static QStringList names(const RVRemovableDrivesModel &theModel)
    {
        QStringList result;
        for (int row = 0; row < theModel.rowCount(); ++row)
            result << theModel.index(row, 0).data().toString();
        return result;
    }

    RVTestTree myTree;
    QString myRoot;
    QByteArray myMountTable;
};

TEST_F(RVRemovableDrivesModelTest, ListsOnlyRemovableVolumes)
{
    const QString card = mountVolume(QStringLiteral("CARD"), QStringLiteral("/dev/sdb1"));
    mountVolume(QStringLiteral("FIXED"), QStringLiteral("/dev/sdc1"));
    mountVolume(QStringLiteral("WHOLE"), QStringLiteral("/dev/sdc"));
    mountVolume(QStringLiteral("NETWORK"), QStringLiteral("server:/share"));
    mountVolume(QStringLiteral("UNKNOWN"), QStringLiteral("/dev/sdz9"));
    QDir().mkpath(media() + QStringLiteral("/not-mounted"));

    const auto model = makeModel();
    QStringList listed = names(*model);
    listed.sort();
    // CARD is listed by the 1 of sdb. FIXED on sdc1 and WHOLE on sdc itself both meet the 0 of
    // sdc. NETWORK has no block device and UNKNOWN no entry in the tree, and such volumes count as
    // removable. The folder not-mounted belongs to the root mount on sda1 and is fixed.
    EXPECT_EQ(listed, (QStringList {QStringLiteral("CARD"), QStringLiteral("NETWORK"), QStringLiteral("UNKNOWN")}));

    const QModelIndex row = model->contains(QFileInfo(card));
    ASSERT_TRUE(row.isValid());
    EXPECT_EQ(row.data(RVRemovableDrivesModel::PathRole).toString(), card);
    EXPECT_EQ(row.data(257).toString(), card);
    EXPECT_FALSE(row.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(model->contains(QFileInfo(media() + QStringLiteral("/FIXED"))).isValid());
    EXPECT_NE(qobject_cast<RVDriveDetectionInterface *>(model.get()), nullptr);
}

// Mapper volumes (LVM, encrypted disks) and mounts by file system id name a link in /dev;
// the kernel knows the device by the node the link leads to.
TEST_F(RVRemovableDrivesModelTest, LinkedDeviceNamesAreResolvedToTheirNode)
{
    for (const char *name : {"dm-0", "dm-1"}) {
        myTree.write(QStringLiteral("devices/%1/removable").arg(QLatin1String(name)), "0\n");
        QFile::link(myTree.path(QStringLiteral("devices/") + QLatin1String(name)),
                    myTree.path(QStringLiteral("block/") + QLatin1String(name)));
    }
    for (const char *node : {"dm-0", "dm-1", "sdb1", "sdc1"})
        myTree.write(QStringLiteral("dev/") + QLatin1String(node), QByteArray());
    QDir().mkpath(myTree.path(QStringLiteral("dev/mapper")));
    QDir().mkpath(myTree.path(QStringLiteral("dev/disk/by-uuid")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../dm-0"), myTree.path(QStringLiteral("dev/mapper/vg-root"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../dm-1"), myTree.path(QStringLiteral("dev/mapper/crypt-data"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../sdb1"), myTree.path(QStringLiteral("dev/disk/by-uuid/1234-ABCD"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../sdc1"), myTree.path(QStringLiteral("dev/disk/by-uuid/5678-EF01"))));

    // The root file system on a mapper device: folders that are no mounts are fixed.
    myMountTable.clear();
    // If vg-root were not followed to dm-0, it would be a device without an entry, and
    // plain-folder would be listed as removable.
    addMount(QStringLiteral("/"), QStringLiteral("/dev/mapper/vg-root"));
    QDir().mkpath(media() + QStringLiteral("/plain-folder"));
    mountVolume(QStringLiteral("DATA"), QStringLiteral("/dev/mapper/crypt-data"));
    const QString card = mountVolume(QStringLiteral("CARD"), QStringLiteral("/dev/disk/by-uuid/1234-ABCD"));
    mountVolume(QStringLiteral("FIXED"), QStringLiteral("/dev/disk/by-uuid/5678-EF01"));

    const auto model = makeModel();
    // CARD leads over by-uuid/1234-ABCD to sdb1 and the 1 of sdb. DATA ends at dm-1 and FIXED at
    // sdc1, both with 0.
    EXPECT_EQ(names(*model), QStringList {QStringLiteral("CARD")});
    // The volume info is the source as the table names it, not the node behind the link.
    EXPECT_EQ(model->getVolumeInfo(card), QStringLiteral("/dev/disk/by-uuid/1234-ABCD"));
    EXPECT_FALSE(model->isRemovableDevice(QFileInfo(media() + QStringLiteral("/plain-folder"))));
}

TEST_F(RVRemovableDrivesModelTest, MountTableFieldsAreUnescapedAndTheLongestMountWins)
{
    // The table writes a space as \040, a tab as \011 and a backslash as \134; the folder on disk
    // has the characters themselves.
    const QString spaced =
        mountVolume(QStringLiteral("MY CARD\tB\\x"), QStringLiteral("/dev/sdb1"), "MY\\040CARD\\011B\\134x");
    const auto model = makeModel();
    EXPECT_EQ(model->getVolumeInfo(spaced), QStringLiteral("/dev/sdb1"));
    // Both / and the card's folder are prefixes of this path, and the longer one wins. DCIM is
    // never created, so the match goes by the text of the path.
    EXPECT_EQ(model->getVolumeInfo(spaced + QStringLiteral("/DCIM/100")), QStringLiteral("/dev/sdb1"));
    EXPECT_EQ(model->getVolumeInfo(media()), QStringLiteral("/dev/sda1"));
    EXPECT_TRUE(model->isRemovableDevice(QFileInfo(spaced)));
    EXPECT_FALSE(model->isRemovableDevice(QFileInfo(media())));
    EXPECT_EQ(names(*model), QStringList {QStringLiteral("MY CARD\tB\\x")});
}

TEST_F(RVRemovableDrivesModelTest, DamagedMountTablesAreSurvived)
{
    const QString card = mountVolume(QStringLiteral("CARD"), QStringLiteral("/dev/sdb1"));
    const auto model = makeModel();
    const QByteArray good = myMountTable;
    // The card's line, whole; damage elsewhere must not change what it says.
    const QByteArray cardLine = good.mid(good.lastIndexOf('\n', good.size() - 2));
    QRandomGenerator random(1217);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = good;
        // The limit is drawn anew on each pass, so between one and six bytes are overwritten.
        for (int i = 0; i < 1 + int(random.bounded(6)); ++i) {
            const int at = int(random.bounded(damaged.size()));
            // Mostly bytes with a meaning in the table: escape, field separator, end of the
            // optional fields, line end and an octal digit.
            const char bytes[] = {'\\', ' ', '-', '\n', '\0', '7', char(random.bounded(256))};
            damaged[at] = bytes[random.bounded(int(sizeof bytes))];
        }
        if (round % 50 == 0)
            damaged += QByteArray(100000, 'x');
        myTree.write(QStringLiteral("mountinfo"), damaged);
        const QString device = model->getVolumeInfo(card);
        const bool removable = model->isRemovableDevice(QFileInfo(card));
        // Damage can hit the card's own line, and then the calls just have to return. cardLine
        // includes the newline on both sides, so a line that has run together with its neighbour
        // does not count as whole.
        if (damaged.contains(cardLine)) {
            EXPECT_EQ(device, QStringLiteral("/dev/sdb1")) << round;
            EXPECT_TRUE(removable) << round;
        }
    }
    // Nothing of the damage stays behind.
    myTree.write(QStringLiteral("mountinfo"), good);
    // The same model is right again, so its answers have to follow the table as it stands now.
    EXPECT_EQ(model->getVolumeInfo(card), QStringLiteral("/dev/sdb1"));
    EXPECT_TRUE(model->isRemovableDevice(QFileInfo(card)));
    EXPECT_FALSE(model->isRemovableDevice(QFileInfo(media())));
}

TEST_F(RVRemovableDrivesModelTest, RescanFollowsVolumesAndKeepsTheOrder)
{
    mountVolume(QStringLiteral("A"), QStringLiteral("/dev/sdb1"));
    mountVolume(QStringLiteral("B"), QStringLiteral("/dev/sdz1"));
    const auto model = makeModel();
    const QStringList before = names(*model);
    ASSERT_EQ(before.size(), 2);
    model->rescanForDrives();
    EXPECT_EQ(names(*model), before);

    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    mountVolume(QStringLiteral("C"), QStringLiteral("/dev/sdz2"));
    // The watcher on the mount root brings the new volume.
    ASSERT_TRUE(inserted.wait(30000));
    EXPECT_EQ(names(*model), before + QStringList {QStringLiteral("C")});

    // Their lines stay in the mount table; a missing folder alone must take a volume off the list.
    ASSERT_TRUE(QDir(media() + QStringLiteral("/A")).removeRecursively());
    ASSERT_TRUE(QDir(media() + QStringLiteral("/C")).removeRecursively());
    model->rescanForDrives();
    EXPECT_EQ(names(*model), QStringList {QStringLiteral("B")});
    EXPECT_FALSE(model->contains(QFileInfo(myRoot + QStringLiteral("/nowhere"))).isValid());
}

TEST_F(RVRemovableDrivesModelTest, WithoutMountTableEveryFolderCountsAsRemovable)
{
    QDir().mkpath(media() + QStringLiteral("/X"));
    QFile::remove(myTree.path(QStringLiteral("mountinfo")));
    const auto model = makeModel();
    // With a table, X would fall to the root mount on sda1 and be fixed. Without one there is no
    // device to ask about, and the folder is listed.
    EXPECT_TRUE(model->getVolumeInfo(media() + QStringLiteral("/X")).isEmpty());
    EXPECT_EQ(names(*model), QStringList {QStringLiteral("X")});
}

TEST(RVFileSystemModelTest, GermanNamesInTheDisplayRoleOnly)
{
    const QString pictures = QDir::homePath() + QStringLiteral("/Pictures");
    ASSERT_TRUE(QDir().mkpath(pictures));
    RVFileSystemModel model;
    EXPECT_NE(qobject_cast<RVDriveDetectionInterface *>(&model), nullptr);

    const QModelIndex picturesIndex = model.index(pictures);
    ASSERT_TRUE(picturesIndex.isValid());
    EXPECT_EQ(picturesIndex.data(Qt::DisplayRole).toString(), QStringLiteral("Bilder"));
    // The edit role keeps the name on disk, so code that works with the name is not handed the
    // translation.
    EXPECT_EQ(picturesIndex.data(Qt::EditRole).toString(), QStringLiteral("Pictures"));
    const QModelIndex root = model.index(QStringLiteral("/"));
    EXPECT_EQ(root.data(Qt::DisplayRole).toString(), QStringLiteral("Festplatte"));
    EXPECT_EQ(root.data(QDirModel::FilePathRole).toString(), QStringLiteral("/"));
    // The row count must match a plain listing with the model's own filter, so translated names
    // neither hide nor add entries.
    EXPECT_EQ(model.rowCount(model.index(QDir::homePath())), QDir(QDir::homePath()).entryList(model.filter()).size());
    EXPECT_TRUE(QMetaType::type("QList<QPair<QString,QFileInfo> >") != QMetaType::UnknownType);
}

} // namespace
