#pragma once

#include "rvimageloader_export.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <exiv2/basicio.hpp>
#include <memory>
#include <mutex>

/*
 * exiv2's read-only view of a photo file that is open already (a regular file, checked
 * when it was opened): exiv2 reads what it parses, a small window at a time, so a read
 * holds the header segments it walks, never the whole file. The size is the one seen at
 * the open; bytes a writer adds later are not read.
 *
 * exiv2 parses XMP under a process-wide lock and reads the file during the same call. A
 * lock lent with LentLock is let go while the drive is read and taken again before exiv2
 * goes on, so a stalling drive delays its own read only.
 *
 * exiv2 maps a TIFF whole to walk its directories, which may lie anywhere in the file; a
 * map is the file read into memory, and all maps of the process together hold at most
 * ourMaximumMappedBytes (a larger one waits until the others are unmapped, or holds the
 * budget alone).
 */
class RVIMAGELOADER_EXPORT RVExiv2FileIo : public Exiv2::BasicIo
{
public:
    /// 1 GiB: one photo of the largest size read at all.
    static constexpr qint64 ourMaximumMappedBytes = qint64(1) << 30;

    /// While one lives, theIo (when it is one of these) lets go of theLock during reads of
    /// its file.
    class LentLock
    {
    public:
        LentLock(Exiv2::BasicIo &theIo, std::unique_lock<std::recursive_mutex> &theLock);
        ~LentLock();
        LentLock(const LentLock &) = delete;
        LentLock &operator=(const LentLock &) = delete;

    private:
        RVExiv2FileIo *myIo;
    };

    /// theFile open for reading; theName (the path) is what exiv2 names in its messages.
    RVExiv2FileIo(std::unique_ptr<QFile> theFile, const QString &theName);
    ~RVExiv2FileIo() override;

    int open() override;
    int close() override;
    long write(const Exiv2::byte *theData, long theCount) override;
    long write(Exiv2::BasicIo &theSource) override;
    int putb(Exiv2::byte theByte) override;
    Exiv2::DataBuf read(long theCount) override;
    long read(Exiv2::byte *theBuffer, long theCount) override;
    int getb() override;
    void transfer(Exiv2::BasicIo &theSource) override;
#if defined(_MSC_VER)
    int seek(int64_t theOffset, Position thePosition) override;
#else
    int seek(long theOffset, Position thePosition) override;
#endif
    Exiv2::byte *mmap(bool theWriteable = false) override;
    int munmap() override;
    long tell() const override;
    size_t size() const override;
    bool isopen() const override;
    int error() const override;
    bool eof() const override;
    std::string path() const override;
#ifdef EXV_UNICODE_PATH
    std::wstring wpath() const override;
#endif

    /// Seam for tests: runs right before each read of the file (null: none).
    static std::atomic<void (*)()> ourBeforeFileReadSeam;

private:
    /// theCount bytes at theOffset of the file into theBuffer, the lent lock let go
    /// meanwhile; the bytes read, short at the end of the file or on a failure (noted).
    long readFile(qint64 theOffset, Exiv2::byte *theBuffer, long theCount);
    /// Runs theWork with the lent lock let go.
    template <typename Work>
    auto withoutLentLock(Work theWork);

    std::unique_ptr<QFile> myFile;
    std::string myName;
    qint64 mySize;
    qint64 myPosition = 0;
    bool myEof = false;
    bool myError = false;
    /// The bytes last read from the file, at myWindowStart.
    std::unique_ptr<Exiv2::byte[]> myWindow;
    qint64 myWindowStart = 0;
    long myWindowBytes = 0;
    /// The whole file while it is mapped.
    std::unique_ptr<Exiv2::byte[]> myMap;
    std::unique_lock<std::recursive_mutex> *myLentLock = nullptr;
};
