/*
 * Checks how a coupon is read from the order server's XML answer: its type, the amounts that
 * belong to that type, its campaign and the articles it is valid for. Most tests wrap a coupon
 * element in a small answer, parse it with the XML loader and hand the root element to the coupon.
 * The test of article names also needs ordering details, a price list and a registered product
 * checker, so it runs in a fresh process. The last test feeds random, very long and deeply nested
 * answers and limits the time spent on them.
 */
#include "apm/prices/RVCoupon.h"

#include "apm/ordering/RVOrderingDetails.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "productbase/checkers/RVProductChecker.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/types/RVProductType.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVTestChild.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace RVCatalogueFixture;

namespace {

/// The coupon of theCode for an answer holding theCoupon inside coupons.
RVCoupon answer(const QString &theCoupon, const QString &theCode = QStringLiteral("SOMMER"))
{
    // The result of the parse is not looked at: a text the loader refuses still leads to a coupon,
    // built from whatever root element the document has then.
    QDomDocument document;
    RVXMLLoader::parse(QStringLiteral("<content><coupons>%1</coupons></content>").arg(theCoupon),
                       QStringLiteral("coupon answer"), &document);
    return RVCoupon(theCode, document.documentElement());
}

TEST(RVCouponTest, OneAnswerPerType)
{
    // The meaning of price depends on the type: here it is an amount of 500, for percent it is the
    // percentage, and for quantity it is ignored. The blanks around the campaign number are
    // dropped.
    const RVCoupon value = answer(QStringLiteral("<coupon type=\"value\" price=\"500\" minimum_price=\"2000\" "
                                                 "campaign_no=\" 17 \" shareable=\"yes\"/>"));
    // The id is the code the customer's request used, since the answer itself does not contain it.
    EXPECT_EQ(value.id(), QStringLiteral("SOMMER"));
    EXPECT_EQ(value.type(), COUPON_TYPE_VALUE);
    EXPECT_EQ(value.maximumDiscountValue(), 500);
    EXPECT_EQ(value.discountPercentage(), 0);
    EXPECT_EQ(value.minimumSpentValue(), 2000);
    EXPECT_EQ(value.campaign(), QStringLiteral("17"));
    EXPECT_TRUE(value.isShareable());
    EXPECT_TRUE(value.isValid());

    // The type is recognised whatever its case, and a coupon without the shareable attribute is
    // not shareable.
    const RVCoupon percent = answer(QStringLiteral("<coupon type=\"PERCENT\" price=\"15\" campaign_no=\"3\"/>"));
    EXPECT_EQ(percent.type(), COUPON_TYPE_PERCENT);
    EXPECT_EQ(percent.discountPercentage(), 15);
    EXPECT_EQ(percent.maximumDiscountValue(), 0);
    EXPECT_FALSE(percent.isShareable());

    const RVCoupon quantity = answer(QStringLiteral("<coupon type=\"quantity\" price=\"99\" free_quantity=\"2\" "
                                                    "minimum_quantity=\"10\" campaign_no=\"\"/>"));
    EXPECT_EQ(quantity.type(), COUPON_TYPE_QUANTITY);
    EXPECT_EQ(quantity.freeQuantity(), 2);
    EXPECT_EQ(quantity.minimumQuantity(), 10);
    EXPECT_EQ(quantity.maximumDiscountValue(), 0);
    EXPECT_EQ(quantity.discountPercentage(), 0);
    // An empty campaign is a campaign.
    EXPECT_TRUE(quantity.isValid());
}

TEST(RVCouponTest, InvalidAnswers)
{
    // A coupon needs both a known type and a campaign attribute to be valid. The second entry is
    // used again below by its index, so new cases belong at the end.
    const struct
    {
        const char *name;
        QString coupon;
    } cases[] = {
        {"no campaign", QStringLiteral("<coupon type=\"value\" price=\"500\"/>")},
        {"unknown type", QStringLiteral("<coupon type=\"gift\" price=\"500\" campaign_no=\"1\"/>")},
        {"no coupon", QString()},
    };
    for (const auto &c : cases) {
        const RVCoupon coupon = answer(c.coupon);
        EXPECT_FALSE(coupon.isValid()) << c.name;
    }
    const RVCoupon unknown = answer(cases[1].coupon);
    EXPECT_EQ(unknown.type(), COUPON_TYPE_UNKNOWN);
    // An unknown type does not stop the reading of the campaign, but its price of 500 goes
    // nowhere.
    EXPECT_EQ(unknown.campaign(), QStringLiteral("1"));
    EXPECT_EQ(unknown.maximumDiscountValue(), 0);
    const RVCoupon none = answer(QString());
    // Null, not merely empty: this is what tells a coupon without a campaign from one whose
    // campaign is empty.
    EXPECT_TRUE(none.campaign().isNull());
    EXPECT_TRUE(none.validArticles().isEmpty());
}

TEST(RVCouponTest, ConditionsNameTheValidArticles)
{
    const RVCoupon coupon =
        answer(QStringLiteral("<coupon type=\"value\" campaign_no=\"1\"><condition art_id=\"1001\"/>"
                              "<condition art_id=\"0\"/><condition/><condition art_id=\"x\"/>"
                              "<condition art_id=\"3001\"/><condition art_id=\"1001\"/></coupon>"));
    // Ids that are 0, absent or not a number are dropped. Order and duplicates stay as the answer
    // has them, so callers who need each article once must see to it themselves.
    EXPECT_EQ(coupon.validArticles(), (QList<int> {1001, 3001, 1001}));
}

/// Refuses calendars.
class RefusingChecker : public RVProductChecker
{
public:
    bool isValid(const RVProductType &theType) const override { return !theType.isCalendar(); }
    Type type() const override { return StartScreenChecker; }
};

TEST(RVCouponTest, ValidArticleNames)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Resources resources;
    resources.writeKeyAccount("<shippingGroups><allowedGroup>1</allowedGroup><allowedGroup>7</allowedGroup>"
                              "</shippingGroups>");
    resources.writeOrderingDetails(V1_ACCOUNT,
                                   "<content><groups><group id=\"1\" name=\"Fotos\"/>"
                                   "<group id=\"7\" name=\"Standard\"/></groups></content>");
    // Article names and editor names differ on purpose (Abzug against 10 x 15), so the result
    // shows that the editor name is the one used. The transfer has only its plain name.
    resources.writePriceList(
        V1_ACCOUNT,
        QStringLiteral("<pricelist><articles>%1%2%3</articles><transfers>"
                       "<transfer id=\"9201\" name=\"Versand\" group=\"7\"/></transfers></pricelist>")
            .arg(article(1001, QStringLiteral("Abzug"), 1, QStringLiteral("trivial"), QStringLiteral("[PRINT]"),
                         QStringLiteral("P10"), QStringLiteral("editor_name=\"10 x 15\"")),
                 article(2001, QStringLiteral("Tasse"), 7, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                         QStringLiteral("MUG1"), QStringLiteral("editor_name=\"Tasse\"")),
                 article(4001, QStringLiteral("Kalender"), 7, QStringLiteral("calendar"), QStringLiteral("[CAL]"),
                         QStringLiteral("CAL12"), QStringLiteral("editor_name=\"Wandkalender\"")))
            .toUtf8());
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    // The ordering details name the shipping groups.
    RVOrderingDetails::instance();
    // The registry is given the address of this local object, so it has to be unregistered before
    // the test returns. The check in between is an EXPECT, which lets the test run on to that line
    // even when it fails.
    RefusingChecker checker;
    RVProductCheckerRegistry::instance()->registerChecker(&checker);
    const RVCoupon coupon =
        answer(QStringLiteral("<coupon type=\"value\" campaign_no=\"1\"><condition art_id=\"2001\"/>"
                              "<condition art_id=\"1001\"/><condition art_id=\"4001\"/><condition art_id=\"9201\"/>"
                              "<condition art_id=\"2001\"/><condition art_id=\"5555\"/></coupon>"));
    // Six conditions leave three names: 2001 is listed once although it appears twice, the checker
    // refuses calendar 4001, and 5555 is not in the price list. The order is not that of the
    // conditions, where 2001 comes first. Tasse stands without a group name, while the print and
    // the transfer show theirs.
    EXPECT_EQ(coupon.validArticleNames(), QStringList({"10 x 15 (Fotos)", "Tasse", "Versand (Standard)"}));
    RVProductCheckerRegistry::instance()->unregisterChecker(&checker);
}

