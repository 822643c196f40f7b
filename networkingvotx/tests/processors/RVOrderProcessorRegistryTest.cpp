/*
 * Tests where the registry looks for order processor plug-ins, which files it accepts, and which
 * processor it hands out for a connect strategy. The loading test copies good, foreign and broken
 * files into a temporary folder, builds a registry on it and then compares warnings, mapped
 * libraries and processors. Other tests cover the fallback to the built-in processor, the
 * plug-in's own factory, and the first call of instance() from several threads.
 */
#include "networkingvotx/processors/RVOrderProcessorRegistry.h"

#include "networkingvotx/processors/RVOrderProcessor.h"
#include "networkingvotx/processors/RVOrderProcessorPluginInterface.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVThreadsTogether.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The tests count warnings by this text, so it has to change together with the registry's message.
const char *const INVALID = "RVOrderProcessorRegistry::loadPlugin() -- found invalid plugin";

QString stagedPlugIn(const char *theName)
{
    return QStringLiteral(RV_STAGE_DIR "/PlugIns/orderprocessors/lib%1.so").arg(QLatin1String(theName));
}

QString zeroPlugIn()
{
    return QStringLiteral(RV_STAGE_DIR "/tests/zeroplugin/libRVZeroStrategyPlugin.so");
}

/// A Qt plug-in of another interface: one of Qt's own image formats.
QString foreignPlugIn()
{
    const QDir formats(QLibraryInfo::location(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
    // Sorting by name makes the choice the same on every run; an empty result tells the caller
    // that no such plug-in is installed.
    const QStringList files = formats.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    return files.isEmpty() ? QString() : formats.absoluteFilePath(files.first());
}

bool isMapped(const QString &thePath)
{
    // Linux lists here each file mapped into the process, so a library that was loaded shows up
    // with its path.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(thePath.toUtf8());
}

TEST(RVOrderProcessorRegistryTest, thePlugInFolderIsTheBundlesTheStagedTreesOrTheProgramsOwn)
{
    // The .keep files serve to make their folders exist. A program in "MacOS" or "bin" uses the
    // PlugIns folder beside its own, one elsewhere the folder below it; none/bin has no PlugIns
    // beside it and yields an empty path.
    RVTestTree tree;
    tree.write(QStringLiteral("App.app/Contents/MacOS/.keep"), QByteArray());
    tree.write(QStringLiteral("App.app/Contents/PlugIns/orderprocessors/.keep"), QByteArray());
    tree.write(QStringLiteral("stage/bin/.keep"), QByteArray());
    tree.write(QStringLiteral("stage/PlugIns/orderprocessors/.keep"), QByteArray());
    tree.write(QStringLiteral("plain/macos/orderprocessors/.keep"), QByteArray());
    tree.write(QStringLiteral("none/bin/.keep"), QByteArray());
    EXPECT_EQ(RVOrderProcessorRegistry::plugInFolder(tree.path(QStringLiteral("App.app/Contents/MacOS"))),
              tree.path(QStringLiteral("App.app/Contents/PlugIns/orderprocessors")));
    EXPECT_EQ(RVOrderProcessorRegistry::plugInFolder(tree.path(QStringLiteral("stage/bin"))),
              tree.path(QStringLiteral("stage/PlugIns/orderprocessors")));
    EXPECT_EQ(RVOrderProcessorRegistry::plugInFolder(tree.path(QStringLiteral("plain/macos"))),
              tree.path(QStringLiteral("plain/macos/orderprocessors")))
        << "only \"MacOS\" is a bundle";
    EXPECT_TRUE(RVOrderProcessorRegistry::plugInFolder(tree.path(QStringLiteral("none/bin"))).isEmpty());
}

TEST(RVOrderProcessorRegistryTest, withoutPlugInsEveryStrategyGetsTheBuiltInProcessor)
{
    RVTestTree tree;
    tree.write(QStringLiteral("empty/.keep"), QByteArray());
    for (const QString &folder :
         {QString(), tree.path(QStringLiteral("missing")), tree.path(QStringLiteral("empty"))}) {
        const RVOrderProcessorRegistry registry(folder);
        for (RVConnectStrategy strategy : {CONNECT_STRATEGY_DEFAULT, CONNECT_STRATEGY_VEXO_CORVANA}) {
            ASSERT_NE(registry.orderProcessor(strategy), nullptr) << folder.toStdString();
            // Even a request for another strategy gets the built-in processor, which goes on
            // reporting the default strategy as its own.
            EXPECT_EQ(registry.orderProcessor(strategy)->connectStrategy(), CONNECT_STRATEGY_DEFAULT);
        }
    }
}

TEST(RVOrderProcessorRegistryTest, theThreePlugInsLoadAndEveryOtherFileIsSkippedWithOneWarning)
{
    const QString foreign = foreignPlugIn();
    ASSERT_FALSE(foreign.isEmpty()) << "no Qt image-format plug-in";
    RVTestTree tree;
    const QString folder = tree.path(QStringLiteral("orderprocessors"));
    QDir().mkpath(folder);
    for (const char *name : {"RVOrderProcessorCorvana", "RVOrderProcessorNordana", "RVOrderProcessorKesto"})
        ASSERT_TRUE(QFile::copy(stagedPlugIn(name), folder + QStringLiteral("/lib%1.so").arg(QLatin1String(name))))
            << name;
    ASSERT_TRUE(QFile::copy(zeroPlugIn(), folder + QStringLiteral("/libzero.so")));
    ASSERT_TRUE(QFile::copy(foreign, folder + QStringLiteral("/libforeign.so")));
    const QString text = tree.write(QStringLiteral("orderprocessors/liesmich.txt"), "kein Plug-in\n");
    const QString disguised = tree.write(QStringLiteral("orderprocessors/libtext.so"), "auch kein Plug-in\n");
    // A folder with a library's name is no file, so it must not add to the three warnings expected
    // below.
    tree.write(QStringLiteral("orderprocessors/folder.so/.keep"), QByteArray());

    QLibrary zeroLibrary(folder + QStringLiteral("/libzero.so"));
    // The capture has to be in place before the registry is built, as the constructor loads the
    // plug-ins and warns.
    RVMessageCapture messages(QtWarningMsg);
    {
        const RVOrderProcessorRegistry registry(folder);
        // The three are the text file, the text posing as a library and the foreign plug-in. The
        // zero plug-in is valid and causes no such warning, though its processor is not kept.
        EXPECT_EQ(messages.count(QLatin1String(INVALID)), 3) << messages.messages().join(QLatin1Char(10)).toStdString();
        for (const QString &bad : {text, disguised, folder + QStringLiteral("/libforeign.so")})
            EXPECT_EQ(messages.count(bad), 1) << bad.toStdString();
        EXPECT_FALSE(isMapped(text));
        EXPECT_FALSE(isMapped(disguised));
        // The test looks for the copy's path, so Qt having loaded the original image format would
        // not disturb it.
        EXPECT_FALSE(isMapped(folder + QStringLiteral("/libforeign.so"))) << "metadata read without loading";
        for (RVConnectStrategy strategy : {CONNECT_STRATEGY_DEFAULT, CONNECT_STRATEGY_NORDANA_XVP,
                                           CONNECT_STRATEGY_KESTO, CONNECT_STRATEGY_VEXO_CORVANA})
            EXPECT_EQ(registry.orderProcessor(strategy)->connectStrategy(), strategy);
        // The strategy alone could not tell the built-in processor from the zero plug-in's,
        // because both report the default; the class name can.
        EXPECT_STREQ(registry.orderProcessor(CONNECT_STRATEGY_DEFAULT)->metaObject()->className(), "RVOrderProcessor");
        // The path is that of the copy the registry loaded, so this reaches the same counter. It
        // is read while the registry still lives, which shows that the deletion did not wait for
        // the registry's destructor.
        auto alive = reinterpret_cast<int (*)()>(zeroLibrary.resolve("rvZeroStrategyProcessorsAlive"));
        ASSERT_NE(alive, nullptr);
        EXPECT_EQ(alive(), 0) << "the replaced processor is deleted";
    }
}

TEST(RVOrderProcessorRegistryTest, aPlugInHasOneRootThatMakesAFreshProcessorEachTime)
{
    QPluginLoader first(stagedPlugIn("RVOrderProcessorKesto"));
    QPluginLoader second(stagedPlugIn("RVOrderProcessorKesto"));
    EXPECT_EQ(first.metaData().value(QStringLiteral("className")).toString(), QStringLiteral("RVPluginMain"));
    QObject *root = first.instance();
    ASSERT_NE(root, nullptr) << first.errorString().toStdString();
    // Loaders of the same file share one root object, so fresh processors can come just from the
    // factory method.
    EXPECT_EQ(second.instance(), root);
    auto *plugin = qobject_cast<RVOrderProcessorPluginInterface *>(root);
    ASSERT_NE(plugin, nullptr);
    // The caller owns what the factory returns; without the smart pointers both processors would
    // leak.
    std::unique_ptr<RVOrderProcessor> one(plugin->orderProcessor());
    std::unique_ptr<RVOrderProcessor> two(plugin->orderProcessor());
    EXPECT_NE(one.get(), two.get());
    EXPECT_EQ(one->connectStrategy(), CONNECT_STRATEGY_KESTO);
}

TEST(RVOrderProcessorRegistryRaceTest, eightThreadsRacingTheFirstCallGetOneRegistry)
{
    // The race needs a process in which nobody has called instance() yet, so the body runs in a
    // child and the parent leaves here.
    if (!RVTestChild::inFreshProcess())
        return;
    // Each thread writes its own slot. The slots start as null, so a thread that stored nothing
    // would fail the comparison.
    std::atomic<RVOrderProcessorRegistry *> seen[8] = {};
    rvRunTogether(8, [&seen](int theIndex) { seen[theIndex] = RVOrderProcessorRegistry::instance(); });
    for (const auto &each : seen)
        EXPECT_EQ(each.load(), RVOrderProcessorRegistry::instance());
    EXPECT_EQ(RVOrderProcessorRegistry::instance()->orderProcessor(CONNECT_STRATEGY_DEFAULT)->connectStrategy(),
              CONNECT_STRATEGY_DEFAULT);
}

} // namespace
