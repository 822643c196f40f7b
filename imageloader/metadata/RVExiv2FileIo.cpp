/*
 * Gives exiv2 a read position over an open file and serves small reads from a 16 KiB window, large
 * ones directly. File contents come in through readFile(), which lets go of a lent lock while the
 * drive works. mmap() reads the whole file into memory after taking its size from a budget shared
 * by the process, and munmap() gives it back. The write operations change nothing: they report
 * zero bytes, EOF or an exception. One object keeps its position, window and flags without a lock.
 */
#include "imageloader/metadata/RVExiv2FileIo.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exiv2/error.hpp>
#include <new>
#include <unistd.h>

std::atomic<void (*)()> RVExiv2FileIo::ourBeforeFileReadSeam {nullptr};

namespace {

// Large enough for a run of JPEG markers or PNG chunk headers, small beside any segment.
constexpr long WINDOW_BYTES = 16 * 1024;

// What the maps of the process hold together.
std::mutex mapBudgetMutex;
std::condition_variable mapBudgetReleased;
// Guarded by mapBudgetMutex.
qint64 mappedBytes = 0;

// Blocks until the bytes fit. With 600 MiB mapped, a request for 500 MiB waits, since 1100 MiB
// exceeds the 1024 MiB limit. With nothing mapped any size passes, or a file above the limit would
// wait forever.
void takeFromMapBudget(qint64 theBytes)
{
    std::unique_lock<std::mutex> lock(mapBudgetMutex);
    mapBudgetReleased.wait(lock, [theBytes] {
        return mappedBytes == 0 || mappedBytes + theBytes <= RVExiv2FileIo::ourMaximumMappedBytes;
    });
    mappedBytes += theBytes;
}

void giveToMapBudget(qint64 theBytes)
{
    {
        const std::lock_guard<std::mutex> lock(mapBudgetMutex);
        mappedBytes -= theBytes;
    }
    // Wakes all waiters because they ask for different sizes: a single one woken might still not
    // fit while another would.
    mapBudgetReleased.notify_all();
}

} // namespace

// For any other kind of BasicIo the cast gives null, and both constructor and destructor do
// nothing. Only the address of theLock is kept, so the lock must outlive this object.
RVExiv2FileIo::LentLock::LentLock(Exiv2::BasicIo &theIo, std::unique_lock<std::recursive_mutex> &theLock)
    : myIo(dynamic_cast<RVExiv2FileIo *>(&theIo))
{
    if (myIo)
        myIo->myLentLock = &theLock;
}

RVExiv2FileIo::LentLock::~LentLock()
{
    if (myIo)
        myIo->myLentLock = nullptr;
}

RVExiv2FileIo::RVExiv2FileIo(std::unique_ptr<QFile> theFile, const QString &theName)
    : myFile(std::move(theFile))
    , myName(QFile::encodeName(theName).toStdString())
    , mySize(myFile->size())
{
}

RVExiv2FileIo::~RVExiv2FileIo()
{
    munmap();
}

// theWork has to return a value, and to return normally, since the lock is taken again after it.
// unlock() gives up one level of the recursive mutex, so other threads get in only if the caller
// holds no further level.
template <typename Work>
auto RVExiv2FileIo::withoutLentLock(Work theWork)
{
    // Remembers whether the lock was held, so that a lock the caller had already released is not
    // taken on the way out.
    const bool letGo = myLentLock && myLentLock->owns_lock();
    if (letGo)
        myLentLock->unlock();
    auto result = theWork();
    if (letGo)
        myLentLock->lock();
    return result;
}

long RVExiv2FileIo::readFile(qint64 theOffset, Exiv2::byte *theBuffer, long theCount)
{
    return withoutLentLock([&] {
        if (void (*seam)() = ourBeforeFileReadSeam.load())
            seam();
        long done = 0;
        while (done < theCount) {
            // pread() takes its own offset and leaves the file's position alone. It may return
            // fewer bytes than asked, hence the loop.
            const ssize_t got = ::pread(myFile->handle(), theBuffer + done, size_t(theCount - done), theOffset + done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                // Short of the size seen at the open: the file was cut meanwhile.
                myError = true;
                break;
            }
            done += long(got);
        }
        return done;
    });
}

// Rewinds and clears the flags only; the window stays usable because its start is an absolute file
// offset.
int RVExiv2FileIo::open()
{
    myPosition = 0;
    myEof = false;
    myError = false;
    return 0;
}

// Frees the memory but keeps the file open, so a later read simply fills a new window.
int RVExiv2FileIo::close()
{
    munmap();
    myWindowBytes = 0;
    myWindow.reset();
    return 0;
}

long RVExiv2FileIo::write(const Exiv2::byte *, long)
{
    return 0;
}

long RVExiv2FileIo::write(Exiv2::BasicIo &)
{
    return 0;
}

int RVExiv2FileIo::putb(Exiv2::byte)
{
    return EOF;
}

Exiv2::DataBuf RVExiv2FileIo::read(long theCount)
{
    // No more than the file holds, whatever length a header claims.
    Exiv2::DataBuf buffer(long(std::max<qint64>(0, std::min<qint64>(theCount, mySize - myPosition))));
    const long read = buffer.size_ > 0 ? this->read(buffer.pData_, buffer.size_) : 0;
    // The inner read() sees only the clipped count and cannot notice that more was asked for, so
    // the end is flagged here.
    if (theCount > buffer.size_)
        myEof = true;
    buffer.size_ = read;
    return buffer;
}

