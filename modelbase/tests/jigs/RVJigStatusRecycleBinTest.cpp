/*
 * Tests the status repository with fake elements that point to real files on disk. Files and links
 * are created first, the elements are registered and given a status, and then the bin is cleared;
 * afterwards both the new status and the disk are examined. The second test covers changes to
 * several elements at once, null input and the filtering of file lists.
 */
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVKeyAccount.h"
#include "modelbase/jigs/RVJigStatusRepository.h"
#include "modelbase/tests/jigs/RVFakeJig.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Creates the folders on the way and returns the path, so that a call can stand inside a list of
// files. Because it returns a value, it can use EXPECT but not ASSERT.
QString makeFile(const QString &thePath)
{
    QDir().mkpath(QFileInfo(thePath).absolutePath());
    QFile file(thePath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << thePath.toStdString();
    file.write("x");
    return thePath;
}

} // namespace

// Emptying the bin deletes only what lies really inside the key account's folder and
// hides the rest; baits that only seem to lie inside survive.
TEST(RVJigStatusRecycleBinTest, EmptyingDeletesOnlyFilesOfTheWritableArea)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Set before the base path is asked for, since the writable area belongs to the key account.
    RVKeyAccount::instance()->setKeyAccountNumber(123);
    const QString base = RVDirectoryConfig::instance()->writeableBasePath();
    const QString installed = QDir::homePath() + QStringLiteral("/installed");
    const QString calendars = base + QStringLiteral("/tavello/v1/categories/SVGCalendars/calendars");
    makeFile(installed + QStringLiteral("/link-target.png"));
    QDir().mkpath(base + QStringLiteral("/tavello"));
    ASSERT_TRUE(
        QFile::link(installed + QStringLiteral("/link-target.png"), base + QStringLiteral("/tavello/link.png")));
    // Must exist before the case table is built: the file behind it is created through the link
    // and lands in the installed folder. Without the link, mkpath() would make a real folder here
    // and the file would truly lie in the area.
    ASSERT_TRUE(QFile::link(installed, base + QStringLiteral("/tavello/linkdir")));
    makeFile(calendars + QStringLiteral("/other.svg"));

    struct Case
    {
        const char *what;
        RVJigStatusEnum before;
        QStringList files;
        RVJigStatusEnum after;
        bool filesRemain;
        bool exempt = false;
    };
    // Building the table also creates the files. Two baits only look right as text: /../outside
    // starts with the base path but leads out of it, and the base path with a 3 appended names a
    // folder next to it. For the link in the area, both the link and its target must remain.
    const QList<Case> cases = {
        {"recycled in the area",
         JIG_STATUS_RECYCLE_BIN,
         {makeFile(base + QStringLiteral("/tavello/cliparts/a/a.xml")),
          makeFile(base + QStringLiteral("/tavello/cliparts/a/a.png"))},
         JIG_STATUS_DELETED,
         false},
        {"not loaded before, in the area",
         JIG_STATUS_TO_BE_DELETED,
         {makeFile(base + QStringLiteral("/tavello/cliparts/b.xml"))},
         JIG_STATUS_DELETED,
         false},
        {"installed content",
         JIG_STATUS_RECYCLE_BIN,
         {makeFile(installed + QStringLiteral("/c.xml"))},
         JIG_STATUS_HIDDEN,
         true},
        {"exempt",
         JIG_STATUS_RECYCLE_BIN,
         {makeFile(base + QStringLiteral("/tavello/cliparts/d.xml"))},
         JIG_STATUS_RECYCLE_BIN,
         true,
         true},
        {"favourite",
         JIG_STATUS_FAVOURITE,
         {makeFile(base + QStringLiteral("/tavello/cliparts/e.xml"))},
         JIG_STATUS_FAVOURITE,
         true},
        {"parent of the area",
         JIG_STATUS_RECYCLE_BIN,
         {makeFile(base + QStringLiteral("/../outside"))},
         JIG_STATUS_HIDDEN,
         true},
        {"sibling with a longer number",
         JIG_STATUS_RECYCLE_BIN,
         {makeFile(base + QStringLiteral("3/x"))},
         JIG_STATUS_HIDDEN,
         true},
        {"link in the area",
         JIG_STATUS_RECYCLE_BIN,
         {base + QStringLiteral("/tavello/link.png"), installed + QStringLiteral("/link-target.png")},
         JIG_STATUS_HIDDEN,
         true},
        {"file behind a linked folder",
         JIG_STATUS_RECYCLE_BIN,
         {makeFile(base + QStringLiteral("/tavello/linkdir/f.png"))},
         JIG_STATUS_HIDDEN,
         true},
        {"calendar folder with other files",
         JIG_STATUS_RECYCLE_BIN,
         {makeFile(calendars + QStringLiteral("/g.svg"))},
         JIG_STATUS_DELETED,
         false},
    };

    RVFakeJigRegistry registry({JIG_TYPE_CLIPART});
    RVJigRegistry::instance()->addRegistry(&registry);
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    QList<RVJig *> jigs;
    QSet<RVJigKey> exempt;
    for (int i = 0; i < cases.size(); ++i) {
        QList<QFileInfo> files;
        for (const QString &file : cases.at(i).files)
            files.append(QFileInfo(file));
        // Each element also names a file that does not exist; it must neither stop the deletion
        // nor turn the outcome into hidden.
        files.append(QFileInfo(QDir::homePath() + QStringLiteral("/missing.png")));
        jigs.append(registry.add(JIG_TYPE_CLIPART, i + 1, QStringLiteral("-"), files));
        repository->setStatus(jigs.last(), cases.at(i).before);
        if (cases.at(i).exempt)
            exempt.insert(jigs.last()->createKey());
    }
    // The only registry entered here serves cliparts, so this mask key has no loaded element to
    // give its files.
    const RVJigKey unloaded(QStringLiteral("gone.xml"), QStringLiteral("-"), JIG_TYPE_MASK, 77);
    repository->setStatus(unloaded, JIG_STATUS_RECYCLE_BIN);

    // The result matches the single key left as TO_BE_DELETED, the unloaded one. Of the elements,
    // three are deleted, five hidden and two keep their status.
    EXPECT_EQ(repository->clearRecycleBin(exempt), 1);

    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases.at(i).what);
        EXPECT_EQ(int(repository->status(jigs.at(i)).value()), int(cases.at(i).after));
        // exists() follows a link to its target, so the second check still notices a link that has
        // become dangling.
        for (const QString &file : cases.at(i).files)
            EXPECT_EQ(QFileInfo(file).exists() || QFileInfo(file).isSymLink(), cases.at(i).filesRemain)
                << file.toStdString();
    }
    EXPECT_EQ(repository->status(unloaded).value(), JIG_STATUS_TO_BE_DELETED);
    // A folder emptied by the deletion goes too, while the calendar folder stays because of the
    // other file in it.
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/tavello/cliparts/a")));
    EXPECT_TRUE(QFileInfo(calendars + QStringLiteral("/other.svg")).isFile());
    EXPECT_TRUE(QFileInfo(base).isDir());
    EXPECT_TRUE(QFileInfo(installed + QStringLiteral("/f.png")).isFile());
}

