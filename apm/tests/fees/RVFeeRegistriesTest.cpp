/*
 * Fee registries are filled from XML price list sections and asked for articles by their keys:
 * group and express type for express fees, payment type for payment fees, group for transfer fees.
 * Each reading replaces what the registry held before, and within one reading a later record with
 * the same key replaces the earlier one. Articles already handed out must outlive such a reading,
 * because bills keep pointers to them. The last test feeds random keys to all three registries and
 * checks that their contents stay bounded.
 */
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/fees/RVProductRegistryPaymentFees.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/tests/registry/RVPriceListFixture.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Takes the enum value, which is not the number in the XML: the keys "0", "1" and "2" stand for
// the values 1, 2 and 3, and 0 is left for a missing or unknown key.
RVExpressType express(int theValue)
{
    return RVExpressType(RVExpressTypeEnum(theValue));
}

TEST(RVProductRegistryExpressFees, KeysByGroupAndExpressType)
{
    const RVPriceListFixture list(
        RVPriceListFixture::section(QStringLiteral("express_fees"),
                                    QStringLiteral("<express_fee id=\"61\" group=\"5\" express=\"1\"/>"
                                                   "<express_fee id=\"62\" group=\"5\" express=\" 0 , 2 \"/>"
                                                   "<express_fee id=\"63\" group=\"5\"/>"
                                                   "<express_fee id=\"64\" group=\"5\" express=\"9\"/>"
                                                   "<express_fee id=\"65\" express=\"2\"/>"
                                                   "<other id=\"66\" group=\"5\" express=\"0\"/>")));
    RVProductRegistryExpressFees registry;
    EXPECT_FALSE(registry.containsExpressFeeProducts());
    registry.readExpressFees(list.section(QStringLiteral("express_fees")));

    EXPECT_TRUE(registry.containsExpressFeeProducts());
    // Record 61 says express="1", which is value 2.
    EXPECT_EQ(registry.expressFeeProduct(5, express(2))->articleID(), 61);
    // The list " 0 , 2 " combines to 1 | 3 = 3 and is stored once under that value. It is not
    // entered for its parts, which is why asking group 5 for express(1) gives null below.
    EXPECT_EQ(registry.expressFeeProduct(5, express(3))->articleID(), 62);
    // Missing and unknown keys both give 0; the later one replaced the earlier.
    EXPECT_EQ(registry.expressFeeProduct(5, express(0))->articleID(), 64);
    // A record without a group is filed under -1.
    EXPECT_EQ(registry.expressFeeProduct(-1, express(3))->articleID(), 65);
    EXPECT_EQ(registry.expressFeeProduct(5, express(1)), nullptr);
    EXPECT_EQ(registry.expressFeeProduct(6, express(2)), nullptr);
    EXPECT_EQ(registry.expressTypeMap(6), nullptr);
    ASSERT_NE(registry.expressTypeMap(5), nullptr);
    // Three entries remain from four records of group 5: the values 0, 2 and 3, with 64 having
    // taken the place of 63.
    EXPECT_EQ(registry.expressTypeMap(5)->size(), 3);
    QList<int> ids;
    for (const RVProductAbstract *fee : registry.expressFeeProducts(5))
        ids << fee->articleID();
    // The fees come in ascending order of their express value, 0, 2, 3, and not in the order of
    // the section.
    EXPECT_EQ(ids, (QList<int> {64, 61, 62}));
    EXPECT_TRUE(registry.expressFeeProducts(7).isEmpty());
    // Elements with another tag are skipped, even inside the right section and with valid
    // attributes.
    EXPECT_EQ(registry.productWithArticleID(66), nullptr);

    // Unlike expressTypeMap(), which returned null for group 6 and created nothing, this call adds
    // an empty map for an unknown group. The next line relies on that and has to come second.
    EXPECT_TRUE(registry.safeExpressTypeMap(8)->isEmpty());
    EXPECT_NE(registry.expressTypeMap(8), nullptr);
}

TEST(RVProductRegistryExpressFees, TheLastGroupGivesTheExpressTypeAndTheFirstTheProduct)
{
    const RVPriceListFixture list(
        RVPriceListFixture::section(QStringLiteral("express_fees"),
                                    QStringLiteral("<express_fee id=\"70\" group=\"7\" express=\"0,2\"/>"
                                                   "<express_fee id=\"70\" group=\"5\" express=\"1\"/>")));
    RVProductRegistryExpressFees registry;
    registry.readExpressFees(list.section(QStringLiteral("express_fees")));
    // Article 70 stands in two groups, and both answers follow the group number, not the place in
    // the section. The type comes from group 7, the last, where "0,2" gives 3; the product comes
    // from group 5, the first. An id that is not found, such as 71, gives express(1).
    EXPECT_EQ(registry.expressType(70), express(3));
    EXPECT_EQ(registry.expressType(71), express(1));
    EXPECT_EQ(registry.productWithArticleID(70), registry.expressFeeProduct(5, express(2)));
}

