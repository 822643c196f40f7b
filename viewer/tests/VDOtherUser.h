#pragma once

#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <pwd.h>
#include <unistd.h>

/*
 * For tests that run a child process as another user, which needs root.
 */
namespace VDOtherUser {

/// In the child: becomes the user "nobody"; false when that is not possible.
inline bool becomeNobody()
{
    const passwd *nobody = ::getpwnam("nobody");
    return nobody && ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0;
}

/// Lets "nobody" reach thePath: every folder from the sandbox down to it may be passed.
inline void openWayTo(const QString &thePath)
{
    const QString root = RVTestEnvironment::sandboxPath();
    for (QString folder = QFileInfo(thePath).absolutePath(); folder.startsWith(root);
         folder = QFileInfo(folder).absolutePath()) {
        QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther | QFile::ExeGroup);
        if (folder == root)
            break;
    }
}

} // namespace VDOtherUser
