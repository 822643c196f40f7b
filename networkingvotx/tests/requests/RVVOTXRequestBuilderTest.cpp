/*
 * Checks the rules by which RVVOTXRequestBuilder fills its requests: which elements appear, in
 * what order and with which values. A typical test sets up the builder's client id, the platform
 * facts or the RVCustomer singleton, builds a text, parses it back and looks at the resulting DOM,
 * so escaping is tested along with content. Building can also write back: the user requests store
 * address numbers in the customer, and some tests read those afterwards. The last two tests cover
 * the machine id without the request fixture.
 */
#include "customer/record/RVCustomerAddress.h"
#include "networkingvotx/tests/requests/RVVOTXRequestFixture.h"

#include <QDomNamedNodeMap>
#include <QRandomGenerator>

#include <algorithm>

namespace {

using B = RVVOTXRequestBuilder;

// Lists the tag names of the direct children in document order. Text nodes are skipped and
// repeated tags stay repeated, so comparing the list also finds extra, missing or swapped
// elements. A null element gives an empty list.
QStringList childNames(const QDomElement &theElement)
{
    QStringList names;
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

QDomElement root(const QString &theText)
{
    return RVVOTXRequestTest::parsed(theText).documentElement();
}

// Returns a null element when the request has no statistics. Lookups on a null element give null
// elements and empty texts, which is why tests for empty text first check that the element exists.
QDomElement statistics(const QString &theText)
{
    return root(theText).firstChildElement(QStringLiteral("statistics"));
}

// The elements that open an identified request, in the order they must be written; the lists are
// compared position by position.
const QStringList IDENTITY = {QStringLiteral("keyacc_id"), QStringLiteral("client_id"),
                              QStringLiteral("client_version"), QStringLiteral("client_name"),
                              QStringLiteral("locale")};

TEST_F(RVVOTXRequestTest, affiliateIdGoesIntoTheStatisticsAtExactly64Characters)
{
    for (const int length : {63, 64, 65}) {
        // Pads the five characters of "SCID_" with "x": 59 of them give 64 characters, while 58
        // and 60 give the neighbours on both sides of the limit.
        const QString affiliate = QStringLiteral("SCID_").leftJustified(length, QLatin1Char('x'));
        B::setVOTXClientID(RVVOTXClientID(affiliate, QLocale(), QString(), QString(), QString(), QString()));
        const QDomElement element =
            statistics(B::buildSessionRequest(QString(), platform())).firstChildElement(QStringLiteral("affiliate_id"));
        // Compares two booleans, so one line covers both the rejected lengths and the accepted
        // one.
        EXPECT_EQ(element.isNull(), length != 64) << length;
        if (length == 64) {
            EXPECT_EQ(element.text(), affiliate);
        }
    }
}

TEST_F(RVVOTXRequestTest, smallCustomerIdNeedsTheLowerCasePrefix)
{
    const struct
    {
        const char *affiliate;
        // The prefix must match in case and stand at the very start: "SCID_7" and "Scid_7" fail on
        // case, "xscid_7" on position.
        bool written;
    } cases[] = {{"scid_7", true}, {"SCID_7", false}, {"Scid_7", false}, {"xscid_7", false}, {"", false}};
    for (const auto &row : cases) {
        const QString affiliate = QLatin1String(row.affiliate);
        B::setVOTXClientID(RVVOTXClientID(affiliate, QLocale(), QString(), QString(), QString(), QString()));
        for (const QString &text : {B::buildTermsRequest(), B::buildLocationlistAllRequest(false),
                                    B::buildLocationlistCityRequest(QStringLiteral("Ulm"), false)}) {
            // In these requests the id is a direct child of the root, not part of the statistics
            // as in the session request.
            const QDomElement element = root(text).firstChildElement(QStringLiteral("affiliate_id"));
            EXPECT_EQ(!element.isNull(), row.written) << row.affiliate;
            if (row.written) {
                EXPECT_EQ(element.text(), affiliate);
            }
        }
    }
}

TEST_F(RVVOTXRequestTest, memoryIsWholeMegabytesRoundedDown)
{
    // The division is by 1024 and drops the remainder: 8388608 KB gives 8192, 2047 KB gives 1 and
    // 1000 KB gives 0.
    const struct
    {
        qint64 kilobytes;
        const char *ram;
    } cases[] = {{8388608, "8192MB"}, {1000, "0MB"}, {1024, "1MB"}, {2047, "1MB"}};
    // A copy of the fixture's facts in which only the memory changes, so the other statistics stay
    // as they are.
    RVVOTXPlatformFacts facts = platform();
    for (const auto &row : cases) {
        facts.memoryPhysicalKbTotal = row.kilobytes;
        EXPECT_EQ(statistics(B::buildSessionRequest(QString(), facts)).firstChildElement(QStringLiteral("ram")).text(),
                  QLatin1String(row.ram))
            << row.kilobytes;
    }
}

TEST_F(RVVOTXRequestTest, anEmptyShortOsNameDropsOsFromTheVersionRequestOnly)
{
    RVVOTXPlatformFacts facts = platform();
    facts.osVersionID.clear();
    // The version request leaves the element out altogether, while the session request below keeps
    // its own element and writes it empty.
    EXPECT_FALSE(childNames(root(B::buildVersionRequest(false, facts))).contains(QStringLiteral("os")));
    const QDomElement osVersion =
        statistics(B::buildSessionRequest(QString(), facts)).firstChildElement(QStringLiteral("os_version"));
    // Needed before the text check, since a missing element would also return an empty text.
    ASSERT_FALSE(osVersion.isNull());
    EXPECT_TRUE(osVersion.text().isEmpty());
}

TEST_F(RVVOTXRequestTest, invalidInstallationDatesGiveEmptyElements)
{
    // One value is no date at all, the other has the shape of a date but month 13 and day 40. Both
    // must lead to an empty element, not to a missing one or to the raw text.
    setInstallation(QStringLiteral("kein Datum"), QStringLiteral("2026-13-40"));
    const QDomElement element = statistics(B::buildSessionRequest(QString(), platform()));
    for (const char *name : {"install_date", "last_update"}) {
        const QDomElement date = element.firstChildElement(QLatin1String(name));
        ASSERT_FALSE(date.isNull()) << name;
        EXPECT_TRUE(date.text().isEmpty()) << name;
    }
}

TEST_F(RVVOTXRequestTest, ticketStandsBetweenProtocolAndStatisticsOnlyWhenGiven)
{
    // The five identity elements and the protocol come first in both cases; the ticket may only
    // slip in between them and the statistics.
    const QStringList head = IDENTITY + QStringList {QStringLiteral("server_protocol")};
    const QStringList withTicket = head + QStringList {QStringLiteral("ticket_id"), QStringLiteral("statistics")};
    const QStringList withoutTicket = head + QStringList {QStringLiteral("statistics")};
    EXPECT_EQ(childNames(root(B::buildSessionRequest(QString(), platform()))), withoutTicket);
    EXPECT_EQ(childNames(root(B::buildSessionRequest(QStringLiteral("t"), platform()))), withTicket);
}

TEST_F(RVVOTXRequestTest, trivialRequestAttributeNeedsANameAndANonNullValue)
{
    const struct
    {
        const char *name;
        // A null string means "no attribute", an empty but non-null one means "attribute with
        // empty value". The second and third rows differ in nothing else.
        QString value;
        bool written;
    } cases[] = {{"", QStringLiteral("v"), false},
                 {"action", QString(), false},
                 {"action", QStringLiteral(""), true},
                 {"action", QStringLiteral("bulk_start"), true}};
    for (const auto &row : cases) {
        const QDomElement element =
            root(B::buildTrivialRequest(QStringLiteral("x_request"), QLatin1String(row.name), row.value));
        // Counting catches an attribute written under an empty name, which a lookup of "action"
        // would miss.
        EXPECT_EQ(element.attributes().count(), row.written ? 1 : 0) << row.name;
        EXPECT_EQ(element.hasAttribute(QStringLiteral("action")), row.written) << row.name;
        // This comparison treats null and empty strings as equal, so it is the hasAttribute check
        // that tells those two rows apart.
        EXPECT_EQ(element.attribute(QStringLiteral("action")), row.written ? row.value : QString()) << row.name;
        EXPECT_EQ(childNames(element), QStringList {QStringLiteral("ocsid")});
    }
}

TEST_F(RVVOTXRequestTest, sessionRequestsCarryOcsidAlsoWithoutSession)
{
    // With the session closed there is no id to send, yet the element must still be there as the
    // first child.
    RVVOTXSession::instance()->setSessionClosed();
    for (const QString &text : {B::buildUserRequest(), B::buildCouponCheckRequest(QStringLiteral("c")),
                                B::buildEndSessionRequest(true, RVVOTXAbortReason())}) {
        const QDomElement ocsid = root(text).firstChildElement();
        EXPECT_EQ(ocsid.tagName(), QStringLiteral("ocsid"));
        EXPECT_TRUE(ocsid.text().isEmpty());
        // Looks at the raw text as well, because parsing drops white space and would hide a blank
        // between the tags. Both spellings of an empty element are accepted.
        EXPECT_TRUE(text.contains(QStringLiteral("<ocsid></ocsid>")) || text.contains(QStringLiteral("<ocsid/>")));
    }
}

TEST_F(RVVOTXRequestTest, defaultIdentityHasEmptyTextsAndTheDefaultLocale)
{
    B::setVOTXClientID(RVVOTXClientID());
    const QDomElement element = root(B::buildOrderingDetailsRequest());
    // The request consists of the identity alone, without an ocsid. The key account and the client
    // version are filled even though the client id is default-constructed.
    EXPECT_EQ(childNames(element), IDENTITY);
    EXPECT_EQ(element.firstChildElement(QStringLiteral("keyacc_id")).text(), QStringLiteral("12"));
    EXPECT_TRUE(element.firstChildElement(QStringLiteral("client_id")).text().isEmpty());
    EXPECT_TRUE(element.firstChildElement(QStringLiteral("client_name")).text().isEmpty());
    EXPECT_EQ(element.firstChildElement(QStringLiteral("client_version")).text(), QStringLiteral("5.4.1"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("locale")).text(), QLocale().name());
}

TEST_F(RVVOTXRequestTest, priceListWithoutAFileHasNoTimeStampButStillShowDpi)
{
    QFile::remove(myTree.path(QStringLiteral("writable/pricelist-12-2.3.xml")));
    // The time stamp comes from a manager, not from the file directly; without the reload it could
    // still give the value from before the file was removed.
    RVKeyAccountFileTimeStampManager::instance()->reloadTimeStamp(RVKeyAccount::PricelistFile);
    const QDomElement element = root(B::buildPricelistRequest(false));
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("timestamp")));
    EXPECT_EQ(element.attribute(QStringLiteral("show_dpi")), QStringLiteral("1"));
    EXPECT_EQ(childNames(element).constLast(), QStringLiteral("transfer_model"));
}

