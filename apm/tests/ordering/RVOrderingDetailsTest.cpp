/*
 * Checks what RVOrderingDetails makes of an ordering details file and what it keeps when a file is
 * missing or cannot be parsed. Most tests build an Edition, which writes the files and then sets
 * the key account number, and query the singleton afterwards; download() replaces the file and
 * calls update(). Setting another account number makes the singleton read that account's file
 * without a call to update(). The shipping groups and products live in singletons of their own
 * that follow the same account, so the order is always files first, then account number, then
 * queries.
 */
#include "apm/ordering/RVOrderingDetails.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/ordering/RVAPMShippingGroup.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/ordering/RVOrderingDetailItem.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/tests/ordering/RVOrderingDetailsFixture.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>

using namespace RVCatalogueFixture;
using namespace RVOrderingDetailsFixture;

namespace {

// An Edition writes no ordering details for this account. A test has to write them itself, or it
// gets the case of a missing file on switching.
const int OTHER_ACCOUNT = 74;

// Keeps order and duplicates, so a comparison with the result also checks the sequence of the
// items.
QList<int> ids(const QList<RVOrderingDetailItem *> &theItems)
{
    QList<int> result;
    for (const RVOrderingDetailItem *item : theItems)
        result.append(item->id());
    return result;
}

/// Resources with the fixture ordering details of V1_ACCOUNT, read by the singleton.
class Edition
{
public:
    // All files are written before the account number is set and before details() first asks for
    // the singleton, so the first load finds them complete. Without theWithIcons the icon list is
    // left out.
    explicit Edition(const QByteArray &theDetails = orderingDetails(), bool theWithIcons = true)
    {
        myResources.writeKeyAccount(keyAccount());
        if (theWithIcons)
            myResources.writeShipped(QStringLiteral("icons/payment/filenames.xml"), iconFile());
        myResources.writeOrderingDetails(V1_ACCOUNT, theDetails);
        RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    }

    const Resources &resources() const { return myResources; }
    // The same object before and after a download or a change of account, so a test may fetch the
    // pointer once and go on using it. It can be changed even through a const Edition.
    RVOrderingDetails *details() const { return RVOrderingDetails::instance(); }

