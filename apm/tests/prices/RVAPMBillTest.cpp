/*
 * Checks how a bill turns an order statistic into priced positions, totals and declaration
 * attributes. A price list is assembled as XML text, written under an account number and read
 * through the registries; the products found there fill the statistics from which the bills are
 * built. Two helpers flatten positions and declared attributes into strings, so that a whole
 * result compares in one expectation. The registries are shared by the whole process, so a test
 * that needs the catalogue returns early unless it runs in a fresh one, and asserts that the list
 * was read before it looks up an article.
 */
#include "apm/prices/RVAPMBill.h"

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/catalogue/RVProductGroupConverter.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/fees/RVProductRegistryPaymentFees.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/prices/RVAPMBillPosition.h"
#include "apm/prices/RVAPMBillPositionInvalid.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>
#include <memory>

using namespace RVCatalogueFixture;

namespace {

// Used both for writing the price list and for selecting the key account, so the two cannot drift
// apart.
constexpr int ACCOUNT = 81;
const RVExpressType EXPRESS(EXPRESS_TYPE_1);

// The text goes into the element as it stands, so callers must pass attributes that are already
// valid XML.
QString entry(const QString &theAttributes)
{
    return QStringLiteral("<price %1/>").arg(theAttributes);
}

QString prices(const QString &theEntries)
{
    return QStringLiteral("<base_prices>%1</base_prices>").arg(theEntries);
}

/*
 * Shipping group 1: a print (19 a piece, 15 from 100), a book in model L (a package of up
 * to 10 items for 20.00, 1.50 a piece from 11), a mug as a P package, a frame add-on of the
 * book that inherits its level (3.00, 2.00, 1.00), the transfer (4.95, free from 20 items),
 * express type 2 for 9.90. Shipping group 2: two gifts with transfer prices and a transfer
 * of model 2. Payment type 3 costs 1.50.
 */
QByteArray billPriceList()
{
    // Attributes left out of an entry take defaults that the tests rely on: the first print entry
    // names neither level nor quantity and is billed as level 0 from the first item. The book's
    // entries use "L" for the package and "l" for the price a piece.
    const QString articles =
        article(1001, QStringLiteral("Abzug"), 1, QStringLiteral("trivial"), QStringLiteral("[PRINT]"),
                QStringLiteral("P10"), QStringLiteral("editor_name=\"Abzug 10\""),
                prices(entry(QStringLiteral("type=\"b\" price=\"19\"")) +
                       entry(QStringLiteral("type=\"b\" level=\"1\" quantity=\"100\" price=\"15\"")))) +
        article(3001, QStringLiteral("Fotobuch"), 1, QStringLiteral("photobook"), QStringLiteral("[BOOK]"),
                QStringLiteral("ALB6"),
                QStringLiteral("editor_name=\"Fotobuch 9\" min_pages=\"24\" max_pages=\"96\" page_step=\"4\""),
                prices(entry(QStringLiteral("type=\"L\" level=\"1\" quantity=\"1\" price=\"2000\"")) +
                       entry(QStringLiteral("type=\"l\" level=\"2\" quantity=\"11\" price=\"150\"")))) +
        article(2001, QStringLiteral("Tasse"), 1, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                QStringLiteral("MUG1"), QStringLiteral("editor_name=\"Tasse\""),
                prices(entry(QStringLiteral("type=\"P\" level=\"1\" quantity=\"1\" price=\"1500\"")))) +
        article(5001, QStringLiteral("Kissen"), 2, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                QStringLiteral("PIL1"), QString(),
                prices(entry(QStringLiteral("type=\"b\" price=\"1000\" transfer_base_price=\"300\" "
                                            "transfer_unit_price=\"100\"")))) +
        article(5002, QStringLiteral("Puzzle"), 2, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                QStringLiteral("PUZ1"), QString(),
                prices(entry(QStringLiteral("type=\"b\" price=\"500\" transfer_base_price=\"200\" "
                                            "transfer_unit_price=\"50\""))));
    // The three prices carry no quantity, because the level comes from the linked article 3001 and
    // not from the number of frames.
    const QString addOns = QStringLiteral("<add_on id=\"801\" name=\"Rahmen\" group=\"1\" product_class=\"FR1\">"
                                          "<order_txt_lines head=\"[FRAME]\"><line>TYPE=R1</line></order_txt_lines>"
                                          "<linked_articles><linked_article id=\"3001\"/></linked_articles>%1</add_on>")
                               .arg(prices(entry(QStringLiteral("type=\"I\" price=\"300\"")) +
                                           entry(QStringLiteral("type=\"I\" level=\"1\" price=\"200\"")) +
                                           entry(QStringLiteral("type=\"I\" level=\"2\" price=\"100\""))));
    // None of these entries names a type. The positions expected below show F for the transfer, B
    // for the payment and X for the express fee, so the model follows from the element around the
    // entry. One arg call with several texts replaces all markers in a single pass, so inserted
    // text is not searched for markers again.
    const QString fees =
        QStringLiteral("<paymethod_fees><paymethod_fee id=\"9101\" pay_method_id=\"3\">%1</paymethod_fee>"
                       "</paymethod_fees><transfers><transfer id=\"9201\" group=\"1\">%2</transfer>"
                       "<transfer id=\"9202\" group=\"2\" model=\"2\">%3</transfer></transfers>"
                       "<express_fees><express_fee id=\"9301\" group=\"1\" express=\"1\">%4</express_fee>"
                       "</express_fees>")
            .arg(prices(entry(QStringLiteral("price=\"150\""))),
                 prices(entry(QStringLiteral("price=\"495\"")) +
                        entry(QStringLiteral("level=\"1\" quantity=\"20\" price=\"0\""))),
                 prices(entry(QStringLiteral("price=\"0\""))), prices(entry(QStringLiteral("price=\"990\""))));
    return QStringLiteral("<pricelist><articles>%1</articles><add_ons>%2</add_ons>%3</pricelist>")
        .arg(articles, addOns, fees)
        .toUtf8();
}

/// The bill catalogue read by the real registries, in a fresh process.
class BillCatalogue
{
public:
    // The list is written before the account is selected, so it is in place by the time anything
    // is looked up for that account. Tests construct this object before they ask for an article.
    BillCatalogue()
    {
        myResources.writePriceList(ACCOUNT, billPriceList());
        RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    }