// Values that XML must escape, from customer fields, coupon ids and payment returns.
const QStringList AWKWARD = {QStringLiteral("<b>&amp;\"x\"</b>"), QStringLiteral("a]]>b"), QStringLiteral("'\u00e4&<"),
                             QStringLiteral("zwei\nZeilen\tund Tab"), QStringLiteral("  Leer  ")};

TEST_F(RVVOTXRequestTest, awkwardValuesComeBackIntact)
{
    for (const QString &value : AWKWARD) {
        // Starts each round without the previous value, so a field that is not written cannot pass
        // by accident.
        RVCustomer::instance()->clearCustomer();
        set(CUSTOMER_FIELD_LOGIN, value);
        set(CUSTOMER_FIELD_CUSTOMER_CARD, value);
        set(CUSTOMER_FIELD_DOI_ACTION, value);
        set(CUSTOMER_FIELD_STREET, value, RVCustomerAddress::newBillingAddressId());
        const QDomElement insert = root(B::buildUserInsertRequest());
        // Login and card travel as element text, the doi strategy and the street as attributes.
        // The two need different escaping: a conforming parser turns a raw tab or line feed in an
        // attribute into a space, so these must be written as character references.
        EXPECT_EQ(insert.firstChildElement(QStringLiteral("login")).text(), value);
        EXPECT_EQ(insert.firstChildElement(QStringLiteral("customer_card")).text(), value);
        EXPECT_EQ(insert.firstChildElement(QStringLiteral("doi")).attribute(QStringLiteral("strategy")), value);
        EXPECT_EQ(insert.firstChildElement(QStringLiteral("addresses"))
                      .firstChildElement(QStringLiteral("address"))
                      .attribute(QStringLiteral("street")),
                  value);
        EXPECT_EQ(root(B::buildCouponCheckRequest(value)).firstChildElement(QStringLiteral("couponid")).text(), value);
        // Everything up to the question mark is cut off and only the query string is sent. None of
        // the awkward values contains a question mark, so the cut is unambiguous.
        EXPECT_EQ(root(B::buildOrderFinishRequest(QStringLiteral("https://pay.test/r?") + value))
                      .firstChildElement(QStringLiteral("form_based_payment_query_string"))
                      .text(),
                  value);
        EXPECT_EQ(root(B::buildGenericNewsletterRequest(true, value))
                      .firstChildElement(QStringLiteral("subscription"))
                      .attribute(QStringLiteral("email")),
                  value);
    }
}