    /// Writes the file anew and reads it, as the order client does after a download.
    void download(const QByteArray &theDetails) const
    {
        myResources.writeOrderingDetails(V1_ACCOUNT, theDetails);
        details()->update();
    }

private:
    Resources myResources;
};

TEST(RVOrderingDetailsTest, SupportedPaymentTypes)
{
    QList<int> supported;
    // The range goes past both ends of the supported types, 0 to 18, and so also pins the gaps 4
    // to 7, 11 and 13.
    for (int type = -2; type <= 40; ++type)
        if (RVOrderingDetails::isSupportedVDPaymentType(type))
            supported.append(type);
    EXPECT_EQ(supported, (QList<int> {0, 1, 2, 3, 8, 9, 10, 12, 14, 15, 16, 17, 18}));
    // A check that shifts a bit or indexes a table by the type would leave its range at these two
    // values.
    EXPECT_FALSE(RVOrderingDetails::isSupportedVDPaymentType(std::numeric_limits<int>::min()));
    EXPECT_FALSE(RVOrderingDetails::isSupportedVDPaymentType(std::numeric_limits<int>::max()));
}

TEST(RVOrderingDetailsTest, LoadsEveryPartOfTheFile)
{
    // The body runs only where this returns true. The singletons keep what they have read for the
    // life of the process, so a first load can be tested only before another test has used them.
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition;
    const RVOrderingDetails *details = edition.details();
    EXPECT_FALSE(details->lastLoadFailed());

    // The unsupported type 4 is dropped; credit cards keep any id and stand for type 1.
    EXPECT_EQ(ids(*details->detailsList(PAYMENT_CLASS_PAY_METHODS)), (QList<int> {0, 1, 9, 2}));
    const QList<RVOrderingDetailItem *> cards = *details->detailsList(PAYMENT_CLASS_CREDIT_CARDS);
    // An assertion, because first() and last() below need a list that is not empty.
    ASSERT_EQ(ids(cards), (QList<int> {77, 0}));
    for (const RVOrderingDetailItem *card : cards) {
        EXPECT_EQ(card->paymentType(), PAYMENT_TYPE_1);
        EXPECT_EQ(card->payClass(), PAYMENT_CLASS_CREDIT_CARDS);
    }
    EXPECT_EQ(details->detailsList(PAYMENT_CLASS_ONLINE_TRANSFER_METHODS)->first()->paymentType(), PAYMENT_TYPE_9);
    // A number that is no payment class gives a null pointer, not an empty list, so a caller has
    // to check before dereferencing.
    EXPECT_EQ(details->detailsList(RVPaymentClass(3)), nullptr);
    EXPECT_TRUE(details->detailsList(PAYMENT_CLASS_PAY_METHODS)->last()->canBeBlockedForDefaultingUsers());
    // Icons by name; a later entry of the same name wins.
    EXPECT_EQ(cards.first()->iconFilename(), QStringLiteral("visa.png"));
    EXPECT_EQ(cards.last()->iconFilename(), QString());
    EXPECT_EQ(details->detailsList(PAYMENT_CLASS_ONLINE_TRANSFER_METHODS)->first()->iconFilename(),
              QStringLiteral("giro.png"));

    EXPECT_TRUE(details->requiresDOI());
    EXPECT_TRUE(details->requiresAddressCheck());
    EXPECT_FALSE(details->requiresSalesTaxCheck());

    // Kiosk at a point of sale and an unknown delivery type are dropped; (0, -1) is kept.
    const QList<RVOrderSource> sources = details->availableOrderSources();
    EXPECT_EQ(sources,
              (QList<RVOrderSource> {RVOrderSource(INPUT_SOURCE_ONLINE, DELIVERY_TYPE_NONE),
                                     RVOrderSource::onlinePointOfSale(), RVOrderSource::onlineMailOrder(),
                                     RVOrderSource::cdPointOfSale()}));
    // The source without a delivery type counts as an order way, although it permits no payment.
    EXPECT_EQ(details->numberOfOrderWays(), 4);
    EXPECT_TRUE(details->availablePayments(RVOrderSource(INPUT_SOURCE_ONLINE, DELIVERY_TYPE_NONE)).isEmpty());
    // Without children: a point of sale takes cash only, mail order the pay_methods but 0.
    EXPECT_EQ(details->availablePayments(RVOrderSource::onlinePointOfSale()), QList<RVPaymentType> {PAYMENT_TYPE_0});
    EXPECT_EQ(details->availablePayments(RVOrderSource::onlineMailOrder()),
              (QList<RVPaymentType> {PAYMENT_TYPE_1, PAYMENT_TYPE_9, PAYMENT_TYPE_2}));
    // Type 3 is not among the pay_methods, so this list comes from the source itself. Its order
    // matters: reasonableStartingPayment() falls back to the first entry.
    EXPECT_EQ(details->availablePayments(RVOrderSource::cdPointOfSale()),
              (QList<RVPaymentType> {PAYMENT_TYPE_3, PAYMENT_TYPE_1}));
    EXPECT_TRUE(details->keyAccountPermitsPOS());

    EXPECT_EQ(details->billPositionDescriptionEach(DISCOUNT_MODEL_U), QStringLiteral("%1 St."));
    EXPECT_EQ(details->billPositionDescriptionPackage(DISCOUNT_MODEL_U), QStringLiteral("%1 Fotopack"));
    EXPECT_EQ(details->billPositionDescriptionEach(DISCOUNT_MODEL_I), QStringLiteral("%1 Stück"));
    EXPECT_EQ(details->billPositionDescriptionPackage(DISCOUNT_MODEL_I), QStringLiteral("Paket zu %1"));
    // The two wordings of a model are independent: here the one for single items is absent while
    // the one for packages is set.
    EXPECT_EQ(details->billPositionDescriptionEach(DISCOUNT_MODEL_B), QString());
    EXPECT_EQ(details->billPositionDescriptionPackage(DISCOUNT_MODEL_B), QStringLiteral("%1-Stück-Paket %2"));

    EXPECT_EQ(details->currency(), QStringLiteral("CHF"));
    EXPECT_EQ(details->secondaryCurrency(), QStringLiteral("EUR"));
    // The file states the factor as 2 and the accessor returns its reciprocal, 1 / 2.
    EXPECT_DOUBLE_EQ(details->secondaryCurrencyFactor(), 0.5);

    // The disallowed group 8 is not kept but still takes its tab position.
    const RVAPMShippingGroupManager *groups = RVAPMShippingGroupManager::instance();
    // The positions follow the place in the file: 7 takes 0, the dropped 8 takes 1 and 9 takes 2.
    EXPECT_EQ(groups->keys(), (QList<int> {7, 9}));
    EXPECT_EQ(groups->value(7)->priceListTabPosition(), 0);
    EXPECT_EQ(groups->value(9)->priceListTabPosition(), 2);
    EXPECT_TRUE(groups->isBrand(9));

    const RVClientStrategyException strategy = details->clientStrategyException();
    EXPECT_EQ(strategy.connectStrategy(), CONNECT_STRATEGY_VEXO_CORVANA);
    EXPECT_EQ(strategy.dnsMailSuffix(), QStringLiteral("v.example"));
    EXPECT_TRUE(details->canModifyAccountData());

    // " gallery " and a text that is no key give one entry.
    EXPECT_TRUE(details->supportsImageExport(IMAGE_EXPORT_GALLERY));
    EXPECT_FALSE(details->supportsImageExport(IMAGE_EXPORT_WQO));
}

TEST(RVOrderingDetailsTest, AMissingIconFileLeavesTheIconsEmpty)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Has to exist before the edition, since the icon file is looked for during the load.
    const RVMessageCapture capture;
    const Edition edition(orderingDetails(), false);
    for (const RVOrderingDetailItem *item : edition.details()->orderingDetails())
        EXPECT_TRUE(item->iconFilename().isEmpty()) << qPrintable(item->name());
    // A missing icon file is a normal state and is not reported.
    EXPECT_EQ(capture.count(QStringLiteral("filenames.xml")), 0);
}

