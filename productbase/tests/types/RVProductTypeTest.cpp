/*
 * Checks how a product code or a type value becomes a type, a class, a name and a readable text,
 * and how the results compare, sort and hash. Rows written by hand take the code forms one by one;
 * walks over the whole code table and over ranges of values then compare with expectedClass(),
 * which gets its book and calendar values from the test range and not from the class under test.
 * The last tests tie equality, order and hash together, on chosen pairs, on randomly picked ones
 * and under different hash seeds.
 */
#include "productbase/types/RVProductType.h"

#include "testsupport/RVHashSeedDeterminism.h"
#include "testsupport/RVTestProductRange.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>
#include <iterator>
#include <random>

namespace {

using RVTestProductRange::bookValues;
using RVTestProductRange::calendarValues;
using RVTestProductRange::range;

/// The class of a type value, as the product range defines it; 200 named as no card.
RVProductClass expectedClass(qint32 theType)
{
    if (bookValues().contains(theType))
        return PRODUCT_CLASS_BOOK;
    if (calendarValues().contains(theType))
        return PRODUCT_CLASS_CALENDAR;
    // 405 has to be asked for before the range from 401 to 412 that encloses it: it is a gift,
    // while its neighbours 404 and 406 are wall decor.
    if (theType == 200 || theType == 405)
        return PRODUCT_CLASS_GIFT;
    if (theType >= 401 && theType <= 412)
        return PRODUCT_CLASS_DEKO;
    return PRODUCT_CLASS_UNCLASSIFIED;
}

QString latin1(const char *theText)
{
    return QString::fromLatin1(theText);
}

// One code and what is expected of it. The name is the one left after parsing, so it can be
// shorter than the code.
struct CodeRow
{
    const char *code;
    qint32 type;
    RVProductClass productClass;
    const char *name;
};

// The constructor tries the forms in a fixed order: prefix with digits, small print, size or large
// format, table, and last the unspecific gift. Each row shows which step caught the code.
// ALB6_HC-matt is caught by the first and loses its tail; ALB80 has the value 78, so the digits of
// a code must not be taken for its value.
TEST(RVProductType, CodesGiveTypeClassAndName)
{
    for (const CodeRow &row : {
             CodeRow {"", 0, PRODUCT_CLASS_UNCLASSIFIED, ""},
             // Prefixed codes keep prefix and digits only.
             CodeRow {"ALB6", 6, PRODUCT_CLASS_BOOK, "ALB6"},
             CodeRow {"ALB6_HC-matt", 6, PRODUCT_CLASS_BOOK, "ALB6"},
             CodeRow {"ALB80", 78, PRODUCT_CLASS_BOOK, "ALB80"},
             CodeRow {"ALB6,CAL6", 6, PRODUCT_CLASS_BOOK, "ALB6"},
             CodeRow {"CAL27x", 129, PRODUCT_CLASS_CALENDAR, "CAL27"},
             CodeRow {"PSC101", 402, PRODUCT_CLASS_DEKO, "PSC101"},
             // A known prefix with a number the table lacks is no product at all.
             CodeRow {"ALB99", 0, PRODUCT_CLASS_UNCLASSIFIED, "ALB99"},
             CodeRow {"CAL5", 0, PRODUCT_CLASS_UNCLASSIFIED, "CAL5"},
             CodeRow {"PSC999extra", 0, PRODUCT_CLASS_UNCLASSIFIED, "PSC999"},
             // Lower case misses the expressions; the table finds it and the name stays.
             CodeRow {"alb6", 6, PRODUCT_CLASS_BOOK, "alb6"},
             CodeRow {"cal6", 106, PRODUCT_CLASS_CALENDAR, "cal6"},
             CodeRow {" ALB6 ", 6, PRODUCT_CLASS_BOOK, " ALB6 "},
             CodeRow {"lfp101", 408, PRODUCT_CLASS_DEKO, "lfp101"},
             // The small prints are gifts by exact spelling only.
             CodeRow {"10x15AGP", 200, PRODUCT_CLASS_GIFT, "10x15AGP"},
             CodeRow {"13x18AGP", 200, PRODUCT_CLASS_GIFT, "13x18AGP"},
             CodeRow {"10X15AGP", 405, PRODUCT_CLASS_GIFT, "10X15AGP"},
             CodeRow {"10x15AGP ", 405, PRODUCT_CLASS_GIFT, "10x15AGP "},
             // Wall-decor suffixes make any size unspecific wall decor.
             CodeRow {"20x30AGP", 401, PRODUCT_CLASS_DEKO, "20x30AGP"},
             CodeRow {"20x30AG", 401, PRODUCT_CLASS_DEKO, "20x30AG"},
             CodeRow {"20x30AD", 401, PRODUCT_CLASS_DEKO, "20x30AD"},
             CodeRow {"20x30ADP", 401, PRODUCT_CLASS_DEKO, "20x30ADP"},
             CodeRow {"20x30DP", 401, PRODUCT_CLASS_DEKO, "20x30DP"},
             CodeRow {"333x7LFP", 401, PRODUCT_CLASS_DEKO, "333x7LFP"},
             CodeRow {"20X30AGP", 407, PRODUCT_CLASS_DEKO, "20X30AGP"},
             CodeRow {"LFP101", 401, PRODUCT_CLASS_DEKO, "LFP101"},
             CodeRow {"LFP999", 401, PRODUCT_CLASS_DEKO, "LFP999"},
             // Other suffixes go through the table.
             CodeRow {"20x30QNT", 411, PRODUCT_CLASS_DEKO, "20x30QNT"},
             CodeRow {"100x150VLZ", 412, PRODUCT_CLASS_DEKO, "100x150VLZ"},
             CodeRow {"20x31QNT", 200, PRODUCT_CLASS_GIFT, "20x31QNT"},
             // Everything else is an unspecific gift, a card by the card pattern.
             CodeRow {"AB12S10", 200, PRODUCT_CLASS_CARD, "AB12S10"},
             CodeRow {"X1C10", 200, PRODUCT_CLASS_CARD, "X1C10"},
             CodeRow {"ABCD12S10", 200, PRODUCT_CLASS_GIFT, "ABCD12S10"},
             CodeRow {"AB12X10", 200, PRODUCT_CLASS_GIFT, "AB12X10"},
             CodeRow {"ab12s10", 200, PRODUCT_CLASS_GIFT, "ab12s10"},
             CodeRow {"AB12S10 ", 200, PRODUCT_CLASS_GIFT, "AB12S10 "},
             CodeRow {"Tasse", 200, PRODUCT_CLASS_GIFT, "Tasse"},
         }) {
        const RVProductType type {latin1(row.code)};
        EXPECT_EQ(type.type(), row.type) << row.code;
        EXPECT_EQ(type.productClass(), row.productClass) << row.code;
        EXPECT_EQ(type.productName(), latin1(row.name)) << row.code;
        // findProductClass() works the class out again from type and name, and must agree with
        // what the constructor stored.
        EXPECT_EQ(type.findProductClass(), type.productClass()) << row.code;
        EXPECT_EQ(type.isValid(), row.type != 0) << row.code;
        EXPECT_EQ(type.isUnknown(), row.type == 0) << row.code;
    }
}

// Each stored code, upper-cased as the table keeps it, and each size code also with its
// small "x" as the product range writes it.
TEST(RVProductType, EveryCodeOfTheTable)
{
    const auto &table = EnumHelper::globalMapProductTypeEnumString();
    // With the count asserted, a code added to or dropped from the table is noticed here, and the
    // walk below cannot pass on an empty table.
    ASSERT_EQ(table.size(), 246);
    // Captures both numbers and the suffix around a capital X, so that the code can be put
    // together again with a small one.
    const QRegularExpression sizeCode(QRegularExpression::anchoredPattern(QStringLiteral("(\\d+)X(\\d+)([A-Z]+)")));
    const QSet<QString> wallDecorSuffixes {QStringLiteral("DP"), QStringLiteral("AG"),  QStringLiteral("AGP"),
                                           QStringLiteral("AD"), QStringLiteral("ADP"), QStringLiteral("LFP")};
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
        const QString &code = entry.key();
        const qint32 value = entry.value();
        const RVProductType stored(code);
        // LFP with digits is matched before the table is asked, so these codes give 401 whatever
        // value the table holds. Size codes with a capital X miss the size expression and keep
        // their table value.
        const qint32 storedType = code.startsWith(QStringLiteral("LFP")) ? 401 : value;
        EXPECT_EQ(stored.type(), storedType) << code.toStdString();
        EXPECT_EQ(stored.productClass(), expectedClass(storedType)) << code.toStdString();
        EXPECT_EQ(stored.productName(), code);

        const QRegularExpressionMatch size = sizeCode.match(code);
        if (!size.hasMatch())
            continue;
        const QString written = size.captured(1) + QLatin1Char('x') + size.captured(2) + size.captured(3);
        const RVProductType asWritten(written);
        // 405 comes first because the small prints end in a wall-decor suffix too, yet the
        // constructor compares them before it tries the sizes: 10x15AGP gives 200 and not 401. Of
        // the others, 20x30AGP turns from 407 into 401, and 20x30QNT keeps its 411.
        const qint32 writtenType = value == 405 ? 200 : wallDecorSuffixes.contains(size.captured(3)) ? 401 : value;
        EXPECT_EQ(asWritten.type(), writtenType) << written.toStdString();
        EXPECT_EQ(asWritten.productClass(), expectedClass(writtenType)) << written.toStdString();
        EXPECT_EQ(asWritten.productName(), written);
    }
}

