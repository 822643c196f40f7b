#pragma once

#include "rvcore_export.h"

#include <QString>

/*
 * Opens a file that holds the user's own records (settings, logs) so that whatever stands
 * at its path cannot hold the caller up or read along: the open never waits (a FIFO
 * without a reader, a device), anything but a regular file is refused, a new file is made
 * 0600, and a file the user owns is set to 0600. O_TRUNC empties the file only after these
 * checks. The caller adds what else the path needs, such as O_NOFOLLOW where a link there
 * can only be someone else's.
 */
class RVCORE_EXPORT RVPrivateFile
{
public:
    enum class Owner {
        Anyone, ///< a file of another user is used as it is
        User    ///< a file of another user is refused
    };

    /// A blocking, close-on-exec descriptor for thePath opened with theFlags (the flags
    /// of open(2)), or -1 with errno set: EINVAL for a file that is not regular, EPERM for
    /// a file of another user when theOwner is User.
    static int open(const QString &thePath, int theFlags, Owner theOwner);
};
