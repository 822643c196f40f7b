/*
 * Feeds malformed, random and very long texts to the parsers for product types, type lists and
 * product groups. Random cases are checked against properties that hold for any input and, for
 * groups, against a second simple decoder written here. The fixed edge cases then pin down exact
 * results. A message logged during the random run counts as a failure as well.
 */
#include "productbase/types/RVProductGroup.h"
#include "productbase/types/RVProductTypeList.h"
#include "testsupport/RVMessageCapture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <iterator>
#include <random>

namespace {

QString randomText(std::mt19937 &theRandom, int theLength)
{
    // Chosen to hit parser edges: separators, white space, a null character, a sharp s that grows
    // to two letters in upper case, a full-width digit that is not ASCII, and half of a surrogate
    // pair.
    static const char16_t thePieces[] = {
        u',', u' ', u'\t', u'\n', u'\0', u'\u00DF', u'\u00E4', u'\uFF16', char16_t(0xD83D),
        u'x', u'X', u'S',  u'C',  u'1',  u'0',      u'6'};
    static const char *const theWords[] = {"ALB", "CAL", "PSC", "LFP", "AGP", "QNT", "foto", "BOOK", "gift"};
    // The upper bound is inclusive. With 16 pieces and 9 words it is 25, and that extra outcome
    // draws an arbitrary code unit.
    std::uniform_int_distribution<int> pick(0, int(std::size(thePieces) + std::size(theWords)));
    std::uniform_int_distribution<int> any(0, 0xFFFF);
    QString text;
    // A whole word may overshoot the length: 39 characters plus a four-letter word give 43. Length
    // 0 gives an empty text.
    while (text.size() < theLength) {
        const int which = pick(theRandom);
        if (which < int(std::size(thePieces)))
            text.append(QChar(ushort(thePieces[which])));
        else if (which < int(std::size(thePieces) + std::size(theWords)))
            text.append(QString::fromLatin1(theWords[which - int(std::size(thePieces))]));
        else
            text.append(QChar(ushort(any(theRandom))));
    }
    return text;
}

/// What a type built from any code must hold, whatever the code.
void expectSoundType(const QString &theCode)
{
    // Static, so that the pattern is built once and not for each of the 20000 cases.
    static const QRegularExpression prefixed(
        QRegularExpression::anchoredPattern(QStringLiteral("(ALB|CAL|PSC)[0-9]+")));
    const RVProductType type(theCode);
    const std::string shown = theCode.left(40).toStdString();
    ASSERT_EQ(type.findProductClass(), type.productClass()) << shown;
    ASSERT_TRUE(type == type) << shown;
    ASSERT_FALSE(type < type) << shown;
    ASSERT_FALSE(type.toString().isEmpty()) << shown;
    // The name is either the code unchanged or a prefixed number cut from its start, as ALB6 is
    // from "ALB6,".
    if (type.productName() != theCode) {
        ASSERT_TRUE(prefixed.match(type.productName()).hasMatch()) << shown;
        ASSERT_TRUE(theCode.startsWith(type.productName())) << shown;
    }
    // Only the empty code and a prefixed code with an unknown number are no product.
    if (type.isUnknown()) {
        ASSERT_TRUE(theCode.isEmpty() || prefixed.match(type.productName()).hasMatch()) << shown;
    }
}

/// Decode as the key table describes it: split, trim, upper-case, look up, OR.
qint32 referenceGroupDecode(const QString &theText)
{
    const auto &keys = EnumHelper::globalMapProductGroupEnumString();
    // Unsigned, so that combining bits never touches a sign; the cast comes at the end.
    quint32 bits = 0;
    for (const QString &part : theText.split(QLatin1Char(',')))
        bits |= quint32(keys.value(part.trimmed().toUpper(), PRODUCT_GROUP_NONE));
    return qint32(bits);
}

TEST(RVProductBadInput, RandomCodesAndGroupTexts)
{
    RVMessageCapture messages(QtDebugMsg);
    // A fixed seed repeats the same texts on each run with the same standard library, so a
    // reported case number can be found again.
    std::mt19937 random(20260043);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 20000; ++i) {
        const QString text = randomText(random, length(random));
        expectSoundType(text);
        ASSERT_EQ(qint32(RVProductGroup(text).value()), referenceGroupDecode(text)) << "case " << i;
        // Parts that name no valid product must not get into the list.
        for (const RVProductType &type : RVProductTypeList::buildFromCSV(text))
            ASSERT_TRUE(type.isValid()) << "case " << i;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(QLatin1Char('\n')).toStdString();
}

TEST(RVProductBadInput, EdgeTexts)
{
    // 1048576 digits, far more than any integer type can hold.
    const QString megabyte(1 << 20, QLatin1Char('7'));
    const QString eszetts(100000, QChar(0x00DF));
    struct Row
    {
        QString code;
        qint32 type;
        RVProductClass productClass;
    };
    // A digit run after a prefix is read to its end: ALB6 followed by the megabyte of sevens is an
    // unknown number and gives 0, while an x after the 6 stops the run and leaves type 6. Text
    // without a usable code becomes a gift, type 200.
    for (const Row &row : {
             Row {QStringLiteral("   "), 200, PRODUCT_CLASS_GIFT},
             Row {QStringLiteral(","), 200, PRODUCT_CLASS_GIFT},
             Row {QStringLiteral(",ALB6"), 6, PRODUCT_CLASS_BOOK},
             Row {QStringLiteral("ALB6,"), 6, PRODUCT_CLASS_BOOK},
             Row {QStringLiteral("20x30QNT,30x30QNT"), 411, PRODUCT_CLASS_DEKO},
             // Codes of different values name no product; their OR would name a third.
             Row {QStringLiteral("20x30QNT,ALB6"), 200, PRODUCT_CLASS_GIFT},
             Row {QStringLiteral("ALB6\n"), 6, PRODUCT_CLASS_BOOK},
             Row {QStringLiteral("ALB\uFF16"), 200, PRODUCT_CLASS_GIFT},
             Row {QStringLiteral("\u00C4B12S10"), 200, PRODUCT_CLASS_GIFT},
             Row {eszetts, 200, PRODUCT_CLASS_GIFT},
             Row {megabyte, 200, PRODUCT_CLASS_GIFT},
             Row {QStringLiteral("ALB6") + megabyte, 0, PRODUCT_CLASS_UNCLASSIFIED},
             Row {QStringLiteral("ALB6x") + megabyte, 6, PRODUCT_CLASS_BOOK},
             Row {megabyte + QStringLiteral("x7AGP"), 401, PRODUCT_CLASS_DEKO},
             Row {QStringLiteral("LFP") + megabyte, 401, PRODUCT_CLASS_DEKO},
         }) {
        const RVProductType type(row.code);
        // Only the start of the code is printed, as some are a megabyte long.
        EXPECT_EQ(type.type(), row.type) << row.code.left(20).toStdString();
        EXPECT_EQ(type.productClass(), row.productClass) << row.code.left(20).toStdString();
    }

    struct GroupRow
    {
        QString keys;
        qint32 bits;
    };
    for (const GroupRow &row :
         {GroupRow {QString(), 0}, GroupRow {QStringLiteral("   "), 0}, GroupRow {QStringLiteral(",,,"), 0},
          GroupRow {eszetts, 0}, GroupRow {megabyte, 0}, GroupRow {QStringLiteral("foto,") + megabyte, 1},
          GroupRow {QStringLiteral("\u00DF,book"), 8}}) {
        EXPECT_EQ(qint32(RVProductGroup(row.keys).value()), row.bits) << row.keys.left(20).toStdString();
        // The text ",,," splits into four empty parts and keeps to this bound only because empty
        // parts yield no type.
        EXPECT_LE(RVProductTypeList::buildFromCSV(row.keys).size(), 2);
    }
}

} // namespace
