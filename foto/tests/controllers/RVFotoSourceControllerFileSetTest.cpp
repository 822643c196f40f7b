/*
 * Checks that a controller built on a named string list republishes its photos whenever that list
 * changes, and that the combo box shows one row per published controller. The first test edits the
 * list either directly or through the controller and reads the resulting photo lists from a signal
 * spy, so its expectations build on the edits before them. The list comes from a shared registry,
 * which is why the test empties it at both ends.
 */
#include "foto/controllers/RVFotoSourceControllerFileSet.h"

#include "core/text/RVStringListFileRegistry.h"
#include "core/text/RVStringSet.h"
#include "foto/builders/RVFotoBuilderFileSet.h"
#include "foto/controllers/RVFotoSourceControllerComboBox.h"
#include "foto/controllers/RVFotoSourceControllerLocalFiles.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString LIST = QStringLiteral("meineVorgemerktenFotos");

// The spy stores an emission as a list of QVariants, so the photo list is unpacked from argument
// 0. theIndex must be below the spy's count.
RVFotoList publishedAt(const QSignalSpy &theSpy, int theIndex)
{
    return theSpy.at(theIndex).at(0).value<RVFotoList>();
}

} // namespace

TEST(RVFotoSourceControllerFileSetTest, FollowsTheMarkedPhotosList)
{
    RVStringSet *marked = RVStringListFileRegistry::instance()->stringSet(LIST);
    ASSERT_NE(marked, nullptr);
    marked->clear();
    RVFotoSourceControllerFileSet controller(nullptr, QStringLiteral("Vorgemerkte Fotos"),
                                             RVFotoBuilderFileSet::ourMarkedFotosHost, LIST);
    EXPECT_TRUE(controller.hasFlag(ShowsFotoList));
    EXPECT_EQ(controller.internalId(), "marked fotos");
    QSignalSpy published(&controller, &RVFotoSourceController::fotoListChanged);

    marked->insert(QStringLiteral("/data/a.jpg"));
    ASSERT_EQ(published.count(), 1);
    ASSERT_EQ(publishedAt(published, 0).size(), 1);
    const RVFoto a = publishedAt(published, 0).first();
    EXPECT_EQ(a.url(), QUrl::fromLocalFile("/data/a.jpg"));
    EXPECT_EQ(controller.affinity(a), 1);

    // The path is already in the list, so the size stays 1. Reading emission 1 also requires that
    // this call publishes again.
    controller.addFoto(QStringLiteral("/data/a.jpg"));
    EXPECT_EQ(publishedAt(published, 1).size(), 1);
    marked->insert(QStringLiteral("/data/b.jpg"));
    EXPECT_EQ(publishedAt(published, 2).size(), 2);

    // The test leaves open how often an unknown path causes a publication, so from here on it
    // reads the newest emission instead of a fixed index.
    marked->remove(QStringLiteral("/data/unknown.jpg"));
    controller.removeFoto(QStringLiteral("/data/unknown.jpg"));
    EXPECT_EQ(publishedAt(published, published.count() - 1).size(), 2);
    marked->remove(QStringLiteral("/data/a.jpg"));
    EXPECT_EQ(publishedAt(published, published.count() - 1).size(), 1);
    EXPECT_EQ(controller.affinity(a), 0);
    EXPECT_TRUE(controller.findContainingNode(a).isNull());

    const RVFotoSourceNode own = controller.node(QModelIndex());
    // The set claims its own node with 1, while a foreign host or a folder gives -1, below the 0
    // of a photo that is merely not in the set.
    EXPECT_EQ(controller.affinity(own), 1);
    EXPECT_EQ(controller.affinity(RVFotoSourceNode(QUrl("fotoset://anderes"))), -1);
    EXPECT_EQ(controller.affinity(RVFotoSourceNode(QUrl::fromLocalFile("/data"))), -1);
    marked->clear();
}

TEST(RVFotoSourceControllerComboBoxTest, OneRowPerControllerInOrder)
{
    RVFotoSourceControllerComboBox box(nullptr);
    box.publishServices({});
    EXPECT_EQ(box.count(), 0);

    RVFotoSourceControllerLocalFiles disk(QStringLiteral("/"), QString(), nullptr);
    RVFotoSourceControllerFileSet marked(nullptr, QStringLiteral("Vorgemerkte Fotos"),
                                         RVFotoBuilderFileSet::ourMarkedFotosHost, LIST);
    box.publishServices({&disk, &marked});
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), "Festplatte");
    // The role after Qt::UserRole carries the controller's internal id, which is the root path for
    // a local folder.
    EXPECT_EQ(box.itemData(0, Qt::UserRole + 1).toString(), "/");
    EXPECT_EQ(box.itemText(1), "Vorgemerkte Fotos");
    EXPECT_EQ(box.itemData(1, Qt::UserRole + 1).toString(), "marked fotos");
    EXPECT_EQ(box.maxVisibleItems(), 20);
}
