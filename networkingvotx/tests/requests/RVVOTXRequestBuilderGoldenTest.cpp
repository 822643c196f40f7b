/*
 * Compares the request texts of RVVOTXRequestBuilder with stored fixture files and checks their
 * header and their stability. goldens() pairs a file name with a function that builds the text,
 * and the three tests walk that table, so a new row is covered by all of them. Customer rows run
 * prepareCustomer() first, because the builder takes customer data from the RVCustomer singleton
 * and not from arguments. golden() loads the expected text and fills in the id of this machine.
 * Singleton and builder settings outlive a row, so the order of rows can matter.
 */
#include "customer/record/RVCustomerAddress.h"
#include "networkingvotx/tests/requests/RVVOTXRequestFixture.h"
#include "testsupport/RVHashSeedDeterminism.h"

#include <functional>
#include <vector>

namespace {

// Stands in the fixture files where the machine id belongs. The id differs between machines, so a
// stored value would match on one machine only.
const QString MACHINE_ID_MARK = QStringLiteral("@MACHINE_ID@");

class RVVOTXRequestGoldenTest : public RVVOTXRequestTest
{
protected:
    // One row of the table: a fixture and the call that must reproduce it.
    struct Golden
    {
        const char *file;
        // Deferred on purpose: nothing is built while the table is made, so any state the row sets
        // up is in place just before its own request is built.
        std::function<QString()> build;
    };

    // A customer with personal fields, loyalty data, a new billing address and three
    // stored addresses, two of them changed.
    static void prepareCustomer()
    {
        // The singleton keeps its fields between rows and tests; without this, values from an
        // earlier request could end up in the next text.
        RVCustomer::instance()->clearCustomer();
        set(CUSTOMER_FIELD_LOGIN, QStringLiteral("anna.k"));
        set(CUSTOMER_FIELD_PWD, QStringLiteral("Geheim-42"));
        set(CUSTOMER_FIELD_DOI, QStringLiteral("1"));
        set(CUSTOMER_FIELD_DOI_ACTION, QStringLiteral("optin"));
        set(CUSTOMER_FIELD_CONTACT_EMAIL, QStringLiteral("anna@beispiel.test"));
        set(CUSTOMER_FIELD_ACCEPT_NEWS_LETTER, QStringLiteral("1"));
        set(CUSTOMER_FIELD_CUSTOMER_CARD, QStringLiteral("Ferro 77"));
        set(CUSTOMER_FIELD_LOYALTY_TYPE, QStringLiteral("ferro"));
        set(CUSTOMER_FIELD_LOYALTY_ID, QStringLiteral("L-55"));
        set(CUSTOMER_FIELD_PIN, QStringLiteral("9911"));
        // One id ties the eight billing fields below to the same address. Of the stored addresses,
        // A1 has an id and the action "update", A2 has "insert" but no id yet, and A3 has an id
        // but no action, which makes it the unchanged one.
        const QString billing = RVCustomerAddress::newBillingAddressId();
        set(CUSTOMER_FIELD_ADDRESS_TYPE, QStringLiteral("billing"), billing);
        set(CUSTOMER_FIELD_SALUTATION, QStringLiteral("Frau"), billing);
        set(CUSTOMER_FIELD_FIRSTNAME, QStringLiteral("Anna"), billing);
        set(CUSTOMER_FIELD_LASTNAME, QStringLiteral("K\u00f6hler"), billing);
        set(CUSTOMER_FIELD_STREET, QStringLiteral("Hauptstr. 1"), billing);
        set(CUSTOMER_FIELD_ZIP, QStringLiteral("10115"), billing);
        set(CUSTOMER_FIELD_CITY, QStringLiteral("Berlin"), billing);
        set(CUSTOMER_FIELD_ISO_COUNTRY, QStringLiteral("DE"), billing);
        set(CUSTOMER_FIELD_ADDRESS_ID, QStringLiteral("101"), QStringLiteral("A1"));
        set(CUSTOMER_FIELD_ADDRESS_TYPE, QStringLiteral("shipping"), QStringLiteral("A1"));
        set(CUSTOMER_FIELD_ADDRESS_ACTION, QStringLiteral("update"), QStringLiteral("A1"));
        set(CUSTOMER_FIELD_CITY, QStringLiteral("Hamburg"), QStringLiteral("A1"));
        set(CUSTOMER_FIELD_ADDRESS_TYPE, QStringLiteral("shipping"), QStringLiteral("A2"));
        set(CUSTOMER_FIELD_ADDRESS_ACTION, QStringLiteral("insert"), QStringLiteral("A2"));
        set(CUSTOMER_FIELD_CITY, QStringLiteral("K\u00f6ln"), QStringLiteral("A2"));
        set(CUSTOMER_FIELD_ADDRESS_ID, QStringLiteral("103"), QStringLiteral("A3"));
        set(CUSTOMER_FIELD_ADDRESS_TYPE, QStringLiteral("shipping"), QStringLiteral("A3"));
        set(CUSTOMER_FIELD_CITY, QStringLiteral("Bremen"), QStringLiteral("A3"));
    }

