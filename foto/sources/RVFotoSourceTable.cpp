/*
 * Keeps one process-wide hash of sources behind a mutex, filled by add. The ordered lists are
 * copied under the lock and sorted after its release, so a caller holds a snapshot that later
 * additions don't change.
 */
#include "foto/sources/RVFotoSourceTable.h"

#include <QHash>

#include <algorithm>
#include <mutex>

namespace {

struct Table
{
    std::mutex mutex;
    QHash<QString, RVFotoSourceTable::Source> byId;
};

// Made on the first call, so a static initialiser in another file can add a source before this
// file's own statics are set up.
Table &table()
{
    // Never deleted: background jobs may still reach a source while the process ends.
    static Table *const theTable = new Table;
    return *theTable;
}

template <typename Accept, typename Rank>
QList<RVFotoSourceTable::Source> sorted(Accept theAccept, Rank theRank)
{
    QList<RVFotoSourceTable::Source> sources;
    {
        Table &all = table();
        const std::lock_guard<std::mutex> lock(all.mutex);
        for (const RVFotoSourceTable::Source &source : qAsConst(all.byId))
            if (theAccept(source))
                sources.append(source);
    }
    // The hash has no fixed order and std::sort isn't stable, so sources of equal rank may come
    // out either way.
    std::sort(sources.begin(), sources.end(),
              [&theRank](const RVFotoSourceTable::Source &theOne, const RVFotoSourceTable::Source &theOther) {
                  return theRank(theOne) < theRank(theOther);
              });
    return sources;
}

} // namespace

bool RVFotoSourceTable::add(const Source &theSource)
{
    Table &all = table();
    const std::lock_guard<std::mutex> lock(all.mutex);
    all.byId.insert(theSource.id, theSource);
    return true;
}

QList<RVFotoSourceTable::Source> RVFotoSourceTable::inBuilderOrder()
{
    return sorted([](const Source &) { return true; }, [](const Source &theSource) { return theSource.builderRank; });
}

QList<RVFotoSourceTable::Source> RVFotoSourceTable::inExplorerOrder(Kind theKind)
{
    return sorted([theKind](const Source &theSource) { return theSource.kind == theKind; },
                  [](const Source &theSource) { return theSource.explorerRank; });
}

RVFotoSourceTable::Source RVFotoSourceTable::find(const QString &theId)
{
    Table &all = table();
    const std::lock_guard<std::mutex> lock(all.mutex);
    // An unknown id gives a default Source, whose empty database function must be tested before it
    // is called.
    return all.byId.value(theId);
}
