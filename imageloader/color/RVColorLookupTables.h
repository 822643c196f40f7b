#pragma once

#include "rvimageloader_export.h"

#include <QtGlobal>

#include <array>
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
 * least recently. Not thread-safe: the converter uses it under its mutex.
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
        const Key &key() const { return myKey; }
        /// The entry of the 24-bit colour theColour; null when its block cannot be allocated.
        quint32 *entry(quint32 theColour)
        {
            const quint32 block = ((theColour >> 12) & 0xF00u) | ((theColour >> 8) & 0xF0u) | ((theColour >> 4) & 0xFu);
            quint32 *entries = myBlocks[block].get();
            if (!entries)
                entries = allocate(block);
            return entries ? entries + (((theColour >> 8) & 0xF00u) | ((theColour >> 4) & 0xF0u) | (theColour & 0xFu))
                           : nullptr;
        }

    private:
        struct Free
        {
            void operator()(quint32 *theBlock) const;
        };
        static constexpr int BLOCKS = 4096;
        static constexpr int BLOCK_ENTRIES = ourEntries / BLOCKS;
        quint32 *allocate(quint32 theBlock);

        Key myKey;
        std::unique_ptr<std::unique_ptr<quint32, Free>[]> myBlocks;
    };

    /// The table of theKey, now the most recently used; null when it has none.
    Table *find(const Key &theKey);
    /// A new table of theKey with no entry computed, replacing one it had; null when it
    /// cannot be allocated.
    Table *add(const Key &theKey);
    /// Releases every table.
    void clear();

private:
    std::vector<std::unique_ptr<Table>>::iterator tableOf(const Key &theKey);

    /// Most recently used first.
    std::vector<std::unique_ptr<Table>> myTables;
};
