/*
 * Checks how the order server's calculation is read and how its prices are then written into an
 * order declaration. An answer is parsed into an order with positions, their parts and the fees;
 * declaring hands out the items of a position step by step and counts down what is still free.
 * Positions and parts are handles that share this count between copies, while fees and the
 * transfer are plain values. Because declaring uses the order up, initForVOTX has to run before
 * each declaration. The last test sends extreme and malformed answers through the same reading.
 */
#include "apm/prices/RVServerCalculatedOrder.h"

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVTestChild.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <limits>

using namespace RVCatalogueFixture;

namespace {

/*
 * A calculation as the order server answers it: a book as a package of 24 with two frames
 * per unit and 4 more at level 2, 3 prints and a photo pack of 10, the fees, a transfer
 * without a model, a sales tax and a coupon of 5.00.
 */
const char *const ANSWER =
    "<calculation><bill_sum>5000</bill_sum><sales_tax>798</sales_tax><coupon_sum>500</coupon_sum>"
    "<express_fee id=\"9301\" price=\"990\" discount_type=\"X\" discount_level=\"0\"/>"
    "<paymethod_fee id=\"9101\" price=\"150\"/>"
    "<transfer id=\"9201\" price=\"495\" discount_type=\"F\" discount_level=\"0\"/>"
    "<orderposition pos=\"1\" art_id=\"3001\" quantity=\"24\" price=\"2000\" discount_type=\"L\" "
    "discount_level=\"1\" transfer_base_price=\"300\"><parts><part order_part_id=\"11\" art_id=\"801\" "
    "quantity=\"2\" price=\"200\"/></parts></orderposition>"
    "<orderposition pos=\"2\" art_id=\"3001\" quantity=\"4\" price=\"150\" discount_type=\"l\" discount_level=\"2\"/>"
    "<orderposition pos=\"3\" art_id=\"1001\" quantity=\"3\" price=\"19\" discount_type=\"-\" "
    "transfer_unit_price=\"50\"/>"
    "<orderposition pos=\"4\" art_id=\"1001\" quantity=\"10\" price=\"99\" discount_type=\"U\"/>"
    "</calculation>";

// The parser's result is not looked at: a text it refuses simply leads to an order that is not
// valid, which the last test relies on.
RVServerCalculatedOrder read(const QString &theAnswer)
{
    QDomDocument document;
    RVXMLLoader::parse(theAnswer, QStringLiteral("calculation"), &document);
    return RVServerCalculatedOrder(document.documentElement());
}

/// The elements below theElement with their attributes in name order, one a line.
QString canonical(const QDomElement &theElement)
{
    // QDom gives attributes in no dependable order, so they are sorted to make the text
    // comparable.
    QStringList attributes;
    const QDomNamedNodeMap map = theElement.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    attributes.sort();
    // The blank after the tag name is written even without attributes, which is why the expected
    // texts start with "order " and a line break.
    QString text = theElement.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + QLatin1Char('\n');
    // Children follow their parent depth first and without indentation; text nodes are skipped.
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        text += canonical(child);
    return text;
}

TEST(RVServerCalculatedOrderTest, ReadsTheAnswer)
{
    RVServerCalculatedOrder order = read(QString::fromLatin1(ANSWER));
    ASSERT_TRUE(order.isValid());
    EXPECT_EQ(order.totalSumValue(), 5000);
    EXPECT_EQ(order.salesTaxValue(), 798);
    EXPECT_FALSE(order.provincialSalesTaxIsValid());
    // The sales tax is part of the total, so the subtotal is 5000 - 798 = 4202.
    EXPECT_EQ(order.subTotalValue(), 5000 - 798);
    // The server sends the coupon as a positive sum, and the order holds it as a negative
    // deduction.
    EXPECT_EQ(order.couponValue(), -500);
    EXPECT_EQ(order.expressFee(), 990);
    EXPECT_EQ(order.paymentFee(), 150);
    EXPECT_EQ(order.transferFee(), 495);

    const RVServerCalculatedOrderPosition package = order.positionByPositionId(1);
    EXPECT_TRUE(package.isPackage());
    EXPECT_FALSE(package.isFotopack());
    // For a package the 24 items are one unit: quantity() is 1 and the item count is in
    // packageQuantity(). The position with the lower-case "l" below has it the other way round,
    // with 4 and 0.
    EXPECT_EQ(package.quantity(), 1);
    EXPECT_EQ(package.packageQuantity(), 24);
    EXPECT_EQ(package.discountModel(), DISCOUNT_MODEL_L);
    // The parts count per unit: 2000 for the book plus two frames at 200 make 2400. With a
    // quantity of 1 the total is the same.
    EXPECT_EQ(package.subTotalPrice(), 2000 + 2 * 200);
    EXPECT_EQ(package.totalPrice(), 2400);
    const RVServerCalculatedOrderPosition plain = order.positionByPositionId(2);
    EXPECT_FALSE(plain.isPackage());
    EXPECT_EQ(plain.quantity(), 4);
    EXPECT_EQ(plain.packageQuantity(), 0);
    // Four items at 150 each, without parts.
    EXPECT_EQ(plain.totalPrice(), 600);
    EXPECT_TRUE(order.positionByPositionId(4).isFotopack());
    EXPECT_EQ(order.positionByPositionId(4).packageQuantity(), 10);
    // An unknown id gives a position that is not valid, so callers have to ask isValid() before
    // they use it.
    EXPECT_FALSE(order.positionByPositionId(5).isValid());

    // The deduction is capped: the total grows by what is given back.
    order.reduceCouponValue(-300);
    // The deduction shrinks from 500 to 300, and the 200 given back raise the total from 5000 to
    // 5200.
    EXPECT_EQ(order.couponValue(), -300);
    EXPECT_EQ(order.totalSumValue(), 5200);
    // A cap of 800 is above the 300 still deducted, so neither value moves; the call can lower a
    // deduction but not enlarge it.
    order.reduceCouponValue(-800);
    EXPECT_EQ(order.couponValue(), -300);
    EXPECT_EQ(order.totalSumValue(), 5200);

    // Positions are equal only as copies: two readings differ, a copy does not.
    const RVServerCalculatedOrder again = read(QString::fromLatin1(ANSWER));
    const RVServerCalculatedOrder copy = again;
    EXPECT_NE(again, read(QString::fromLatin1(ANSWER)));
    EXPECT_EQ(copy, again);
    order.clear();
    EXPECT_FALSE(order.isValid());
    EXPECT_EQ(order, RVServerCalculatedOrder());
}

TEST(RVServerCalculatedOrderTest, DefaultsOfMissingValues)
{
    const RVServerCalculatedOrder empty = read(QStringLiteral("<calculation><orderposition/></calculation>"));
    EXPECT_EQ(empty.totalSumValue(), 0);
    EXPECT_FALSE(empty.salesTaxIsValid());
    EXPECT_EQ(empty.couponValue(), 0);
    // An empty orderposition element still becomes an entry of the list, so first() has something
    // to return, although it is not valid.
    const RVServerCalculatedOrderPosition position = empty.positions().first();
    EXPECT_FALSE(position.isValid());
    // The text of model 11, which is no package.
    EXPECT_EQ(position.discountModelString(), QStringLiteral("B,L,I"));
    EXPECT_EQ(position.discountModel(), DISCOUNT_MODEL_ANY);
    EXPECT_FALSE(position.isPackage());
    // A missing transfer price is -1, which keeps it apart from a price of 0.
    EXPECT_EQ(position.transferBasePrice(), -1);
    // A transfer that was never read has no model at all, unlike one read without the "model"
    // attribute, which is declared with both.
    EXPECT_EQ(RVServerCalculatedTransfer().transferModel(), TRANSFER_MODEL_NONE);

    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("order"));
    // Sales tax, express fee and payment fee are missing in this answer, and these three calls add
    // no element.
    empty.buildOrderDeclarationSalesTaxElement(parent);
    empty.buildOrderDeclarationExpressElement(parent);
    empty.buildOrderDeclarationPaymentElement(parent);
    empty.buildOrderDeclarationTransferElement(parent);
    // Only the transfer is always declared; without "model" it is both models.
    EXPECT_EQ(canonical(parent),
              QStringLiteral("order \ntransfer discount_level=0 discount_type=B,L,I id=0 model=1,2 "
                             "price=0\n"));