    static std::vector<Golden> goldens()
    {
        using B = RVVOTXRequestBuilder;
        // Wraps a build function so that the customer is reset to the same known state directly
        // before each call, even when the row is built several times.
        const auto withCustomer = [](std::function<QString()> theBuild) {
            // Captures theBuild by value, because the returned function is stored in the table and
            // called long after this parameter is gone.
            return [theBuild] {
                prepareCustomer();
                return theBuild();
            };
        };
        return {
            {"hello.xml", [] { return B::buildHelloRequest(); }},
            {"session.xml", [] { return B::buildSessionRequest(QString(), platform()); }},
            {"session_ticket.xml", [] { return B::buildSessionRequest(QStringLiteral("T1CK3T"), platform()); }},
            {"version.xml", [] { return B::buildVersionRequest(false, platform()); }},
            {"version_generic.xml", [] { return B::buildVersionRequest(true, platform()); }},
            {"login.xml", [] { return B::buildLoginRequest(QStringLiteral("anna.k"), QStringLiteral("Geheim-42")); }},
            {"user.xml", [] { return B::buildUserRequest(); }},
            {"sendnewpassword.xml", [] { return B::buildSendNewPasswordRequest(QStringLiteral("anna.k")); }},
            {"userinsert.xml", withCustomer([] { return B::buildUserInsertRequest(); })},
            {"userupdate.xml", withCustomer([] { return B::buildUserUpdateRequest(false); })},
            {"userupdate_addresses.xml", withCustomer([] { return B::buildUserUpdateRequest(true); })},
            {"updatelogin.xml", withCustomer([] {
                 // The first two flags are false and the login and password arguments are null, so
                 // the stored "anna.k" and "Geheim-42" are sent. The third flag is true here;
                 // loginUpdateSendsTheStoredValuesUnlessToldOtherwise covers false, where the
                 // e-mail is left out.
                 return B::buildUpdateLoginRequest(false, false, true, QString(), QString(),
                                                   QStringLiteral("partner@beispiel.test"));
             })},
            {"pricelist.xml",
             [] {
                 // This is a class-wide setting of the builder, not an argument. The
                 // pricelist_forced.xml row makes no such call itself, so keep it behind this one.
                 B::setSupportedDiscountTypes({QStringLiteral("coupon"), QStringLiteral("volume")});
                 return B::buildPricelistRequest(false);
             }},
            {"pricelist_forced.xml", [] { return B::buildPricelistRequest(true); }},
            {"orderingdetails.xml", [] { return B::buildOrderingDetailsRequest(); }},
            {"terms.xml", [] { return B::buildTermsRequest(); }},
            {"reloadableresources.xml", [] { return B::buildReloadResourcesRequest(); }},
            {"messageoftheday.xml", [] { return B::buildMessageOfTheDayRequest(); }},
            {"generickeyaccounts.xml", [] { return B::buildGenericKeyAccountRequest(); }},
            {"newsletter_subscribe.xml",
             [] { return B::buildGenericNewsletterRequest(true, QStringLiteral("anna@beispiel.test")); }},
            {"newsletter_unsubscribe.xml",
             [] { return B::buildGenericNewsletterRequest(false, QStringLiteral("anna@beispiel.test")); }},
            {"registerfeature.xml", [] { return B::buildRegisterFeatureRequest(QStringLiteral("kiosk-export")); }},
            {"locationlist_all.xml", [] { return B::buildLocationlistAllRequest(false); }},
            {"locationlist_all_onsite.xml", [] { return B::buildLocationlistAllRequest(true); }},
            {"locationlist_city.xml", [] { return B::buildLocationlistCityRequest(QStringLiteral("Berlin"), false); }},
            {"locationlist_city_onsite.xml",
             [] { return B::buildLocationlistCityRequest(QStringLiteral("Berlin"), true); }},
            {"locationlist_zip.xml", [] { return B::buildLocationlistZipRequest(QStringLiteral("10115"), false); }},
            {"locationlist_zip_onsite.xml",
             [] { return B::buildLocationlistZipRequest(QStringLiteral("10115"), true); }},
            {"locationlist_favorite.xml",
             [] { return B::buildLocationlistFavoriteRequest(QStringLiteral("4711"), false); }},
            {"locationlist_favorite_onsite.xml",
             [] { return B::buildLocationlistFavoriteRequest(QStringLiteral("4711"), true); }},
            {"couponcheck.xml", [] { return B::buildCouponCheckRequest(QStringLiteral("SOMMER-10")); }},
            {"uploadctrl_start.xml", [] { return B::buildUploadCtrlRequest(QStringLiteral("bulk_start")); }},
            {"uploadctrl_stop.xml", [] { return B::buildUploadCtrlRequest(QStringLiteral("bulk_stop")); }},
            {"orderfinish_whole.xml", [] { return B::buildOrderFinishRequest(QStringLiteral("txn=77&state=ok")); }},
            {"orderfinish_leading.xml", [] { return B::buildOrderFinishRequest(QStringLiteral("?txn=77&state=ok")); }},
            {"orderfinish_trailing.xml",
             [] { return B::buildOrderFinishRequest(QStringLiteral("https://pay.test/return?")); }},
            {"orderfinish_empty.xml", [] { return B::buildOrderFinishRequest(QString()); }},
            {"endsession_normal.xml",
             [] {
                 // A reason is passed although the session ends normally, so the fixture also pins
                 // how the two go together.
                 return B::buildEndSessionRequest(true, RVVOTXAbortReason(VOTX_ABORT_REASON_TIME, QStringLiteral("x")));
             }},
            {"endsession_abort_0.xml",
             [] {
                 return B::buildEndSessionRequest(false,
                                                  RVVOTXAbortReason(VOTX_ABORT_REASON_UNKNOWN, QStringLiteral("egal")));
             }},
            {"endsession_abort_6.xml",
             [] {
                 // Two reasons are joined as bit flags; | on plain enum values yields an integer,
                 // hence the cast back to the enum. The text holds an ampersand, a character XML
                 // must escape.
                 return B::buildEndSessionRequest(
                     false,
                     RVVOTXAbortReason(RVVOTXAbortReasonTypeEnum(VOTX_ABORT_REASON_TIME | VOTX_ABORT_REASON_UPLOAD),
                                       QStringLiteral("Zu langsam & zu teuer")));
             }},
        };
    }

