/*
 * Checks that a text turned into a string of decimal digits decodes back to itself, that damaged
 * forms decode without trouble, and that texts over 999 units are refused. randomText supplies
 * texts from generators with fixed seeds, so a failing round comes up again on the next run.
 * Hand-written forms pin the layout the round trips cannot show: two digits of width W, then
 * numbers of W digits read in pairs, then three digits of count.
 */
#include "core/text/RVEncoder.h"

#include "testsupport/RVCpuTimer.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Returns exactly theLength UTF-16 units; length 0 gives an empty text.
QString randomText(std::mt19937 &theRandom, int theLength)
{
    // ASCII, umlauts, CJK and surrogate pairs.
    static const QString pool =
        QStringLiteral("aZ09 ,;\"\\äöüßÄ€漢字かな") + QString::fromUcs4(U"\U0001F600\U00010400");
    QString text;
    while (text.size() < theLength) {
        const int index = int(theRandom() % uint(pool.size()));
        const QChar c = pool.at(index);
        // A high surrogate brings its partner along if both fit. A low surrogate, or a high one
        // with room for one unit, ends in the last branch, which adds a random unit in one draw of
        // four and otherwise leaves the loop to draw again.
        if (c.isHighSurrogate() && text.size() + 2 <= theLength)
            text += pool.mid(index, 2);
        else if (!c.isSurrogate())
            text += c;
        else if (theRandom() % 4 == 0)
            text += QChar(ushort(theRandom() % 0x10000)); // any 16-bit unit, lone surrogates too
    }
    return text;
}

TEST(RVEncoder, RoundTripsEveryLengthUpTo999)
{
    std::mt19937 random(4711);
    for (int length : {0, 1, 15, 16, 17, 998, 999}) {
        const QString text = randomText(random, length);
        const QString form = RVEncoder::encodeString(text);
        EXPECT_EQ(RVEncoder::decodeString(form), text) << length;
    }
    for (int round = 0; round < 120; ++round) {
        const QString text = randomText(random, int(random() % 1000));
        const QString form = RVEncoder::encodeString(text);
        ASSERT_EQ(RVEncoder::decodeString(form), text) << round;
        for (const QChar c : form)
            ASSERT_TRUE(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    QString allUnits;
    // Steps of 67 give 979 units, from 0 to 65526 and with lone surrogates among them, which stays
    // below the limit of 999.
    for (int code = 0; code < 0x10000; code += 67)
        allUnits += QChar(ushort(code));
    EXPECT_EQ(RVEncoder::decodeString(RVEncoder::encodeString(allUnits)), allUnits);
}

TEST(RVEncoder, EmptyTextFormAndRandomness)
{
    const QString empty = RVEncoder::encodeString(QString());
    EXPECT_TRUE(empty.endsWith(QLatin1String("000")));
    // The width and count fields alone take five digits, so a longer form shows that even the
    // empty text carries filler.
    EXPECT_GT(empty.size(), 5);
    EXPECT_EQ(RVEncoder::decodeString(empty), QString());

    const QString text = QStringLiteral("Geheimnis");
    // Equal texts give different forms, so two forms cannot be compared to learn whether their
    // texts are equal; they must be decoded first.
    const QString first = RVEncoder::encodeString(text);
    const QString second = RVEncoder::encodeString(text);
    EXPECT_NE(first, second);
    EXPECT_EQ(RVEncoder::decodeString(first), text);
    EXPECT_EQ(RVEncoder::decodeString(second), text);
    // Short texts are padded to the same pair count.
    EXPECT_EQ(RVEncoder::encodeString(QStringLiteral("a")).size() / 10,
              RVEncoder::encodeString(QStringLiteral("abcdefgh")).size() / 10);
}

TEST(RVEncoder, RefusesTextsTheCountFieldCannotHold)
{
    // Three digits count up to 999. The refusal is an empty form, which differs from the form of
    // an empty text, since that one is never empty.
    EXPECT_TRUE(RVEncoder::encodeString(QString(1000, QLatin1Char('x'))).isEmpty());
    EXPECT_FALSE(RVEncoder::encodeString(QString(999, QLatin1Char('x'))).isEmpty());
}

TEST(RVEncoder, DecodesKnownAndBrokenForms)
{
    struct Row
    {
        const char *form;
        const char *text;
    };
    // A unit is its pair's two numbers combined by XOR: (0, 3) gives 3, and in the form after this
    // table 33 and 96 give 65, which is "A", while 10 and 28456 give 28450, which is U+6F22. A bad
    // width or count field makes the whole result empty, but a bad number inside a pair spoils
    // only that unit.
    const Row rows[] = {
        {"0103", ""},                // too short
        {"03033079100013000x2", ""}, // count field not digits
        {"x303307910001300002", ""}, // width field not digits
        {"+1021", ""},               // a sign is no digit
        {"00123456789002", ""},      // width 0
        {"010301002", "\x03\x01"},   // W 1: pairs (0, 3) and (0, 1)
        {"0103005", "\x03"},         // fewer pairs than the count: what is there
        {"01a3002", "\x03"},         // an unreadable number counts 0
    };
    for (const Row &row : rows)
        EXPECT_EQ(RVEncoder::decodeString(QString::fromLatin1(row.form)), QString::fromLatin1(row.text)) << row.form;

    // W 5, pads 33 and 10 over "A" and U+6F22, then one filler pair, count 2.
    EXPECT_EQ(RVEncoder::decodeString(QStringLiteral("05"
                                                     "00033"
                                                     "00096"
                                                     "00010"
                                                     "28456"
                                                     "00123"
                                                     "00045"
                                                     "002")),
              QStringLiteral("A\u6F22"));
}

TEST(RVEncoder, DecodeFuzzReturnsPromptly)
{
    std::mt19937 random(99);
    RVCpuTimer timer;
    timer.start();
    const QString digits = QStringLiteral("0123456789");
    for (int round = 0; round < 3000; ++round) {
        QString form;
        const int length = int(random() % 300);
        const bool digitsOnly = round % 2 == 0;
        for (int i = 0; i < length; ++i)
            form += digitsOnly ? digits.at(int(random() % 10)) : QChar(ushort(random() % 0x3000));
        // Damages the fields on purpose: width 0, width 99, and width 5 over at most seven
        // characters, too few for one pair, each with a count of 999 the data need not hold. Two
        // rounds of five keep the random form as it is.
        switch (round % 5) {
        case 0:
            form = QStringLiteral("00") + form + QStringLiteral("999");
            break;
        case 1:
            form = QStringLiteral("99") + form + QStringLiteral("999");
            break;
        case 2:
            form = QStringLiteral("05") + form.left(7) + QStringLiteral("999");
            break;
        default:
            break;
        }
        const QString text = RVEncoder::decodeString(form);
        // Three count digits cannot ask for more than 999 units, whatever the form holds.
        ASSERT_LE(text.size(), 999);
    }
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
