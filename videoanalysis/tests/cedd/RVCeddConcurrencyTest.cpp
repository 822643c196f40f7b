/*
 * Extracts descriptors of eight striped images one after another, then again on eight threads at
 * once, and expects the same bins. Each image has its own width and hues, so a mixed-up result
 * would show. The images are complete before the first thread starts and are only read afterwards.
 */
#include "videoanalysis/cedd/RVCedd.h"

#include <QPainter>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

QImage scene(int theIndex)
{
    QImage image(180 + 10 * theIndex, 140, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 6) {
        painter.fillRect(QRect(x, 0, 3, image.height()), QColor::fromHsv(theIndex * 45, 255, 240));
        painter.fillRect(QRect(x + 3, 0, 3, image.height()), QColor::fromHsv((theIndex * 45 + 100) % 360, 180, 120));
    }
    return image;
}

// The activations of the fuzzy steps belong to each extraction; the tables are read-only.
TEST(RVCeddConcurrency, EightThreadsGetTheSequentialDescriptors)
{
    constexpr int THREADS = 8;
    std::vector<QImage> images;
    std::vector<QVector<double>> expected;
    for (int i = 0; i < THREADS; ++i) {
        images.push_back(scene(i));
        expected.push_back(RVCedd(images.back()).bins());
    }
    // Sized up front: each thread assigns its own element, so the vector never reallocates and
    // needs no lock.
    std::vector<QVector<double>> results(THREADS);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&images, &results, i] {
            RVCedd cedd;
            // One object extracts five times, so leftovers of an earlier round would spoil the
            // last result.
            for (int round = 0; round < 5; ++round)
                cedd.extract(images[size_t(i)]);
            results[size_t(i)] = cedd.bins();
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < THREADS; ++i)
        EXPECT_EQ(results[size_t(i)], expected[size_t(i)]) << i;
}

} // namespace
