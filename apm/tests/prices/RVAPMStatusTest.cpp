/*
 * Checks the order status (order source, payment type and the price key drawn from them), the
 * configured default order source, and the global status that picks its starting source from both
 * configuration and ordering details. The configuration objects are singletons, so tests that
 * depend on their files run in a fresh process, write an edition first and call instance() only
 * afterwards. Expected warnings are counted by a message capture that must exist before the global
 * status is first asked for.
 */
#include "apm/prices/RVAPMStatus.h"

#include "apm/ordering/RVOrderingDetails.h"
#include "apm/prices/RVAPMConfig.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/tests/ordering/RVOrderingDetailsFixture.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace RVCatalogueFixture;

namespace {

// These texts are compared with what the global status logs, so a change of wording there has to
// be repeated here.
const QString NO_SOURCE_WARNING =
    QStringLiteral("RVAPMGlobalStatus::initOrderSource() -- Wir haben keinen Bestellweg.");
const QString FALLBACK_WARNING =
    QStringLiteral("RVAPMGlobalStatus::initOrderSource() -- Konfiguriere auf den ersten verfügbaren Bestellweg um. "
                   "Default- UND konfigurierter Bestellweg sind nicht verfügbar.");

// An empty argument gives an appearance without any default order source.
QByteArray appearance(const QByteArray &theDefaultOrderSource)
{
    return "<appearance>" + theDefaultOrderSource + "</appearance>";
}

/// An edition with the fixture ordering details (or none) and appearance.xml.
class Edition
{
public:
    // The account number is set last, when the files written for that account are in place.
    Edition(const QByteArray &theAppearance, bool theWithOrderingDetails)
    {
        myResources.writeShipped(QStringLiteral("appearance.xml"), theAppearance);
        myResources.writeKeyAccount(RVOrderingDetailsFixture::keyAccount());
        if (theWithOrderingDetails)
            myResources.writeOrderingDetails(V1_ACCOUNT, RVOrderingDetailsFixture::orderingDetails());
        RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    }

private:
    Resources myResources;
};

TEST(RVAPMStatusTest, DefaultAndTests)
{
    const RVAPMStatus status;
    EXPECT_TRUE(status.isOnlineMailOrder());
    EXPECT_TRUE(status.isMailOrder());
    EXPECT_TRUE(status.isNetOrder());
    EXPECT_FALSE(status.isCdMailOrder());
    EXPECT_FALSE(status.isKioskOnSite());
    EXPECT_EQ(status.payment(), PAYMENT_TYPE_3);
    EXPECT_TRUE(status.hasOrderSource(RVOrderSource::onlineMailOrder()));
    // A status carries no level or model of its own: its key has level -1 and the open model,
    // which lets it supersede the specific keys of the same order source.
    EXPECT_EQ(status.priceKey(), RVAPMPriceKey(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY));

    RVAPMStatus other;
    other.setPayment(PAYMENT_TYPE_1);
    EXPECT_NE(other, status);
    other.setPayment(PAYMENT_TYPE_3);
    EXPECT_EQ(other, status);
}

TEST(RVAPMStatusTest, DifferentShippingAddress)
{
    QList<int> permitting;
    for (int type = -2; type <= 20; ++type)
        if (RVAPMStatus::paymentTypePermitsDifferentShippingAddress(RVPaymentType(type)))
            permitting.append(type);
    // The loop starts below zero and runs past 18, the highest type that permits it, so types
    // outside the list are shown to be refused as well.
    EXPECT_EQ(permitting, (QList<int> {1, 2, 9, 10, 12, 14, 16, 17, 18}));

    RVAPMStatus status;
    status.setPayment(PAYMENT_TYPE_1);
    EXPECT_TRUE(status.differentShippingAddressPossible());
    status.setPayment(PAYMENT_TYPE_3);
    EXPECT_FALSE(status.differentShippingAddressPossible());
}

TEST(RVAPMStatusTest, NewDeliveryTypeAsksTheOrderingDetails)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Ordering details are needed here, because a change of delivery type takes the new payment
    // type from them.
    const Edition edition(appearance(QByteArray()), true);
    RVAPMStatus status;
    status.setPayment(PAYMENT_TYPE_9);
    // The same delivery type keeps the payment type, whatever the ordering details say.
    status.setOrderSource(RVOrderSource::cdMailOrder());
    EXPECT_EQ(status.payment(), PAYMENT_TYPE_9);
    // The price key brings a new order source along. Going from mail order to point of sale
    // changes the delivery type, so payment type 9 is put to the ordering details, which answer
    // with another one.
    status.setPriceKey(RVAPMPriceKey(RVOrderSource::onlinePointOfSale(), 2, DISCOUNT_MODEL_L));
    EXPECT_TRUE(status.isOnlinePointOfSale());
    EXPECT_EQ(
        status.payment(),
        RVOrderingDetails::instance()->reasonableStartingPayment(RVOrderSource::onlinePointOfSale(), PAYMENT_TYPE_9));
    // The comparison above would also hold if the ordering details simply handed type 9 back; this
    // line shows that the payment type really changed.
    EXPECT_NE(status.payment(), PAYMENT_TYPE_9);
}

