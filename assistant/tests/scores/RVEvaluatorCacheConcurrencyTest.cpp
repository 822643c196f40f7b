/*
 * Runs eight threads at once against the process-wide evaluator cache, to show that a photo's
 * evaluation mark is handed out once and that measures stay whole while other threads write or
 * clear. The workers share one photo list and the cache. Starts from an emptied cache matter for
 * the first test, since marks outlive a round.
 */
#include "assistant/scores/RVEvaluatorCache.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "testsupport/RVTestWatchdog.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace RVAssistantFixtures;

namespace {

const int THREADS = 8;
const int PHOTOS = 1000;
const int ROUNDS = 3;

RVFotoList manyFotos(const RVTestTree &theTree)
{
    RVFotoList fotos;
    for (int i = 0; i < PHOTOS; ++i)
        fotos.append(fotoAt(theTree.path(QStringLiteral("f%1.jpg").arg(i))));
    return fotos;
}

TEST(RVEvaluatorCacheConcurrency, OneThreadEvaluatesEachPhotoBetweenClears)
{
    RVTestWatchdog watchdog(120);
    RVTestTree tree;
    const RVFotoList fotos = manyFotos(tree);
    RVEvaluatorCache *cache = RVEvaluatorCache::instance();
    for (int round = 0; round < ROUNDS; ++round) {
        cache->clearAll();
        // Sized once with zeroed counters; atomics cannot be moved, so the vector must not grow.
        std::vector<std::atomic<int>> wins(PHOTOS);
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < PHOTOS; ++i) {
                    // Each thread visits all photos but starts 97 further on: thread 0 at photo 0,
                    // thread 7 at 679. Threads so meet on photos that others have marked or are
                    // just marking.
                    const int index = (i + t * 97) % PHOTOS;
                    const RVFoto &foto = fotos.at(index);
                    if (cache->tryMarkEvaluated(foto)) {
                        ++wins[index];
                        cache->setSobelC(foto, index + 1);
                        cache->setSimilarity(foto, fotos.at((index + 1) % PHOTOS), 0.5);
                    }
                    // The winner marks before it stores, so a loser may still read 0.0. Stored
                    // values start at 1 and cannot be mistaken for no entry.
                    const double sobel = cache->sobelC(foto);
                    EXPECT_TRUE(sobel == 0.0 || sobel == index + 1);
                }
            });
        }
        // The GUI thread's share meanwhile: cover images come and go.
        for (int i = 0; i < 200; ++i) {
            cache->setCoverImages(RVFotoList(fotos.at(i)));
            cache->clearCoverFotos();
        }
        for (std::thread &thread : threads)
            thread.join();
        // Checked only after the joins: a failing ASSERT leaves the function, and destroying a
        // joinable std::thread ends the program.
        for (int i = 0; i < PHOTOS; ++i)
            ASSERT_EQ(wins[i].load(), 1) << "photo " << i << " round " << round;
    }
    cache->clearAll();
}

TEST(RVEvaluatorCacheConcurrency, MeasuresSurviveClearsFromAnotherThread)
{
    RVTestWatchdog watchdog(120);
    RVTestTree tree;
    const RVFotoList fotos = manyFotos(tree);
    RVEvaluatorCache *cache = RVEvaluatorCache::instance();
    std::atomic<bool> done {false};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < PHOTOS; ++i) {
                // 7 and 13 share no factor with 1000, so either index runs through all photos in a
                // different order. At i = 0 and i = 500 both name the same photo.
                const RVFoto &foto = fotos.at((i * 7 + t) % PHOTOS);
                const RVFoto &other = fotos.at((i * 13 + t) % PHOTOS);
                cache->setLight(foto, 0.75);
                cache->setFaceQuota(foto, 0.25);
                cache->setSimilarity(foto, other, 0.125);
                const double light = cache->light(foto);
                const double quota = cache->faceQuota(foto);
                const double similarity = cache->similarity(other, foto);
                // A clear may fall between the store and the read, so the no-entry value is as
                // valid as the stored one. The stored numbers are exact in binary, which allows
                // ==.
                EXPECT_TRUE(light == 0.0 || light == 0.75);
                EXPECT_TRUE(quota == -1.0 || quota == 0.25);
                EXPECT_TRUE(similarity == 0.0 || similarity == 0.125);
                cache->tryMarkEvaluated(foto);
                cache->invalidateSimilarity(other);
            }
        });
    }
    std::thread clearer([&] {
        while (!done)
            cache->clearAll();
    });
    for (std::thread &thread : threads)
        thread.join();
    // Set after the workers have ended, so that clears go on through all their work; without it
    // the clearer would loop for ever and its join would never return.
    done = true;
    clearer.join();
    cache->clearAll();
}

} // namespace
