/*
 * Checks how page redirects are read from XML and answered by targetPage(). A page that no entry
 * covers is its own target, so a dropped entry shows as an unchanged page number. The table test
 * ties every row to a number of warnings, and the second test bounds the CPU time and memory that
 * one very wide range may take.
 */
#include "productproperties/description/RVContentDropRedirectList.h"

#include "productproperties/tests/RVDomFixture.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString PARSE_ERROR = QStringLiteral("RVContentDropRedirectList::RVContentDropRedirectList parse error");

RVContentDropRedirectList read(const QString &theRedirects)
{
    const QDomDocument document =
        parseFixture(QStringLiteral("<contentredirects>%1</contentredirects>").arg(theRedirects));
    return RVContentDropRedirectList(document.documentElement());
}

/// The resident memory of this process, in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // If neither reading can be taken, both are -1, their difference is 0 and the memory check has
    // no effect.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   5120 kB" loses its six-character label and the blanks after it;
        // the part before the next space, 5120, is the number.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

TEST(RVContentDropRedirectList, RedirectsPagesAndRanges)
{
    struct Probe
    {
        int page;
        int target;
    };
    struct Row
    {
        const char *entries;
        QList<Probe> probes;
        int warnings;
    };
    // Ranges include both ends, and the later entry wins where two overlap. With several hyphens
    // the last number is the end, so "2-3-9" covers 9 but not 10. A reversed range such as "5-2"
    // redirects nothing and gives no warning, whereas a negative, missing, non-numeric or too
    // large number drops the entry with one warning. Elements of another name are passed over
    // silently.
    for (const Row &row : {
             Row {"<contentredirect from=\"3\" to=\"1\"/>", {{3, 1}, {2, 2}, {4, 4}}, 0},
             Row {"<contentredirect from=\" 2-5 \" to=\"0\"/>", {{1, 1}, {2, 0}, {3, 0}, {5, 0}, {6, 6}}, 0},
             Row {"<contentredirect from=\"5-2\" to=\"0\"/>", {{2, 2}, {3, 3}, {5, 5}}, 0},
             Row {"<contentredirect from=\"2-3-9\" to=\"1\"/>", {{9, 1}, {10, 10}}, 0},
             Row {"<contentredirect from=\"-1\" to=\"4\"/>", {{-1, -1}, {1, 1}}, 1},
             Row {"<contentredirect from=\"three\" to=\"1\"/>", {{3, 3}}, 1},
             Row {"<contentredirect from=\"3\"/>", {{3, 3}}, 1},
             Row {"<contentredirect from=\"3\" to=\"-4\"/>", {{3, 3}}, 1},
             Row {"<contentredirect to=\"1\"/>", {{0, 0}}, 1},
             Row {"<contentredirect from=\"2-\" to=\"1\"/>", {{2, 2}}, 1},
             Row {"<contentredirect from=\"0-99999999999\" to=\"1\"/>", {{0, 0}}, 1},
             Row {"<contentredirect from=\"1-10\" to=\"100\"/><contentredirect from=\"5-6\" to=\"200\"/>",
                  {{1, 100}, {5, 200}, {6, 200}, {7, 100}, {11, 11}},
                  0},
             Row {"<contentredirect from=\"5-6\" to=\"200\"/><contentredirect from=\"1-10\" to=\"100\"/>",
                  {{5, 100}, {6, 100}},
                  0},
             Row {"<contentredirect from=\"x\" to=\"1\"/><other from=\"4\" to=\"1\"/><contentredirect from=\"4\" "
                  "to=\"2\"/>",
                  {{4, 2}},
                  1},
         }) {
        RVMessageCapture capture;
        const RVContentDropRedirectList redirects = read(QString::fromUtf8(row.entries));
        EXPECT_EQ(capture.count(PARSE_ERROR), row.warnings) << row.entries;
        // Comparing the total as well makes sure that no other message was logged.
        EXPECT_EQ(capture.messages().size(), row.warnings) << row.entries;
        for (const Probe &probe : row.probes)
            EXPECT_EQ(redirects.targetPage(probe.page), probe.target) << row.entries << " page " << probe.page;
    }
    EXPECT_EQ(RVContentDropRedirectList().targetPage(7), 7);
    EXPECT_EQ(RVContentDropRedirectList(QDomElement()).targetPage(7), 7);
}

TEST(RVContentDropRedirectList, AHugeRangeCostsWhatOnePageCosts)
{
    const qint64 residentBefore = residentKiB();
    const qint64 start = rvThreadCpuMilliseconds();
    const RVContentDropRedirectList redirects =
        read(QStringLiteral("<contentredirect from=\"0-2000000000\" to=\"7\"/>"));
    EXPECT_EQ(redirects.targetPage(1999999999), 7);
    EXPECT_EQ(redirects.targetPage(2000000000), 7);
    EXPECT_EQ(redirects.targetPage(0), 7);
    // One page past the end and one before the start show that the bounds are exact.
    EXPECT_EQ(redirects.targetPage(2000000001), 2000000001);
    EXPECT_EQ(redirects.targetPage(-1), -1);
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 50);
    EXPECT_LT(residentKiB() - residentBefore, 8 * 1024);
}

} // namespace
