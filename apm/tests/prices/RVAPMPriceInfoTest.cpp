/*
 * Checks how the price entries of one catalogue record become a price for a number of items, a
 * discount level, a transfer fee or a list of bill positions. Tests write a small XML record, read
 * it into a product with its price entries, and query those with a key made of order source,
 * discount level and discount model. Prices are whole numbers, and -1 means that no price applies.
 * Functions that are given a position list also append what they charged, and the caller has to
 * delete those positions. The last tests ask for answers that do not depend on hash order and that
 * stay consistent for random entries.
 */
#include "apm/prices/RVAPMPriceInfo.h"

#include "apm/catalogue/RVProduct.h"
#include "apm/prices/RVAPMBillPosition.h"
#include "apm/prices/RVAPMBillPositionList.h"
#include "apm/prices/RVOrderStatistic.h"
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVHashSeedDeterminism.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// Level -1 and model ANY leave both open, so that pricing chooses them from the entries and the
// count. Tests that aim at one level or model build their own key.
const RVAPMPriceKey STATUS_KEY(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY);

/// A record of theTag (article, transfer, express_fee) holding theChildren, read by a product.
class PricedRecord
{
public:
    // The tag matters beyond the element name: an entry without a type is read as the flat fee F
    // under a transfer, and extra attributes such as model="2" select how the transfer is priced.
    explicit PricedRecord(const QString &theChildren, const QString &theTag = QStringLiteral("article"),
                          const QString &theAttributes = QString())
    {
        const QString text = QStringLiteral("<list><%1 id=\"7\" arrangement=\"trivial\" group=\"1\" %3>%2</%1></list>")
                                 .arg(theTag, theChildren, theAttributes);
        // ASSERT macros cannot be used in a constructor, so the result is kept and left for the
        // test to check through isParsed().
        myParsed = RVXMLLoader::parse(text, QStringLiteral("price entries"), &myDocument);
        const QDomElement record = myDocument.documentElement().firstChildElement();
        // The product has to exist first, because the price entries are built with a pointer to
        // it.
        myProduct = std::make_unique<RVProduct>(record);
        myPrices = std::make_unique<RVAPMPriceInfo>(myProduct.get(), record);
    }

    bool isParsed() const { return myParsed; }
    RVProduct *product() const { return myProduct.get(); }
    /// The entries of the record, as the product's own article reads them.
    const RVAPMPriceInfo &prices() const { return *myPrices; }

private:
    QDomDocument myDocument;
    bool myParsed = false;
    // Must stay declared before myPrices: members are destroyed in reverse order, so the prices go
    // before the product whose pointer they were given.
    std::unique_ptr<RVProduct> myProduct;
    std::unique_ptr<RVAPMPriceInfo> myPrices;
};

QString base(const QString &theEntries)
{
    return QStringLiteral("<base_prices>%1</base_prices>").arg(theEntries);
}

// The bulk levels of the worked case: 50 a piece, 40 from 10 and 30 from 50 items.
const QString BULK = base(QStringLiteral("<price type=\"b\" level=\"0\" quantity=\"0\" price=\"50\"/>"
                                         "<price type=\"b\" level=\"1\" quantity=\"10\" price=\"40\"/>"
                                         "<price type=\"b\" level=\"2\" quantity=\"50\" price=\"30\"/>"));
// A package of level 1 from 20 items and 5 a piece from 30.
const QString PACKAGE = base(QStringLiteral("<price type=\"P\" level=\"1\" quantity=\"20\" price=\"1000\"/>"
                                            "<price type=\"p\" level=\"2\" quantity=\"30\" price=\"5\"/>"));