TEST(RVOrderingDetailsTest, PaymentMethodQueries)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(orderingDetails(QString(), QString()));
    const RVOrderingDetails *details = edition.details();

    // 1 stands for both cards and 9 for the transfer method, in the place of each.
    EXPECT_EQ(ids(details->orderingDetails()), (QList<int> {0, 77, 0, 3, 2}));
    EXPECT_EQ(details->namesOfOrderingDetails(),
              (QStringList {QStringLiteral("Barzahlung"), QStringLiteral("Visa"), QStringLiteral("Master"),
                            QStringLiteral("Giro"), QStringLiteral("Nachnahme")}));
    EXPECT_EQ(details->namesOfOrderingDetails(PAYMENT_CLASS_CREDIT_CARDS),
              (QStringList {QStringLiteral("Visa"), QStringLiteral("Master")}));
    // Unlike detailsList(), this query answers an unknown class with an empty list.
    EXPECT_TRUE(details->namesOfOrderingDetails(RVPaymentClass(5)).isEmpty());
    EXPECT_EQ(details->availableMailOrderPaymentTypes(),
              (QList<RVPaymentType> {PAYMENT_TYPE_1, PAYMENT_TYPE_9, PAYMENT_TYPE_2}));

    // The CD point of sale permits 3 and 1: both cards, no cash, no transfer.
    EXPECT_EQ(ids(details->orderingDetails(RVOrderSource::cdPointOfSale())), (QList<int> {77, 0}));
    EXPECT_EQ(ids(details->orderingDetails(RVOrderSource::onlinePointOfSale())), QList<int> {0});
    EXPECT_TRUE(details->orderingDetails(RVOrderSource::cdMailOrder()).isEmpty());

    const RVOrderSource mail = RVOrderSource::onlineMailOrder();
    // Both cards have type 1, so the card code decides which name is returned. An unknown code, or
    // a source that does not permit the type, gives a null string.
    EXPECT_EQ(details->nameOfPaymentType(mail, PAYMENT_TYPE_1, QStringLiteral("MC")), QStringLiteral("Master"));
    EXPECT_TRUE(details->nameOfPaymentType(mail, PAYMENT_TYPE_1, QStringLiteral("AMEX")).isNull());
    EXPECT_TRUE(
        details->nameOfPaymentType(RVOrderSource::onlinePointOfSale(), PAYMENT_TYPE_1, QStringLiteral("MC")).isNull());
    // This looks up the entry itself and does not expand it, so 9 gives its own name, while the
    // list of names above shows the transfer method in its place.
    EXPECT_EQ(details->nameOfOrderingDetail(PAYMENT_CLASS_PAY_METHODS, 9), QStringLiteral("Sofort"));
    // An id that is not found gives a text made of the class number and the id. 77 exists as a
    // credit card, so the search stays within the class asked for.
    EXPECT_EQ(details->nameOfOrderingDetail(PAYMENT_CLASS_ONLINE_TRANSFER_METHODS, 77),
              QStringLiteral("OrderingDetail 2, 77"));
}

