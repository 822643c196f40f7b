/*
 * Compares the table of foto sources with fixed lists of ids, first in the builder's order and
 * then per kind in the explorer's. The two orders differ: flickr stands before tessaro for the
 * builder and after it in the explorer.
 */
#include "foto/sources/RVFotoSourceTable.h"

#include "foto/sources/RVExternalDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList idsOf(const QList<RVFotoSourceTable::Source> &theSources)
{
    QStringList ids;
    for (const RVFotoSourceTable::Source &source : theSources)
        ids << source.id;
    return ids;
}

} // namespace

// Every built-in source registers itself; the builder asks them in its fixed order, and
// the explorer lists each kind in its own.
TEST(RVFotoSourceTableTest, TheBuiltInSourcesStandInTheBuildersAndTheExplorersOrder)
{
    const QList<RVFotoSourceTable::Source> all = RVFotoSourceTable::inBuilderOrder();
    EXPECT_EQ(
        idsOf(all),
        QStringList({"iphoto", "aperture", "flickr", "tessaro", "picasa", "picasalokal", "facebook", "instagram"}));
    EXPECT_EQ(idsOf(RVFotoSourceTable::inExplorerOrder(RVFotoSourceTable::MacLibrary)),
              QStringList({"iphoto", "aperture"}));
    EXPECT_EQ(idsOf(RVFotoSourceTable::inExplorerOrder(RVFotoSourceTable::OnlineService)),
              QStringList({"tessaro", "flickr", "picasa", "facebook", "instagram"}));
    EXPECT_EQ(idsOf(RVFotoSourceTable::inExplorerOrder(RVFotoSourceTable::LocalLibrary)), QStringList({"picasalokal"}));
    for (const RVFotoSourceTable::Source &source : all) {
        // ASSERT leaves the test if the function is missing; the next line calls it and would fail
        // on an empty one.
        ASSERT_TRUE(source.database) << qPrintable(source.id);
        EXPECT_EQ(source.database()->service().internalName(), source.id);
        EXPECT_EQ(source.kind == RVFotoSourceTable::OnlineService, source.service != EXTERNAL_SERVICE_NONE)
            << qPrintable(source.id);
    }
    // An unknown id gives an entry whose database member is empty, so a miss shows by testing that
    // member.
    EXPECT_FALSE(RVFotoSourceTable::find(QStringLiteral("nowhere")).database);
}