TEST(RVAPMStatusTest, ConfigReadsTheDefaultOrderSource)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(appearance("<defaultOrderSource inputSource=\"1\" deliveryType=\"\"/>"), false);
    // The empty deliveryType reads as none and does not spoil the input source beside it.
    EXPECT_EQ(RVAPMConfig::instance()->defaultOrderSource(), RVOrderSource(INPUT_SOURCE_CD, DELIVERY_TYPE_NONE));
    QStringList types = RVAPMConfig::instance()->supportedDiscountTypes();
    // Sorted because the test does not depend on the order in which the types are given.
    types.sort();
    EXPECT_EQ(types, (QStringList {"-", "B", "F", "I", "L", "P", "U", "X", "Z"}));
}

TEST(RVAPMStatusTest, ConfigWithoutDefaultOrderSource)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(appearance(QByteArray()), false);
    EXPECT_EQ(RVAPMConfig::instance()->defaultOrderSource(), RVOrderSource(INPUT_SOURCE_NONE, DELIVERY_TYPE_NONE));
}

TEST(RVAPMGlobalStatusTest, EnabledDefaultIsTaken)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(appearance("<defaultOrderSource inputSource=\"1\" deliveryType=\"0\"/>"), true);
    // The source is chosen during the first instance() call, so a capture made later would miss
    // the warnings.
    const RVMessageCapture capture;
    RVAPMGlobalStatus *status = RVAPMGlobalStatus::instance();
    EXPECT_TRUE(status->status().isCDPointOfSale());
    // Both warnings contain this name, so one count rules out both.
    EXPECT_EQ(capture.count(QStringLiteral("initOrderSource")), 0);

    QSignalSpy spy(status, &RVAPMGlobalStatus::orderSourceChanged);
    // Setting the source already in use must stay silent, and so must a change of payment type
    // below: the signal tells of new order sources only.
    status->setOrderSource(RVOrderSource::cdPointOfSale());
    EXPECT_EQ(spy.count(), 0);
    status->setPayment(PAYMENT_TYPE_1);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(status->payment(), PAYMENT_TYPE_1);
    status->setOrderSource(RVOrderSource::onlinePointOfSale());
    EXPECT_EQ(spy.count(), 1);
    // Only the input source changed: the payment type stays.
    EXPECT_EQ(status->payment(), PAYMENT_TYPE_1);
    status->setOrderSource(RVOrderSource::onlineMailOrder());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(status->priceKey(), RVAPMPriceKey(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY));
}

TEST(RVAPMGlobalStatusTest, DisabledDefaultFallsBackToTheFirstSource)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Input source 1 with delivery type 1 is not among the sources of the fixture, so the first
    // available one is taken and the fallback warning appears once.
    const Edition edition(appearance("<defaultOrderSource inputSource=\"1\" deliveryType=\"1\"/>"), true);
    const RVMessageCapture capture;
    const RVAPMGlobalStatus *status = RVAPMGlobalStatus::instance();
    EXPECT_EQ(capture.count(FALLBACK_WARNING), 1);
    EXPECT_EQ(capture.count(NO_SOURCE_WARNING), 0);
    EXPECT_EQ(status->orderSource(), RVOrderingDetails::instance()->availableOrderSources().first());
}

TEST(RVAPMGlobalStatusTest, WithoutOrderSourcesTheDefaultStays)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(appearance("<defaultOrderSource inputSource=\"1\" deliveryType=\"0\"/>"), false);
    const RVMessageCapture capture;
    const RVAPMGlobalStatus *status = RVAPMGlobalStatus::instance();
    EXPECT_EQ(capture.count(NO_SOURCE_WARNING), 1);
    EXPECT_EQ(capture.count(FALLBACK_WARNING), 0);
    // With no sources to check against, the configured CD point of sale is not taken: the status
    // keeps the online mail order it was constructed with.
    EXPECT_TRUE(status->status().isOnlineMailOrder());
}

} // namespace