TEST(RVProductType, BookAndCalendarValuesReadBackToTheirCode)
{
    for (qint32 value : bookValues() + calendarValues()) {
        const RVProductType type {RVProductTypeEnum(value)};
        const QStringList codes = EnumHelper::tableProductTypeEnum().keysOf(RVProductTypeEnum(value));
        // With a single code per value, the name written for the value is unambiguous, and parsing
        // it has to lead back to the same value.
        ASSERT_EQ(codes.size(), 1) << value;
        EXPECT_EQ(type.productName(), codes.first()) << value;
        EXPECT_EQ(type.shortProductName(), codes.first()) << value;
        EXPECT_EQ(type.productClass(), expectedClass(value)) << value;
        EXPECT_EQ(RVProductType(codes.first()).type(), value) << value;
        // The names of books and calendars do not count in ==, so this holds by the value alone.
        EXPECT_EQ(RVProductType(codes.first()), type) << value;
    }
}

TEST(RVProductType, TypeValuesWithoutACode)
{
    // The constructor from a value asks productName() while its own name is still empty. For 200
    // and for wall decor that method hands back the object's name, so the result is empty and
    // toString() ends after its label.
    const RVProductType gift {PRODUCT_TYPE_UNSPECIFIC_GIFT};
    EXPECT_TRUE(gift.productName().isEmpty());
    EXPECT_TRUE(gift.shortProductName().isEmpty());
    EXPECT_EQ(gift.toString(), QStringLiteral("Geschenk: "));
    EXPECT_TRUE(gift.isGift());

    const RVProductType wallDecor {PRODUCT_TYPE_UNSPECIFIC_WALL_DECOR};
    EXPECT_TRUE(wallDecor.productName().isEmpty());
    EXPECT_EQ(wallDecor.toString(), QStringLiteral("Deko: "));
    EXPECT_TRUE(wallDecor.isDeko());
    EXPECT_TRUE(RVProductType(PRODUCT_TYPE_FAMILY_412).productName().isEmpty());

    // The value 405 is named by a fixed text. It also stays 405, whereas the code 10x15AGP gives
    // 200; hence a gift, but not the unspecific one.
    const RVProductType smallPrint {PRODUCT_TYPE_SMALL_PRINT};
    EXPECT_EQ(smallPrint.productName(), QStringLiteral("10x15AGP"));
    EXPECT_TRUE(smallPrint.isGift());
    EXPECT_FALSE(smallPrint.isUnspecificGift());

    // 400 and 413 lie right outside the wall-decor range, and 0 and -1 stand for the unknown type
    // and for negative input.
    for (qint32 value : {0, -1, 5, 118, 199, 400, 413, 100000}) {
        const RVProductType type {RVProductTypeEnum(value)};
        EXPECT_EQ(type.productName(), QStringLiteral("UNKNOWN")) << value;
        EXPECT_EQ(type.productClass(), PRODUCT_CLASS_UNCLASSIFIED) << value;
    }

    // The name of a type built from a name and a value is kept, never parsed.
    const RVProductType named(QStringLiteral("ALB7"), PRODUCT_TYPE_FAMILY_402);
    EXPECT_EQ(named.type(), PRODUCT_TYPE_FAMILY_402);
    EXPECT_EQ(named.productName(), QStringLiteral("ALB7"));
    EXPECT_EQ(named.shortProductName(), QStringLiteral("ALB7"));
    // For a book value the short name follows the value and not the name given, so Tasse with 6
    // reads ALB6; with 402 above, the given name comes back.
    EXPECT_EQ(RVProductType(QStringLiteral("Tasse"), RVProductTypeEnum(6)).shortProductName(), QStringLiteral("ALB6"));
}

