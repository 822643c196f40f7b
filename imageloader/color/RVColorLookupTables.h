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
 * colour with 0xFF in its top byte. A new table is zero pages that the system maps on
 * first touch: it costs no filling pass, and only the pages of colours met become resident
 * (4 KiB for 1024 colours, at most 64 MiB a table).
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

    /// The table of theKey, now the most recently used; null when it has none.
    quint32 *find(const Key &theKey);
    /// A new table of theKey with no entry computed, replacing one it had; null when it
    /// cannot be allocated.
    quint32 *add(const Key &theKey);
    /// Releases every table.
    void clear();

private:
    struct Free
    {
        void operator()(quint32 *theTable) const;
    };
    struct Table
    {
        Key key;
        std::unique_ptr<quint32, Free> entries;
    };

    std::vector<Table>::iterator tableOf(const Key &theKey);

    /// Most recently used first.
    std::vector<Table> myTables;
};