TEST(RVOrderingDetailsTest, StartingPaymentAndOrderWays)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(orderingDetails(QString(), QString()));
    RVOrderingDetails *details = edition.details();
    const RVOrderSource cd = RVOrderSource::cdPointOfSale();
    const RVOrderSource none = RVOrderSource::cdMailOrder();
    struct Case
    {
        RVOrderSource source;
        RVPaymentType wanted;
        // Expected result without the partner strategy.
        RVPaymentType plain;
        // Expected result for the same call after the download that sets the strategy.
        RVPaymentType partner;
    };
    // The partner edition (connect strategy 3) always starts with 4, whatever is permitted.
    const Case cases[] = {{cd, PAYMENT_TYPE_NONE, PAYMENT_TYPE_3, PAYMENT_TYPE_4},
                          {cd, PAYMENT_TYPE_1, PAYMENT_TYPE_1, PAYMENT_TYPE_4},
                          {cd, PAYMENT_TYPE_5, PAYMENT_TYPE_3, PAYMENT_TYPE_4},
                          {none, PAYMENT_TYPE_1, PAYMENT_TYPE_NONE, PAYMENT_TYPE_4}};
    // A wanted type is taken if the source permits it. Otherwise the first permitted type is used,
    // or none if there is no permitted type: the CD point of sale permits 3 and 1, so a wanted 1
    // stays 1 while 5 becomes 3.
    for (const Case &c : cases)
        EXPECT_EQ(details->reasonableStartingPayment(c.source, c.wanted), c.plain) << c.wanted;
    EXPECT_EQ(details->reasonableStartingPayment(cd), PAYMENT_TYPE_3);
    EXPECT_EQ(details->reasonableStartingPayment(none), PAYMENT_TYPE_NONE);

    EXPECT_TRUE(details->canCdPointOfSale());
    EXPECT_TRUE(details->canOnlineMailOrder());
    EXPECT_FALSE(details->canCdMailOrder());
    EXPECT_TRUE(details->canAnyOnlineOrder());
    // False because online sources are offered as well; the download at the end of the test takes
    // them out.
    EXPECT_FALSE(details->canOnlyCdPointOfSale());
    // Any delivery type: mail order or point of sale of the input source.
    EXPECT_TRUE(details->orderSourceEnabled(RVOrderSource(INPUT_SOURCE_CD, DELIVERY_TYPE_UNKNOWN)));
    EXPECT_FALSE(details->orderSourceEnabled(RVOrderSource(INPUT_SOURCE_KIOSK, DELIVERY_TYPE_UNKNOWN)));

    // The strategy is spelled with capitals here and in lower case elsewhere. Both have to be
    // recognised, or the partner column would not match.
    edition.download(orderingDetails(QString(), QStringLiteral("connect_strategy=\"VEXO-Corvana\"")));
    for (const Case &c : cases)
        EXPECT_EQ(details->reasonableStartingPayment(c.source, c.wanted), c.partner) << c.wanted;
    // The call without a wanted type is not bound to 4: even with the partner strategy it returns
    // the first permitted type.
    EXPECT_EQ(details->reasonableStartingPayment(cd), PAYMENT_TYPE_3);

    // CD point of sale alone.
    QString only = QString::fromUtf8(orderingDetails(QString(), QString()));
    // The pattern must match the fixture text exactly. If the two sources are written differently
    // there, nothing is removed and the expectations below fail.
    only.replace(
        QStringLiteral("<s input_source=\"0\" delivery_type=\"1\"/><s input_source=\"0\" delivery_type=\"0\"/>"),
        QString());
    edition.download(only.toUtf8());
    EXPECT_FALSE(details->canMailOrder());
    // The replacement takes out only the delivery types 1 and 0 of input source 0. A source
    // without a delivery type does not count against CD alone.
    EXPECT_TRUE(details->canOnlyCdPointOfSale());
    EXPECT_TRUE(details->canPointOfSale());
}