TEST(RVProductType, ClassesByValue)
{
    // The loop runs past both ends of the assigned values and through the gaps between them. The
    // name is Tasse throughout, which misses the card pattern, so 200 counts as a gift and
    // isCard() stays false.
    for (qint32 value = -3; value <= 500; ++value) {
        const RVProductType type(QStringLiteral("Tasse"), RVProductTypeEnum(value));
        const RVProductClass productClass = expectedClass(value);
        EXPECT_EQ(type.productClass(), productClass) << value;
        EXPECT_EQ(type.isBook(), productClass == PRODUCT_CLASS_BOOK) << value;
        EXPECT_EQ(type.isCalendar(), productClass == PRODUCT_CLASS_CALENDAR) << value;
        EXPECT_EQ(type.isGift(), productClass == PRODUCT_CLASS_GIFT) << value;
        EXPECT_FALSE(type.isCard()) << value;
        EXPECT_EQ(type.isDeko(), productClass == PRODUCT_CLASS_DEKO) << value;
        // 405 is the exception among the gifts: its name does not count.
        EXPECT_EQ(type.typeNameIsSignificant(), value == 200 || productClass == PRODUCT_CLASS_DEKO) << value;
    }
    // The longest form the card pattern takes: three letters, three digits, then C10. A card keeps
    // the type 200 and differs from other unspecific gifts by its class only.
    const RVProductType card(QStringLiteral("ZZZ999C10"), PRODUCT_TYPE_UNSPECIFIC_GIFT);
    EXPECT_TRUE(card.isCard());
    EXPECT_TRUE(card.isUnspecificGift());
    EXPECT_TRUE(card.typeNameIsSignificant());

    const RVProductType book(QStringLiteral("ALB6"));
    EXPECT_TRUE(book.isProductClass(PRODUCT_CLASS_BOOK));
    // Several classes can be asked for at once. One that fits is enough, and asking for none gives
    // false.
    EXPECT_TRUE(book.isProductClass(RVProductClass(PRODUCT_CLASS_BOOK | PRODUCT_CLASS_CALENDAR)));
    EXPECT_FALSE(book.isProductClass(RVProductClass(PRODUCT_CLASS_GIFT | PRODUCT_CLASS_CARD | PRODUCT_CLASS_DEKO)));
    EXPECT_FALSE(book.isProductClass(RVProductClass(0)));
}

