/*
 * Feeds the registry 120 mutated price lists in one process. Each round takes a snapshot of the
 * products, writes a mutated fixture edition over the price list in use, sets the same key account
 * again to have it read, and compares the snapshot if the reading failed. The registry is carried
 * from round to round, so the size limit applies to what all rounds have added together.
 */
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace RVCatalogueFixture;

namespace {

constexpr int ROUNDS = 120;
/// The fixture holds a dozen articles; no mutation may make the catalogue grow past this.
constexpr int MAXIMUM_PRODUCTS = 200;

QStringList snapshot(const RVProductRegistry *theRegistry)
{
    QStringList state;
    // The name belongs to the state because deprecating a product changes its name but not its id.
    for (const RVProductAbstract *product : theRegistry->productList())
        state.append(QStringLiteral("%1 %2").arg(product->articleID()).arg(product->name()));
    return state;
}

QByteArray mutate(QByteArray theText, QRandomGenerator &theRandom)
{
    // The dot does not match line breaks, so a section is found only if it stands on one line.
    static const QRegularExpression section(QStringLiteral("<(articles|add_ons|paymethod_fees|transfers|express_fees)>"
                                                           ".*</\\1>"));
    static const QRegularExpression id(QStringLiteral("id=\"[0-9]+\""));
    static const QRegularExpression number(QStringLiteral("=\"[0-9]+\""));
    static const QRegularExpression pages(QStringLiteral("min_pages=\"[0-9]+\""));
    // One to three mutations are stacked, so a later one may work on text that an earlier one has
    // broken.
    const int operations = 1 + int(theRandom.bounded(3));
    for (int operation = 0; operation < operations; ++operation) {
        // The values 0 to 9 have cases of their own and the default gets only 10, so truncation is
        // drawn as often as each of the others.
        switch (theRandom.bounded(11)) {
        case 0:
            theText = replaceOne(theText, section, QString(), theRandom);
            break;
        case 1: {
            const QRegularExpressionMatch match = section.match(QString::fromUtf8(theText));
            // A second copy of the first section found goes to the end, so its records and ids
            // occur twice.
            if (match.hasMatch())
                theText.replace("</pricelist>", match.captured(0).toUtf8() + "</pricelist>");
            break;
        }
        case 2:
            theText = replaceOne(theText, id, QStringLiteral("id=\"3001\""), theRandom);
            break;
        case 3:
            theText = replaceOne(theText, id, QString(), theRandom);
            break;
        case 4:
            // Either no number at all or one of twenty digits, too large even for 64 bits.
            theText = replaceOne(theText, number,
                                 theRandom.bounded(2) ? QStringLiteral("=\"abc\"")
                                                      : QStringLiteral("=\"99999999999999999999\""),
                                 theRandom);
            break;
        case 5:
            theText = replaceOne(theText, pages, QStringLiteral("min_pages=\"-24\""), theRandom);
            break;
        case 6:
            theText.replace("<article ", "<article editor_name=\"" + QByteArray(1024 * 1024, 'x') + "\" ");
            break;
        case 7:
            theText.replace("<articles>",
                            "<articles>" + QByteArray("<x>").repeated(300) + QByteArray("</x>").repeated(300));
            break;
        case 8:
            // The entity b is 1000 times a, and a is 1000 letters, so each replaced word expands
            // to a million characters.
            theText = "<!DOCTYPE p [<!ENTITY a \"" + QByteArray(1000, 'a') + "\"><!ENTITY b \"" +
                QByteArray("&a;").repeated(1000) + "\">]>" + theText.replace("Tasse", "&b;");
            break;
        case 9:
            theText.replace("Matt", "M\xff\xfe\xc3");
            break;
        default:
            // The range includes 0 and the full length, so the text may end up empty or untouched.
            theText.truncate(int(theRandom.bounded(theText.size() + 1)));
            break;
        }
    }
    return theText;
}

// The order client writes the price list; whatever it holds, reading it must neither crash
// nor grow without bound, and a file that does not parse changes nothing.
TEST(RVProductRegistryFuzzTest, MutatedPriceLists)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog(300);
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    RVProductRegistry *registry = RVProductRegistry::instance();
    const RVMessageCapture capture(QtDebugMsg);
    // The fixed seed repeats the same mutations on each run, so a failing round can be reproduced.
    QRandomGenerator random(0x72);
    int failures = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const QStringList before = snapshot(registry);
        resources.writePriceList(V1_ACCOUNT, mutate(priceList(round % 2), random));
        RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
        if (!registry->lastLoadSucceeded()) {
            ++failures;
            EXPECT_EQ(snapshot(registry), before) << "round " << round;
        }
        ASSERT_LE(registry->productList().size(), MAXIMUM_PRODUCTS);
    }
    // The seed gives both kinds of rounds.
    EXPECT_GT(failures, 0);
    EXPECT_LT(failures, ROUNDS);
}

} // namespace