TEST(RVAPMPriceInfoTest, WorkedCases)
{
    // In a bulk case the level reached applies to the whole count, so 10 items cost 400 and 9 cost
    // 450. A package covers the items up to one below the next level's quantity, here 29, and the
    // other 6 of 35 pay 5 each. The price 100 of model L beats the 10 of model B, so the choice of
    // model goes by rank and not by the cheaper result.
    const struct Case
    {
        const char *name;
        QString children;
        int count;
        // 0 in each row; the transfer tests further down are the ones that vary it.
        int billingSum;
        // -1 stands for no price, which differs from the 0 of an empty order. It also replaces a
        // product that would not fit an int, as 2 x 2147483647 would not.
        int price;
    } cases[] = {
        {"bulk at the base level", BULK, 9, 0, 450},
        {"bulk from level 1", BULK, 10, 0, 400},
        {"bulk from level 2", BULK, 60, 0, 1800},
        {"no items", BULK, 0, 0, 0},
        {"a level gap: level 2 is reached from its own lower limit",
         base(QStringLiteral("<price type=\"b\" level=\"0\" price=\"50\"/>"
                             "<price type=\"b\" level=\"2\" quantity=\"50\" price=\"30\"/>")),
         60, 0, 1800},
        {"package of 35: 29 at the package price and 6 x 5", PACKAGE, 35, 0, 1000 + 6 * 5},
        {"package up to its upper bound", PACKAGE, 29, 0, 1000},
        {"below the first package level the bulk price applies",
         base(QStringLiteral("<price type=\"b\" price=\"70\"/>")) + PACKAGE, 10, 0, 700},
        {"model L gives the price although B is cheaper",
         base(QStringLiteral("<price type=\"b\" price=\"10\"/><price type=\"l\" level=\"1\" quantity=\"1\" "
                             "price=\"100\"/>")),
         1, 0, 100},
        {"no entry of the order source", base(QStringLiteral("<price input_source=\"1\" type=\"b\" price=\"10\"/>")), 1,
         0, -1},
        {"count x price beyond the int range is no price",
         base(QStringLiteral("<price type=\"b\" price=\"2147483647\"/>")), 2, 0, -1},
        {"a valid entry without a price is no price for many items",
         base(QStringLiteral("<price type=\"b\" transfer_unit_price=\"3\"/>")), 3, 0, -1},
    };
    for (const Case &c : cases) {
        const PricedRecord record(c.children);
        ASSERT_TRUE(record.isParsed()) << c.name;
        // The last argument is the order statistic. It may be null here because these records are
        // articles; the transfer of model 2 is priced from it.
        EXPECT_EQ(record.prices().priceFor(STATUS_KEY, c.count, nullptr, c.billingSum, nullptr), c.price) << c.name;
    }
}

TEST(RVAPMPriceInfoTest, UpperLimitsComeFromTheNextLevelOnly)
{
    const PricedRecord bulk(BULK);
    // Level and model are fixed here, because priceValue() looks up one stored entry and does not
    // search for the best one.
    const RVAPMPriceKey key(RVOrderSource::onlineMailOrder(), 0, DISCOUNT_MODEL_B);
    QList<int> uppers;
    for (int level = 0; level <= 2; ++level) {
        RVAPMPriceKey at = key;
        at.setDiscountLevel(level);
        uppers << bulk.prices().priceValue(at).upperLimit();
    }
    // Level 0 ends at 10 - 1 and level 1 at 50 - 1. The last level has no successor, and -1 marks
    // it as open.
    EXPECT_EQ(uppers, (QList<int> {9, 49, -1}));
    EXPECT_EQ(bulk.prices().maxDiscountLevel(), 2);
    // 49 and 9 each lie one below the next threshold, which shows that upper limits are inclusive.
    EXPECT_EQ(bulk.prices().bestDiscountLevel(key, 49, false), 1);
    EXPECT_EQ(bulk.prices().bestDiscountLevel(key, 9, false), 0);

    const PricedRecord gap(base(QStringLiteral("<price type=\"b\" level=\"0\" price=\"50\"/>"
                                               "<price type=\"b\" level=\"2\" quantity=\"50\" price=\"30\"/>")));
    // Level 1 is missing, so level 0 stays open although level 2 starts at 50. Pricing 60 items
    // still reaches level 2, since that level is found by its own lower limit, as the level gap
    // among the worked cases shows.
    EXPECT_EQ(gap.prices().priceValue(key).upperLimit(), -1);
}