TEST(RVProductType, ReadableTexts)
{
    // Groups of capitals and digits joined by single hyphens or underscores. The labelled texts,
    // the unknown type and the fallback all contain a blank or small letters, so none of them can
    // pass for a format name.
    const QRegularExpression formatName(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Z0-9]+([-_][A-Z0-9]+)*")));
    // Both ends of a range belong to it: 32 books and, below, 21 calendars make the 53 values
    // asserted.
    const QList<qint32> namedBooks = range(6, 9) + range(13, 19) + range(28, 32) + QList<qint32> {35} + range(37, 42) +
        range(44, 46) + range(62, 64) + range(82, 84);
    const QList<qint32> namedCalendars = range(106, 117) + range(120, 127) + QList<qint32> {129};
    ASSERT_EQ(namedBooks.size() + namedCalendars.size(), 53);
    QSet<QString> bookNames;
    QSet<QString> calendarNames;
    for (qint32 value : namedBooks + namedCalendars) {
        const RVProductType type {RVProductTypeEnum(value)};
        const QString text = type.toString();
        EXPECT_TRUE(formatName.match(text).hasMatch()) << value << " " << text.toStdString();
        (namedBooks.contains(value) ? bookNames : calendarNames).insert(text);
    }
    // Each of the 32 books has a name of its own, while the 21 calendar values share 15 names, so
    // a calendar's text does not identify its value.
    EXPECT_EQ(bookNames.size(), 32);
    EXPECT_EQ(calendarNames.size(), 15);
    for (qint32 value : {82, 83, 84, 129}) {
        const RVProductType type {RVProductTypeEnum(value)};
        EXPECT_EQ(type.toString(), type.productName()) << value;
    }

    struct Row
    {
        RVProductType type;
        const char *text;
    };
    // toString() asks for the unknown type first, then for a format name, the unspecific gift and
    // wall decor, and last writes the fallback with value and name. AB12S10 is a card but reads
    // Geschenk, because the text follows the type and not the class. 10x15AGP reads Geschenk as a
    // code, being 200 there, while the bare value 405 reaches the fallback. In the last row the
    // name itself holds place markers; they survive because a single arg() call fills in both
    // values.
    for (const Row &row : {
             Row {RVProductType(QString()), "unknown type"},
             Row {RVProductType(PRODUCT_TYPE_UNKNOWN), "unknown type"},
             Row {RVProductType(QStringLiteral("Tasse")), "Geschenk: Tasse"},
             Row {RVProductType(QStringLiteral("AB12S10")), "Geschenk: AB12S10"},
             Row {RVProductType(QStringLiteral("10x15AGP")), "Geschenk: 10x15AGP"},
             Row {RVProductType(QStringLiteral("20x30AGP")), "Deko: 20x30AGP"},
             Row {RVProductType(QStringLiteral("PSC101")), "Deko: PSC101"},
             Row {RVProductType(QStringLiteral("30x40qnt")), "Deko: 30x40qnt"},
             Row {RVProductType(PRODUCT_TYPE_SMALL_PRINT), "RVProductType::toString(): keine Ahnung. 405 - 10x15AGP"},
             Row {RVProductType(RVProductTypeEnum(66)), "RVProductType::toString(): keine Ahnung. 66 - ALB66"},
             Row {RVProductType(RVProductTypeEnum(79)), "RVProductType::toString(): keine Ahnung. 79 - ALB81"},
             Row {RVProductType(RVProductTypeEnum(128)), "RVProductType::toString(): keine Ahnung. 128 - CAL26"},
             Row {RVProductType(RVProductTypeEnum(-7)), "RVProductType::toString(): keine Ahnung. -7 - UNKNOWN"},
             Row {RVProductType(QStringLiteral("%1 %2"), RVProductTypeEnum(999)),
                  "RVProductType::toString(): keine Ahnung. 999 - %1 %2"},
         }) {
        EXPECT_EQ(row.type.toString(), latin1(row.text)) << row.text;
    }
}