    // Asserted before anything else, because article() would have nothing to hand out if the list
    // had not been loaded, and the later failures would hide the cause.
    bool isRead() const { return myResources.isPointed() && RVProductRegistry::instance()->lastLoadSucceeded(); }

    /// An article, add-on or fee article by its id.
    static RVProductAbstract *article(int theId)
    {
        // Asked in this order, and the first hit wins. Ids must therefore differ across articles,
        // add-ons and fees, which is why the list above keeps them in separate number ranges.
        const RVProductRegistryAbstract *registries[] = {
            RVProductRegistry::instance(), RVProductRegistryAddOns::instance(),
            RVProductRegistryPaymentFees::instance(), RVProductRegistryExpressFees::instance()};
        for (const RVProductRegistryAbstract *registry : registries) {
            if (RVProductAbstract *found = registry->productWithArticleID(theId))
                return found;
        }
        // Transfers are looked up through a method of another name, so their registry cannot join
        // the loop. Its answer is passed on unchecked.
        return RVProductRegistryTransferFees::instance()->transferProductWithArticleId(theId);
    }

    // Each pair is an article id and its number of items. Ids are resolved to product pointers
    // here, so the catalogue must have been read.
    static RVOrderStatistic statistic(std::initializer_list<std::pair<int, int>> theCounts)
    {
        RVOrderStatistic statistic;
        for (const auto &count : theCounts)
            statistic.insert(article(count.first), count.second);
        return statistic;
    }

private:
    // Lives as long as the catalogue object, which the tests keep in scope until their last
    // expectation.
    Resources myResources;
};

/// "items model level unit x units / items per unit" of each position, in bill order.
QStringList lines(const RVAPMBillPositionList &thePositions)
{
    QStringList described;
    for (const RVAPMBillPositionAbstract *position : thePositions) {
        // Only this class offers the unit price and unit count printed here. Any other kind of
        // position becomes the word "invalid" and still takes its place, so the number and order
        // of positions stay visible.
        const auto *priced = qobject_cast<const RVAPMBillPosition *>(position);
        // Read "10 L 1 2000x1/10" as 10 items of model L at level 1, billed as one unit of 2000
        // that covers 10 items, and "4 L 2 150x4/1" as four units of one item at 150 each.
        described << (priced ? QStringLiteral("%1 %2 %3 %4x%5/%6")
                                   .arg(priced->countItems())
                                   .arg(EnumHelper::encodeExclusiveDiscountModel(priced->discountModel()))
                                   .arg(priced->discountLevel())
                                   .arg(priced->unitPrice())
                                   .arg(priced->unitCount())
                                   .arg(priced->discountItemsPerUnit())
                             : QStringLiteral("invalid"));
    }
    return described;
}

/// The attributes describeDiscount wrote, "name=value" in name order.
QString described(RVAPMBill &theBill, int theArticle, int theCount, bool theWithDiscount = true)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("item"));
    // The bill is taken as non-const because the call uses up queued entries: asking twice for one
    // article describes its next items, not the same ones again.
    theBill.describeDiscount(element, BillCatalogue::article(theArticle), theCount, theWithDiscount);
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    // The attribute map promises no order, so sorting is what keeps the expected strings stable.
    attributes.sort();
    return attributes.join(QLatin1Char(' '));
}

