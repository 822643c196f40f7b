/*
 * Compares the registry of frame measures with expected tables. A lookup takes a material and a
 * product and gives six numbers, all zero where the pair has no entry. The product lists come from
 * the registry itself, so a separate test ties them to the product range file. The last test calls
 * the shared instance from several threads at once.
 */
#include "modelbase/frames/RVFrameMaterialRegistry.h"

#include "productbase/types/RVProductType.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Flattens an entry so that one comparison covers all six numbers. The expected rows follow this
// order: oversize, visible edge, shadow gap, each with top and bottom before left and right.
std::array<int, 6> values(const RVFrameMaterialConfigEntry &theEntry)
{
    return {theEntry.oversizeTopAndBottom,    theEntry.oversizeLeftAndRight,  theEntry.visibleEdgeTopAndBottom,
            theEntry.visibleEdgeLeftAndRight, theEntry.shadowGapTopAndBottom, theEntry.shadowGapLeftAndRight};
}

const std::array<int, 6> ZERO = {0, 0, 0, 0, 0, 0};

} // namespace

TEST(RVFrameMaterialRegistryTest, TheTable)
{
    const RVFrameMaterialRegistry *registry = RVFrameMaterialRegistry::instance();
    const QStringList first = RVFrameMaterialRegistry::firstSeriesProducts();
    const QStringList second = RVFrameMaterialRegistry::secondSeriesProducts();
    // The loop below indexes this list and the expected rows by position, so a wrong length must
    // stop the test here.
    ASSERT_EQ(first.size(), 4);
    ASSERT_EQ(second.size(), 5);
    const std::array<int, 6> material4[] = {
        {75, 85, 240, 240, 0, 0}, {80, 85, 240, 240, 0, 0}, {90, 105, 240, 240, 0, 0}, {100, 120, 240, 240, 0, 0}};
    const std::array<int, 6> material3[] = {
        {70, 80, 290, 290, 0, 0}, {80, 85, 290, 290, 0, 0}, {85, 95, 290, 290, 0, 0}, {90, 110, 290, 290, 0, 0}};
    for (int size = 0; size < 4; ++size) {
        SCOPED_TRACE(first.at(size).toStdString());
        EXPECT_EQ(values(registry->config(FRAME_MATERIAL_4, first.at(size))), material4[size]);
        // Material 5 shares the numbers of material 4, while material 3 has rows of its own.
        EXPECT_EQ(values(registry->config(FRAME_MATERIAL_5, first.at(size))), material4[size]);
        EXPECT_EQ(values(registry->config(FRAME_MATERIAL_3, first.at(size))), material3[size]);
        EXPECT_EQ(values(registry->config(FRAME_MATERIAL_4, first.at(size).toLower())), material4[size]);
        for (FrameMaterial material : {FRAME_MATERIAL_NONE, FRAME_MATERIAL_1, FRAME_MATERIAL_2})
            EXPECT_EQ(values(registry->config(material, first.at(size))), ZERO);
    }
    for (const QString &product : second) {
        SCOPED_TRACE(product.toStdString());
        // These products share one entry for both materials. The extra parentheses around the
        // array are needed because the macro would otherwise split its argument at the commas in
        // the braces.
        for (FrameMaterial material : {FRAME_MATERIAL_1, FRAME_MATERIAL_2})
            EXPECT_EQ(values(registry->config(material, product)), (std::array<int, 6> {0, 0, 100, 100, 50, 50}));
        for (FrameMaterial material : {FRAME_MATERIAL_NONE, FRAME_MATERIAL_3, FRAME_MATERIAL_4, FRAME_MATERIAL_5})
            EXPECT_EQ(values(registry->config(material, product)), ZERO);
    }
    EXPECT_EQ(values(registry->config(FRAME_MATERIAL_4, QStringLiteral("unknown"))), ZERO);
    // A product type works in place of a code, and 30x45AG meets row 1: oversize 80 and 85,
    // visible edge 240.
    EXPECT_EQ(values(registry->config(FRAME_MATERIAL_4, RVProductType(QStringLiteral("30x45AG")))), material4[1]);
}

// The products are those of the product range: the framed sizes and the first five of
// family 402.
TEST(RVFrameMaterialRegistryTest, TheProductsComeFromTheProductRange)
{
    QFile file(QStringLiteral(RV_TEST_SOURCE_DIR "/../../enums/tools/product_range.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject range = QJsonDocument::fromJson(file.readAll()).object();
    QStringList framed;
    // A size of 30 and 45 with the suffix AG becomes 30X45AG. An absent key reads as an empty
    // array or string, so it ends as a mismatch below and not as a crash.
    for (const QJsonValue &size : range.value(QStringLiteral("framed_sizes")).toArray())
        framed.append(QStringLiteral("%1X%2%3")
                          .arg(size.toArray().at(0).toInt())
                          .arg(size.toArray().at(1).toInt())
                          .arg(range.value(QStringLiteral("code_suffixes"))
                                   .toObject()
                                   .value(QStringLiteral("family_403"))
                                   .toString()));
    EXPECT_EQ(RVFrameMaterialRegistry::firstSeriesProducts(), framed);
    QStringList series;
    const QJsonArray numbers = range.value(QStringLiteral("family_402_numbers")).toArray();
    for (int i = 0; i < 5; ++i)
        series.append(
            range.value(QStringLiteral("code_prefixes")).toObject().value(QStringLiteral("family_402")).toString() +
            QString::number(numbers.at(i).toInt()));
    EXPECT_EQ(RVFrameMaterialRegistry::secondSeriesProducts(), series);
}

TEST(RVFrameMaterialRegistryConcurrency, TheFirstCallsFromManyThreadsGiveOneRegistry)
{
    // Sized up front: each thread writes only its own element, so no lock is needed as long as the
    // vector does not grow.
    std::vector<const RVFrameMaterialRegistry *> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] {
            seen[i] = RVFrameMaterialRegistry::instance();
            EXPECT_EQ(seen[i]->config(FRAME_MATERIAL_2, QStringLiteral("psc101")).shadowGapTopAndBottom, 50);
        });
    // Joined before seen is read, which makes the writes of the threads visible here.
    for (std::thread &thread : threads)
        thread.join();
    for (const RVFrameMaterialRegistry *registry : seen)
        EXPECT_EQ(registry, seen.front());
}
