#pragma once

#include "rvimageloader_export.h"

#include <QtGlobal>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

/*
 * The colour converter's lookup tables, one per pair of profiles (embedded, sRGB), so that
 * photos whose profiles alternate each find their table filled as they left it. A table has
 * 2^24 entries, one per 24-bit source colour: 0 while not computed, else the converted
 * colour with 0xFF in its top byte. The entries of each cube of 16 x 16 x 16 colours lie in
 * a block of their own (16 KiB), allocated when a colour of it is first looked up: the
 * colours of a photo lie close together, so only the blocks of colours met take memory
 * (at most 64 MiB a table), and no table costs a filling pass.
 *
 * At most ourMaximumTables tables are kept; a further pair of profiles drops the one used
 * least recently (a conversion still using it keeps it until it ends). The list is not
 * thread-safe: the converter uses it under its mutex. A table's entries are read and
 * filled by several conversions at once.
 */
class RVIMAGELOADER_EXPORT RVColorLookupTables
{
public:
    /// Two ICC profile identifiers (16 bytes each), embedded first.
    using Key = std::array<quint32, 8>;

    static constexpr int ourEntries = 1 << 24;
    static constexpr int ourMaximumTables = 4;
    static constexpr quint32 ourComputed = 0xFF000000u;

    /// The entries of one pair of profiles.
    class Table
    {
    public:
        explicit Table(const Key &theKey);
        ~Table();
        Table(const Table &) = delete;
        Table &operator=(const Table &) = delete;
        const Key &key() const { return myKey; }
        /// The entry of the 24-bit colour theColour; null when its block cannot be allocated.
        std::atomic<quint32> *entry(quint32 theColour)
        {
            const quint32 block = ((theColour >> 12) & 0xF00u) | ((theColour >> 8) & 0xF0u) | ((theColour >> 4) & 0xFu);
            std::atomic<quint32> *entries = myBlocks[block].load(std::memory_order_acquire);
            if (!entries)
                entries = allocate(block);
            return entries ? entries + (((theColour >> 8) & 0xF00u) | ((theColour >> 4) & 0xF0u) | (theColour & 0xFu))
                           : nullptr;
        }

    private:
        static constexpr int BLOCKS = 4096;
        static constexpr int BLOCK_ENTRIES = ourEntries / BLOCKS;
        std::atomic<quint32> *allocate(quint32 theBlock);

        Key myKey;
        std::unique_ptr<std::atomic<std::atomic<quint32> *>[]> myBlocks;
    };

    /// The table of theKey, now the most recently used; null when it has none.
    std::shared_ptr<Table> find(const Key &theKey);
    /// A new table of theKey with no entry computed, replacing one it had; null when it
    /// cannot be allocated.
    std::shared_ptr<Table> add(const Key &theKey);
    /// Releases every table.
    void clear();

private:
    std::vector<std::shared_ptr<Table>>::iterator tableOf(const Key &theKey);

    /// Most recently used first.
    std::vector<std::shared_ptr<Table>> myTables;
};
