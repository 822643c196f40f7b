#include "core/jobs/RVBackgroundJobManager.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestLog.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Every test executable starts here: a sandboxed home, the offscreen platform, the
// project's messages held back unless a test fails, and a QApplication, then GoogleTest.
int main(int argc, char **argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    RVTestLog::install();
    RVTestChild::applyMemoryLimit();

    QTemporaryDir sandbox(RVTestChild::sandboxFolder() + QStringLiteral("/rvtest-XXXXXX"));
    if (!sandbox.isValid())
        return 2;
    const QString root = sandbox.path();
    // A child that shares its parent's folders keeps the home and XDG variables it inherited.
    if (!RVTestChild::sharesParentFolders()) {
        for (const char *sub : {"home", "config", "data", "cache", "runtime"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    }
    // Local sockets named without a folder, and the keys of shared memory, live in the
    // temporary folder: each test has its own, shared with its children, so parallel tests
    // never take over each other's servers. A socket path holds at most 107 bytes, so the
    // folder stays short.
    if (!RVTestChild::isChild()) {
        QDir(root).mkpath(QStringLiteral("tmp"));
        qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    RVTestEnvironment::setSandboxPath(root);

#if defined(__SANITIZE_ADDRESS__)
    // The offscreen platform plug-in never frees its screen; that is not ours to report.
    __lsan_disable();
#endif
    QApplication app(argc, argv);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    const int result = RUN_ALL_TESTS();
    // Jobs still running would meet the statics that the exit destroys.
    RVBackgroundJobManager::deleteInstance();
    return result;
}
