#pragma once

#include "rvcore_export.h"

/*
 * The project's one debug-build lock-order check. Every lock that nests with others has a
 * level; a thread takes locks only in rising level, never the reverse and never two of one
 * level. Each lock holder keeps a Scope while it holds its lock (RVOrderedLocker does both
 * for a recursive mutex); debug builds assert the order per thread.
 *
 * The SVG pipeline's levels: renderer cache, then compiler instruction factory, then
 * document cache or CSS sheet cache, then CSS sheet registry. The photo model's
 * caches: a safe container's life guard (held through a worker's save into it), then the drawable cache, then the
 * metadata cache, then the retriever cache (a load fetches the retriever); the photo relationship registry after a
 * photo cache's lock, never before; the photo change dispatcher's table lock and the micro-thumbnail cache's innermost
 * among the photo locks (nothing is taken under them: the micro thumbnails load without their lock). The caches'
 * change events wait until the thread holds no cache's lock, so a listener runs outside them. The calendar's day
 * sources (the holiday cache and the event registry, never one under the other) after the instruction factory, which
 * asks them under its lock; the holiday calculator's lock under the holiday cache's. The layout distributor registry's
 * lock is held while a distributor is built, which takes the distributor's lock; the template registry's name cache
 * before its list lock, both after every other lock: template readers look names up from inside the other pipelines. A
 * subsystem whose locks nest adds its levels here, placed by the order in which its locks meet the others.
 */
class RVCORE_EXPORT RVLockOrder
{
public:
    enum Level : int {
        NONE = 0,
        RENDERER_CACHE = 1,
        INSTRUCTION_FACTORY = 2,
        DOCUMENT_CACHE = 3,
        CSS_SHEET_CACHE = 3,
        CSS_SHEET_REGISTRY = 4,
        FOTO_SAFE_CONTAINER_GUARD = 6,
        FOTO_DRAWABLE_CACHE = 7,
        FOTO_METADATA_CACHE = 8,
        FOTO_RETRIEVER_CACHE = 9,
        FOTO_RELATIONSHIP_REGISTRY = 10,
        FOTO_CHANGE_DISPATCHER = 11,
        FOTO_MICRO_THUMBNAIL_CACHE = 11,
        HOLIDAY_CACHE = 12,
        CALENDAR_EVENT_REGISTRY = 12,
        HOLIDAY_CALCULATOR = 13,
        LAYOUT_DISTRIBUTOR_REGISTRY = 14,
        LAYOUT_DISTRIBUTOR = 15,
        TEMPLATE_NAME_CACHE = 16,
        TEMPLATE_LIST = 17
    };

    class RVCORE_EXPORT Scope
    {
    public:
        explicit Scope(Level theLevel);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Level myPrevious;
    };

    /// The deepest level the calling thread holds now.
    static Level heldLevel();
    /// Whether a lock of theLevel may be taken now.
    static bool mayTake(Level theLevel);
};
