/*
 * Pins the small text helpers: conversions between lists, cutting and wrapping of text, HTML
 * lists, joining operators and writing a file as UTF-8. Most checks are plain calls with an
 * expected result, chosen at the edges, such as empty input, numbers out of range and separators
 * that do not occur. The file test goes further and makes writes fail for real, to show that a
 * failure is reported and leaves the old content in place.
 */
#include "core/text/RVStringHelper.h"

#include "core/geometry/RVSequenceGenerator.h"
#include "core/text/RVJsonHelper.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

TEST(RVStringHelper, Conversions)
{
    EXPECT_EQ(RVStringHelper::boolToString(true), QStringLiteral("yes"));
    EXPECT_EQ(RVStringHelper::boolToString(false), QStringLiteral("no"));
    EXPECT_EQ(RVStringHelper::convertToIntList(QStringLiteral("3,,x,12")), QList<int>({3, 12}));
    // Blanks around a number and a plus sign are accepted; "0x6" is not decimal and 99999999999
    // does not fit an int, so both are left out instead of becoming 0.
    EXPECT_EQ(RVStringHelper::convertToIntList(QStringLiteral("3, 4,+5,0x6,99999999999")),
              QList<int>({3, 4, 5})); // the rule of QString::toInt
    EXPECT_EQ(RVStringHelper::stringListToIntList({QStringLiteral("-7"), QStringLiteral("a")}), QList<int>({-7}));
    EXPECT_EQ(RVStringHelper::convertToStringList(QList<int>({1, -2})),
              QStringList({QStringLiteral("1"), QStringLiteral("-2")}));
    const QList<QUrl> urls {QUrl::fromLocalFile(QStringLiteral("/tmp/a b.jpg")),
                            QUrl(QStringLiteral("https://x.example/p?q=1"))};
    // Asked for local paths, a web address yields an empty string but keeps its place, so the
    // result still lines up with the input by index.
    EXPECT_EQ(RVStringHelper::convertToStringList(urls, true),
              QStringList({QStringLiteral("/tmp/a b.jpg"), QString()}));
    EXPECT_EQ(RVStringHelper::convertToStringList(urls),
              QStringList({QStringLiteral("file:///tmp/a b.jpg"), QStringLiteral("https://x.example/p?q=1")}));
    EXPECT_EQ(RVStringHelper::convertToStringList(QList<QFileInfo> {QFileInfo(QStringLiteral("/tmp/x.jpg"))}),
              QStringList({QStringLiteral("/tmp/x.jpg")}));
}