// The answer comes from the order server: whatever it holds, reading it ends soon and sane.
TEST(RVCouponTest, FuzzedAnswers)
{
    // Used for every attribute alike, so numbers turn up as types and words as prices. 2147483647
    // is the largest int and 99999999999 lies beyond it.
    const QStringList values {QStringLiteral("0"),
                              QStringLiteral("-1"),
                              QStringLiteral("99999999999"),
                              QStringLiteral("2147483647"),
                              QStringLiteral("x"),
                              QString(),
                              QStringLiteral("value,percent")};
    // The fixed seed gives the same answers on each run, so a failure can be repeated.
    QRandomGenerator random(0x7510);
    RVCpuTimer timer;
    timer.start();
    for (int round = 0; round < 200; ++round) {
        QString coupons;
        // bounded(3) gives 0 to 2 and the loop includes 0, so an answer holds one to three
        // coupons.
        for (int i = int(random.bounded(3)); i >= 0; --i) {
            QString conditions;
            // Rounds 0, 50, 100 and 150 give each coupon 100000 conditions, where reading in
            // quadratic time would show; the other rounds give 0 to 4.
            for (int c = round % 50 == 0 ? 100000 : int(random.bounded(5)); c > 0; --c)
                conditions +=
                    QStringLiteral("<condition art_id=\"%1\"/>").arg(values.at(random.bounded(values.size())));
            coupons += QStringLiteral("<coupon type=\"%1\" price=\"%2\" free_quantity=\"%3\" campaign_no=\"%4\">%5"
                                      "</coupon>")
                           .arg(values.at(random.bounded(values.size())), values.at(random.bounded(values.size())),
                                values.at(random.bounded(values.size())), values.at(random.bounded(values.size())),
                                conditions);
        }
        const RVCoupon coupon = answer(coupons);
        // 100000 is the most conditions a single coupon gets in any round.
        EXPECT_LE(coupon.validArticles().size(), 100000);
        EXPECT_GE(coupon.type(), COUPON_TYPE_UNKNOWN);
    }
    // Nesting and entity expansion are bounded by the loader before a coupon sees them.
    const RVCoupon deep = answer(QStringLiteral("<coupon campaign_no=\"1\">") + QStringLiteral("<x>").repeated(5000) +
                                 QStringLiteral("</x>").repeated(5000) + QStringLiteral("</coupon>"));
    EXPECT_TRUE(deep.validArticles().isEmpty());
    // The timer is still running from before the first round, so the limit covers the nested
    // answer as well.
    EXPECT_LT(timer.elapsed(), 60000);
}

} // namespace