/// 14 books (a package of 10 and 4 at level 2), 3 prints and 2 frames of the book.
RVAPMBill bookOrder(int theCoupon = 0)
{
    // The coupon is added to the total, so a reduction is passed as a negative amount: -1000 takes
    // 10.00 off.
    return RVAPMBill(1, BillCatalogue::statistic({{3001, 14}, {1001, 3}, {801, 2}}), EXPRESS, RVAPMStatus(), theCoupon);
}

TEST(RVAPMBillTest, PositionsAndTotals)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const BillCatalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    const RVAPMBill bill = bookOrder();
    // The package holds 10 books because level 2 starts at 11. The other 4 of the 14 are billed
    // singly.
    EXPECT_EQ(lines(bill.billPositions(BillCatalogue::article(3001))),
              QStringList({"10 L 1 2000x1/10", "4 L 2 150x4/1"}));
    // Three prints stay below the 100 of level 1, so the base price holds.
    EXPECT_EQ(lines(bill.billPositions(BillCatalogue::article(1001))), QStringList({"3 B 0 19x3/1"}));
    // The frame takes over the book's level 1.
    EXPECT_EQ(lines(bill.billPositions(BillCatalogue::article(801))), QStringList({"2 I 1 200x2/1"}));
    // Transfer, payment and express come last, in this order; express by the 14 books.
    EXPECT_EQ(lines(bill.billPositions(RVProductGroup(RVProductGroupEnum(512 | 1024 | 2048)))),
              QStringList({"1 F 0 495x1/1", "1 B 0 150x1/1", "1 X 0 990x1/1"}));
    EXPECT_TRUE(bill.isValid());

    // 511 sets the nine bits below the three fee bits used above, so in this order it selects
    // everything but the fees.
    const RVProductGroup articles(RVProductGroupEnum(511));
    // 2000 for the package, 4 x 150 for the other books, 3 x 19 for the prints and 2 x 200 for the
    // frames, 3057 together.
    EXPECT_EQ(bill.totalItemCost(articles), 2000 + 600 + 57 + 400);
    // 14 books and 3 prints. The 2 frames add to the cost above but not to this count.
    EXPECT_EQ(bill.totalItemCount(articles), 17);
    EXPECT_EQ(bill.transferFee(), 495);
    EXPECT_EQ(bill.priceOfPaymentFee(), 150);
    EXPECT_EQ(bill.priceOfExpressFee(), 990);
    EXPECT_EQ(bill.totalFinalCost(), 3057 + 495 + 150 + 990);
    // Same order with a coupon of -1000: goods and fees stay as they are and only the final sum
    // drops.
    EXPECT_EQ(bookOrder(-1000).totalFinalCost(), 3057 + 495 + 150 + 990 - 1000);
    // The print at 19 is below the 150 of a single book and the 200 of a frame.
    EXPECT_EQ(bill.unitPriceOfCheapestArticle(), 19);
    // The static form needs no bill, just a payment type and a price key. Type 4 has no entry in
    // the list and costs 0 instead of giving an error value.
    EXPECT_EQ(RVAPMBill::priceOfPaymentFee(PAYMENT_TYPE_3, RVAPMStatus().priceKey()), 150);
    EXPECT_EQ(RVAPMBill::priceOfPaymentFee(PAYMENT_TYPE_4, RVAPMStatus().priceKey()), 0);
    // By editor name, numbers as numbers.
    const RVAPMBillPositionList sorted = bill.sortedBillPositions(articles);
    // Rejects only a position that is less than the one before it, so positions that compare
    // equal, as two of the same book might, may stand in either order.
    EXPECT_TRUE(std::is_sorted(sorted.cbegin(), sorted.cend(), RVAPMBillPositionAbstract::lessThan));

    // Copies own copies of the positions.
    RVAPMBill copy = bill;
    EXPECT_EQ(lines(copy.billPositions(articles)), lines(bill.billPositions(articles)));
    // Compares pointers, not contents. If the bills shared positions, filtering or destroying one
    // would reach into the other.
    EXPECT_NE(copy.billPositions(articles).first(), bill.billPositions(articles).first());
    // The right side is a temporary that is gone after this statement, so the total read next must
    // come from what the copy holds itself.
    copy = bookOrder(-500);
    EXPECT_EQ(copy.totalFinalCost(), bill.totalFinalCost() - 500);
}

