/*
 * Feeds damaged and oversized ordering details to the RVOrderingDetails singleton and checks that
 * it stays usable. The first test turns the fixture file into a new damaged text each round with
 * mutate(), writes it over the file of V1_ACCOUNT and calls update(); if the load failed, the
 * snapshot must equal the one taken before the write. The second writes one very large file, sets
 * the account number and only then asks for the singleton, so the timed section covers the load.
 * Both also look at RVAPMShippingGroupManager, which is filled from the groups of the same file.
 */
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/ordering/RVOrderingDetails.h"
#include "apm/tests/ordering/RVOrderingDetailsFixture.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace RVCatalogueFixture;
using namespace RVOrderingDetailsFixture;

namespace {

constexpr int ROUNDS = 150;
constexpr int MANY = 100 * 1000;

// Applies one to three edits in turn to the same text, so a later edit may find its target gone
// and change nothing. Each choice comes from theRandom, so a fixed seed repeats the same files.
QByteArray mutate(QByteArray theText, QRandomGenerator &theRandom)
{
    // The back reference ties the closing tag to the opening one. A dot does not match a line
    // break here, so a section is found only if it stands on one line.
    static const QRegularExpression section(
        QStringLiteral("<(pay_methods|credit_cards|online_transfer_methods|order_sources|discount_types|currencies|"
                       "groups|client_strategy_exceptions|image_exports)>.*</\\1>"));
    static const QRegularExpression attribute(QStringLiteral(" [a-z_]+=\"[^\"]*\""));
    static const QRegularExpression number(QStringLiteral("=\"[0-9]+\""));
    const int operations = 1 + int(theRandom.bounded(3));
    for (int operation = 0; operation < operations; ++operation) {
        // bounded(10) gives 0 to 9, so the default branch takes just the 9 and truncation is as
        // likely as each other edit.
        switch (theRandom.bounded(10)) {
        case 0:
            theText = replaceOne(theText, section, QString(), theRandom);
            break;
        case 1: {
            // A second element of a name: the first one counts.
            const QRegularExpressionMatch match = section.match(QString::fromUtf8(theText));
            if (match.hasMatch())
                theText.replace("</content>", match.captured(0).toUtf8() + "</content>");
            break;
        }
        case 2:
            theText = replaceOne(theText, attribute, QString(), theRandom);
            break;
        case 3:
            // The first value lies below the range of a 64 bit integer, the second is one more
            // than the largest 32 bit int.
            theText = replaceOne(theText, number,
                                 theRandom.bounded(2) ? QStringLiteral("=\"-99999999999999999999\"")
                                                      : QStringLiteral("=\"2147483648\""),
                                 theRandom);
            break;
        case 4:
            theText.replace("<pay_methods>", "<pay_methods>" + QByteArray("<m id=\"2\" name=\"x\"/>").repeated(2000));
            break;
        case 5:
            // Entity b holds 2000 references to a, and a holds 1000 characters, so each "&b;" put
            // in place of "Visa" expands to two million characters.
            theText = "<!DOCTYPE c [<!ENTITY a \"" + QByteArray(1000, 'a') + "\"><!ENTITY b \"" +
                QByteArray("&a;").repeated(2000) + "\">]>" + theText.replace("Visa", "&b;");
            break;
        case 6:
            // 0xff and 0xfe occur nowhere in UTF-8, so the text can no longer be decoded cleanly.
            theText.replace("Giro", "G\xff\xfe\xc3");
            break;
        case 7:
            theText.replace("<groups>",
                            "<groups>" + QByteArray("<x>").repeated(400) + QByteArray("</x>").repeated(400));
            break;
        case 8:
            // Neither value fits a double: one is below the smallest positive number, the other
            // beyond the largest. The factor must still come out finite and above zero.
            theText.replace("factor=\"2\"", theRandom.bounded(2) ? "factor=\"1e-400\"" : "factor=\"1e400\"");
            break;
        default:
            // The bound is size + 1, so the result can be anything from an empty text to the whole
            // one.
            theText.truncate(int(theRandom.bounded(theText.size() + 1)));
            break;
        }
    }
    return theText;
}

// The order client writes whatever the server sent; reading it must neither crash nor lose
// the edition's state when it does not parse.
TEST(RVOrderingDetailsFuzzTest, MutatedFiles)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog(300);
    Resources resources;
    resources.writeKeyAccount(keyAccount());
    resources.writeOrderingDetails(V1_ACCOUNT, orderingDetails());
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    RVOrderingDetails *details = RVOrderingDetails::instance();
    const RVMessageCapture capture(QtDebugMsg);
    QRandomGenerator random(0x73);
    int failures = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        // Taken anew each round: a damaged file that still parses replaces the state, and a later
        // failure must keep that state, not the one of the fixture.
        const QStringList before = snapshot(details);
        resources.writeOrderingDetails(V1_ACCOUNT, mutate(orderingDetails(), random));
        details->update();
        if (details->lastLoadFailed()) {
            ++failures;
            EXPECT_EQ(snapshot(details), before) << "round " << round;
        }
        EXPECT_TRUE(std::isfinite(details->secondaryCurrencyFactor()));
        EXPECT_GT(details->secondaryCurrencyFactor(), 0.0);
        EXPECT_FALSE(RVAPMShippingGroupManager::instance()->contains(-1));
        // Up to three edits can each insert 2000 pay methods, 6000 in all; the bound of 6030
        // leaves 30 for the items of the fixture.
        EXPECT_LE(details->orderingDetails().size(), 3 * 2010);
    }
    // The seed gives both kinds of rounds.
    EXPECT_GT(failures, 0);
    EXPECT_LT(failures, ROUNDS);
}

TEST(RVOrderingDetailsFuzzTest, ManyItemsAndHugeIds)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog(300);
    Resources resources;
    // 4294967303 is 2^32 + 7, so cutting it to 32 bits would turn it into the existing group 7.
    resources.writeOrderingDetails(
        V1_ACCOUNT,
        "<content><pay_methods>" + QByteArray("<m id=\"2\" name=\"Nachnahme\"/>").repeated(MANY) +
            "<m id=\"99999999999999999999\"/><m id=\"-1\"/></pay_methods><groups>" +
            QByteArray("<group id=\"7\"/>").repeated(MANY) +
            "<group id=\"4294967303\"/></groups><order_sources><s input_source=\"0\" delivery_type=\"1\"/>"
            "</order_sources></content>");
    RVCpuTimer timer;
    timer.start();
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    RVOrderingDetails *details = RVOrderingDetails::instance();
    EXPECT_FALSE(details->lastLoadFailed());
    // An id past int reads as no number, 0, which is supported; -1 is not.
    const QList<RVOrderingDetailItem *> *items = details->detailsList(PAYMENT_CLASS_PAY_METHODS);
    // The MANY valid items and the one read as 0 remain; the item with -1 is dropped.
    ASSERT_EQ(items->size(), MANY + 1);
    EXPECT_EQ(items->last()->id(), 0);
    // Mail order leaves out type 0, so the last item does not count, while the repeated type 2 is
    // listed once per item.
    EXPECT_EQ(details->availablePayments(RVOrderSource::onlineMailOrder()).size(), MANY);
    // Duplicate ids keep one group each.
    EXPECT_LE(RVAPMShippingGroupManager::instance()->size(), 2);
    EXPECT_TRUE(RVAPMShippingGroupManager::instance()->contains(7));
    EXPECT_LT(timer.elapsed(), 60 * 1000);
}

} // namespace