TEST(RVOrderingDetailsTest, ImageExportsAndTheNordanaStrategy)
{
    if (!RVTestChild::inFreshProcess())
        return;
    QString both = QString::fromUtf8(orderingDetails(QString(), QString()));
    // The blanks around the old value belong to the pattern; without them nothing would be
    // replaced.
    both.replace(QStringLiteral("type=\" gallery \""), QStringLiteral("type=\"gallery,wqo\""));
    const Edition edition(both.toUtf8());
    RVOrderingDetails *details = edition.details();
    // One entry holding both flags matches only the query for both.
    EXPECT_TRUE(details->supportsImageExport(RVImageExportTypeEnum(IMAGE_EXPORT_GALLERY | IMAGE_EXPORT_WQO)));
    EXPECT_FALSE(details->supportsImageExport(IMAGE_EXPORT_GALLERY));
    EXPECT_FALSE(details->supportsImageExport(IMAGE_EXPORT_WQO));
    // The image export entry is the same as before, yet the answers change: with this strategy the
    // entry no longer decides, and the query for one flag succeeds. The attribute goes in front of
    // dns_mail_suffix and so lands in the same element.
    edition.download(both.toUtf8().replace("dns_mail_suffix", "connect_strategy=\"nordana-xvp\" dns_mail_suffix"));
    EXPECT_TRUE(details->supportsImageExport(IMAGE_EXPORT_WQO));
    EXPECT_FALSE(details->supportsImageExport(IMAGE_EXPORT_GALLERY));
}

TEST(RVOrderingDetailsTest, CurrencyFactorsAndOrder)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition;
    RVOrderingDetails *details = edition.details();
    struct Case
    {
        const char *currencies;
        const char *currency;
        const char *secondary; // null: none
        // The reciprocal of the factor in the file, or 1.0 when there is no secondary currency.
        double factor;
        // How often the message about a bad factor is expected during one load.
        int warnings;
    };
    const Case cases[] = {
        {"<c id=\"CHF\"/><c id=\"EUR\" factor=\"2\"/>", "CHF", "EUR", 0.5, 0},
        // A primary currency after the secondary one drops it again.
        {"<c id=\"EUR\" factor=\"2\"/><c id=\"CHF\"/>", "CHF", nullptr, 1.0, 0},
        {"<c id=\"CHF\"/><c id=\"EUR\" factor=\"abc\"/>", "CHF", nullptr, 1.0, 1},
        {"<c id=\"CHF\"/><c id=\"EUR\" factor=\"0\"/>", "CHF", nullptr, 1.0, 1},
        {"<c id=\"CHF\"/><c id=\"EUR\" factor=\"-2\"/>", "CHF", nullptr, 1.0, 1},
        {"<c id=\"CHF\"/><c id=\"EUR\" factor=\"inf\"/>", "CHF", nullptr, 1.0, 1},
        {"<c/>", "EUR", nullptr, 1.0, 0},
        // Nothing carries over from the file read before.
        {"", "EUR", nullptr, 1.0, 0},
    };
    // A factor that is no number, zero, negative or infinite drops the secondary currency and is
    // reported once. Zero has no reciprocal, and that of infinity would be 0, which is no usable
    // factor. A currency without an id, or no currency at all, leads to EUR without a message.
    for (const Case &c : cases) {
        // Created anew for each case, so the count starts at zero and covers just the download
        // that follows.
        const RVMessageCapture capture;
        edition.download(orderingDetails(QStringLiteral("<currencies>%1</currencies>").arg(c.currencies)));
        EXPECT_EQ(details->currency(), QString::fromUtf8(c.currency)) << c.currencies;
        EXPECT_EQ(details->hasSecondaryCurrency(), c.secondary != nullptr) << c.currencies;
        EXPECT_EQ(details->secondaryCurrency(), c.secondary ? QString::fromUtf8(c.secondary) : QString())
            << c.currencies;
        EXPECT_DOUBLE_EQ(details->secondaryCurrencyFactor(), c.factor) << c.currencies;
        EXPECT_EQ(capture.count(QStringLiteral("Fehlerhafter Umrechnungsfaktor")), c.warnings) << c.currencies;
    }

    // Another edition whose file names no currency shows neither the old one nor its wording.
    edition.resources().writeOrderingDetails(OTHER_ACCOUNT, "<content><discount_types/></content>");
    // No update() follows: the change of account number alone has to read the other file.
    RVKeyAccount::instance()->setKeyAccountNumber(OTHER_ACCOUNT);
    EXPECT_EQ(details->currency(), QStringLiteral("EUR"));
    EXPECT_FALSE(details->hasSecondaryCurrency());
    // The empty discount_types element defines no wording, so the text of the previous account
    // must be gone.
    EXPECT_EQ(details->billPositionDescriptionEach(DISCOUNT_MODEL_U), QString());
}