    // A sales tax of 0 that is present is declared, in contrast to the missing one above.
    const RVServerCalculatedOrder untaxed =
        read(QStringLiteral("<calculation><sales_tax>0</sales_tax><transfer model=\"2\" price=\"495\" "
                            "discount_type=\"P\"/></calculation>"));
    QDomElement taxed = document.createElement(QStringLiteral("order"));
    untaxed.buildOrderDeclarationSalesTaxElement(taxed);
    // initForVOTX has not run on this order, and its transfer is declared at 0 although the answer
    // says 495. The declare() helper makes that call first and gets the full price.
    untaxed.buildOrderDeclarationTransferElement(taxed);
    EXPECT_EQ(canonical(taxed),
              QStringLiteral("order \nsales_tax price=0\ntransfer discount_level=0 discount_type=P "
                             "id=0 model=2 price=0\n"));
}

/// What the host declares from the answer, as canonical text.
QString declare(RVServerCalculatedOrder &theOrder, QDomDocument &theDocument)
{
    // Makes all items free again. Without it a second declaration of the same order would find its
    // positions used up.
    theOrder.initForVOTX();
    QDomElement order = theDocument.createElement(QStringLiteral("order"));
    theDocument.appendChild(order);
    // 10 and 14 items together use up the package of 24. The next 4 then fall to the plain
    // position of the same article, and 3 and 10 go to the two positions of article 1001.
    const struct
    {
        int article;
        int count;
    } items[] = {{3001, 10}, {3001, 14}, {3001, 4}, {1001, 3}, {1001, 10}};
    for (const auto &item : items) {
        QDomElement element = theDocument.createElement(QStringLiteral("item"));
        order.appendChild(element);
        // The search by article gives a position that still has free items, so it must be repeated
        // for each item after the previous one was declared. The local copy is enough, because it
        // shares its count with the order.
        RVServerCalculatedOrderPosition position = theOrder.positionByArticleId(item.article);
        // Writes the prices into the element and takes item.count from what is free.
        position.buildPriceInformation(element, item.count);
        RVServerCalculatedOrderPart part = position.orderPartByArticleId(801);
        // Only the package has the part 801. Its quantity of 2 is used up by the two items that
        // share the package, one each.
        if (part.isValid()) {
            QDomElement addOn = theDocument.createElement(QStringLiteral("addon"));
            element.appendChild(addOn);
            part.buildPriceInformation(addOn, 1);
        }
    }
    // The golden text depends on this order of calls, since each one appends its element at the
    // end.
    theOrder.buildOrderDeclarationSalesTaxElement(order);
    theOrder.buildOrderDeclarationExpressElement(order);
    theOrder.buildOrderDeclarationPaymentElement(order);
    theOrder.buildOrderDeclarationTransferElement(order);
    return canonical(order);
}

