#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/host/VDFakeHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const char ourGrabRole[] = "VD_SMOKE_GRAB";

/// The X display xvfb-run made and the key to it.
struct Display
{
    QString name;
    QString authority;
};

/// What an X tool prints about theDisplay.
QString askX(const Display &theDisplay, const QString &theTool, const QStringList &theArguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), theDisplay.name);
    environment.insert(QStringLiteral("XAUTHORITY"), theDisplay.authority);
    tool.setProcessEnvironment(environment);
    tool.start(theTool, theArguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

/// The line of the window tree whose title holds theText ("0x... \"title\": ..."); empty when
/// no window's does.
QString windowWithTitle(const Display &theDisplay, const QString &theText)
{
    const QString tree =
        askX(theDisplay, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QString &line : tree.split(QLatin1Char('\n'))) {
        if (line.contains(theText))
            return line.trimmed();
    }
    return QString();
}

const QString ourProgram = QStringLiteral(RV_STAGE_DIR "/bin/marenta");

/// Whether the staged program can run here under xvfb-run.
bool canRunUnderXvfb()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty() && QFileInfo::exists(ourProgram);
}

/// xvfb-run's options for a free display, searched from a number of this process's own, so
/// that runs side by side do not race for the same one.
QStringList freeDisplay()
{
    return {QStringLiteral("-a"), QStringLiteral("-n"),
            QString::number(100 + QCoreApplication::applicationPid() % 800)};
}

/// Starts theCommand (the staged program, or a wrapper around it) on thePlatform with its
/// output in theLog, and waits until theHost's client reached the program's server.
void startViewer(QProcess &theViewer, const QString &theCommand, const QStringList &theArguments,
                 const QString &thePlatform, const QString &theLog, VDFakeHost &theHost)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), thePlatform);
    // The viewer draws without OpenGL; Mesa's driver, loaded for it on xcb and unloaded at
    // exit, leaves an allocation that LeakSanitizer reports and cannot name.
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    theViewer.setProcessEnvironment(environment);
    theViewer.setProcessChannelMode(QProcess::MergedChannels);
    theViewer.setStandardOutputFile(theLog);
    theViewer.start(theCommand, theArguments);
    ASSERT_TRUE(theViewer.waitForStarted());
    ASSERT_TRUE(VDFakeHost::waitFor([&theHost] { return theHost.connectToViewer(); }, 60000));
}

/// Waits for the end of theViewer, turning the event loop meanwhile; true when it ended with 0.
bool endsWithZero(QProcess &theViewer)
{
    return VDFakeHost::waitFor([&theViewer] { return theViewer.state() == QProcess::NotRunning; }, 60000) &&
        theViewer.exitStatus() == QProcess::NormalExit && theViewer.exitCode() == 0;
}