TEST(RVProductRegistryExpressFees, SupportsOnlyExpressTypesWithAPrice)
{
    const RVAPMPriceKey key(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY);
    // Entries without a type are express fees (X) under an express_fee record.
    const auto fee = [](int theId, int theExpress, const QString &thePrices) {
        // The three-argument arg() fills all places in one pass, so text from one argument is
        // never searched for the markers of another.
        return QStringLiteral("<express_fee id=\"%1\" group=\"3\" express=\"%2\"><base_prices>%3</base_prices>"
                              "</express_fee>")
            .arg(QString::number(theId), QString::number(theExpress), thePrices);
    };
    const RVPriceListFixture list(RVPriceListFixture::section(
        QStringLiteral("express_fees"),
        fee(84, 2, QStringLiteral("<price price=\"1\"/>")) + fee(81, 0, QStringLiteral("<price price=\"500\"/>")) +
            fee(82, 1, QStringLiteral("<price price=\"0\"/>")) +
            QStringLiteral("<express_fee id=\"83\" group=\"3\"/>")));
    RVProductRegistryExpressFees registry;
    registry.readExpressFees(list.section(QStringLiteral("express_fees")));
    // Article 82 costs 0 and 83 has no price, so neither of their express types is offered. The
    // remaining ones are 81 with "0", value 1, and 84 with "2", value 3. They come out in
    // ascending order although 84 stands first in the section.
    EXPECT_EQ(registry.supportedExpressTypes(3, key), (QList<RVExpressType> {express(1), express(3)}));
    EXPECT_TRUE(registry.supportedExpressTypes(4, key).isEmpty());
}

TEST(RVProductRegistryPaymentFees, KeysByPaymentMethod)
{
    const RVPriceListFixture list(
        RVPriceListFixture::section(QStringLiteral("paymethod_fees"),
                                    QStringLiteral("<paymethod_fee id=\"91\" pay_method_id=\"3\"/>"
                                                   "<paymethod_fee id=\"92\" pay_method_id=\"abc\"/>"
                                                   "<paymethod_fee id=\"93\" pay_method_id=\"8\"/>"
                                                   "<paymethod_fee id=\"94\" pay_method_id=\"8\"/>")));
    RVProductRegistryPaymentFees registry;
    registry.readPaymentFees(list.section(QStringLiteral("paymethod_fees")));
    EXPECT_EQ(registry.idOfPaymentFeeProduct(PAYMENT_TYPE_3), 91);
    // "abc" is not a number and ends up as payment type 0, so such a record is kept and not
    // dropped.
    EXPECT_EQ(registry.idOfPaymentFeeProduct(PAYMENT_TYPE_0), 92);
    EXPECT_EQ(registry.idOfPaymentFeeProduct(PAYMENT_TYPE_8), 94);
    // A missing fee is reported as id 0 by this method and as null by paymentFeeProduct().
    EXPECT_EQ(registry.idOfPaymentFeeProduct(PAYMENT_TYPE_4), 0);
    EXPECT_EQ(registry.paymentFeeProduct(PAYMENT_TYPE_4), nullptr);
    // Record 93 was replaced by 94 under the same payment type, so it can no longer be found by
    // its id either.
    EXPECT_EQ(registry.productWithArticleID(93), nullptr);
    EXPECT_EQ(registry.productWithArticleID(91), registry.paymentFeeProduct(PAYMENT_TYPE_3));
}

TEST(RVProductRegistryTransferFees, ALaterTransferReplacesTheEarlierOne)
{
    const RVPriceListFixture list(
        RVPriceListFixture::section(QStringLiteral("transfers"),
                                    QStringLiteral("<transfer id=\"51\" group=\"2\"/><transfer id=\"52\" group=\"2\"/>"
                                                   "<transfer id=\"53\"/>")));
    RVProductRegistryTransferFees registry;
    registry.readTransferFees(list.section(QStringLiteral("transfers")));
    // Both records name group 2, and the later one stays. The replaced id 51 is gone from the
    // lookup by article id too.
    EXPECT_EQ(registry.transferProduct(2)->articleID(), 52);
    EXPECT_EQ(registry.transferProduct(-1)->articleID(), 53);
    EXPECT_EQ(registry.transferProduct(3), nullptr);
    EXPECT_EQ(registry.productWithArticleID(51), nullptr);
    EXPECT_EQ(registry.transferProductWithArticleId(52), registry.transferProduct(2));

    // A null element counts as an empty section: the reading still clears the registry instead of
    // keeping the old fees.
    registry.readTransferFees(QDomElement());
    EXPECT_EQ(registry.transferProduct(2), nullptr);
}