TEST(RVServerCalculatedOrderTest, DeclarationGolden)
{
    RVServerCalculatedOrder order = read(QString::fromLatin1(ANSWER));
    QDomDocument first;
    const QString declared = declare(order, first);
    // The price of the package stands on its first item, and the second item carries 0, so the
    // 2000 are declared once. Each add-on line has its own 200. The payment fee is declared with
    // its id but without a price.
    EXPECT_EQ(declared,
              QStringLiteral("order \n"
                             "item discount_level=1 discount_type=L price=2000 transfer_base_price=300\n"
                             "addon art_id=801 price=200\n"
                             "item discount_level=1 discount_type=L price=0 transfer_base_price=300\n"
                             "addon art_id=801 price=200\n"
                             "item discount_level=2 discount_type=l price=150\n"
                             "item discount_level=0 discount_type=- price=19 transfer_unit_price=50\n"
                             "item discount_level=0 discount_type=U price=99\n"
                             "sales_tax price=798\n"
                             "express_fee discount_level=0 discount_type=X id=9301 price=990\n"
                             "paymethod_fee id=9101\n"
                             "transfer discount_level=0 discount_type=F id=9201 model=1,2 price=495\n"));
    // Drawn up: the package's items are all declared.
    EXPECT_EQ(order.positionByPositionId(1).freeQuantity(), 0);
    EXPECT_EQ(order.positionByPositionId(1).orderPartByArticleId(801).freeQuantity(), 0);
    // Both positions of this article are used up by now, so the search finds nothing valid.
    EXPECT_FALSE(order.positionByArticleId(3001).isValid());
    // Declaring again after initForVOTX gives the same bytes.
    QDomDocument second;
    declare(order, second);
    // Compares the raw bytes, so the attributes have to come out in the same order too, which the
    // canonical text would hide.
    EXPECT_EQ(second.toByteArray(), first.toByteArray());
}

