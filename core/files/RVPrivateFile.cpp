/*
 * Opens the file first and then checks the descriptor rather than the path, so what was checked is
 * what the caller gets, even if the path is replaced meanwhile. A check that fails closes it
 * through refuse().
 */
#include "core/files/RVPrivateFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t PRIVATE_MODE = S_IRUSR | S_IWUSR;

// Closes theDescriptor keeping errno, and gives -1.
int refuse(int theDescriptor, int theError)
{
    ::close(theDescriptor);
    errno = theError;
    return -1;
}

} // namespace

int RVPrivateFile::open(const QString &thePath, int theFlags, Owner theOwner)
{
    // O_TRUNC is held back, as open() would empty the file before the checks; ftruncate() does it
    // after them.
    const int descriptor =
        ::open(QFile::encodeName(thePath).constData(), (theFlags & ~O_TRUNC) | O_NONBLOCK | O_CLOEXEC, PRIVATE_MODE);
    if (descriptor < 0)
        return -1;
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return refuse(descriptor, errno);
    if (!S_ISREG(status.st_mode))
        return refuse(descriptor, EINVAL);
    const bool own = status.st_uid == ::geteuid();
    if (!own && theOwner == Owner::User)
        return refuse(descriptor, EPERM);
    // The mask 07777 takes in the set-id and sticky bits too.
    if (own && (status.st_mode & 07777) != PRIVATE_MODE && ::fchmod(descriptor, PRIVATE_MODE) != 0)
        return refuse(descriptor, errno);
    if ((theFlags & O_TRUNC) && ::ftruncate(descriptor, 0) != 0)
        return refuse(descriptor, errno);
    if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        return refuse(descriptor, errno);
    return descriptor;
}
