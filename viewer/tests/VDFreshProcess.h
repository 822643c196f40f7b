#pragma once

#include "RVTestChild.h"

#include <QHash>
#include <QString>

#include <gtest/gtest.h>

/*
 * The viewer's settings are one object per process that keeps what the command line and
 * the resource files gave it. A test that needs it new runs its body in a child process:
 *
 *     if (!VDFreshProcess::run())
 *         return;
 *
 * In the parent run() starts the child, checks that it passed and returns false; in the
 * child it returns true and the body runs there.
 */
namespace VDFreshProcess {

inline bool run(const QHash<QString, QString> &theEnvironment = {}, bool theSharedFolders = false)
{
    if (RVTestChild::isChild())
        return true;
    RVTestChild child;
    if (theSharedFolders)
        child.shareFolders();
    child.start(theEnvironment);
    EXPECT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
    return false;
}

} // namespace VDFreshProcess