/// A copy of a Fee read from theFirst, given the values of theSecond, leaves the original.
template <class Fee>
void expectCopyIsAValue(const QDomElement &theFirst, const QDomElement &theSecond)
{
    // theFirst and theSecond must hold different values, or the last check fails.
    const Fee original(theFirst);
    Fee copy = original;
    EXPECT_EQ(copy, original);
    copy = Fee(theSecond);
    // The element is read again to get a fresh value to compare with, because the original itself
    // is what might have changed.
    EXPECT_EQ(original, Fee(theFirst));
    EXPECT_EQ(copy, Fee(theSecond));
    EXPECT_NE(copy, original);
}

// A copy of a position or part is a handle on the order's own: what it declares is declared
// for every copy. The fees and the transfer are values: a copy given other values leaves
// the original as it was read.
TEST(RVServerCalculatedOrderTest, CopySemantics)
{
    const RVServerCalculatedOrder order = read(QString::fromLatin1(ANSWER));
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("item"));
    RVServerCalculatedOrderPosition position = order.positionByPositionId(3);
    RVServerCalculatedOrderPart part = order.positionByPositionId(1).orderParts().first();
    position.buildPriceInformation(element, 2);
    part.buildPriceInformation(element, 1);
    // Two of three prints were declared through the local copy, and a new look-up in the order
    // sees 1 left. The same holds for the part, with one of two left.
    EXPECT_EQ(order.positionByPositionId(3).freeQuantity(), 1);
    EXPECT_EQ(order.positionByPositionId(1).orderParts().first().freeQuantity(), 1);
    // Called on single handles here, it restores the full 3 and 2 for the order as well.
    position.initForVOTX();
    part.initForVOTX();
    EXPECT_EQ(order.positionByPositionId(3).freeQuantity(), 3);
    EXPECT_EQ(order.positionByPositionId(1).orderParts().first().freeQuantity(), 2);

    QDomDocument fees;
    // The text has no blanks between the elements, so the child nodes are exactly the six elements
    // and can be taken by index in pairs.
    fees.setContent(QStringLiteral("<fees><express_fee id=\"9301\" price=\"990\"/><express_fee id=\"1\" price=\"2\"/>"
                                   "<paymethod_fee id=\"9101\" price=\"150\"/><paymethod_fee id=\"3\" price=\"4\"/>"
                                   "<transfer id=\"9201\" price=\"495\"/><transfer id=\"5\" price=\"6\"/></fees>"));
    const QDomNodeList elements = fees.documentElement().childNodes();
    expectCopyIsAValue<RVServerCalculatedExpressFee>(elements.at(0).toElement(), elements.at(1).toElement());
    expectCopyIsAValue<RVServerCalculatedPaymentFee>(elements.at(2).toElement(), elements.at(3).toElement());
    expectCopyIsAValue<RVServerCalculatedTransfer>(elements.at(4).toElement(), elements.at(5).toElement());
}