TEST(RVOrderingDetailsTest, GroupsWithoutIdOpenNoProducts)
{
    if (!RVTestChild::inFreshProcess())
        return;
    Resources resources;
    // Article 5 names no group and article 6 names group 7, which the ordering details contain.
    resources.writePriceList(V1_ACCOUNT,
                             "<pricelist><articles><article id=\"5\" name=\"Ohne Gruppe\" arrangement=\"trivial\">"
                             "<order_txt_lines head=\"[PRINT]\"><line>TYPE=P1</line></order_txt_lines></article>" +
                                 article(6, QStringLiteral("Gruppe 7"), 7, QStringLiteral("trivial"),
                                         QStringLiteral("[PRINT]"), QStringLiteral("P2"))
                                     .toUtf8() +
                                 "</articles></pricelist>");
    QString details = QString::fromUtf8(orderingDetails());
    // Puts two children in front of the existing groups: an element with a foreign name and a
    // group without an id. If the latter were kept under -1, an article without a group could
    // match it and become orderable.
    details.replace(QStringLiteral("<groups>"), QStringLiteral("<groups><shop id=\"4\"/><group name=\"ohne\"/>"));
    resources.writeOrderingDetails(V1_ACCOUNT, details.toUtf8());
    resources.writeKeyAccount(keyAccount());
    const RVMessageCapture capture;
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    // Called for its effect: the first access reads the file and fills the group manager. The
    // capture has to exist by then.
    RVOrderingDetails::instance();
    const RVAPMShippingGroupManager *groups = RVAPMShippingGroupManager::instance();
    EXPECT_FALSE(groups->contains(-1));
    EXPECT_EQ(groups->keys(), (QList<int> {7, 9}));
    // The skipped children still count for the tab positions.
    EXPECT_EQ(groups->value(7)->priceListTabPosition(), 2);
    // Only the foreign element causes this message; the group without an id is skipped without it.
    EXPECT_EQ(capture.count(QStringLiteral("Tag name is not group")), 1);

    RVProductRegistry *registry = RVProductRegistry::instance();
    // An assertion, since the next line dereferences the product.
    ASSERT_TRUE(registry->productWithArticleID(5));
    EXPECT_FALSE(registry->productWithArticleID(5)->isOrderable());
    EXPECT_TRUE(registry->productWithArticleID(6)->isOrderable());
}

TEST(RVOrderingDetailsTest, TheKioskFollowsThePriceList)
{
    if (!RVTestChild::inFreshProcess())
        return;
    Resources resources;
    resources.writePriceList(V1_ACCOUNT,
                             "<pricelist><articles>" +
                                 article(6, QStringLiteral("Sofortdruck"), 23, QStringLiteral("trivial"),
                                         QStringLiteral("[PRINT]"), QStringLiteral("K1"))
                                     .toUtf8() +
                                 "</articles></pricelist>");
    resources.writePriceList(OTHER_ACCOUNT, priceList(false));
    resources.writeOrderingDetails(V1_ACCOUNT, "<content/>");
    resources.writeOrderingDetails(OTHER_ACCOUNT, orderingDetails());
    // Starts with the account that has no kiosk product, so the answer has to change with the
    // account and cannot be left over from the first load.
    RVKeyAccount::instance()->setKeyAccountNumber(OTHER_ACCOUNT);
    RVOrderingDetails *details = RVOrderingDetails::instance();
    // The fixture names a kiosk source, but that entry is dropped on loading and does not open the
    // kiosk.
    EXPECT_FALSE(details->canKioskOnSite());
    // No order source names the kiosk; the products of shipping group 23 open it.
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    EXPECT_TRUE(details->availableOrderSources().isEmpty());
    // The kiosk is open although the file offers no order source at all, so this answer must not
    // depend on that list.
    EXPECT_TRUE(details->canKioskOnSite());
}

