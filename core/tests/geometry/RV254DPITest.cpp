/*
 * Exercises three services against exact expected values: scaling point sizes inside markup, the
 * shared instance that makes fonts for a 254 dpi image, and stepping through a list of font sizes.
 * The markup check is table driven and compares whole strings, so untouched text counts too. The
 * font checks first fetch the instance from several threads and then use that same instance.
 */
#include "core/geometry/RV254DPI.h"

#include "core/geometry/RVFontSizeManager.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(RV254DPI, MultiplyFontSizes)
{
    struct Row
    {
        const char *text;
        double factor;
        const char *expected;
    };
    // A product is truncated, so 15 * 0.5 = 7.5 gives 7, and 999 * 1e12 stops at the int maximum.
    // Four-digit sizes and a blank before the unit are not matched, while a factor of 1 keeps even
    // the blank after the colon.
    const Row rows[] = {
        {"<p style=\"font-size: 12pt\">a</p><span style=\"font-size:9pt\">", 2,
         "<p style=\"font-size:24pt\">a</p><span style=\"font-size:18pt\">"},
        {"font-size: 12pt", 1, "font-size: 12pt"},
        {"font-size:15pt", 0.5, "font-size:7pt"},
        {"font-size:1000pt;font-size:\t8pt", 3, "font-size:1000pt;font-size:24pt"},
        {"font-size:12px font-size:pt font-size:12 pt", 2, "font-size:12px font-size:pt font-size:12 pt"},
        {"font-size:999pt", 1e12, "font-size:2147483647pt"},
        {"", 2, ""},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(RV254DPI::multiplyFontSizes(QString::fromUtf8(row.text), row.factor), QString::fromUtf8(row.expected))
            << row.text;
    }
}

TEST(RV254DPI, FontsAreBoundTo254Dpi)
{
    std::vector<std::thread> threads;
    std::vector<RV254DPI *> seen(8);
    // Each thread writes its own preallocated slot, so the vector needs no lock; joining comes
    // before reading.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = RV254DPI::instance(); });
    for (auto &thread : threads)
        thread.join();
    for (RV254DPI *instance : seen)
        EXPECT_EQ(instance, RV254DPI::instance());

    const QImage &image = RV254DPI::instance()->image254dpi();
    EXPECT_EQ(image.logicalDpiX(), 254);
    EXPECT_EQ(image.size(), QSize(1, 1));
    const QFont font = RV254DPI::instance()->createFont(QStringLiteral("DejaVu Sans"), 72);
    EXPECT_EQ(font.pointSize(), 72);
    EXPECT_FALSE(font.italic());
    // 72 pt is one inch: about 254 units high.
    EXPECT_NEAR(QFontMetricsF(font).height(), 254, 254 * 0.4);
    EXPECT_EQ(RV254DPI::instance()->createDefaultFont().family(), QFont().family());
}

TEST(RVFontSizeManager, StepsAtBothEnds)
{
    const RVFontSizeManager manager;
    const QList<int> sizes = manager.defaultFontSizes();
    const QList<int> standard = QFontDatabase::standardSizes();
    ASSERT_FALSE(standard.isEmpty());
    EXPECT_EQ(sizes.mid(0, standard.size()), standard);
    EXPECT_EQ(sizes.last(), 320);
    // 96 follows the standard sizes directly. 97 is not in the list, so stepping from it in either
    // direction returns it unchanged.
    EXPECT_EQ(manager.increase(standard.last()), 96);
    EXPECT_EQ(manager.increase(320), 320);
    EXPECT_EQ(manager.decrease(96), standard.last());
    EXPECT_EQ(manager.decrease(sizes.first()), sizes.first());
    EXPECT_EQ(manager.increase(sizes.first()), sizes.at(1));
    EXPECT_EQ(manager.decrease(97), 97);
    EXPECT_EQ(manager.increase(97), 97);
    EXPECT_EQ(RVFontSizeManager(manager).defaultFontSizes(), sizes);
}

} // namespace