TEST(RVProductType, EqualityAndOrderOfNames)
{
    // Both fall through to the unspecific gift, where names count but their case does not.
    const RVProductType lower(QStringLiteral("abc"));
    const RVProductType upper(QStringLiteral("ABC"));
    EXPECT_EQ(lower, upper);
    EXPECT_FALSE(lower < upper);
    EXPECT_FALSE(upper < lower);
    // Comparing with case would turn this round, since capitals have the smaller code units.
    EXPECT_TRUE(RVProductType(QStringLiteral("abc")) < RVProductType(QStringLiteral("ABD")));
    EXPECT_NE(RVProductType(QStringLiteral("abc")), RVProductType(QStringLiteral("abd")));

    // Wall decor of one value and names equal up to case: one key in hashes and maps alike.
    const RVProductType decor(QStringLiteral("Leinwand"), PRODUCT_TYPE_FAMILY_406);
    const RVProductType shouted(QStringLiteral("LEINWAND"), PRODUCT_TYPE_FAMILY_406);
    EXPECT_EQ(decor, shouted);
    EXPECT_EQ(qHash(decor), qHash(shouted));
    QHash<RVProductType, int> hash {{decor, 1}};
    QMap<RVProductType, int> map {{decor, 1}};
    EXPECT_EQ(hash.value(shouted), 1);
    EXPECT_EQ(map.value(shouted), 1);
    // Inserting an equal key replaces the value of the entry already there, so both containers
    // stay at one entry.
    hash.insert(shouted, 2);
    map.insert(shouted, 2);
    EXPECT_EQ(hash.size(), 1);
    EXPECT_EQ(map.size(), 1);

    // Where the name is not significant, only the value counts.
    EXPECT_EQ(RVProductType(QStringLiteral("ALB6")), RVProductType(QStringLiteral("whatever"), RVProductTypeEnum(6)));
    EXPECT_TRUE(RVProductType(QStringLiteral("ALB6")) < RVProductType(QStringLiteral("ALB7")));
    // Values are compared as signed numbers, so -1 sorts before 0.
    EXPECT_TRUE(RVProductType(RVProductTypeEnum(-1)) < RVProductType(PRODUCT_TYPE_UNKNOWN));
    EXPECT_NE(RVProductType(QStringLiteral("PSC101")), RVProductType(QStringLiteral("PSC102")));
}

