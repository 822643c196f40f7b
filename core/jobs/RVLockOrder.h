#pragma once

#include "rvcore_export.h"

/*
 * The one order in which the SVG pipeline's locks nest: renderer cache, then compiler
 * instruction factory, then document cache or CSS sheet cache, then CSS sheet registry;
 * never the reverse, and never two of one level. Each lock holder keeps a Scope while it
 * holds its lock; debug builds assert the order per thread.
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
        CSS_SHEET_REGISTRY = 4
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
