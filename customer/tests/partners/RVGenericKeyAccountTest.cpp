/*
 * Checks how partner elements are parsed into key accounts, how the list looks them up, how the
 * list model presents them and how the chosen partner is stored. The tests build their accounts
 * through Partners, which owns the objects while its list, and any model filled from that list,
 * refers to them by pointer. A Partners object therefore has to outlive the model's use of its
 * accounts. The last test runs damaged variants of the same document through the same path.
 */
#include "customer/partners/RVGenericKeyAccount.h"

#include "customer/partners/RVConfigGenericKeyaccount.h"
#include "customer/partners/RVGenericKeyAccountList.h"
#include "customer/partners/RVGenericKeyAccountListModel.h"
#include "customer/tests/RVCustomerFixture.h"
#include "testsupport/RVTestChild.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QListView>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace RVCustomerFixture;

namespace {

// Each partner stands for a case: 301 has padded texts and order sources nested in sources, 302
// has the placeholder description and order_sources directly below partner, 303 has the
// placeholder in other capitals, and the last has an id that is not a number.
const QByteArray PARTNERS = "<generickeyaccounts>"
                            "<partner id=\"301\" ad_description=\" Fotos vom Markt \" short_name=\" FM \" "
                            "preselected=\"yes\" landscape_logo_url=\"https://example.de/l 1.png\" "
                            "landscape_logo_url_last_changed=\"2026-01-02T03:04:05\">"
                            "<sources><order_sources><s input_source=\"0\" delivery_type=\"1\"/>"
                            "<s input_source=\"1\" delivery_type=\"0\"/></order_sources></sources></partner>"
                            "<partner id=\"302\" ad_description=\"missing ad description\" preselected=\"true\">"
                            "<order_sources><s input_source=\"0\" delivery_type=\"0\"/></order_sources></partner>"
                            "<partner id=\"303\" ad_description=\"Missing Ad Description\" preselected=\"true\"/>"
                            "<partner id=\"x\"/>"
                            "</generickeyaccounts>";

// Encodes a solid opaque red image, so a test can tell logo pixels from transparent margin by
// colour and alpha.
QByteArray png(const QSize &theSize)
{
    QImage image(theSize, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Parses the children of the root into accounts. The list holds plain pointers into owned, and
// since members are destroyed in reverse order, the list goes before the accounts it points to.
struct Partners
{
    explicit Partners(const QByteArray &theText = PARTNERS)
    {
        const QDomElement root = answer(theText);
        // No element is filtered here, so list positions follow the document and even the partner
        // with id "x" takes a place.
        for (QDomElement element = root.firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            owned.push_back(std::make_unique<RVGenericKeyAccount>(element));
            list.append(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<RVGenericKeyAccount>> owned;
    RVGenericKeyAccountList list;
};

} // namespace

TEST(RVGenericKeyAccountTest, ReadsPartnerElements)
{
    const Edition edition;
    // The file name carries the partner id, which ties the logo to 301. It is written before the
    // accounts are built, so it is in place whenever the logo is looked up.
    edition.writeShipped(QStringLiteral("partnerlogo301.png"), png(QSize(240, 60)));
    const Partners partners;
    ASSERT_EQ(partners.list.size(), 4);
    const RVGenericKeyAccount *first = partners.list.at(0);
    EXPECT_EQ(first->keyAccountNumber(), 301);
    EXPECT_EQ(first->description(), QStringLiteral("Fotos vom Markt"));
    EXPECT_EQ(first->shortName(), QStringLiteral("FM"));
    EXPECT_TRUE(first->isDefault());
    // The blank in the attribute value has to come out percent-encoded.
    EXPECT_EQ(first->logoUrl(), QUrl(QStringLiteral("https://example.de/l%201.png")));
    EXPECT_EQ(first->logoLastChanged(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_TRUE(first->hasOrderSource(RVOrderSource(RVInputSource(0), RVDeliveryType(1))));
    EXPECT_TRUE(first->hasOrderSource(RVOrderSource(RVInputSource(1), RVDeliveryType(0))));
    // Input source and delivery type are matched as a pair: 0 and 0 each occur in the document,
    // but not in the same entry.
    EXPECT_FALSE(first->hasOrderSource(RVOrderSource(RVInputSource(0), RVDeliveryType(0))));

    // The logo is fitted and centred: 240 x 60 becomes 120 x 30 from row 15.
    const QImage logo = first->logo();
    EXPECT_EQ(logo.size(), QSize(120, 60));
    // The scaled logo covers rows 15 to 44, so rows 5 and 50 lie in the transparent margins and
    // row 30 inside the picture.
    EXPECT_EQ(logo.pixelColor(60, 5).alpha(), 0);
    EXPECT_EQ(logo.pixelColor(60, 30), QColor(Qt::red));
    EXPECT_EQ(logo.pixelColor(60, 50).alpha(), 0);

    const RVGenericKeyAccount *second = partners.list.at(1);
    // The exact lower-case placeholder counts as no description. The comparison is case-sensitive,
    // as the text of 303 is kept below.
    EXPECT_TRUE(second->description().isEmpty());
    // The 0/0 entry of 302 is not picked up because its order_sources element is not inside a
    // sources element.
    EXPECT_FALSE(second->hasOrderSource(RVOrderSource(RVInputSource(0), RVDeliveryType(0))));
    // No logo file is written for 302, yet it reports a logo, and the centre pixel of that image
    // is transparent.
    EXPECT_TRUE(second->hasLogo());
    EXPECT_EQ(second->logo().pixelColor(60, 30).alpha(), 0);
    // Without a change date in the document the current time is expected. The 60 seconds leave
    // room for a slow run.
    EXPECT_LE(qAbs(second->logoLastChanged().secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(partners.list.at(2)->description(), QStringLiteral("Missing Ad Description"));
    EXPECT_EQ(partners.list.at(3)->keyAccountNumber(), 0);
    EXPECT_EQ(second->logoFileName(), QStringLiteral("partnerlogo302.png"));

    // Partners 301, 302 and 303 are all preselected, by "yes" or "true", and the first in list
    // order wins.
    EXPECT_EQ(partners.list.defaultKeyAccount(), partners.list.at(0));
    EXPECT_EQ(partners.list.keyAccountById(302), partners.list.at(1));
    EXPECT_EQ(partners.list.keyAccountById(999), nullptr);
    EXPECT_EQ(RVGenericKeyAccountList().defaultKeyAccount(), nullptr);
}

TEST(RVGenericKeyAccountTest, ModelShowsThePartners)
{
    const Edition edition;
    const Partners partners;
    RVGenericKeyAccountListModel model;
    // The tester rechecks the model's consistency whenever it signals a change and aborts on a
    // violation. It is attached while the model is still empty, so the fill and the final clearing
    // are both watched.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QListView view;
    view.setModel(&model);
    view.show();
    model.setKeyAccounts(partners.list);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Fotos vom Markt"));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DecorationRole).value<QImage>().size(), QSize(120, 60));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::ToolTipRole).toString(),
              QStringLiteral("Klicken Sie um diesen Partner auszuwählen."));
    // The hint is the 120 x 60 logo plus 6 pixels in width and 4 in height.
    EXPECT_EQ(model.data(model.index(1, 0), Qt::SizeHintRole).toSize(), QSize(126, 64));
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::EditRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.keyAccount(3), partners.list.at(3));
    // Row 4 is one past the end and must give null instead of reading beyond the list.
    EXPECT_EQ(model.keyAccount(4), nullptr);
    EXPECT_EQ(model.indexForKeyAccount(partners.list.at(2)).row(), 2);
    // Lookup goes by the account object, so one that was never put into the model has no index.
    RVGenericKeyAccount stranger;
    EXPECT_FALSE(model.indexForKeyAccount(&stranger).isValid());
    model.setKeyAccounts(RVGenericKeyAccountList());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(RVGenericKeyAccountTest, ChosenPartnerIsStored)
{
    // The config is a singleton and the first check expects no partner chosen yet, so the body
    // runs only in a process that has not touched it.
    if (!RVTestChild::inFreshProcess())
        return;
    EXPECT_EQ(RVConfigGenericKeyaccount::instance()->genericKeyAccount(), 0);
    RVConfigGenericKeyaccount::instance()->setGenericKeyAccount(302);
    // Reloading replaces what is in memory by what is stored, which shows that the setter has
    // written the number out.
    RVConfigGenericKeyaccount::instance()->loadSettings();
    EXPECT_EQ(RVConfigGenericKeyaccount::instance()->genericKeyAccount(), 302);
    // A separate config object reads the raw key, so the check does not depend on the singleton's
    // own state.
    RVConfig other;
    other.startSettings();
    EXPECT_EQ(other.readNumEntry(QStringLiteral("GenericMasterKeyAccount"), 0), 302);
    other.endSettings();
}

TEST(RVGenericKeyAccountTest, HostilePartnerDocuments)
{
    const Edition edition;
    // The fixed seed gives the same random sequence on each run, so a failing round can be
    // repeated.
    QRandomGenerator random(9507);
    for (int round = 0; round < 200; ++round) {
        // A mutated document may yield few or no accounts, and then the round only proves that
        // parsing copes with it. Accounts that do result must still deliver a logo of the full 120
        // x 60, however damaged their attributes are.
        const Partners partners(mutate(PARTNERS, &random));
        for (const RVGenericKeyAccount *account : partners.list)
            EXPECT_EQ(account->logo().size(), QSize(120, 60));
    }
}