long RVExiv2FileIo::read(Exiv2::byte *theBuffer, long theCount)
{
    if (theCount <= 0)
        return 0;
    const qint64 available = std::max<qint64>(0, mySize - myPosition);
    const long wanted = long(std::min<qint64>(theCount, available));
    if (theCount > available)
        myEof = true;
    long done = 0;
    while (done < wanted) {
        const qint64 at = myPosition + done;
        // A read may straddle the window. With a window at 1000 holding 16384 bytes, a read of 100
        // bytes at 17350 copies 34 from it, then the next round refills at 17384 for the other 66.
        if (at >= myWindowStart && at < myWindowStart + myWindowBytes) {
            const long part = long(std::min<qint64>(wanted - done, myWindowStart + myWindowBytes - at));
            std::memcpy(theBuffer + done, myWindow.get() + (at - myWindowStart), size_t(part));
            done += part;
        } else if (wanted - done >= WINDOW_BYTES) {
            // A whole segment goes straight to exiv2's buffer.
            const long want = wanted - done;
            const long got = readFile(at, theBuffer + done, want);
            done += got;
            if (got < want)
                break;
        } else {
            if (!myWindow)
                myWindow.reset(new Exiv2::byte[WINDOW_BYTES]);
            myWindowStart = at;
            myWindowBytes = readFile(at, myWindow.get(), long(std::min<qint64>(WINDOW_BYTES, mySize - at)));
            // Nothing came, so another round would ask the same again without end. An empty window
            // matches no offset, so stale bytes are not served later.
            if (myWindowBytes == 0)
                break;
        }
    }
    // Advances by what was delivered, not by what was asked.
    myPosition += done;
    return done;
}

int RVExiv2FileIo::getb()
{
    Exiv2::byte value = 0;
    if (myPosition >= mySize) {
        myEof = true;
        return EOF;
    }
    return read(&value, 1) == 1 ? value : EOF;
}

void RVExiv2FileIo::transfer(Exiv2::BasicIo &)
{
    throw Exiv2::Error(Exiv2::kerCallFailed, myName, "read-only", "transfer");
}

#if defined(_MSC_VER)
int RVExiv2FileIo::seek(int64_t theOffset, Position thePosition)
#else
int RVExiv2FileIo::seek(long theOffset, Position thePosition)
#endif
{
    const qint64 base = thePosition == beg ? 0 : thePosition == cur ? myPosition : mySize;
    const qint64 target = base + qint64(theOffset);
    if (target < 0)
        return 1;
    // The position just behind the last byte is allowed: in a file of 100 bytes, seeking to 100
    // succeeds and 101 fails. A failed seek leaves the position where it was.
    if (target > mySize) {
        myEof = true;
        return 1;
    }
    myPosition = target;
    myEof = false;
    return 0;
}

Exiv2::byte *RVExiv2FileIo::mmap(bool theWriteable)
{
    if (theWriteable)
        throw Exiv2::Error(Exiv2::kerCallFailed, myName, "read-only", "mmap");
    // A second call must not charge the budget again, as munmap() gives it back once.
    if (myMap)
        return myMap.get();
    const qint64 bytes = std::max<qint64>(1, mySize);
    // Waiting for the budget with the XMP lock held could block the very thread that has to unmap.
    // The 0 is there because withoutLentLock() needs a result.
    withoutLentLock([bytes] {
        takeFromMapBudget(bytes);
        return 0;
    });
    // With nothrow a failed allocation gives null and takes the branch below, which returns the
    // budget before throwing.
    std::unique_ptr<Exiv2::byte[]> map(new (std::nothrow) Exiv2::byte[size_t(bytes)]);
    if (!map || readFile(0, map.get(), long(mySize)) != long(mySize)) {
        map.reset();
        giveToMapBudget(bytes);
        throw Exiv2::Error(Exiv2::kerCallFailed, myName, "the file cannot be read whole", "mmap");
    }
    myMap = std::move(map);
    return myMap.get();
}

int RVExiv2FileIo::munmap()
{
    if (myMap) {
        // The memory goes first and the budget after it, so a woken waiter does not allocate
        // beside it. Without a map nothing is returned, which lets close() and the destructor both
        // call this.
        myMap.reset();
        giveToMapBudget(std::max<qint64>(1, mySize));
    }
    return 0;
}

long RVExiv2FileIo::tell() const
{
    return long(myPosition);
}

size_t RVExiv2FileIo::size() const
{
    return size_t(mySize);
}

bool RVExiv2FileIo::isopen() const
{
    return true;
}

// Stays set after a failed read until open() clears it.
int RVExiv2FileIo::error() const
{
    return myError ? 1 : 0;
}

bool RVExiv2FileIo::eof() const
{
    return myEof;
}

std::string RVExiv2FileIo::path() const
{
    return myName;
}

#ifdef EXV_UNICODE_PATH
std::wstring RVExiv2FileIo::wpath() const
{
    return QString::fromStdString(myName).toStdWString();
}
#endif