TEST(RVJigStatusRecycleBinTest, BulkChangesAndTheRegistryLookUp)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVFakeJigRegistry registry({JIG_TYPE_BACKGROUND});
    RVJigRegistry::instance()->addRegistry(&registry);
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    QList<RVJig *> jigs;
    for (int id = 1; id <= 4; ++id)
        jigs.append(registry.add(JIG_TYPE_BACKGROUND, id));
    repository->setStatus(jigs, JIG_STATUS_FAVOURITE);
    EXPECT_TRUE(jigs.at(0)->isFavorite());
    EXPECT_TRUE(jigs.at(0)->isActive());
    repository->setStatus(jigs.at(1), JIG_STATUS_RECYCLE_BIN);
    EXPECT_FALSE(jigs.at(1)->isActive());
    EXPECT_EQ(repository->loadedJigsInStatus(JIG_STATUS_FAVOURITE).size(), 3);
    // Takes keys, not elements. The second element has already left for the bin, so after the
    // first and third become normal only the fourth is a favourite.
    repository->markNormal({jigs.at(0)->createKey(), jigs.at(2)->createKey()});
    EXPECT_EQ(repository->loadedJigsInStatus(JIG_STATUS_FAVOURITE), QList<RVJig *> {jigs.at(3)});
    // The cast selects the overload for an element; a null one changes nothing.
    repository->setStatus(static_cast<const RVJig *>(nullptr), JIG_STATUS_HIDDEN);
    EXPECT_EQ(repository->jigsInStatus(JIG_STATUS_HIDDEN).size(), 0);

    const QString file = makeFile(QDir::homePath() + QStringLiteral("/one.png"));
    // Its list names one file twice, a folder and a file that does not exist. Only the existing
    // file is left, and only once.
    RVFakeJig twice(JIG_TYPE_BACKGROUND, 9, QStringLiteral("-"),
                    {QFileInfo(file), QFileInfo(QDir::homePath()), QFileInfo(file),
                     QFileInfo(QDir::homePath() + QStringLiteral("/none.png"))});
    EXPECT_EQ(repository->effectiveFiles(&twice), QList<QFileInfo> {QFileInfo(file)});
}