TEST(RVAPMBillTest, EmptyStatisticAndMissingTransfer)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const BillCatalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    {
        // Must exist before the bill, since the messages of interest are logged while the bill is
        // being built. The inner block ends this capture before the next one starts.
        const RVMessageCapture capture;
        const RVAPMBill empty(1, RVOrderStatistic(), EXPRESS, RVAPMStatus(), 0);
        // The transfer is priced with 0 items and a sum of 0, the express fee with 0 items.
        EXPECT_TRUE(capture.messages().isEmpty());
        // With nothing ordered even the fees leave no position, so the totals are 0 and not 495 +
        // 150 + 990.
        EXPECT_TRUE(lines(empty.billPositions(RVProductGroup(PRODUCT_GROUP_ALL))).isEmpty());
        EXPECT_EQ(empty.transferFee(), 0);
        EXPECT_EQ(empty.totalFinalCost(), 0);
        EXPECT_EQ(empty.unitPriceOfCheapestArticle(), 0);
    }
    const RVMessageCapture capture;
    // The list has no transfer for group 5. The bill reports that once and is still built, with a
    // transfer fee of 0.
    const RVAPMBill elsewhere(5, BillCatalogue::statistic({{1001, 1}}), EXPRESS, RVAPMStatus(), 0);
    EXPECT_EQ(capture.count(QStringLiteral("transfer article missing for shippinggroup 5")), 1);
    EXPECT_EQ(elsewhere.transferFee(), 0);
    // The only express fee belongs to group 1, so an order in group 5 pays just the print and the
    // payment fee although express was asked for.
    EXPECT_EQ(elsewhere.totalFinalCost(), 19 + 150);
}

TEST(RVAPMBillTest, APackageOfModelPIncludesTheTransfer)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const BillCatalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    RVAPMBill bill(1, BillCatalogue::statistic({{2001, 3}, {1001, 2}}), EXPRESS, RVAPMStatus(), 0);
    // No further level bounds the package, so it takes in all 3 mugs and the items per unit equal
    // the ordered count.
    EXPECT_EQ(lines(bill.billPositions(BillCatalogue::article(2001))), QStringList({"3 P 1 1500x1/3"}));
    // The transfer position is left out altogether, not billed at 0.
    EXPECT_TRUE(bill.billPositions(bill.transferProduct()).isEmpty());
    EXPECT_EQ(bill.transferFee(), 0);
    EXPECT_EQ(bill.totalFinalCost(), 1500 + 38 + 150 + 990);
    // Fills the queues from which described() takes its entries, so it has to run first.
    bill.initDiscountInfoForVOTX();
    // Only the express fee keeps its price in the declaration.
    EXPECT_EQ(described(bill, 2001, 3), QStringLiteral("discount_level=1 discount_type=P price=0"));
    // The 2 prints cost 38 on the bill but are declared at 0, because the package of another
    // article in the order affects them too. The payment fee of 150 is treated the same way.
    EXPECT_EQ(described(bill, 1001, 2), QStringLiteral("discount_level=0 discount_type=- price=0"));
    EXPECT_EQ(described(bill, 9101, 1), QStringLiteral("discount_level=0 discount_type=- price=0"));
    EXPECT_EQ(described(bill, 9301, 1), QStringLiteral("discount_level=0 discount_type=- price=990"));
}