// The staged program under Xvfb beside the fake host as "vkhServer": the host's activation
// is the window's first, which loads the start folder and makes the start file current; a
// child on the X display grabs the screen; the host's abort ends the program with 0, after
// it asked the host to the front and said it closes.
TEST(VDStartUpSmokeTest, StagedProgramShowsItsStartFileAndQuitsForTheHost)
{
    if (qEnvironmentVariableIsSet(ourGrabRole)) {
        // The grabbing child, on the xcb platform of the Xvfb display.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        ASSERT_TRUE(screen.save(qEnvironmentVariable(ourGrabRole)));
        return;
    }
    if (!canRunUnderXvfb())
        GTEST_SKIP() << "needs xvfb-run and the staged program";
    // A socket folder of its own, so that no server of this process is in the way.
    const RVTestTree sockets;
    if (!RVTestChild::inFreshProcess({{QStringLiteral("TMPDIR"), sockets.path()}}))
        return;

    const RVTestTree samples;
    for (const QString &name :
         {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"), QStringLiteral("corrupted.jpg")})
        ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(name), samples.path(name)));
    const QString file = samples.path(QStringLiteral("Nikon_D70.jpg"));
    VDFakeHost host;
    ASSERT_TRUE(host.listen());

    // xvfb-run picks a free display; the shell names it and its key before it becomes the
    // viewer.
    const QString displayFile = samples.path(QStringLiteral("display"));
    QProcess viewer;
    startViewer(viewer, QStringLiteral("xvfb-run"),
                freeDisplay() +
                    QStringList {QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24"), QStringLiteral("sh"),
                                 QStringLiteral("-c"),
                                 QStringLiteral("echo \"$DISPLAY\" \"$XAUTHORITY\" > \"$0\"; exec \"$@\""), displayFile,
                                 ourProgram, QStringLiteral("-d"), samples.path(), QStringLiteral("-f"), file,
                                 QStringLiteral("-vkhHost"), QStringLiteral("vkhServer")},
                QStringLiteral("xcb"), samples.path(QStringLiteral("viewer.log")), host);
    const QStringList names = QString::fromUtf8(RVTestEnvironment::readFile(displayFile)).split(QLatin1Char(' '));
    ASSERT_EQ(names.size(), 2);
    const Display display {names.first(), names.last().trimmed()};

    // No window manager runs on Xvfb: the host's activation is the window's first.
    host.send(VDFakeHost::command(QStringLiteral("ActivateMT")));
    QString window;
    EXPECT_TRUE(VDFakeHost::waitFor(
        [&display, &window] { return !(window = windowWithTitle(display, QStringLiteral("Nikon_D70.jpg"))).isEmpty(); },
        30000))
        << "the start file is current: its name is in the title";
    // Without a window manager nobody carries the maximised state out, but the window asks
    // for it.
    const QString state =
        askX(display, QStringLiteral("xprop"),
             {QStringLiteral("-id"), window.section(QLatin1Char(' '), 0, 0), QStringLiteral("_NET_WM_STATE")});
    EXPECT_TRUE(state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")) &&
                state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")))
        << state.toStdString();

    RVTestChild grabber;
    const QString shot = VDScreenshot::path(QStringLiteral("marenta-smoke.png"));
    grabber.start({{QString::fromLatin1(ourGrabRole), shot},
                   {QStringLiteral("DISPLAY"), display.name},
                   {QStringLiteral("XAUTHORITY"), display.authority},
                   {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}});
    // The host's event loop runs while the grabber works.
    EXPECT_TRUE(VDFakeHost::waitFor([&grabber] { return !grabber.isRunning(); }, 60000));
    EXPECT_EQ(grabber.exitCode(), 0) << grabber.standardOutput().toStdString();
    const QImage screen(shot);
    ASSERT_EQ(screen.size(), QSize(1920, 1080));
    QSet<QRgb> colours;
    for (int y = 0; y < screen.height(); y += 8) {
        for (int x = 0; x < screen.width(); x += 8)
            colours.insert(screen.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 50) << "the screen is not blank";

    host.clearRecords();
    host.send(VDFakeHost::command(QStringLiteral("AbortMarenta")));
    EXPECT_TRUE(endsWithZero(viewer));
    ASSERT_TRUE(host.waitForPayloads(2));
    EXPECT_TRUE(host.payloads().at(0).contains(QLatin1String("<BeginActivateVKH>")));
    EXPECT_TRUE(host.payloads().at(1).contains(QLatin1String("<BeginMTIsClosing>")));
}

// The host's closing message ends the program with 0 (its client is closed first, so the
// goodbye stays unsent).
TEST(VDStartUpSmokeTest, HostClosingEndsTheProgram)
{
    if (!canRunUnderXvfb())
        GTEST_SKIP() << "needs xvfb-run and the staged program";
    const RVTestTree sockets;
    if (!RVTestChild::inFreshProcess({{QStringLiteral("TMPDIR"), sockets.path()}}))
        return;
    const RVTestTree folder;
    VDFakeHost host;
    ASSERT_TRUE(host.listen());
    QProcess viewer;
    startViewer(viewer, QStringLiteral("xvfb-run"),
                freeDisplay() + QStringList {ourProgram, QStringLiteral("-d"), folder.path()}, QStringLiteral("xcb"),
                folder.path(QStringLiteral("viewer.log")), host);
    host.send(VDFakeHost::command(QStringLiteral("VKHIsClosing")));
    EXPECT_TRUE(endsWithZero(viewer));
}

} // namespace