    // Returns the expected text of one fixture, read from the source tree through
    // RV_TEST_SOURCE_DIR, so the working directory of the test run does not matter.
    static QString golden(const char *theFile)
    {
        const QByteArray bytes = RVTestEnvironment::readFile(QStringLiteral(RV_TEST_SOURCE_DIR "/requests/golden/") +
                                                             QLatin1String(theFile));
        // The id is put in after decoding, at each place where the mark occurs. A fixture without
        // the mark comes back unchanged.
        return QString::fromUtf8(bytes).replace(MACHINE_ID_MARK, RVVOTXRequestBuilder::createMachineId());
    }
};

TEST_F(RVVOTXRequestGoldenTest, everyRequestMatchesItsFixtureByteForByte)
{
    for (const Golden &request : goldens()) {
        const QString expected = golden(request.file);
        // An empty expectation ends the test at once and names the fixture, instead of reporting a
        // long text difference.
        ASSERT_FALSE(expected.isEmpty()) << request.file;
        // EXPECT lets the loop go on, so one run lists all fixtures that differ. Both sides become
        // UTF-8 strings, which keeps the failure output readable.
        EXPECT_EQ(request.build().toStdString(), expected.toStdString()) << request.file;
    }
}

TEST_F(RVVOTXRequestGoldenTest, everyRequestParsesBackWithItsRootNamedTwiceInTheHeader)
{
    const QString prefix = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ");
    // Guards the number used in the cut below: 38 characters of XML declaration, one line feed and
    // 10 characters of "<!DOCTYPE ".
    ASSERT_EQ(prefix.size(), 49);
    for (const Golden &request : goldens()) {
        const QString text = request.build();
        // The root name is taken from the parsed document, so the header is checked against the
        // element that really follows it.
        const QDomDocument document = parsed(text);
        const QString root = document.documentElement().tagName();
        // The cut adds up the prefix (49), the root, the text from " SYSTEM" to the slash (24),
        // the root again, the ending with two line feeds (8) and the "<" of the next tag (1). A
        // root of 5 characters gives 92. The last character proves that exactly two line feeds
        // stand before the markup.
        EXPECT_EQ(text.left(49 + root.size() + 24 + root.size() + 8 + 1),
                  prefix + root + QStringLiteral(" SYSTEM \"DTD_SERVER_URL/") + root + QStringLiteral(".dtd\">\n\n<"))
            << request.file;
        EXPECT_EQ(document.doctype().name(), root) << request.file;
    }
}

TEST_F(RVVOTXRequestGoldenTest, bytesDoNotDependOnTheHashSeed)
{
    // Qt can seed its hashes differently in each process, so anything written in the iteration
    // order of a QHash could change from run to run and break the byte comparison.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed([this] {
        // All requests are joined into one string, so a single comparison notices a changed order
        // in any of them.
        QString all;
        for (const Golden &request : goldens())
            all += request.build();
        return all;
    });
}

} // namespace