TEST(RVAPMBillTest, ACouponAboveTheGoodsLeavesNothingToPay)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const BillCatalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    // A default express type orders no express, so 990 appears in neither sum.
    const RVAPMBill bill(1, BillCatalogue::statistic({{1001, 3}}), RVExpressType(), RVAPMStatus(), -10000);
    // Goods and transfer only: the payment fee is missing here as well, because the coupon leaves
    // nothing to be paid.
    EXPECT_EQ(bill.totalFinalCostWithoutCoupon(), 57 + 495);
    // 552 - 10000 would be negative; the total stops at 0.
    EXPECT_EQ(bill.totalFinalCost(), 0);
    EXPECT_TRUE(bill.totalPriceIsVoid());
    // A void total leaves no payment position, so the lookup gives null, and the fee methods then
    // answer 0.
    EXPECT_EQ(bill.billPosition(bill.paymentProduct()), nullptr);
    EXPECT_EQ(bill.priceOfPaymentFee(), 0);
    EXPECT_EQ(bill.priceOfExpressFee(), 0);
}

TEST(RVAPMBillTest, Filters)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const BillCatalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    const RVProductGroup all(PRODUCT_GROUP_ALL);
    RVAPMBill bill = bookOrder();
    const QStringList before = lines(bill.billPositions(all));
    // Two positions for the book and one each for print, frame, transfer, payment and express.
    ASSERT_EQ(before.size(), 7);
    // An empty id list means no filtering, not an empty result.
    bill.filterOutArticles({});
    EXPECT_EQ(lines(bill.billPositions(all)), before);
    // Filtering works on a copy, so the original bill can show afterwards that it still has its
    // package.
    RVAPMBill packages = bill;
    packages.filterOutPackages();
    // Only the package of 10 goes. The 4 single books stay, although they belong to the same
    // article.
    EXPECT_EQ(packages.billPositions(all).size(), 6);
    EXPECT_FALSE(packages.billPositions(all).containsPackage());
    EXPECT_TRUE(bill.billPositions(all).containsPackage());
    // The listed ids are the ones that remain, and every other position is dropped, whatever the
    // method name suggests.
    bill.filterOutArticles({3001, 9201});
    EXPECT_EQ(lines(bill.billPositions(all)), QStringList({"10 L 1 2000x1/10", "4 L 2 150x4/1", "1 F 0 495x1/1"}));
    // The fee is read from the positions still on the bill, so it is 0 once its position has been
    // dropped.
    EXPECT_EQ(bill.priceOfExpressFee(), 0);
}

TEST(RVAPMBillTest, DeclarationAttributes)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const BillCatalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    RVAPMBill bill = bookOrder();
    bill.initDiscountInfoForVOTX();
    // A second declaration starts again instead of appending.
    bill.initDiscountInfoForVOTX();
    // Holds one entry per item and not per position, hence 14 for the two book positions.
    const QList<RVAPMBill::DiscountInformation> book = bill.discountInformationList(BillCatalogue::article(3001));
    ASSERT_EQ(book.size(), 14);
    // The first of the ten books carries the whole package price and the other nine carry 0, so
    // the entries add up to 2000 and not to ten times that.
    EXPECT_EQ(book.at(0).unitPrice, 2000);
    for (int item = 1; item < 10; ++item)
        EXPECT_EQ(book.at(item).unitPrice, 0) << item;
    EXPECT_EQ(book.at(10).unitPrice, 150);
    // Ten queued entries share the level at the front, so at most ten books can be declared
    // together without mixing levels.
    EXPECT_EQ(bill.itemsAvailableInCurrentDiscountLevel(BillCatalogue::article(3001)), 10);

    // The rows run in order on one bill and use up its queues, so the 10 package books must come
    // before the 4 single ones. The declared price is the sum for the count, 4 x 150 = 600.
    const struct
    {
        int article;
        int count;
        // False leaves out level and type, so only the price is written, as in the last row.
        bool withDiscount;
        const char *attributes;
    } golden[] = {
        {3001, 10, true, "discount_level=1 discount_type=L price=2000"},
        {3001, 4, true, "discount_level=2 discount_type=l price=600"},
        {1001, 3, true, "discount_level=0 discount_type=- price=57"},
        {801, 2, true, "discount_level=1 discount_type=I price=400"},
        {9201, 1, true, "discount_level=0 discount_type=- price=495"},
        {9301, 1, true, "discount_level=0 discount_type=- price=990"},
        {9101, 1, false, "price=150"},
    };
    for (const auto &g : golden)
        EXPECT_EQ(described(bill, g.article, g.count, g.withDiscount), QString::fromLatin1(g.attributes)) << g.article;
    // 10 + 4 books have been taken from the queue, so none is left at any level.
    EXPECT_EQ(bill.itemsAvailableInCurrentDiscountLevel(BillCatalogue::article(3001)), 0);

    // Asked for more than was queued: a warning and an item of level 0 at 0.
    const RVMessageCapture capture;
    EXPECT_EQ(described(bill, 1001, 1), QStringLiteral("discount_level=0 discount_type=- price=0"));
    EXPECT_EQ(capture.count(QStringLiteral("no discount entry queued")), 1);
}

