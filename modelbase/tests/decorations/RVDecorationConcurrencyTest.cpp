#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/decorations/RVDecorationClipart.h"
#include "modelbase/decorations/RVDecorationPassepartout.h"
#include "modelbase/decorations/RVDecorationPassepartoutFrame.h"
#include "modelbase/decorations/RVDecorationRegistry.h"
#include "modelbase/tests/decorations/RVDecorationFixture.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

// Each test runs in a fresh process: the general settings install the log handler, and
// the registry's singleton is made once.

namespace {

class RVDecorationConcurrency : public RVDecorationFixture
{
protected:
    void SetUp() override
    {
        RVDecorationFixture::SetUp();
        // At start-up, in the GUI thread, as the program does.
        if (RVTestChild::isChild())
            RVConfigGeneral::instance();
        writeDecorations(QStringLiteral("m.svg"), RVDecorationSvgs::MASK);
        writeDecorations(QStringLiteral("f.svg"), RVDecorationSvgs::FRAME);
    }
};

} // namespace

// Thumbnails are asked for from job threads while the GUI thread takes in the renderer
// cache's reports, which drop the cached thumbnails.
TEST_F(RVDecorationConcurrency, ThumbnailsFromManyThreadsWhileCompositionsLoad)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    const QDir folder(decorationsPath());
    const QDomElement frameElement =
        element(QStringLiteral("<fading file=\"m.svg\"><clipart file=\"f.svg\"/><fotoarea x=\"0.1\" y=\"0.1\" "
                               "width=\"0.8\" height=\"0.8\"/></fading>"),
                QStringLiteral("fading"));
    const RVDecorationClipart clipart(QFileInfo(folder, QStringLiteral("f.svg")));
    const RVDecorationPassepartout mask(RVThematicCategorySet(), frameElement, folder);
    const RVDecorationPassepartoutFrame frame(RVThematicCategorySet(), frameElement, folder);
    const std::vector<const RVAbstractDecoration *> decorations = {&clipart, &mask, &frame};
    std::atomic<int> changes {0};
    for (const RVAbstractDecoration *decoration : decorations)
        QObject::connect(decoration, &RVAbstractDecoration::contentChanged, [&changes] { ++changes; });

    std::atomic<int> running {16};
    std::atomic<bool> wrongSize {false};
    std::atomic<bool> go {false};
    std::vector<std::thread> threads;
    for (int index = 0; index < 16; ++index) {
        threads.emplace_back([&, index] {
            while (!go)
                std::this_thread::yield();
            for (int round = 0; round < 40; ++round) {
                const QSize box(40 + 10 * ((index + round) % 5), 60);
                for (const RVAbstractDecoration *decoration : decorations) {
                    // The SVG's ratio is first asked for outside a thumbnail, from all threads at once.
                    (void)decoration->ratio();
                    const QImage thumbnail = decoration->thumbnail(box);
                    if (thumbnail.size() != decoration->thumbnailSize(box))
                        wrongSize = true;
                    (void)decoration->uniqueName();
                }
            }
            --running;
        });
    }
    go = true;
    while (running > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (std::thread &thread : threads)
        thread.join();
    (void)QTest::qWaitFor([&] { return changes >= 3; }, 60000);
    EXPECT_FALSE(wrongSize);
    // Every picture became available and was reported in the GUI thread.
    EXPECT_GE(changes, 3);
}

// The first instance() from several threads at once makes one registry, reads every file
// once, and leaves registry and decorations in the GUI thread.
TEST_F(RVDecorationConcurrency, FirstInstanceFromEightThreadsReadsEveryFileOnce)
{
    if (!RVTestChild::inFreshProcess())
        return;
    for (int index = 0; index < 20; ++index) {
        writeDecorations(QStringLiteral("c%1.xml").arg(index),
                         QStringLiteral("<decorations><decoration type=\"clipart\"><clipart file=\"c%1.svg\" "
                                        "designElementId=\"%2\"/></decoration></decorations>")
                             .arg(index)
                             .arg(index + 1)
                             .toUtf8());
        writeDecorations(QStringLiteral("c%1.svg").arg(index), RVDecorationSvgs::FRAME);
    }
    RVDirectoryConfig::instance()->invalidateTavelloDirCache();
    RVMessageCapture capture;
    std::atomic<bool> go {false};
    std::vector<RVDecorationRegistry *> found(8, nullptr);
    std::vector<std::thread> threads;
    for (int index = 0; index < 8; ++index) {
        threads.emplace_back([&, index] {
            while (!go)
                std::this_thread::yield();
            found[size_t(index)] = RVDecorationRegistry::instance();
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    RVDecorationRegistry *registry = RVDecorationRegistry::instance();
    for (RVDecorationRegistry *other : found)
        EXPECT_EQ(other, registry);
    EXPECT_EQ(registry->decorations().size(), 20);
    EXPECT_EQ(capture.count(QStringLiteral("Duplette")), 0);
    EXPECT_EQ(registry->thread(), QCoreApplication::instance()->thread());
    for (const RVAbstractDecoration *decoration : registry->decorations())
        EXPECT_EQ(decoration->thread(), QCoreApplication::instance()->thread());
}