TEST_F(RVVOTXRequestTest, randomValuesComeBackIntact)
{
    // Characters of markup and of escapes, line ends (a raw carriage return would read back
    // as a line feed) and a few beyond ASCII; none that XML cannot hold.
    const QString alphabet = QStringLiteral("<>&\"';]=?/ ax\t\n\r\u00fc\u20ac#!-");
    // The fixed seed makes each run produce the same values, so a reported round number can be
    // reproduced.
    QRandomGenerator random(97);
    for (int round = 0; round < 300; ++round) {
        QString value;
        // bounded(24) yields 0 to 23, so empty values occur too; they are skipped below together
        // with blank ones.
        const int length = int(random.bounded(24));
        for (int i = 0; i < length; ++i)
            value.append(alphabet.at(int(random.bounded(alphabet.size()))));
        // Reading drops text that is only white space; the writer keeps it.
        if (value.trimmed().isEmpty())
            continue;
        // The same value is tried as element text here and as an attribute in the next request.
        const QString coupon = B::buildCouponCheckRequest(value);
        EXPECT_EQ(root(coupon).firstChildElement(QStringLiteral("couponid")).text(), value) << round;
        const QString feature = B::buildRegisterFeatureRequest(value);
        EXPECT_EQ(root(feature).attribute(QStringLiteral("feature")), value) << round;
        // Qt's DOM keeps a raw carriage return, a server's parser reads it as a line feed.
        EXPECT_FALSE(coupon.contains(QLatin1Char('\r')) || feature.contains(QLatin1Char('\r'))) << round;
    }
}

