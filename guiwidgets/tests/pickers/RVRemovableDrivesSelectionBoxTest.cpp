/*
 * Runs the drive selection box against a temporary directory tree instead of the machine's real
 * drives. SetUp creates a private media root and an empty mount table, builds the box on those
 * paths and looks up its list and label by object name. mount() adds or removes a folder below the
 * root and spins the event loop until the list has the wanted number of rows, so the expectations
 * after it read a settled model. The tests then compare the label, a dynamic property of the list
 * and the emitted signals.
 */
#include "guiwidgets/pickers/RVRemovableDrivesSelectionBox.h"

#include "testsupport/RVTestEnvironment.h"

#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString theAdvice = QStringLiteral("Bitte schließen Sie ein Speichermedium an Ihren Computer an.");
const QString theChoice = QStringLiteral("Bitte wählen Sie ein Speichermedium aus.");

/// A mount root of its own and an empty mount table: every folder below the root is a volume.
class RVRemovableDrivesSelectionBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        // Root and mount table exist before the box receives their paths; "block" and "dev" are
        // passed without being created.
        QDir().mkpath(media());
        myTree.write(QStringLiteral("mountinfo"), QByteArray());
        box = std::make_unique<RVRemovableDrivesSelectionBox>(
            RVRemovableDrivesModel::Sources {{media()},
                                             myTree.path(QStringLiteral("mountinfo")),
                                             myTree.path(QStringLiteral("block")),
                                             myTree.path(QStringLiteral("dev"))});
        list = box->findChild<QListView *>(QStringLiteral("RVRemovableDrivesSelectionBoxListView"));
        label = box->findChild<QLabel *>(QStringLiteral("RVRemovableDrivesSelectionBoxInfoLabel"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use both
        // pointers unchecked.
        ASSERT_NE(list, nullptr);
        ASSERT_NE(label, nullptr);
    }

    // Symbolic links in the temporary path are resolved, so expected paths have one spelling.
    // canonicalFilePath() is empty for a missing folder, so the tree must exist first.
    QString media() const { return QFileInfo(myTree.path()).canonicalFilePath() + QStringLiteral("/media"); }

    /// Mounts (or unmounts) a volume and waits until the list has theRows rows.
    bool mount(const QString &theName, int theRows, bool theMounted = true)
    {
        const QString volume = media() + QLatin1Char('/') + theName;
        // A failed change of the tree returns at once instead of waiting for a row count that
        // cannot come.
        if (theMounted ? !QDir().mkpath(volume) : !QDir(volume).removeRecursively())
            return false;
        // The watcher's report is the event; the minute only ends a wait for one that never comes.
        return QTest::qWaitFor([&] { return list->model()->rowCount() == theRows; }, 60000);
    }

    RVTestTree myTree;
    // Declared after the tree, so the box is destroyed before its folders go.
    std::unique_ptr<RVRemovableDrivesSelectionBox> box;
    // List and label belong to the box's object tree and are not deleted here.
    QListView *list = nullptr;
    QLabel *label = nullptr;
};

} // namespace

TEST_F(RVRemovableDrivesSelectionBoxTest, AdvisesToConnectAMediumUntilOneIsMounted)
{
    EXPECT_EQ(box->objectName(), QStringLiteral("RVRemovableDrivesSelectionBox"));
    ASSERT_NE(box->layout(), nullptr);
    EXPECT_EQ(box->layout()->objectName(), QStringLiteral("RVRemovableDrivesSelectionBoxLayout"));
    EXPECT_EQ(label->text(), theAdvice);
    EXPECT_EQ(list->property("showAdviceLabel"), QVariant(true));
    EXPECT_EQ(list->styleSheet(), QStringLiteral("/*empty*/"));

    QSignalSpy texts(box.get(), &RVRemovableDrivesSelectionBox::infoTextChanged);
    ASSERT_TRUE(mount(QStringLiteral("KARTE"), 1));
    EXPECT_EQ(label->text(), theChoice);
    EXPECT_EQ(list->property("showAdviceLabel"), QVariant(false));
    ASSERT_TRUE(mount(QStringLiteral("STICK"), 2));
    EXPECT_EQ(list->property("showAdviceLabel"), QVariant(false));
    // Both mounts are reported, although the second leaves the text as it was.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(1).at(0).toString(), theChoice);

    ASSERT_TRUE(mount(QStringLiteral("KARTE"), 1, false));
    ASSERT_TRUE(mount(QStringLiteral("STICK"), 0, false));
    EXPECT_EQ(label->text(), theAdvice);
    EXPECT_EQ(list->property("showAdviceLabel"), QVariant(true));
}

TEST_F(RVRemovableDrivesSelectionBoxTest, TheChosenVolumeIsTheMediaPath)
{
    ASSERT_TRUE(mount(QStringLiteral("KARTE"), 1));
    QSignalSpy spy(box.get(), &RVRemovableDrivesSelectionBox::mediaPathChanged);
    const QModelIndex volume = list->model()->index(0, 0);

    list->selectionModel()->select(volume, QItemSelectionModel::ClearAndSelect);
    // Selecting the selected row again must not report the path a second time.
    list->selectionModel()->select(volume, QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QDir>(), QDir(media() + QStringLiteral("/KARTE")));
    EXPECT_EQ(box->mediaPath(), QDir(media() + QStringLiteral("/KARTE")));

    list->selectionModel()->clearSelection();
    ASSERT_EQ(spy.size(), 2);
    // Nothing chosen is a QDir built from an empty path, which Qt reads as ".", so it is compared
    // with a QDir built alike.
    EXPECT_EQ(spy.at(1).at(0).value<QDir>(), QDir(QString()));
    EXPECT_EQ(box->mediaPath(), QDir(QString()));
}