TEST(RVOrderingDetailsTest, PriceListStaleness)
{
    if (!RVTestChild::inFreshProcess())
        return;
    Resources resources;
    // Serves as the basis of all four price lists. The others are made from copies, because
    // replace() changes the array it is called on.
    const QByteArray undated = priceList(false);
    resources.writePriceList(V1_ACCOUNT, undated);
    resources.writeOrderingDetails(V1_ACCOUNT, orderingDetails());
    // The latest group changed 2026-02-10T08:00.
    resources.writePriceList(
        OTHER_ACCOUNT, QByteArray(undated).replace("<pricelist>", "<pricelist timestamp=\"2026-02-11T00:00:00\">"));
    resources.writeOrderingDetails(OTHER_ACCOUNT, orderingDetails());
    resources.writePriceList(
        75, QByteArray(undated).replace("<pricelist>", "<pricelist timestamp=\"2026-02-05T00:00:00\">"));
    resources.writeOrderingDetails(75, orderingDetails());
    resources.writePriceList(
        76, QByteArray(undated).replace("<pricelist>", "<pricelist timestamp=\"2026-02-05T00:00:00\">"));
    resources.writeOrderingDetails(76, "<content><groups/></content>");

    RVKeyAccount *account = RVKeyAccount::instance();
    RVOrderingDetails *details = RVOrderingDetails::instance();
    struct Case
    {
        int account;
        bool stale;
    };
    // A price list without a timestamp is stale, one dated after the latest group change is not,
    // and one dated before it is. The last account has the same old timestamp but no groups, so
    // there is no change the list could have missed.
    for (const Case c : {Case {V1_ACCOUNT, true}, Case {OTHER_ACCOUNT, false}, Case {75, true}, Case {76, false}}) {
        account->setKeyAccountNumber(c.account);
        EXPECT_EQ(details->priceListNeedsToBeUpdated(), c.stale) << c.account;
    }
    // The loop ended with account 76, which has no groups and therefore no last change.
    EXPECT_TRUE(details->lastChangeInPriceList().isNull());
    account->setKeyAccountNumber(75);
    // The time comes from the groups in the ordering details, not from the timestamp of the price
    // list, which is older here.
    EXPECT_EQ(details->lastChangeInPriceList(), QDateTime(QDate(2026, 2, 10), QTime(8, 0)));
}

