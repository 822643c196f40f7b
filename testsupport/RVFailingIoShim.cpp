// Preloaded into a test's child process (LD_PRELOAD): while RV_FAIL_IO is "write", every
// write() to a regular file fails with ENOSPC; while it is "read", every read() of a
// regular file fails with EIO; while it is "rename", every rename and link fails with
// EACCES. Other calls pass through.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool failing(const char *theCall)
{
    const char *mode = std::getenv("RV_FAIL_IO");
    return mode && std::strcmp(mode, theCall) == 0;
}

template <typename Function>
Function next(const char *theName)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, theName));
}

} // namespace

extern "C" {

ssize_t write(int theFile, const void *theData, size_t theSize)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    struct stat status;
    if (failing("write") && fstat(theFile, &status) == 0 && S_ISREG(status.st_mode)) {
        errno = ENOSPC;
        return -1;
    }
    return real(theFile, theData, theSize);
}

ssize_t read(int theFile, void *theData, size_t theSize)
{
    static const auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    struct stat status;
    if (failing("read") && fstat(theFile, &status) == 0 && S_ISREG(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return real(theFile, theData, theSize);
}

int rename(const char *theOld, const char *theNew)
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    if (failing("rename")) {
        errno = EACCES;
        return -1;
    }
    return real(theOld, theNew);
}

int renameat(int theOldFolder, const char *theOld, int theNewFolder, const char *theNew)
{
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    if (failing("rename")) {
        errno = EACCES;
        return -1;
    }
    return real(theOldFolder, theOld, theNewFolder, theNew);
}

int renameat2(int theOldFolder, const char *theOld, int theNewFolder, const char *theNew, unsigned int theFlags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if (failing("rename")) {
        errno = EACCES;
        return -1;
    }
    return real(theOldFolder, theOld, theNewFolder, theNew, theFlags);
}

int linkat(int theOldFolder, const char *theOld, int theNewFolder, const char *theNew, int theFlags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    if (failing("rename")) {
        errno = EACCES;
        return -1;
    }
    return real(theOldFolder, theOld, theNewFolder, theNew, theFlags);
}
}
