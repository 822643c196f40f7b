/*
 * Checks how a discount limit is read from a price element, compared, hashed, sorted and printed,
 * and how a set of limits drops its unbounded members. The reading depends on the type attribute
 * and on the tag two levels above the price element, so a helper builds that small tree in a
 * document owned by the test. A table fixes the model numbers and the package flag, limits built
 * by constructor fix equality and order, and seeded random entries go through the same reading and
 * set clean-up.
 */
#include "apm/prices/RVDiscountLimit.h"

#include "apm/prices/RVDiscountLimitList.h"
#include "apm/prices/RVDiscountLimitSet.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include <random>

namespace {

/// A price entry under base_prices of a grandparent named theGrandparent.
QDomElement entry(QDomDocument &theDocument, const QString &theGrandparent, const char *theType)
{
    // The returned element is a handle into theDocument, so the caller keeps the document in scope
    // while a limit is read from it.
    QDomElement grandparent = theDocument.createElement(theGrandparent);
    theDocument.appendChild(grandparent);
    QDomElement prices = theDocument.createElement(QStringLiteral("base_prices"));
    grandparent.appendChild(prices);
    QDomElement price = theDocument.createElement(QStringLiteral("price"));
    prices.appendChild(price);
    // A null theType leaves the attribute out, while an empty string sets it to nothing. For an
    // article both end as model 1 with the package flag.
    if (theType)
        price.setAttribute(QStringLiteral("type"), QString::fromUtf8(theType));
    return price;
}

TEST(RVDiscountLimitTest, TypeAndGrandparent)
{
    struct Case
    {
        const char *grandparent;
        const char *type;
        qint32 model;
        bool package;
    };
    // Under an article, upper case makes the package: "b" and "B" are both model 1 and differ in
    // the flag alone. The list "p,b" stays 3 because P already holds the bit of B. The last two
    // rows are a lower-case and an upper-case letter outside ASCII, which share model 10 and still
    // differ in the flag. The transfer and express_fee rows are never packages.
    const Case cases[] = {
        {"article", "b", 1, false},         {"article", "B", 1, true},          {"article", "P", 3, true},
        {"article", "p,b", 3, false},       {"article", " L ", 2, true},        {"article", "Q", 10, true},
        {"article", nullptr, 1, true},      {"article", "", 1, true},           {"transfer", nullptr, 4, false},
        {"transfer", "Z", 5, false},        {"express_fee", nullptr, 7, false}, {"express_fee", "X", 7, false},
        {"article", "\xc3\x9f", 10, false}, {"article", "\xc3\x84", 10, true},
    };
    for (const Case &theCase : cases) {
        // A document has one root element, so each case needs a document of its own.
        QDomDocument document;
        const RVDiscountLimit limit(entry(document, QString::fromUtf8(theCase.grandparent), theCase.type));
        const std::string label = std::string(theCase.grandparent) + " " + (theCase.type ? theCase.type : "(none)");
        EXPECT_EQ(qint32(limit.discountModel()), theCase.model) << label;
        EXPECT_EQ(limit.isPackage(), theCase.package) << label;
        // Without a quantity attribute the lower limit is 0. An upper limit of -1 means unbounded.
        EXPECT_EQ(limit.lowerLimit(), 0) << label;
        EXPECT_EQ(limit.upperLimit(), -1) << label;
    }
}

TEST(RVDiscountLimitTest, QuantityLevelAndCopies)
{
    QDomDocument document;
    QDomElement price = entry(document, QStringLiteral("article"), "l");
    // The blanks around 20 must not spoil the number.
    price.setAttribute(QStringLiteral("quantity"), QStringLiteral(" 20 "));
    price.setAttribute(QStringLiteral("level"), QStringLiteral("2"));
    const RVDiscountLimit limit(price);
    EXPECT_EQ(limit, RVDiscountLimit(DISCOUNT_MODEL_L, 20, -1, 2, false));
    EXPECT_NE(limit, RVDiscountLimit(DISCOUNT_MODEL_L, 20, -1, 2, true));
    // DISCOUNT_MODEL_ANY keeps the model of the source limit; another model, such as P below,
    // replaces it and leaves limits, level and package flag alone.
    EXPECT_EQ(RVDiscountLimit(limit, DISCOUNT_MODEL_ANY), limit);
    EXPECT_EQ(RVDiscountLimit(limit, DISCOUNT_MODEL_P), RVDiscountLimit(DISCOUNT_MODEL_P, 20, -1, 2, false));
    EXPECT_EQ(RVDiscountLimit(), RVDiscountLimit(DISCOUNT_MODEL_NONE, 0, -1, 0, false));
    // The expected value equals 20 * 100 + 3, with lower limit 20 and model number 3.
    EXPECT_EQ(qHash(RVDiscountLimit(DISCOUNT_MODEL_P, 20, 5)), 2003u);
}

TEST(RVDiscountLimitTest, RemoveZeroLimits)
{
    const RVDiscountLimit unbounded(DISCOUNT_MODEL_B, 10, -1, 2);
    const RVDiscountLimit bounded(DISCOUNT_MODEL_B, 10, 49, 2);
    RVDiscountLimitSet set;
    set << unbounded << bounded << RVDiscountLimit(DISCOUNT_MODEL_L, 10, -1, 2);
    // The unbounded B limit goes because a bounded one has the same model and lower limit 10. The
    // L limit stays, being the only one of its model.
    set.removeZeroLimits();
    EXPECT_EQ(set, (RVDiscountLimitSet {} << bounded << RVDiscountLimit(DISCOUNT_MODEL_L, 10, -1, 2)));

    RVDiscountLimitSet single;
    single << RVDiscountLimit(DISCOUNT_MODEL_B, 0, -1, 0);
    // An unbounded limit without a partner survives, so the clean-up does not empty this set.
    single.removeZeroLimits();
    EXPECT_EQ(single.size(), 1);

    // Two unbounded limits of one model and lower limit: one of them stays.
    RVDiscountLimitSet twins;
    twins << RVDiscountLimit(DISCOUNT_MODEL_B, 0, -1, 0) << RVDiscountLimit(DISCOUNT_MODEL_B, 0, -1, 0, true);
    twins.removeZeroLimits();
    EXPECT_EQ(twins.size(), 1);
}

TEST(RVDiscountLimitTest, SortsByModelLowerAndUpper)
{
    RVDiscountLimitList list({RVDiscountLimit(DISCOUNT_MODEL_L, 5, -1), RVDiscountLimit(DISCOUNT_MODEL_B, 10, 19),
                              RVDiscountLimit(DISCOUNT_MODEL_B, 10, -1), RVDiscountLimit(DISCOUNT_MODEL_B, 1, 9)});
    // Upper limits compare as plain numbers, so the unbounded -1 comes before 19 for the same
    // model and lower limit.
    list.sort();
    EXPECT_EQ(
        list,
        RVDiscountLimitList({RVDiscountLimit(DISCOUNT_MODEL_B, 1, 9), RVDiscountLimit(DISCOUNT_MODEL_B, 10, -1),
                             RVDiscountLimit(DISCOUNT_MODEL_B, 10, 19), RVDiscountLimit(DISCOUNT_MODEL_L, 5, -1)}));
    // Level and package take no part in the order.
    EXPECT_FALSE(RVDiscountLimit(DISCOUNT_MODEL_B, 1, 9, 3) < RVDiscountLimit(DISCOUNT_MODEL_B, 1, 9, 1, true));
}

TEST(RVDiscountLimitTest, DebugText)
{
    // The temporary QDebug writes into this string and is done at the end of its statement;
    // trimmed() then drops the blank it leaves at the end.
    QString text;
    // The model is written bit by bit, as in the price list's debug listings: P (3) is "B,L".
    QDebug(&text) << RVDiscountLimit(DISCOUNT_MODEL_P, 20, 29, 1, true);
    EXPECT_EQ(text.trimmed(),
              QStringLiteral("Lower Limit:20\nUpper Limit:29\nLevel:1\nIsPackage:true\nDicount Model:\"B,L\""));
}

TEST(RVDiscountLimitTest, FuzzedEntries)
{
    const char *const types[] = {"p,b,Q", "", "\xc3\x9f", "B", "l", ",", " , x", "P,P", "-"};
    const char *const grandparents[] = {"article", "transfer", "express_fee", "add_on"};
    std::mt19937 random(74);
    // The bounds lie inside the range of a 32-bit int, so each drawn number can be held by the
    // limit's fields.
    std::uniform_int_distribution<qint64> number(-2000000000LL, 2000000000LL);
    for (int round = 0; round < 2000; ++round) {
        QDomDocument document;
        QDomElement price =
            entry(document, QString::fromUtf8(grandparents[random() % 4]), types[random() % std::size(types)]);
        price.setAttribute(QStringLiteral("quantity"), QString::number(number(random)));
        price.setAttribute(QStringLiteral("level"), QString::number(number(random) / 2));
        const RVDiscountLimit limit(price);
        const RVDiscountLimit again(price);
        EXPECT_EQ(limit, again);
        RVDiscountLimitSet set;
        // The second limit repeats model and lower limit but is bounded by 9, so the unbounded one
        // read from the entry must give way and one limit remains.
        set << limit << RVDiscountLimit(limit.discountModel(), limit.lowerLimit(), 9);
        set.removeZeroLimits();
        EXPECT_EQ(set.size(), 1);
        (void)qHash(limit);
    }
}

} // namespace
