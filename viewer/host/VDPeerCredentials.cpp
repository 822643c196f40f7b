/*
 * Asks the kernel through SO_PEERCRED for the user at the other end and compares it with our own;
 * a failed query counts as a stranger.
 */
#include "viewer/host/VDPeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

bool VDPeerCredentials::isSameUser(qintptr theDescriptor)
{
    if (theDescriptor < 0)
        return false;
    struct ucred credentials = {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(static_cast<int>(theDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof(credentials))
        return false;
    return credentials.uid == ::geteuid();
}