TEST(RVAPMPriceInfoTest, AnEntryWithoutSourcesIsStoredForOnlineAndCdWithPickupAndMail)
{
    const PricedRecord record(base(QStringLiteral("<price type=\"b\" price=\"50\"/>")));
    // One entry without a source answers for four: online and CD, each by mail order and by
    // pickup.
    for (const RVOrderSource &source : {RVOrderSource::onlineMailOrder(), RVOrderSource::onlinePointOfSale(),
                                        RVOrderSource::cdMailOrder(), RVOrderSource::cdPointOfSale()})
        EXPECT_EQ(record.prices().priceValue(RVAPMPriceKey(source, 0, DISCOUNT_MODEL_B)).price(), 50)
            << source.toSquishString().toStdString();
    // Leaving the source out is no wildcard, so a kiosk key finds only an invalid value.
    EXPECT_FALSE(
        record.prices().priceValue(RVAPMPriceKey(RVOrderSource::kioskOnSite(), 0, DISCOUNT_MODEL_B)).isValid());
    // The limits are those of the source in the key, so the copies stored for the other three
    // sources do not add to the list.
    EXPECT_EQ(record.prices().discountLimits(STATUS_KEY).size(), 1);
}

TEST(RVAPMPriceInfoTest, DiscountPricesOverrideBasePricesOfTheSameKey)
{
    // Both sections hold a "b" entry for level 1. The discount price 35 replaces 40 there, which
    // makes 10 items 350, while level 0 has no counterpart and keeps 50 a piece, 450 for 9 items.
    const PricedRecord record(BULK +
                              QStringLiteral("<discount_prices><price type=\"b\" level=\"1\" quantity=\"10\" "
                                             "price=\"35\"/></discount_prices>"));
    EXPECT_EQ(record.prices().priceFor(STATUS_KEY, 10, nullptr, 0, nullptr), 350);
    EXPECT_EQ(record.prices().priceFor(STATUS_KEY, 9, nullptr, 0, nullptr), 450);
}

// Keys whose hashes meet (level 100 at pickup, level 0 at mail order) are two entries.
TEST(RVAPMPriceInfoTest, KeysOfEqualHashKeepTheirOwnEntries)
{
    const PricedRecord record(base(QStringLiteral("<price delivery_type=\"0\" type=\"b\" level=\"100\" "
                                                  "quantity=\"500\" price=\"1\"/>"
                                                  "<price delivery_type=\"1\" type=\"b\" price=\"2\"/>")));
    const RVAPMPriceKey high(RVOrderSource::onlinePointOfSale(), 100, DISCOUNT_MODEL_B);
    const RVAPMPriceKey mail(RVOrderSource::onlineMailOrder(), 0, DISCOUNT_MODEL_B);
    // Guards the premise of the test: if the hash formula changed and these keys no longer met,
    // the two lookups below would pass without proving anything.
    ASSERT_EQ(high.hashValue(), mail.hashValue());
    // Returning the right price for each key needs a comparison of the keys themselves, since the
    // hash cannot tell them apart.
    EXPECT_EQ(record.prices().priceValue(high).price(), 1);
    EXPECT_EQ(record.prices().priceValue(mail).price(), 2);
}

