#include "testsupport/RVTestEnvironment.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/host/VDFakeHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// The staged program on a copy of the samples with the fake host beside it, on a real X
// server: run by hand under
//   RV_SMOKE=1 QT_QPA_PLATFORM=xcb xvfb-run -s "-screen 0 1920x1080x24" VDViewerTests
//       --gtest_filter=VDMainWindowSmokeTest.*
// The screen is grabbed to mainwindow-smoke.png in the screenshot folder, then the host
// ends the viewer, which must exit with 0. Xvfb has no window manager, so the window is
// neither maximised nor activated (the viewer loads its folder on the first activation).
TEST(VDMainWindowSmokeTest, theProgramShowsItsWindowAndQuitsCleanly)
{
    if (!qEnvironmentVariableIsSet("RV_SMOKE") || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "run by hand under xvfb-run with RV_SMOKE=1 and QT_QPA_PLATFORM=xcb";
    const RVTestTree samples;
    for (const QString &name : {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")})
        ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(name), samples.path(name)));

    VDFakeHost host;
    ASSERT_TRUE(host.listen());
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    viewer.setStandardOutputFile(QProcess::nullDevice());
    viewer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/marenta"),
                 {QStringLiteral("-d"), samples.path()});
    ASSERT_TRUE(viewer.waitForStarted());
    ASSERT_TRUE(VDFakeHost::waitFor([&host] { return host.connectToViewer(); }, 60000));
    // Time for the first show and the folder's import.
    VDFakeHost::waitFor([] { return false; }, 8000);

    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_EQ(screen.size(), QSize(1920, 1080));
    EXPECT_TRUE(screen.save(VDScreenshot::path(QStringLiteral("mainwindow-smoke.png"))));

    host.send(VDFakeHost::command(QStringLiteral("AbortMarenta")));
    ASSERT_TRUE(viewer.waitForFinished(60000));
    EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(viewer.exitCode(), 0);
}

} // namespace
