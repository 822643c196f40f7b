#pragma once

#include <cstddef>

/*
 * ImageMagick's aligned memory, set as its handlers before it starts. Every dithered
 * quantisation (the grey levels of sketch and emboss, tone separation) fills a fresh 128 MiB
 * colour cache, so even a preview of a few pixels paid about 100 ms for the kernel to map and
 * clear 32768 new pages. The last large block freed is therefore kept for the next large
 * request it holds. For two seconds its pages stay as they are, so that the previews of a
 * dialog, one after the other, reuse them; then a thread of its own gives them back lazily:
 * the kernel takes them when it needs memory, and until then the next request writes them
 * without a fault. Given back at once, their pages cost each quantisation a few milliseconds
 * more, and when the kernel reclaimed them under the load of the page cache, as it often
 * does, a tenth of a second. Huge pages were left alone: on a machine short of free memory
 * the kernel stalls for hundreds of milliseconds to compact them.
 *
 * Blocks are freed with free() unless they are large ones of these handlers, so blocks that
 * ImageMagick's own handlers made before (another library may have started it first) are
 * freed alike. Thread-safe: ImageMagick allocates from its OpenMP threads. The thread that
 * gives pages back stops when the process ends (atexit); blocks freed later are given back
 * at once.
 */
class RVMagickLargeBlocks
{
public:
    /// Sets the handlers, once per process; later calls do nothing.
    static void install();

private:
    static void *acquire(size_t theSize, size_t theAlignment);
    static void relinquish(void *theBlock);
};