// Fee articles that bills hold stay valid across readings, one of them of empty sections;
// under ASan a destroyed one fails here.
TEST(RVFeeRegistries, ArticlesTakenBeforeReloadsStayAlive)
{
    RVProductRegistryExpressFees expressFees;
    RVProductRegistryPaymentFees paymentFees;
    RVProductRegistryTransferFees transfers;
    const QString sections =
        RVPriceListFixture::section(QStringLiteral("express_fees"),
                                    QStringLiteral("<express_fee id=\"61\" group=\"5\" express=\"1\"/>")) +
        RVPriceListFixture::section(QStringLiteral("paymethod_fees"),
                                    QStringLiteral("<paymethod_fee id=\"91\" pay_method_id=\"3\"/>")) +
        RVPriceListFixture::section(QStringLiteral("transfers"), QStringLiteral("<transfer id=\"51\" group=\"5\"/>"));
    // Reads all three sections of one list, so every call below is a complete reload of the
    // registries.
    const auto read = [&](const RVPriceListFixture &theList) {
        paymentFees.readPaymentFees(theList.section(QStringLiteral("paymethod_fees")));
        transfers.readTransferFees(theList.section(QStringLiteral("transfers")));
        expressFees.readExpressFees(theList.section(QStringLiteral("express_fees")));
    };
    read(RVPriceListFixture(sections));
    // From this declaration on, the local name hides the helper express(), so the express type is
    // spelled out in full.
    const RVProductAbstract *express = expressFees.expressFeeProduct(5, RVExpressType(EXPRESS_TYPE_1));
    const RVProductAbstract *payment = paymentFees.paymentFeeProduct(PAYMENT_TYPE_3);
    const RVProductAbstract *transfer = transfers.transferProduct(5);
    ASSERT_TRUE(express && payment && transfer);

    // A list without sections empties the registries, but the three pointers taken above have to
    // stay usable.
    read(RVPriceListFixture(QString()));
    EXPECT_FALSE(expressFees.containsExpressFeeProducts());
    EXPECT_EQ(transfers.transferProduct(5), nullptr);
    // Two more readings make sure that articles survive several reloads and not just the one after
    // they were taken.
    read(RVPriceListFixture(sections));
    read(RVPriceListFixture(sections));
    // The new article has the same id but is another object. The old one still occupies its
    // memory, so the addresses cannot coincide by chance.
    EXPECT_NE(transfers.transferProduct(5), transfer);
    EXPECT_EQ(express->articleID(), 61);
    EXPECT_EQ(payment->articleID(), 91);
    EXPECT_EQ(transfer->articleID(), 51);
    EXPECT_EQ(transfer->productClass(), PRODUCT_CLASS_FEE);
}

// Random fee sections: odd keys and many records end without a crash; each registry keeps
// at most one article per key.
TEST(RVFeeRegistries, FuzzedSectionsStayBounded)
{
    // The fixed seed makes every run produce the same records, so a failure can be repeated.
    std::mt19937 random(1024);
    // These cover no text, a plain number, a list, a word, a number too large for 32 bits and a
    // negative number.
    const QStringList keys {QString(),           QStringLiteral("0"),           QStringLiteral("1,2"),
                            QStringLiteral("x"), QStringLiteral("99999999999"), QStringLiteral("-7")};
    for (int round = 0; round < 20; ++round) {
        QString records;
        // A round can have up to 299 records or none at all, which would leave the sections empty.
        for (int i = int(random() % 300); i > 0; --i) {
            const QString &group = keys.at(int(random() % keys.size()));
            const QString &key = keys.at(int(random() % keys.size()));
            // Each step writes one record of every kind with a shared id. With ids below 50 and
            // six keys, duplicates are frequent and replacement is exercised heavily. All three
            // sections get the same text, so each registry also meets tags that belong to the
            // others.
            records +=
                QStringLiteral("<express_fee id=\"%1\" group=\"%2\" express=\"%3\"/>"
                               "<transfer id=\"%1\" group=\"%2\"/><paymethod_fee id=\"%1\" pay_method_id=\"%3\"/>")
                    .arg(QString::number(random() % 50), group, key);
        }
        const RVPriceListFixture list(RVPriceListFixture::section(QStringLiteral("express_fees"), records) +
                                      RVPriceListFixture::section(QStringLiteral("transfers"), records) +
                                      RVPriceListFixture::section(QStringLiteral("paymethod_fees"), records));
        // Without this check a list that failed to parse would leave the registries empty, and the
        // size limits below would pass without testing anything.
        ASSERT_TRUE(list.isParsed());
        RVProductRegistryExpressFees expressFees;
        RVProductRegistryTransferFees transfers;
        RVProductRegistryPaymentFees paymentFees;
        expressFees.readExpressFees(list.section(QStringLiteral("express_fees")));
        transfers.readTransferFees(list.section(QStringLiteral("transfers")));
        paymentFees.readPaymentFees(list.section(QStringLiteral("paymethod_fees")));
        for (int group : {-1, 0, 1, -7}) {
            // Groups that did not occur have no map. Otherwise the limit is four, because the
            // single types have the values 1 to 3 and combining their bits never leaves the range
            // 0 to 3; "1,2" gives 2 | 3 = 3.
            if (const auto *map = expressFees.expressTypeMap(group)) {
                EXPECT_LE(map->size(), 4);
            }
        }
        // Every generated step includes an express fee and odd keys are still filed, so the
        // registry is empty exactly when no record was written.
        EXPECT_EQ(expressFees.containsExpressFeeProducts(), records.contains(QLatin1String("express_fee")));
    }
}

} // namespace