TEST_F(RVVOTXRequestTest, newCustomerGetsNumberZeroOnItsBillingAddress)
{
    const QDomElement element = root(B::buildUserInsertRequest());
    // Building the request has a side effect: it stores the number in the customer under the id of
    // the new billing address.
    EXPECT_EQ(get(CUSTOMER_FIELD_ADDRESS_NO, RVCustomerAddress::newBillingAddressId()), QStringLiteral("0"));
    // Nothing but the required fields, and one new address without id or action.
    EXPECT_EQ(childNames(element),
              (QStringList {QStringLiteral("ocsid"), QStringLiteral("login"), QStringLiteral("pwd"),
                            QStringLiteral("doi"), QStringLiteral("addresses")}));
    // Without a stored doi action the strategy falls back to "none"; the element itself is still
    // written.
    EXPECT_EQ(element.firstChildElement(QStringLiteral("doi")).attribute(QStringLiteral("strategy")),
              QStringLiteral("none"));
    const QDomElement address = element.firstChildElement(QStringLiteral("addresses")).firstChildElement();
    // Address fields are written even when they are empty, while id and action, checked below, are
    // left out.
    EXPECT_EQ(address.attributes().count(), 22);
    EXPECT_EQ(address.attribute(QStringLiteral("no")), QStringLiteral("0"));
    EXPECT_FALSE(address.hasAttribute(QStringLiteral("id")));
    EXPECT_FALSE(address.hasAttribute(QStringLiteral("action")));
}

