#pragma once

#include <QString>

/*
 * Where the host link's local sockets live. The shared temporary folder would let another
 * local user take a server name first, or two users' viewers meet under one name; so a
 * name is a socket in the user's runtime folder ($XDG_RUNTIME_DIR), else in the folder
 * "marenta-<user id>" of the temporary folder, made for the user alone. Either folder is
 * used only when it is a real folder of this user that nobody else may enter. The viewer
 * and the host find every server name this way.
 */
namespace VDLocalSocketPath {

/// The socket path of theServerName; a name with a folder stays as it is. Empty when
/// there is no private folder to be had.
QString of(const QString &theServerName);

} // namespace VDLocalSocketPath
