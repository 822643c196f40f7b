#pragma once

#include <QtGlobal>

/*
 * Who is at the other end of a local socket. The host link serves only processes of the
 * viewer's own user: the socket folder is shared, and a peer of another user could
 * otherwise quit the viewer, clear its collection or redirect its messages.
 */
namespace VDPeerCredentials {

/// True when the peer of the connected local socket theDescriptor runs under this
/// process's effective user id; false when it does not or cannot be told.
bool isSameUser(qintptr theDescriptor);

} // namespace VDPeerCredentials