TEST(RVServerCalculatedOrderTest, PositionsOfAnOrderItem)
{
    // Registry and account belong to the whole process, so the test does its work only in a fresh
    // one.
    if (!RVTestChild::inFreshProcess())
        return;
    const Resources resources;
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    RVProductRegistry *registry = RVProductRegistry::instance();
    ASSERT_TRUE(registry->lastLoadSucceeded());
    RVProductAbstract *book = registry->productWithArticleID(3001);
    RVProductAbstract *frame = RVProductRegistryAddOns::instance()->productWithArticleID(801);
    RVProductAbstract *video = RVProductRegistryAddOns::instance()->productWithArticleID(802);
    // The comparisons below need real products; a null pointer would end the test here.
    ASSERT_TRUE(book && frame && video);
    const RVServerCalculatedOrder order = read(QString::fromLatin1(ANSWER));

    RVOrderStatistic item;
    item.insert(book, 24);
    item.insert(frame, 2);
    // The 24 books match the item count of the package and the 2 frames match its part, which
    // makes it position 1.
    EXPECT_EQ(order.positionByStatistic(item).orderPositionId(), 1);
    RVOrderStatistic extra = item;
    extra.insert(video, 1);
    // The match has to be exact: one product too many, or the missing frames further down, and no
    // position fits.
    EXPECT_FALSE(order.positionByStatistic(extra).isValid());
    RVOrderStatistic missing;
    missing.insert(book, 24);
    EXPECT_FALSE(order.positionByStatistic(missing).isValid());
    RVOrderStatistic plain;
    plain.insert(book, 4);
    // Four books without add-ons match the plain position, although the package has the same
    // article.
    EXPECT_EQ(order.positionByStatistic(plain).orderPositionId(), 2);
    // The book's minimum pages; frames are no page packages.
    EXPECT_EQ(order.positionByPositionId(1).countPages(), 24);
    EXPECT_EQ(order.positionByPositionId(3).countPages(), 0);
}

// The answer comes from the order server: any values, many positions, odd nesting. No
// crash, bounded time, and sums that stay within int.
TEST(RVServerCalculatedOrderTest, FuzzedAnswers)
{
    // The values cover zero, both ends of int, a number beyond it, text that is no number, an
    // empty text and a letter that makes a position a package.
    const QStringList values {QStringLiteral("0"),
                              QStringLiteral("-1"),
                              QStringLiteral("2147483647"),
                              QStringLiteral("-2147483648"),
                              QStringLiteral("99999999999"),
                              QStringLiteral("x"),
                              QString(),
                              QStringLiteral("L")};
    // The fixed seed draws the same answers on every run, so a failure can be repeated.
    QRandomGenerator random(0x7519);
    const auto any = [&] { return values.at(random.bounded(values.size())); };
    RVCpuTimer timer;
    timer.start();
    for (int round = 0; round < 40; ++round) {
        QString positions;
        // The first round has 100000 positions in the text to expose running time that grows too
        // fast; later rounds have 0 to 19.
        const int count = round == 0 ? 100000 : int(random.bounded(20));
        for (int i = 0; i < count; ++i)
            positions += QStringLiteral("<orderposition pos=\"%1\" art_id=\"%2\" quantity=\"%3\" price=\"%4\" "
                                        "discount_type=\"%5\"><parts><part order_part_id=\"1\" quantity=\"%6\" "
                                        "price=\"%7\"/><part/></parts></orderposition>")
                             .arg(any(), any(), any(), any(), any(), any(), any());
        // The positions are inserted twice through the repeated marker, hence the bound of 2 *
        // count below.
        const QString answer = QStringLiteral("<calculation><bill_sum>%1</bill_sum><coupon_sum>%2</coupon_sum>"
                                              "<sales_tax>%3</sales_tax>%4%4<transfer model=\"%5\"/></calculation>")
                                   .arg(any(), any(), any(), positions, any());
        RVServerCalculatedOrder order = read(answer);
        EXPECT_LE(order.positions().size(), 2 * count);
        // Called only to see that it gets through extreme sums; the result is not compared, as
        // with totalPrice() in the loop.
        order.subTotalValue();
        for (const RVServerCalculatedOrderPosition &position : order.positions()) {
            position.totalPrice();
            // Nothing declared yet: every item is free.
            ASSERT_EQ(position.freeQuantity(), position.isPackage() ? position.packageQuantity() : position.quantity());
        }
        order.reduceCouponValue(std::numeric_limits<int>::max());
        EXPECT_LE(order.couponValue(), std::numeric_limits<int>::max());
    }
    // Entities and nesting are bounded by the loader: nothing is read.
    const RVServerCalculatedOrder bomb =
        read(QStringLiteral("<!DOCTYPE c [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><calculation><bill_sum>&c;</bill_sum>"
                            "</calculation>"));
    // Three levels of tenfold expansion would turn the bill sum into 1000 letters. The loader
    // reads none of it, and the order stays not valid.
    EXPECT_FALSE(bomb.isValid());
    // The limit spans all rounds, including the large first one, and the entity text.
    EXPECT_LT(timer.elapsed(), 120000);
}

} // namespace