TEST_F(RVVOTXRequestTest, updateNumbersTheChangedAddressesAndClearsEveryOtherNumber)
{
    const QStringList ids = {QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"),
                             QStringLiteral("K5")};
    // Gives all five addresses an old number, so the test can see both that changed ones are
    // renumbered and that the others are cleared.
    for (const QString &id : ids)
        set(CUSTOMER_FIELD_ADDRESS_NO, QStringLiteral("9"), id);
    for (const QString &id : {QStringLiteral("K1"), QStringLiteral("K3"), QStringLiteral("K4")})
        set(CUSTOMER_FIELD_ADDRESS_ACTION, QStringLiteral("update"), id);
    set(CUSTOMER_FIELD_ADDRESS_ID, QStringLiteral("301"), QStringLiteral("K3"));

    // The expected order is taken from the customer itself, since the numbers follow this list and
    // not the order in which the test set the fields.
    const QStringList changed = RVCustomer::instance()->changedAddressIds();
    ASSERT_EQ(changed.size(), 3);
    const QDomElement addresses = root(B::buildUserUpdateRequest(true)).firstChildElement(QStringLiteral("addresses"));
    QDomElement address = addresses.firstChildElement(QStringLiteral("address"));
    // Walks the list and the written elements side by side; the position in the list is the
    // number, here 0 to 2.
    for (int no = 0; no < changed.size(); ++no, address = address.nextSiblingElement()) {
        EXPECT_EQ(get(CUSTOMER_FIELD_ADDRESS_NO, changed.at(no)), QString::number(no));
        EXPECT_EQ(address.attribute(QStringLiteral("no")), QString::number(no));
        // Only K3 was given a stored id, so the other two must go out without that attribute.
        EXPECT_EQ(address.hasAttribute(QStringLiteral("id")), changed.at(no) == QStringLiteral("K3"));
        EXPECT_EQ(address.attribute(QStringLiteral("action")), QStringLiteral("update"));
    }
    // After three steps no sibling may be left, which rules out K2 and K5 as extra elements.
    EXPECT_TRUE(address.isNull());
    EXPECT_TRUE(get(CUSTOMER_FIELD_ADDRESS_NO, QStringLiteral("K2")).isEmpty());
    EXPECT_TRUE(get(CUSTOMER_FIELD_ADDRESS_NO, QStringLiteral("K5")).isEmpty());
}

TEST_F(RVVOTXRequestTest, updateWithoutChangedAddressesOrFlagWritesNoAddresses)
{
    set(CUSTOMER_FIELD_ADDRESS_NO, QStringLiteral("4"), QStringLiteral("K1"));
    // K1 has a number but no action and so counts as unchanged: the addresses element is missing
    // entirely, and the old 4 is cleared all the same.
    EXPECT_FALSE(childNames(root(B::buildUserUpdateRequest(true))).contains(QStringLiteral("addresses")));
    EXPECT_TRUE(get(CUSTOMER_FIELD_ADDRESS_NO, QStringLiteral("K1")).isEmpty());
    set(CUSTOMER_FIELD_ADDRESS_ACTION, QStringLiteral("update"), QStringLiteral("K1"));
    // Now there is a changed address, but the flag alone keeps it out.
    EXPECT_FALSE(childNames(root(B::buildUserUpdateRequest(false))).contains(QStringLiteral("addresses")));
}

TEST_F(RVVOTXRequestTest, contactEmailGoesIntoAnUpdateOnlyUnderTheContactStrategy)
{
    set(CUSTOMER_FIELD_CONTACT_EMAIL, QStringLiteral("a@b.test"));
    EXPECT_TRUE(childNames(root(B::buildUserInsertRequest())).contains(QStringLiteral("contact_email")));
    // The same stored e-mail is sent in an insert but not in an update, until the ordering details
    // name the contact strategy.
    EXPECT_FALSE(childNames(root(B::buildUserUpdateRequest(false))).contains(QStringLiteral("contact_email")));
    writeOrderingDetails(QByteArrayLiteral("contact_email"));
    EXPECT_TRUE(childNames(root(B::buildUserUpdateRequest(false))).contains(QStringLiteral("contact_email")));
    // Puts the default strategy back, so the changed file does not stay behind after this test.
    writeOrderingDetails(QByteArrayLiteral("default"));
}