TEST(RVStringHelper, TextSurgery)
{
    const QString text = QStringLiteral("ab12cd");
    EXPECT_EQ(RVStringHelper::nonDigitsAtFront(text.midRef(0)), QStringLiteral("ab"));
    EXPECT_EQ(RVStringHelper::nonDigitsAtFront(text.midRef(4)), QStringLiteral("cd"));
    EXPECT_EQ(RVStringHelper::digitsAtFront(text.midRef(2)), QStringLiteral("12"));
    EXPECT_EQ(RVStringHelper::digitsAtFront(text.midRef(0)), QString());
    EXPECT_EQ(RVStringHelper::removeFirstOccurrence(QStringLiteral("a-b-c"), QStringLiteral("-")),
              QStringLiteral("ab-c"));
    EXPECT_EQ(RVStringHelper::removeLastOccurrence(QStringLiteral("a-b-c"), QStringLiteral("-")),
              QStringLiteral("a-bc"));
    // The search respects case, and a text without a match comes back unchanged.
    EXPECT_EQ(RVStringHelper::removeLastOccurrence(QStringLiteral("a-b-c"), QStringLiteral("B")),
              QStringLiteral("a-b-c"));
    EXPECT_EQ(RVStringHelper::removeUntil(QStringLiteral("a::b"), QStringLiteral("::")), QStringLiteral(":b"));
    EXPECT_EQ(RVStringHelper::removeUntil(QStringLiteral("key=value"), QStringLiteral("=")), QStringLiteral("value"));
    // Without the separator nothing is left, so a caller cannot tell this from a separator at the
    // very end.
    EXPECT_EQ(RVStringHelper::removeUntil(QStringLiteral("abc"), QStringLiteral("x")), QString());

    EXPECT_EQ(RVStringHelper::toHtmlList({}), QStringLiteral("<ul></ul>"));
    // Entries go in as markup here. Texts that must appear literally, such as file names, need
    // toHtmlListEscaped.
    EXPECT_EQ(RVStringHelper::toHtmlList({QStringLiteral("<b>a</b>"), QStringLiteral("b")}),
              QStringLiteral("<ul><li><b>a</b></li><li>b</li></ul>"));
    EXPECT_EQ(RVStringHelper::toHtmlListEscaped({QStringLiteral("<img src=x onerror=alert(1)>&.jpg")}),
              QStringLiteral("<ul><li>&lt;img src=x onerror=alert(1)&gt;&amp;.jpg</li></ul>"));

    struct Row
    {
        int number;
        const char *letters;
    };
    // Base 26 with A as 0, so A acts like a leading zero: 26 is 1 * 26 + 0 and gives "BA", and 676
    // is 26 * 26 and gives "BAA". INT_MIN is listed because its magnitude, 2147483648, does not
    // fit an int, so simply negating it would overflow.
    for (const Row &row : {Row {0, "A"}, Row {25, "Z"}, Row {26, "BA"}, Row {27, "BB"}, Row {675, "ZZ"},
                           Row {676, "BAA"}, Row {-1, "-B"}, Row {INT_MIN, "-GYTISYY"}}) {
        EXPECT_EQ(RVStringHelper::intToString(row.number), QLatin1String(row.letters)) << row.number;
    }

    // The limit counts the characters of a line: "aa bb" fills 5 exactly.
    EXPECT_EQ(RVStringHelper::insertLineBreaks(QStringLiteral("aa bb cc"), 5), QStringLiteral("aa bb\ncc"));
    // Words are never split; one longer than the limit gets a line to itself.
    EXPECT_EQ(RVStringHelper::insertLineBreaks(QStringLiteral("aa bb cc"), 1), QStringLiteral("aa\nbb\ncc"));
    // Every run of white space, line breaks included, counts as one gap, so the breaks of the
    // input are not kept.
    EXPECT_EQ(RVStringHelper::insertLineBreaks(QStringLiteral("  a\n\n b \t verylongword c"), 6),
              QStringLiteral("a b\nverylongword\nc"));
    EXPECT_EQ(RVStringHelper::insertLineBreaks(QStringLiteral(" \n\t "), 6), QString());

    // Sorted by code unit, so capitals come before small letters, and "b" and "B" are different
    // entries.
    EXPECT_EQ(RVStringHelper::uniqueSorted(
                  {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}),
              QStringList({QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
    // Entries that hold nothing but white space disappear, so the result can be shorter than the
    // input.
    EXPECT_EQ(RVStringHelper::simplified({QStringLiteral("  a \t b "), QStringLiteral(" \n "), QStringLiteral("c")}),
              QStringList({QStringLiteral("a b"), QStringLiteral("c")}));
}

TEST(RVStringHelper, Operators)
{
    const QStringList list {QStringLiteral("x"), QStringLiteral("y")};
    // A string list follows the text directly, while lists of files or addresses start on a new
    // line, even when they are empty. With the text at the end, no kind of list adds a break.
    EXPECT_EQ(QStringLiteral("T") + list, QStringLiteral("Tx\ny"));
    EXPECT_EQ(list + QStringLiteral("T"), QStringLiteral("x\nyT"));
    EXPECT_EQ(QStringLiteral("T") + QStringList(), QStringLiteral("T"));
    EXPECT_EQ(QStringLiteral("T") + QList<QFileInfo>(), QStringLiteral("T\n"));
    const QList<QFileInfo> files {QFileInfo(QStringLiteral("/a/b")), QFileInfo(QStringLiteral("/c"))};
    EXPECT_EQ(QStringLiteral("T") + files, QStringLiteral("T\n/a/b\n/c"));
    EXPECT_EQ(files + QStringLiteral("T"), QStringLiteral("/a/b\n/cT"));
    const QList<QUrl> urls {QUrl(QStringLiteral("http://h.example/")), QUrl::fromLocalFile(QStringLiteral("/c"))};
    EXPECT_EQ(QStringLiteral("T") + urls, QStringLiteral("T\nhttp://h.example/\nfile:///c"));
    EXPECT_EQ(urls + QStringLiteral("T"), QStringLiteral("http://h.example/\nfile:///cT"));

    QString logged;
    QDebug(&logged) << files;
    EXPECT_TRUE(logged.contains(QStringLiteral("\"/a/b\" \n")));
    EXPECT_TRUE(logged.contains(QStringLiteral("\"/c\" \n")));

    const QJsonArray first {1, QStringLiteral("a")};
    const QJsonArray second {QJsonArray {2, 3}, true};
    const QJsonArray joined = first + second;
    // Qt's own operator+ takes a single value and would add the second array as one nested
    // element, giving 3. Here the elements are joined, and the array inside the second one stays
    // an array.
    ASSERT_EQ(joined.size(), 4);
    EXPECT_EQ(joined.at(1).toString(), QStringLiteral("a"));
    EXPECT_TRUE(joined.at(2).isArray());
    EXPECT_EQ(joined.at(3).toBool(), true);
}

TEST(RVStringHelper, SequenceStartsAtOne)
{
    // The numbers run on from call to call, so this holds only while nothing in the same process
    // has drawn one earlier.
    const int first = RVSequenceGenerator::next();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(RVSequenceGenerator::next(), 2);
}

TEST(RVStringHelper, WriteUTF8FileNeverReportsAFailureAsSuccess)
{
    RVTestTree tree;
    const QString path = tree.path(QStringLiteral("text.txt"));
    ASSERT_TRUE(RVStringHelper::writeUTF8File(path, QStringLiteral("Grüße ✓")));
    EXPECT_EQ(RVTestEnvironment::readFile(path), QStringLiteral("Grüße ✓").toUtf8());
    // The shorter text must replace the longer one completely, with no remainder behind it.
    ASSERT_TRUE(RVStringHelper::writeUTF8File(path, QStringLiteral("neu")));
    EXPECT_EQ(RVTestEnvironment::readFile(path), QByteArray("neu"));

    EXPECT_FALSE(RVStringHelper::writeUTF8File(tree.path(QStringLiteral("missing/dir/x.txt")), QStringLiteral("x")));
    // This device answers every write with "no space left".
    EXPECT_FALSE(RVStringHelper::writeUTF8File(QStringLiteral("/dev/full"), QString(70000, QLatin1Char('x'))));
    // The device must still be a device: writing a new file and renaming it over the path would
    // have put a regular file there.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());

    // A file size limit makes the write fail, as a full disk would: the old content stays.
    const QString kept = tree.write(QStringLiteral("kept.txt"), "alt");
    ASSERT_FALSE(kept.isEmpty());
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error the code can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft limit
    // again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = RVStringHelper::writeUTF8File(kept, QString(100000, QLatin1Char('n')));
    // The limit and the handler are process-wide, so they are put back before anything is checked;
    // otherwise later tests would run under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(RVTestEnvironment::readFile(kept), QByteArray("alt"));
    // No half-written helper file may be left visible beside the target.
    EXPECT_EQ(QDir(tree.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("kept.txt"), QStringLiteral("text.txt")}));
}

} // namespace