TEST(RVAPMPriceInfoTest, BillingSumTransferFallsBackToTheFlatFee)
{
    // No type under a transfer is the flat fee F; Z applies from a billing sum of 50.00.
    const PricedRecord transfer(base(QStringLiteral("<price price=\"495\"/>"
                                                    "<price type=\"Z\" level=\"1\" quantity=\"5000\" price=\"0\"/>")),
                                QStringLiteral("transfer"));
    // The record has no model attribute, and model 1 is what it then gets.
    EXPECT_EQ(transfer.prices().transferModel(), TRANSFER_MODEL_1);
    // A sum of 1000 does not reach the 5000 of the Z entry, so the flat fee is charged. At 6000
    // the Z entry applies and the transfer is free.
    EXPECT_EQ(transfer.prices().priceFor(STATUS_KEY, 3, nullptr, 1000, nullptr), 495);
    EXPECT_EQ(transfer.prices().priceFor(STATUS_KEY, 3, nullptr, 6000, nullptr), 0);
    RVAPMBillPositionList positions;
    // Same rule asked directly, now with a list: the single position tells by its model which of
    // the two fees was used.
    EXPECT_EQ(transfer.prices().priceBillingSumTransfer(STATUS_KEY, 1000, &positions), 495);
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions.first()->discountModel(), DISCOUNT_MODEL_F);
    EXPECT_EQ(positions.first()->positionPrice(), 495);
    // The positions were allocated by the pricing call, and a list of pointers does not free them.
    qDeleteAll(positions);
}

TEST(RVAPMPriceInfoTest, BillingSumFallbackTakesTheFlatFeeOfLevelZero)
{
    // Flat fees 4.95, 3.95 from 1 item and 2.95 from 3 items; free from a sum of 50.00.
    const PricedRecord transfer(base(QStringLiteral("<price price=\"495\"/>"
                                                    "<price level=\"1\" quantity=\"1\" price=\"395\"/>"
                                                    "<price level=\"2\" quantity=\"3\" price=\"295\"/>"
                                                    "<price type=\"Z\" level=\"1\" quantity=\"5000\" price=\"0\"/>")),
                                QStringLiteral("transfer"));
    struct Case
    {
        int items;
        int sum;
        int price;
    };
    // Below 50.00 the fallback asks the flat fee for no count at all: level 0, whatever the
    // items or the sum would reach. Z ends the search for a model, so it wins over a cheaper F.
    const Case cases[] = {{3, 1000, 495}, {1, 1000, 495}, {3, 300, 495}, {3, 4999, 495}, {3, 5000, 0}, {3, 6000, 0}};
    for (const Case &c : cases) {
        // Names the row in a failure message, because the same expectations run for each of them.
        SCOPED_TRACE(testing::Message() << c.items << " items, sum " << c.sum);
        EXPECT_EQ(transfer.prices().priceFor(STATUS_KEY, c.items, nullptr, c.sum, nullptr), c.price);
        // A new list for each row, since pricing appends and the size is checked to be 1.
        RVAPMBillPositionList positions;
        // This call takes no item count, so it could not choose between the flat fee levels by
        // items. priceFor() does know the count and must still give the same answer.
        EXPECT_EQ(transfer.prices().priceBillingSumTransfer(STATUS_KEY, c.sum, &positions), c.price);
        ASSERT_EQ(positions.size(), 1);
        // In these rows a price of 0 comes only from the Z entry, so the price alone decides what
        // to expect: F at level 0, or Z at level 1.
        EXPECT_EQ(positions.first()->discountModel(), c.price ? DISCOUNT_MODEL_F : DISCOUNT_MODEL_Z);
        EXPECT_EQ(positions.first()->discountLevel(), c.price ? 0 : 1);
        qDeleteAll(positions);
    }
    // The flat fee alone does follow the items.
    EXPECT_EQ(transfer.prices().priceBulkTransfer(STATUS_KEY, 1, nullptr), 395);
    // Three items reach level 2 and pay 295 here, whereas the fallback above charged 495 for the
    // same three.
    EXPECT_EQ(transfer.prices().priceBulkTransfer(STATUS_KEY, 3, nullptr), 295);
}