TEST(RVAPMBillTest, TransferModel2DeclaresTheBasePriceOnce)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const BillCatalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    RVAPMBill bill(2, BillCatalogue::statistic({{5001, 2}, {5002, 3}}), RVExpressType(), RVAPMStatus(), 0);
    // One unit of 550, although the amount is made up of a base part and a unit part, which the
    // next two checks take apart.
    EXPECT_EQ(lines(bill.billPositions(bill.transferProduct())),
              QStringList({"1 DISCOUNT_MODEL_FUTURE_EXTENSION 0 550x1/1"}));
    // The highest base among the ordered articles, 300 against 200, charged once for the shipment.
    EXPECT_EQ(bill.priceOfBaseTransfer(), 300);
    // The item that carries the base does not pay its unit price as well, so one 100 comes off the
    // 350 and leaves 250.
    EXPECT_EQ(bill.priceOfUnitTransfer(), 2 * 100 + 3 * 50 - 100);
    EXPECT_EQ(bill.transferFee(), 550);
    bill.initDiscountInfoForVOTX();
    // The two cushions are declared one by one because the first carries the base and the second a
    // unit price. For the puzzles the price is the sum 3 x 500, while the transfer price stays per
    // piece. 300 + 100 + 3 x 50 gives the 550 of the last row.
    const struct
    {
        int article;
        int count;
        const char *attributes;
    } golden[] = {
        {5001, 1, "discount_level=0 discount_type=- price=1000 transfer_base_price=300"},
        {5001, 1, "discount_level=0 discount_type=- price=1000 transfer_unit_price=100"},
        {5002, 3, "discount_level=0 discount_type=- price=1500 transfer_unit_price=50"},
        {9202, 1, "discount_level=0 discount_type=- price=550"},
    };
    for (const auto &g : golden)
        EXPECT_EQ(described(bill, g.article, g.count), QString::fromLatin1(g.attributes)) << g.article;
}

// Positions are built by hand without products, so no catalogue and no fresh process are needed.
TEST(RVAPMBillPositionListTest, InvalidPositionsAreNoPackages)
{
    RVAPMBillPositionList list;
    RVAPMBillPositionInvalid invalid(nullptr);
    RVAPMBillPosition bulk(3, nullptr, DISCOUNT_MODEL_B, 0, 19, 3, 1, -1);
    // These are addresses of local objects, so nothing may delete positions through this list.
    list << &invalid << &bulk;
    EXPECT_FALSE(list.containsPackage());
    // One invalid position is enough to make the whole list invalid.
    EXPECT_FALSE(list.isValid());
    // The bulk position itself has no product, yet asking for null finds nothing.
    EXPECT_EQ(list.position(nullptr), nullptr);
    EXPECT_EQ(invalid.positionPrice(), 0);
    EXPECT_EQ(invalid.discountModel(), DISCOUNT_MODEL_ANY);
    EXPECT_EQ(bulk.positionPrice(), 57);
    EXPECT_EQ(list.filterOutPackages().size(), 2);
    // As for a bill, an empty id list keeps everything.
    EXPECT_EQ(list.filterOutArticles({}).size(), 2);
    RVAPMBillPosition package(10, nullptr, DISCOUNT_MODEL_L, 1, 2000, 1, 10, -1);
    list << &package;
    EXPECT_TRUE(list.containsPackage());
    // The filter hands back a reduced list: of the three positions now present only the package is
    // missing.
    EXPECT_EQ(list.filterOutPackages().size(), 2);
}

} // namespace