/// Codes of every kind, with case variants of most of them.
QStringList mixedCodes(std::mt19937 &theRandom, int theCount)
{
    // Many of these are equal once case is ignored, such as Tasse, TASSE and tasse; others differ
    // in type by case alone, such as 20x30AGP with a small or a capital X.
    static const char *const theBases[] = {"ALB6",     "alb6",     "CAL12",    "PSC101",   "PSC102",   "LFP101",
                                           "lfp101",   "10x15AGP", "10X15AGP", "20x30AGP", "20x30QNT", "30x30vlz",
                                           "AB12S10",  "ab12s10",  "Tasse",    "TASSE",    "tasse",    "ALB99",
                                           "Leinwand", "",         "ß",        "SS",       "straße",   "STRASSE"};
    std::uniform_int_distribution<int> pick(0, int(std::size(theBases)) - 1);
    std::uniform_int_distribution<int> flip(0, 3);
    QStringList codes;
    for (int i = 0; i < theCount; ++i) {
        // Read as UTF-8 and not through latin1(), because two of the texts contain ß.
        QString code = QString::fromUtf8(theBases[pick(theRandom)]);
        for (QChar &c : code) {
            // About one character in four changes case, which can send a code down another path:
            // aLB6 misses the prefix expression and is found by the table. QChar maps one unit to
            // one unit, so ß stays ß and does not become SS.
            if (flip(theRandom) == 0)
                c = c.isUpper() ? c.toLower() : c.toUpper();
        }
        codes.append(code);
    }
    return codes;
}

TEST(RVProductType, OrderAgreesWithEquality)
{
    // The fixed seed makes a failing pair come up again on the next run with the same standard
    // library.
    std::mt19937 random(1701);
    const QStringList codes = mixedCodes(random, 600);
    QList<RVProductType> types;
    for (const QString &code : codes)
        types.append(RVProductType(code));
    // A few types built from name and value, whose names are significant.
    for (const char *name : {"Leinwand", "LEINWAND", "leinwand2", ""})
        types.append(RVProductType(latin1(name), PRODUCT_TYPE_FAMILY_407));

    std::uniform_int_distribution<int> pick(0, types.size() - 1);
    for (int i = 0; i < 20000; ++i) {
        const RVProductType &a = types.at(pick(random));
        const RVProductType &b = types.at(pick(random));
        // Two types must be equal exactly when neither sorts before the other: QMap finds its keys
        // by < alone, QHash by qHash and ==, and both have to see the same keys.
        const bool equivalent = !(a < b) && !(b < a);
        ASSERT_EQ(equivalent, a == b) << a.productName().toStdString() << " / " << b.productName().toStdString();
        ASSERT_EQ(a == b, b == a);
        // Only equal types need equal hashes; unequal ones may collide.
        if (a == b) {
            ASSERT_EQ(qHash(a), qHash(b));
        }
    }

    // The stored index tells which of several equal types came last. Both containers must have
    // merged the same types and kept the same last index.
    QHash<RVProductType, int> hash;
    QMap<RVProductType, int> map;
    for (int i = 0; i < types.size(); ++i) {
        hash.insert(types.at(i), i);
        map.insert(types.at(i), i);
    }
    EXPECT_EQ(hash.size(), map.size());
    for (const RVProductType &type : types)
        EXPECT_EQ(hash.value(type), map.value(type)) << type.productName().toStdString();
}

// Lookups with other spellings, written out: the same under every hash seed.
QString lookupsForDeterminism()
{
    // The text is built from lookups in a fixed order and the size. Walking through the hash would
    // bring in its own order, which changes with the seed.
    QHash<RVProductType, QString> hash;
    for (const char *code : {"Tasse", "20x30AGP", "ALB6", "PSC101", "LFP101", "AB12S10"})
        hash.insert(RVProductType(latin1(code)), latin1(code));
    QStringList lines;
    // TASSE finds Tasse and alb6 finds ALB6, but 20X30agp finds nothing: its capital X leads
    // through the table to 407, while 20x30AGP was stored under 401. ALB7 has another value and
    // misses as well. A miss leaves the text after the equals sign empty.
    for (const char *code : {"TASSE", "20x30AGP", "20X30agp", "alb6", "PSC101", "psc101", "ab12s10", "ALB7"})
        lines << latin1(code) + QLatin1Char('=') + hash.value(RVProductType(latin1(code)));
    lines << QString::number(hash.size());
    return lines.join(QLatin1Char('\n'));
}

TEST(RVProductType, EqualTypesHashAlikeUnderEveryHashSeed)
{
    // The function is handed over uncalled, so that the hash can be built anew for each seed.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed(lookupsForDeterminism);
}

} // namespace