TEST(RVOrderingDetailsTest, AnUnreadableDownloadKeepsTheEdition)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition;
    RVOrderingDetails *details = edition.details();
    const QStringList before = snapshot(details);
    // This pointer and the one to the group are taken before the reloads and read again after
    // them. Callers may hold such objects, so a reload must not delete them.
    const RVOrderingDetailItem *visa = details->detailsList(PAYMENT_CLASS_CREDIT_CARDS)->first();
    const RVAPMShippingGroup *group = RVAPMShippingGroupManager::instance()->value(7);
    // Connected after the first load, so that one is not counted.
    QSignalSpy changed(details, &RVOrderingDetails::changed);

    // Reading the same file again changes nothing; the held objects stay usable.
    details->update();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(visa->name(), QStringLiteral("Visa"));
    EXPECT_EQ(group->name(), QStringLiteral("Standard"));

    const QByteArray full = orderingDetails();
    {
        const RVMessageCapture capture;
        // "<groups>" has eight characters, so the cut falls twelve bytes into its content. The
        // sections in front of it are complete; a reader that applied each one as it went would
        // already have changed the state before meeting the error.
        edition.download(full.left(full.indexOf("<groups>") + 20));
        EXPECT_GE(capture.count(QStringLiteral("unreadable")), 1);
    }
    EXPECT_TRUE(details->lastLoadFailed());
    EXPECT_EQ(snapshot(details), before);
    // Checked apart from the snapshot: the strategy too has to survive the failed load.
    EXPECT_EQ(details->clientStrategyException().connectStrategy(), CONNECT_STRATEGY_VEXO_CORVANA);
    EXPECT_EQ(changed.count(), 0);

    edition.download(full);
    // A good file clears the failure flag even if its content equals the state that was kept.
    EXPECT_FALSE(details->lastLoadFailed());
    EXPECT_EQ(snapshot(details), before);

    // A file without a child keeps the strategy; a file without the element resets it.
    edition.download(QByteArray(full).replace(
        QByteArrayLiteral(
            "<client_strategy_exception connect_strategy=\"vexo-corvana\" dns_mail_suffix=\"v.example\"/>"),
        QByteArray()));
    EXPECT_EQ(details->clientStrategyException().connectStrategy(), CONNECT_STRATEGY_VEXO_CORVANA);
    EXPECT_EQ(details->clientStrategyException().dnsMailSuffix(), QStringLiteral("v.example"));
    edition.download("<content><pay_methods><m id=\"0\"/></pay_methods></content>");
    EXPECT_EQ(details->clientStrategyException(), RVClientStrategyException());
    // The file just read has neither cards nor groups, yet the objects of the earlier one can
    // still be read.
    EXPECT_EQ(visa->name(), QStringLiteral("Visa"));
    EXPECT_EQ(group->name(), QStringLiteral("Standard"));
    // Only the two files that changed something were announced.
    EXPECT_EQ(changed.count(), 2);
}

TEST(RVOrderingDetailsTest, AMissingOrUnreadableFileOfANewEditionOffersNothing)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition;
    RVOrderingDetails *details = edition.details();
    QSignalSpy changed(details, &RVOrderingDetails::changed);
    // Describes the state after a failed load for a new account. Unlike a failed download for the
    // account in use, nothing may be kept, because it would be offered under the wrong account.
    // The known payment classes still give empty lists, not null pointers. theWhen names the case
    // in the output.
    auto expectEmpty = [details](const char *theWhen) {
        EXPECT_TRUE(details->lastLoadFailed()) << theWhen;
        for (RVPaymentClass payClass : RVOrderingDetails::payClasses())
            EXPECT_TRUE(details->detailsList(payClass)->isEmpty()) << theWhen;
        EXPECT_TRUE(details->availableOrderSources().isEmpty()) << theWhen;
        EXPECT_TRUE(RVAPMShippingGroupManager::instance()->isEmpty()) << theWhen;
        EXPECT_EQ(details->clientStrategyException(), RVClientStrategyException()) << theWhen;
        EXPECT_FALSE(details->requiresDOI()) << theWhen;
        EXPECT_FALSE(details->supportsImageExport(IMAGE_EXPORT_GALLERY)) << theWhen;
    };
    {
        const RVMessageCapture capture;
        RVKeyAccount::instance()->setKeyAccountNumber(OTHER_ACCOUNT);
        // A missing file has its own message, different from that for a file that does not parse.
        EXPECT_EQ(capture.count(QStringLiteral("no ordering details")), 1);
    }
    expectEmpty("missing");
    // Emptying the state is a change and is announced once.
    EXPECT_EQ(changed.count(), 1);

    // Well-formed up to its end but with both elements left open, so the parser fails only when
    // the text runs out.
    edition.resources().writeOrderingDetails(V2_ACCOUNT, "<content><pay_methods>");
    {
        const RVMessageCapture capture;
        // Goes back to the complete edition first. Without this step the state would still be
        // empty from the missing file, and the check for V2_ACCOUNT would prove nothing.
        RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
        RVKeyAccount::instance()->setKeyAccountNumber(V2_ACCOUNT);
        EXPECT_GE(capture.count(QStringLiteral("nothing can be ordered")), 1);
    }
    expectEmpty("unreadable");

    // The file that the edition in use lost is missing, not unreadable.
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    // If the file could not be removed, update() would just read it again and the checks below
    // would say nothing about a missing file.
    ASSERT_TRUE(edition.resources().removeOrderingDetails(V1_ACCOUNT));
    // The account stays the same, yet the state is emptied: only a file that exists and does not
    // parse lets the previous content stand.
    details->update();
    expectEmpty("removed");
}

} // namespace