TEST_F(RVVOTXRequestTest, loyaltyDataNeedsTypeAndId)
{
    const struct
    {
        const char *type;
        const char *id;
        bool written;
    } cases[] = {{"ferro", "L1", true}, {"ferro", "", false}, {"", "L1", false}};
    for (const auto &row : cases) {
        RVCustomer::instance()->clearCustomer();
        set(CUSTOMER_FIELD_LOYALTY_TYPE, QLatin1String(row.type));
        set(CUSTOMER_FIELD_LOYALTY_ID, QLatin1String(row.id));
        const QDomElement loyalty =
            root(B::buildUserUpdateRequest(false)).firstChildElement(QStringLiteral("loyalty_partner_data"));
        EXPECT_EQ(!loyalty.isNull(), row.written) << row.type << row.id;
        if (row.written) {
            // No pin is stored, yet the attribute must exist with an empty value. The lookup alone
            // could not show this, as it is empty for a missing attribute too.
            EXPECT_TRUE(loyalty.hasAttribute(QStringLiteral("pin")));
            EXPECT_TRUE(loyalty.attribute(QStringLiteral("pin")).isEmpty());
        }
    }
}

TEST_F(RVVOTXRequestTest, loginUpdateSendsTheStoredValuesUnlessToldOtherwise)
{
    set(CUSTOMER_FIELD_LOGIN, QStringLiteral("alt"));
    set(CUSTOMER_FIELD_PWD, QStringLiteral("gespeichert"));
    // With the first two flags false, "neu" and "argument" are ignored in favour of the stored
    // values; with the third one false, the given e-mail is dropped.
    QDomElement element = root(B::buildUpdateLoginRequest(false, false, false, QStringLiteral("neu"),
                                                          QStringLiteral("argument"), QStringLiteral("e@x.test")));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("login")).text(), QStringLiteral("alt"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("pwd")).text(), QStringLiteral("gespeichert"));
    EXPECT_FALSE(childNames(element).contains(QStringLiteral("contact_email")));
    // The customer still holds "alt" and "gespeichert", so the new values can only come from the
    // arguments.
    element = root(
        B::buildUpdateLoginRequest(true, true, false, QStringLiteral("neu"), QStringLiteral("argument"), QString()));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("login")).text(), QStringLiteral("neu"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("pwd")).text(), QStringLiteral("argument"));
}

TEST_F(RVVOTXRequestTest, liveRequestsTellThisMachinesFacts)
{
    // The overloads without a facts argument must use these same facts. Expectations are computed
    // from them and not fixed, so the test runs on any machine.
    const RVVOTXPlatformFacts facts = RVVOTXPlatformFacts::ofThisMachine();
    const QDomElement element = statistics(B::buildSessionRequest(QString()));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("cpu_cores")).text(), QString::number(facts.numberOfCores));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("os_version")).text(), facts.osVersionID);
    EXPECT_EQ(element.firstChildElement(QStringLiteral("ram")).text(),
              QStringLiteral("%1MB").arg(facts.memoryPhysicalKbTotal / 1024));
    // Follows the rule for an empty short name, so it holds whether or not this system reports
    // one.
    EXPECT_EQ(childNames(root(B::buildVersionRequest(false))).contains(QStringLiteral("os")),
              !facts.osVersionID.isEmpty());
}

TEST(RVVOTXMachineIdTest, md5OfTheSortedAddresses)
{
    // This is the MD5 digest of empty input. A list with one empty address gives the same, because
    // an empty entry adds nothing to the hashed text.
    EXPECT_EQ(B::machineIdOf({}), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(B::machineIdOf({QString()}), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    // The MD5 digest of "00:1A:2B:3C:4D:5EAA:BB:CC:DD:EE:FF"; the loopback interface has no address.
    QStringList addresses = {QStringLiteral("AA:BB:CC:DD:EE:FF"), QString(), QStringLiteral("00:1A:2B:3C:4D:5E")};
    const QString expected = QStringLiteral("f8a5601019b6c8f18643f74e49f111e9");
    // next_permutation reaches all orders only when it starts from the smallest one. Three
    // different entries give 6 orders, and each must lead to the same id.
    std::sort(addresses.begin(), addresses.end());
    do {
        EXPECT_EQ(B::machineIdOf(addresses), expected) << addresses.join(QLatin1Char('|')).toStdString();
    } while (std::next_permutation(addresses.begin(), addresses.end()));
}

TEST(RVVOTXMachineIdTest, liveCallsAgree)
{
    const QString id = B::createMachineId();
    // An MD5 digest has 16 bytes, written as two hexadecimal digits each.
    EXPECT_EQ(id.size(), 32);
    // Repeated calls must agree, because the golden tests put the result of a separate call into
    // the expected text.
    EXPECT_EQ(B::createMachineId(), id);
}

} // namespace