TEST(RVAPMPriceInfoTest, TransferModel2ChargesTheHighestBaseOnceAndEveryOtherItemItsUnit)
{
    // The article price of 1 plays no part in the results; only the two transfer prices differ
    // between the records.
    const auto article = [](int theBase, int theUnit) {
        return base(QStringLiteral("<price type=\"b\" price=\"1\" transfer_base_price=\"%1\" "
                                   "transfer_unit_price=\"%2\"/>")
                        .arg(theBase)
                        .arg(theUnit));
    };
    const PricedRecord a(article(300, 100));
    const PricedRecord b(article(200, 50));
    // The model attribute makes the fee depend on the ordered articles. The entry's own price of 0
    // does not appear in the result, which is 550.
    const PricedRecord transfer(base(QStringLiteral("<price price=\"0\"/>")), QStringLiteral("transfer"),
                                QStringLiteral("model=\"2\""));
    ASSERT_EQ(transfer.prices().transferModel(), TRANSFER_MODEL_2);
    // Both products come from records with id 7, yet the sums below count them as two articles
    // with their own prices.
    RVOrderStatistic statistic;
    statistic.insert(a.product(), 2);
    statistic.insert(b.product(), 3);
    // The higher of 300 and 200, taken once regardless of the item counts.
    EXPECT_EQ(transfer.prices().baseTransferPriceInTransferModel2(STATUS_KEY, &statistic), 300);
    // 2 x 100 + 3 x 50 = 350, less the 100 of the one item that already carries the base.
    EXPECT_EQ(transfer.prices().unitTransferPriceInTransferModel2(STATUS_KEY, &statistic), 250);
    EXPECT_EQ(transfer.prices().priceFor(STATUS_KEY, 5, nullptr, 0, &statistic), 550);
    // Gives the base part alone, while priceFor() above adds the unit part to it: 300 + 250.
    EXPECT_EQ(transfer.prices().transferPriceFor(STATUS_KEY, 5, 0, &statistic), 300);
    // Without items the price is 0, and a missing statistic does no harm.
    EXPECT_EQ(transfer.prices().priceFor(STATUS_KEY, 0, nullptr, 0, nullptr), 0);
}

TEST(RVAPMPriceInfoTest, PackagePositions)
{
    const PricedRecord record(PACKAGE);
    RVAPMBillPositionList positions;
    // The key says level 0 although the package starts at level 1: the level is found from the
    // count, and the key only has to name model and source.
    const RVAPMPriceKey key(RVOrderSource::onlineMailOrder(), 0, DISCOUNT_MODEL_P);
    EXPECT_EQ(record.prices().pricePackage(key, 35, &positions), 1030);
    // The package comes first and the remaining items second; the casts below rely on that order.
    ASSERT_EQ(positions.size(), 2);
    const auto *package = qobject_cast<RVAPMBillPosition *>(positions.at(0));
    const auto *rest = qobject_cast<RVAPMBillPosition *>(positions.at(1));
    ASSERT_TRUE(package && rest);
    // One unit of 1000 covers 29 items, up to the bound of 30 - 1, and not just the 20 from which
    // the package is offered.
    EXPECT_EQ(QList<int>({package->countItems(), package->discountLevel(), package->unitPrice(), package->unitCount(),
                          package->discountItemsPerUnit()}),
              QList<int>({29, 1, 1000, 1, 29}));
    EXPECT_TRUE(package->isPackage());
    // The 6 items above the bound are six units at 5 each, on level 2. Together with the package
    // that makes 1030.
    EXPECT_EQ(QList<int>({rest->countItems(), rest->discountLevel(), rest->unitPrice(), rest->unitCount(),
                          rest->discountItemsPerUnit()}),
              QList<int>({6, 2, 5, 6, 1}));
    EXPECT_FALSE(rest->isPackage());
    // 19 items are one short of the first package level, and this record has no other price to
    // fall back on. No items at all is a different case and costs 0.
    EXPECT_EQ(record.prices().pricePackage(key, 19, nullptr), -1);
    EXPECT_EQ(record.prices().pricePackage(key, 0, nullptr), 0);
    qDeleteAll(positions);
}

