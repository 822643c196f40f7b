#include "enums/tests/EnumHelperTestTables.h"
#include "testsupport/RVCpuTime.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// The reference model of decode: split at ",", trim, upper-case, look each part up and
// OR the values (default for a miss). Splitting first keeps QString::toUpper, which is
// quadratic on texts full of "ß", off the whole megabyte.
qint32 referenceDecode(const QString &theText)
{
    const auto &map = EnumHelper::globalMapTestMediaFormatString();
    quint32 bits = 0;
    for (const QString &part : theText.split(QLatin1Char(',')))
        bits |= quint32(map.value(part.trimmed().toUpper(), RVTestMediaFormat(0)));
    return qint32(bits);
}

QString randomText(std::mt19937 &theRandom, int theLength)
{
    static const char16_t pieces[] = {u',', u' ', u'\t', u'\0', u'\u00DF', u'\u00E4', char16_t(0xD83D),
                                      u'j', u'p', u'g',  u'v',  u'o',      u'b',      u'a',
                                      u'i', u'e', u'J',  u'P',  u'G',      u'\u0130'};
    std::uniform_int_distribution<int> pick(0, int(sizeof(pieces) / sizeof(pieces[0])) + 4);
    std::uniform_int_distribution<int> any(0, 0xFFFF);
    QString text;
    text.reserve(theLength);
    while (text.size() < theLength) {
        const int which = pick(theRandom);
        if (which < int(sizeof(pieces) / sizeof(pieces[0])))
            text.append(QChar(ushort(pieces[which])));
        else if (which == int(sizeof(pieces) / sizeof(pieces[0])))
            text.append(QChar(ushort(any(theRandom))));
        else
            text.append(QStringLiteral(",jpeg, VOB,avi"));
    }
    return text;
}

TEST(EnumHelperFuzz, DecodeMatchesTheReferenceModel)
{
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> length(0, 64);
    for (int i = 0; i < 20000; ++i) {
        const QString text = randomText(random, length(random));
        ASSERT_EQ(qint32(EnumHelper::decodeTestMediaFormat(text)), referenceDecode(text))
            << "case " << i << ": " << text.toStdString();
        (void)EnumHelper::decodeTestMediaFormatAsList(text);
        (void)EnumHelper::decodeExactTestMediaFormat(text);
    }
}

TEST(EnumHelperFuzz, HugeInputsRunInLinearTime)
{
    const QString commas(100000, QLatin1Char(','));
    EXPECT_EQ(EnumHelper::decodeTestTriState(commas), 2);
    EXPECT_EQ(EnumHelper::decodeTestTriStateAsList(commas).size(), 100001);

    std::mt19937 random(7);
    const QString megabyte = randomText(random, 1 << 20);
    EXPECT_EQ(EnumHelper::decodeTestMediaFormat(megabyte), referenceDecode(megabyte));

    // Twice the text must cost about twice the time, not four times. Counted in the thread's
    // CPU time, the best of three runs keeps a loaded machine from deciding the outcome.
    const auto bestMs = [](const QString &theText) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            const qint64 start = rvThreadCpuMilliseconds();
            (void)EnumHelper::decodeTestMediaFormat(theText);
            best = qMin(best, rvThreadCpuMilliseconds() - start);
        }
        return best;
    };
    const qint64 singleMs = bestMs(megabyte);
    const qint64 doubleMs = bestMs(megabyte + megabyte);
    EXPECT_LT(doubleMs, 4 * singleMs + 50);
    EXPECT_LT(singleMs, 20000);
}

} // namespace
