/*
 * Drives RVResourceSlotTable against a plain std::map that remembers which slot each held id was
 * given. The random run acquires, holds and releases slots and checks that a held slot keeps its
 * address and that visited slots can be looked up; the second test covers ids that differ in block
 * state alone. A slot's holders count is changed by the test itself, before release() when a hold
 * ends.
 */
#include "core/jobs/RVRecyclingMemory_p.h"
#include "core/jobs/RVResourceSlotTable_p.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Random acquisitions and releases over more ids than the table starts with and more idle
// ones than it keeps: every slot in the table, and every one in use above all, is found
// under its own id, however the array grew and whichever neighbours were removed from it.
TEST(RVResourceSlotTableTest, SlotsInUseStayFoundThroughGrowthAndRemovals)
{
    // Declared before the table, which works with a pointer to it, so that it is destroyed after
    // the table.
    RVRecyclingMemory memory;
    RVResourceSlotTable table(&memory);
    std::vector<RVResourceID> ids;
    for (int i = 0; i < 6000; ++i)
        ids.emplace_back(QStringLiteral("/Volumes/Card/DCIM/%1/DSC_00001.JPG").arg(i));
    QRandomGenerator random(11);
    std::map<int, RVResourceSlot *> held;
    // With 60000 steps over 6000 ids, each id is drawn about ten times, so held ids are often
    // acquired again.
    for (int step = 0; step < 60000; ++step) {
        const int index = int(random.bounded(int(ids.size())));
        const RVResourceKey key(ids[index]);
        RVResourceSlot *slot = table.acquire(key);
        ASSERT_EQ(slot->id, ids[index]);
        const auto found = held.find(index);
        if (found != held.end()) {
            // Acquiring an id that is in use must return the very same slot, as holders keep
            // pointers to it.
            ASSERT_EQ(found->second, slot) << "a slot in use was lost at step " << step;
        } else if (random.bounded(4) == 0) {
            ++slot->holders;
            held.emplace(index, slot);
        } else {
            table.release(slot);
        }
        if (step % 1000 == 0) {
            int lost = 0;
            table.forEach([&table, &lost](RVResourceSlot *theSlot) {
                // Counts slots that forEach() visits but find() does not reach under their own id.
                lost += table.find(RVResourceKey(theSlot->id)) == theSlot ? 0 : 1;
            });
            ASSERT_EQ(lost, 0) << "slots in the table that cannot be found at step " << step;
        }
        if (!held.empty() && random.bounded(3) == 0) {
            auto it = held.begin();
            std::advance(it, random.bounded(int(held.size())));
            // The count goes down first, so release() no longer sees this hold.
            --it->second->holders;
            table.release(it->second);
            held.erase(it);
        }
    }
    for (const auto &item : held)
        EXPECT_EQ(table.find(RVResourceKey(ids[item.first])), item.second);
    int visited = 0;
    table.forEach([&visited](const RVResourceSlot *) { ++visited; });
    EXPECT_GE(visited, int(held.size()));
    // With 500 slots held, for example, at most 1524 may be visited.
    EXPECT_LE(visited, int(held.size()) + 1024) << "more idle slots kept than the limit";
    // Takes back the remaining holds before the table is destroyed.
    for (const auto &item : held)
        --item.second->holders;
}

TEST(RVResourceSlotTableTest, IdsDifferingOnlyInBlockStateHaveSlotsOfTheirOwn)
{
    RVRecyclingMemory memory;
    RVResourceSlotTable table(&memory);
    const RVResourceID plain(QStringLiteral("/a.jpg"));
    const RVResourceID blocked(QStringLiteral("/a.jpg"), 1);
    RVResourceSlot *first = table.acquire(RVResourceKey(plain));
    RVResourceSlot *second = table.acquire(RVResourceKey(blocked));
    EXPECT_NE(first, second);
    EXPECT_EQ(table.find(RVResourceKey(plain)), first);
    EXPECT_EQ(table.find(RVResourceKey(blocked)), second);
    // Looking up an id that was never acquired gives null.
    EXPECT_EQ(table.find(RVResourceKey(RVResourceID(QStringLiteral("/b.jpg")))), nullptr);
}

} // namespace