TEST(RVAPMPriceInfoTest, PositionsCarryTheNonOfferPriceWhileTheOfferRuns)
{
    // Dates are taken relative to now, so the cases keep their meaning whenever the test runs.
    const QString past = QDateTime::currentDateTime().addDays(-1).toString(Qt::ISODate);
    const QString future = QDateTime::currentDateTime().addDays(30).toString(Qt::ISODate);
    // A position carries the 70 only if the entry has an end date that lies ahead. A past date,
    // text that is no date and a missing date each give -1.
    const struct
    {
        QString attributes;
        int nonOfferPrice;
    } cases[] = {{QStringLiteral("end_offer_date=\"%1\"").arg(past), -1},
                 {QStringLiteral("end_offer_date=\"%1\"").arg(future), 70},
                 {QStringLiteral("end_offer_date=\"kein Datum\""), -1},
                 {QString(), -1}};
    for (const auto &c : cases) {
        const PricedRecord record(
            base(QStringLiteral("<price type=\"b\" price=\"50\" non_offer_price=\"70\" %1/>").arg(c.attributes)));
        RVAPMBillPositionList positions;
        // The charged price is 2 x 50 in all cases, so the end date changes what is reported
        // beside the price and not the price itself.
        EXPECT_EQ(record.prices().priceBulk(STATUS_KEY, 2, &positions), 100);
        ASSERT_EQ(positions.size(), 1);
        EXPECT_EQ(positions.first()->nonOfferPrice(), c.nonOfferPrice) << c.attributes.toStdString();
        // The price entries give 70 whatever the date says; whether the offer still runs only
        // shows in the position.
        EXPECT_EQ(record.prices().nonOfferPrice(RVAPMPriceKey(STATUS_KEY, DISCOUNT_MODEL_B)), 70);
        qDeleteAll(positions);
    }
}

// Takes no arguments and returns text, so one function serves both the direct check and the run
// under several hash seeds.
QString bestModelOfThreePricingModels()
{
    // L, P and I all give a price; the lowest model number wins in every process.
    const PricedRecord record(base(QStringLiteral("<price type=\"I\" price=\"80\"/>"
                                                  "<price type=\"P\" level=\"1\" quantity=\"1\" price=\"90\"/>"
                                                  "<price type=\"l\" level=\"1\" quantity=\"1\" price=\"100\"/>")));
    // Joins the number of the chosen model with the price. "2 100" means that the entry at 100
    // won, although it is the dearest of the three.
    return QStringLiteral("%1 %2")
        .arg(int(record.prices().bestDiscountModel(STATUS_KEY, 1, 0, 0)))
        .arg(record.prices().priceFor(STATUS_KEY, 1, nullptr, 0, nullptr));
}

TEST(RVAPMPriceInfoTest, TheBestModelIsTheSameUnderEveryHashSeed)
{
    // Checked against a fixed text first, because equal answers under all seeds would not show
    // that the answer is right.
    EXPECT_EQ(bestModelOfThreePricingModels(), QStringLiteral("2 100"));
    // Qt seeds its hashes per process, so a choice that followed the iteration order of a hash
    // could change from run to run.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed(bestModelOfThreePricingModels);
}

// Price entries come from the order server: any level, quantity, price and type text, then
// every count up to a million. No crash, nothing undefined, and the same answers twice.
TEST(RVAPMPriceInfoTest, FuzzedEntries)
{
    // Besides the plain letters in both cases there are a list with an unknown letter, an empty
    // text, a non-ASCII letter and a dash, so reading the type has to cope with text that names no
    // model.
    const QStringList types {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("l"),     QStringLiteral("L"),
                             QStringLiteral("p"), QStringLiteral("P"), QStringLiteral("F"),     QStringLiteral("Z"),
                             QStringLiteral("X"), QStringLiteral("I"), QStringLiteral("p,b,Q"), QString(),
                             QStringLiteral("ß"), QStringLiteral("-")};
    const QStringList sources {QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0,1"),
                               QStringLiteral("x")};
    // bounded(3) gives 0 in about one draw of three, and then one of the seven extremes is taken.
    // Otherwise the number lies between -50 and 999, since the upper bound is excluded.
    const auto number = [](QRandomGenerator &theRandom) {
        const int extremes[] = {
            0, 1, -1, 1000000000, -1000000000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        return theRandom.bounded(3) ? int(theRandom.bounded(-50, 1000)) : extremes[theRandom.bounded(7)];
    };
    // The fixed seed repeats the same sequence in each run, so a failing round can be reproduced.
    QRandomGenerator random(0x7410);
    for (int round = 0; round < 60; ++round) {
        QString entries;
        // Between 0 and 11 entries, so a record may also end up without a price.
        for (int i = int(random.bounded(12)); i > 0; --i)
            entries += QStringLiteral("<price type=\"%1\" level=\"%2\" quantity=\"%3\" price=\"%4\" "
                                      "input_source=\"%5\" transfer_unit_price=\"%6\"/>")
                           .arg(types.at(random.bounded(types.size())))
                           .arg(number(random))
                           .arg(number(random))
                           .arg(number(random))
                           .arg(sources.at(random.bounded(sources.size())))
                           .arg(number(random));
        // About one record in four is a transfer, which sends the same entries through the
        // transfer models.
        const QString tag = random.bounded(4) ? QStringLiteral("article") : QStringLiteral("transfer");
        // The same entries stand in both sections, so discount prices meet base prices of equal
        // keys and the override is exercised too.
        const PricedRecord record(base(entries) + QStringLiteral("<discount_prices>%1</discount_prices>").arg(entries),
                                  tag);
        // A second object read from the same text. Any difference between the two answers would
        // come from something other than the input.
        const PricedRecord again(base(entries) + QStringLiteral("<discount_prices>%1</discount_prices>").arg(entries),
                                 tag);
        ASSERT_TRUE(record.isParsed());
        RVOrderStatistic statistic;
        // The item count may be negative or at the limits of int here, which the transfer sums
        // have to withstand.
        statistic.insert(record.product(), number(random));
        // Goes one by one up to 64 and then triples: 192, 576 and so on to 419904. The next value,
        // 1259712, ends the loop long before an int could overflow.
        for (int count = 0; count <= 1000000; count = count < 64 ? count + 1 : count * 3) {
            // One key leaves level and model open, the other fixes both together with another
            // order source.
            for (const RVAPMPriceKey &key :
                 {STATUS_KEY, RVAPMPriceKey(RVOrderSource::cdPointOfSale(), 2, DISCOUNT_MODEL_X)}) {
                // The count also serves as the billing sum, so both grow together.
                const int price = record.prices().priceFor(key, count, nullptr, count, &statistic);
                // -1 is the only negative answer allowed; a wrapped product would tend to show up
                // as some other negative number.
                EXPECT_GE(price, -1);
                ASSERT_EQ(price, again.prices().priceFor(key, count, nullptr, count, &statistic)) << count;
                RVAPMBillPositionList positions;
                // The results are ignored. These two calls reach the package and the inherited
                // pricing directly, even where priceFor() would choose another model, and make
                // them create positions from odd entries.
                record.prices().pricePackage(RVAPMPriceKey(key, DISCOUNT_MODEL_L), count, &positions);
                record.prices().priceInheritedDiscount(RVAPMPriceKey(key, DISCOUNT_MODEL_I), count, &positions);
                // Both calls above append to the same list, so one cleanup covers them.
                qDeleteAll(positions);
            }
        }
        EXPECT_EQ(record.prices().discountLimits(STATUS_KEY), again.prices().discountLimits(STATUS_KEY));
    }
}

} // namespace
