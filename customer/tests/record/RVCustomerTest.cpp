/*
 * Checks the customer record against server answers: taking over fields and addresses, matching
 * ids and corrections by address number, building rich text and finding form widgets. A field goes
 * either to the customer or, for address fields, to the address whose id is given. Answers arrive
 * as XML elements, and an update replaces the addresses while customer fields the answer does not
 * mention stay. The record is a singleton, so it is cleared before and after each test.
 */
#include "customer/record/RVCustomer.h"

#include "customer/tests/RVCustomerFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

// One address for each case: b1 is billing, s2 is shipping and also the last one used, and u3 has
// no type. The loyalty id starts with 308342, which is cut off for this partner type, and the
// photo pack's date lies far enough ahead to count as valid.
const QByteArray USER = "<content>"
                        "<contact_email>anna@example.de</contact_email>"
                        "<accept_news_letter>1</accept_news_letter>"
                        "<last_shipping_address_id>s2</last_shipping_address_id>"
                        "<loyalty_partner_data type=\"PAYBACK\" loyalty_id=\"308342123\" pin=\"9\"/>"
                        "<addresses>"
                        "<address id=\"b1\" type=\"billing\" salutation=\"Frau\" firstname=\"Anna\" "
                        "lastname=\"Muster\" street=\"Weg 1\" zip=\"50667\" city=\"Köln\" country=\"Deutschland\" "
                        "iso_country=\"DE\" layout=\"private\"/>"
                        "<address id=\"s2\" type=\"shipping\" firstname=\"Eva\" lastname=\"Berg\" city=\"Bonn\"/>"
                        "<address id=\"u3\" firstname=\"Udo\" lastname=\"Lind\" city=\"Ulm\"/>"
                        "</addresses>"
                        "<photopacks><photopack art_id=\"7\" valid_until=\"2999-01-01T00:00:00\"/></photopacks>"
                        "</content>";

class RVCustomerTest : public ::testing::Test
{
protected:
    // The assertion stops a test before its body runs if the edition could not be set up.
    void SetUp() override
    {
        customer()->clearCustomer();
        ASSERT_TRUE(myEdition.isPointed());
    }
    void TearDown() override { customer()->clearCustomer(); }

    static RVCustomer *customer() { return RVCustomer::instance(); }

    // Constructed before SetUp and destroyed after TearDown, so the edition is there for as long
    // as the record is used.
    Edition myEdition;
};

} // namespace

TEST_F(RVCustomerTest, FieldsGoToTheirAddressOrToTheCustomer)
{
    // Reading from an unknown address gives an empty text, not an error.
    EXPECT_TRUE(customer()->get(CUSTOMER_FIELD_CITY, QStringLiteral("x")).isEmpty());
    // The e-mail address is a customer field, so the address id is ignored: what is written under
    // "x" is read back under "other", and no changed address "x" appears.
    customer()->set(CUSTOMER_FIELD_CONTACT_EMAIL, QStringLiteral("a@b"), QStringLiteral("x"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_CONTACT_EMAIL, QStringLiteral("other")), QStringLiteral("a@b"));
    EXPECT_FALSE(customer()->changedAddressIds().contains(QStringLiteral("x")));

    // A get creates nothing; getAddress does, with no action.
    customer()->getAddress(QStringLiteral("x"));
    EXPECT_TRUE(customer()->changedAddressIds().isEmpty());
    customer()->set(CUSTOMER_FIELD_CITY, QStringLiteral("Ulm"), QStringLiteral("x"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_CITY, QStringLiteral("x")), QStringLiteral("Ulm"));
    EXPECT_TRUE(customer()->get(CUSTOMER_FIELD_CITY, QStringLiteral("y")).isEmpty());

    // Layout names match by exact case, so "Private" counts as no layout. Setting the layout by
    // its type writes the lower-case name that is recognised.
    customer()->set(CUSTOMER_FIELD_LAYOUT, QStringLiteral("Private"), QStringLiteral("x"));
    EXPECT_EQ(customer()->layoutType(QStringLiteral("x")), CUSTOMER_ADDRESS_LAYOUT_NONE);
    customer()->setLayoutType(QStringLiteral("x"), CUSTOMER_ADDRESS_LAYOUT_COMPANY);
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LAYOUT, QStringLiteral("x")), QStringLiteral("company"));
    EXPECT_EQ(customer()->layoutType(QStringLiteral("x")), CUSTOMER_ADDRESS_LAYOUT_COMPANY);

    customer()->set(CUSTOMER_FIELD_ACCEPT_NEWS_LETTER, QStringLiteral("1"));
    customer()->set(CUSTOMER_FIELD_ACCEPT_DATA_UTILISATION, QStringLiteral("yes"));
    // A first argument of false leaves the newsletter consent of "1" standing. The second argument
    // sets the consent to data use outright: "yes" becomes "0" here, and the later call with true
    // turns that into "1". The third argument switches the British salutations.
    customer()->init(false, false, true);
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ACCEPT_NEWS_LETTER), QStringLiteral("1"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ACCEPT_DATA_UTILISATION), QStringLiteral("0"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_DOI_ACTION), QStringLiteral("none"));
    EXPECT_TRUE(customer()->britishSalutations());
    customer()->init(false, true, false);
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ACCEPT_DATA_UTILISATION), QStringLiteral("1"));
}

TEST_F(RVCustomerTest, UpdateFromTheUserAnswer)
{
    // The answer holds neither of these two fields, so both must survive the update.
    customer()->set(CUSTOMER_FIELD_CUSTOMER_CARD, QStringLiteral("kept"));
    customer()->set(CUSTOMER_FIELD_LOGIN, QStringLiteral("login@example.de"));
    // The spy has to exist before the update, or it would miss the signal.
    QSignalSpy shipping(customer(), &RVCustomer::shippingAddressesChanged);
    customer()->update(answer(USER));

    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_CONTACT_EMAIL), QStringLiteral("anna@example.de"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_CUSTOMER_CARD), QStringLiteral("kept"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOGIN), QStringLiteral("login@example.de"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOYALTY_TYPE), QStringLiteral("PAYBACK"));
    // 308342123 loses its leading 308342 and leaves 123. This depends on the partner type and on
    // the digits standing at the front.
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOYALTY_ID), QStringLiteral("123"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_PIN), QStringLiteral("9"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_SHIPPING_ADDRESS), QStringLiteral("s2"));
    // One update sends one signal, and it carries the id of the last shipping address.
    ASSERT_EQ(shipping.count(), 1);
    EXPECT_EQ(shipping.at(0).at(0).toString(), QStringLiteral("s2"));
    EXPECT_EQ(customer()->billingAddressId(), QStringLiteral("b1"));
    // The untyped address becomes a shipping address.
    EXPECT_EQ(customer()->shippingAddressIds(), (QStringList {QStringLiteral("s2"), QStringLiteral("u3")}));
    EXPECT_TRUE(customer()->hasBoughtFotopack());
    EXPECT_TRUE(customer()->hasValidBillingAddress());

    // The list starts with an entry for creating a new address, followed by the shipping
    // addresses: 1 + 2 = 3.
    const QList<RVCustomerComboBoxData> items = customer()->getShippingAddressesData();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(
        items.at(0),
        RVCustomerComboBoxData(QStringLiteral("Neue Versandadresse anlegen"), QStringLiteral("NEW_SHIPPING_ADDRESS")));
    EXPECT_EQ(items.at(1), RVCustomerComboBoxData(QStringLiteral("Eva Berg, Bonn"), QStringLiteral("s2")));

    // An empty element empties its field; another payback id and another type keep the id.
    customer()->update(answer("<content><contact_email/><loyalty_partner_data type=\"payback\" "
                              "loyalty_id=\"999308342\"/></content>"));
    EXPECT_TRUE(customer()->get(CUSTOMER_FIELD_CONTACT_EMAIL).isEmpty());
    // The same digits at the end of the id are no prefix, so the id stays whole. The lower-case
    // type is tried here as well.
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOYALTY_ID), QStringLiteral("999308342"));
    // For another partner type the prefix belongs to the id and must stay.
    customer()->update(answer("<content><loyalty_partner_data type=\"miles\" loyalty_id=\"308342123\"/></content>"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOYALTY_ID), QStringLiteral("308342123"));
    // An answer without addresses removes the ones from before. The billing id then falls back to
    // a local placeholder, and the photo pack is gone too.
    EXPECT_TRUE(customer()->shippingAddressIds().isEmpty());
    EXPECT_EQ(customer()->billingAddressId(), QStringLiteral("LOCAL_BILLING_ADDRESS"));
    EXPECT_FALSE(customer()->hasBoughtFotopack());
    // Each of the three updates has sent one signal, including the two that left no shipping
    // address.
    EXPECT_EQ(shipping.count(), 3);
}

TEST_F(RVCustomerTest, NumbersIdsAndCorrections)
{
    customer()->update(answer(USER));
    // An address counts as changed through its action, not through its fields. The new billing
    // address and s2 get one here; b1 gets only a number.
    customer()->set(CUSTOMER_FIELD_STREET, QStringLiteral("Neu 5"), QStringLiteral("NEW_BILLING_ADDRESS"));
    customer()->set(CUSTOMER_FIELD_ADDRESS_ACTION, QStringLiteral("insert"), QStringLiteral("NEW_BILLING_ADDRESS"));
    customer()->set(CUSTOMER_FIELD_ADDRESS_ACTION, QStringLiteral("update"), QStringLiteral("s2"));
    customer()->set(CUSTOMER_FIELD_ADDRESS_NO, QStringLiteral("7"), QStringLiteral("b1"));
    // Numbers left from an earlier request must go first, or an answer could be matched to the
    // wrong address.
    customer()->clearAllAddressNOs();
    EXPECT_TRUE(customer()->getAddressIdForAddressNo(QStringLiteral("7")).isEmpty());

    const QStringList changed = customer()->changedAddressIds();
    EXPECT_EQ(changed, (QStringList {QStringLiteral("NEW_BILLING_ADDRESS"), QStringLiteral("s2")}));
    // The position in the list becomes the number: 0 for the new billing address and 1 for s2. The
    // answers below refer to addresses by these numbers alone.
    for (int no = 0; no < changed.size(); ++no)
        customer()->set(CUSTOMER_FIELD_ADDRESS_NO, QString::number(no), changed.at(no));

    // Three cases in one answer: number 0 brings a new id, number 1 has an empty id and must keep
    // the old one, and the entry without a number is to change nothing.
    customer()->updateAddressIds(answer("<content><addresses><address no=\"0\" id=\"srv9\"/>"
                                        "<address no=\"1\" id=\"\"/><address id=\"zz\"/></addresses></content>"));
    // The address is still looked up by its local id; only its id field now holds the server's
    // one.
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ADDRESS_ID, QStringLiteral("NEW_BILLING_ADDRESS")),
              QStringLiteral("srv9"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ADDRESS_ID, QStringLiteral("s2")), QStringLiteral("s2"));
    // The lookup by number gives the content of the id field, so it returns "srv9" and not the
    // local id.
    EXPECT_EQ(customer()->getAddressIdForAddressNo(QStringLiteral("0")), QStringLiteral("srv9"));

    // A correction without a number must not land on one of the unnumbered addresses.
    customer()->correctAddresses(answer("<content><addresses>"
                                        "<address no=\"1\"><error code=\"14\"><zip>53111</zip></error></address>"
                                        "<address><error code=\"12\"><street>Falsch 1</street></error></address>"
                                        "</addresses></content>"));
    // Number 1 leads to s2, which takes the corrected zip and is marked as having errors.
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ZIP, QStringLiteral("s2")), QStringLiteral("53111"));
    EXPECT_TRUE(customer()->addressContainsErrors(QStringLiteral("s2")));
    // b1 and u3 both have no number, so an empty number would match either of them. Neither may
    // take the street or the error mark.
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_STREET, QStringLiteral("b1")), QStringLiteral("Weg 1"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_STREET, QStringLiteral("u3")), QString());
    EXPECT_FALSE(customer()->addressContainsErrors(QStringLiteral("b1")));
    EXPECT_FALSE(customer()->addressContainsErrors(QStringLiteral("u3")));
}

TEST_F(RVCustomerTest, RichTextKeepsTheLinesAndEscapesTheValues)
{
    customer()->update(answer(USER));
    // Only the beginning is compared. Each part is followed by a blank before the line break, and
    // empty lines are kept.
    EXPECT_TRUE(customer()->billingAddressToRichText().startsWith(
        QStringLiteral("Frau Anna Muster <br> <br>Weg 1 <br> <br>50667 Köln <br>Deutschland ")));
    // An empty address id gives an empty text.
    EXPECT_TRUE(customer()->addressToRichText(QString()).isEmpty());

    // s2 arrives without a layout, so it gets one before its text is built.
    customer()->set(CUSTOMER_FIELD_LAYOUT, QStringLiteral("private"), QStringLiteral("s2"));
    customer()->set(CUSTOMER_FIELD_COMPANY, QStringLiteral("<b>Eve</b> & Co"), QStringLiteral("s2"));
    // Selecting an address also records it as the last shipping address.
    customer()->setShippingAddressSelection(QStringLiteral("s2"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LAST_SHIPPING_ADDRESS_ID), QStringLiteral("s2"));
    const QString text = customer()->shippingAddressToRichText();
    // Values are escaped, while the line breaks of the text itself stay markup. The search for
    // "<b>" is not disturbed by those, since "<br>" does not contain it.
    EXPECT_TRUE(text.contains(QStringLiteral("&lt;b&gt;Eve&lt;/b&gt; &amp; Co ")));
    EXPECT_FALSE(text.contains(QStringLiteral("<b>")));
    // The address itself still exists; without a selection there is just nothing to show.
    customer()->clearShippingAddressSelection();
    EXPECT_TRUE(customer()->shippingAddressToRichText().isEmpty());
}

TEST_F(RVCustomerTest, ElementsHeldByAFormOutliveReplacedAddresses)
{
    customer()->update(answer(USER));
    // A form keeps the element it shows; the record drops the address under it.
    const QSharedPointer<RVCustomerAddressElement> street =
        customer()->getAddress(QStringLiteral("b1"))->getAddressElement(CUSTOMER_FIELD_STREET);
    // The weak pointer does not keep the element alive. It shows at the end whether the element
    // still exists.
    const QWeakPointer<RVCustomerAddressElement> watched = street;
    // The answer replaces b1 with new elements. The one held here is cut off from the record, so
    // it keeps "Weg 1" and does not change to "Neu 2".
    customer()->updateAddresses(answer("<content><addresses><address id=\"b1\" street=\"Neu 2\"/></addresses>"
                                       "</content>"));
    EXPECT_EQ(street->value(), QStringLiteral("Weg 1"));
    customer()->clearCustomer();
    // Writing into the held element must still work after the whole record has been cleared, as a
    // form may do when the user goes on typing.
    street->setValue(QStringLiteral("typed"));
    EXPECT_EQ(street->value(), QStringLiteral("typed"));
    EXPECT_FALSE(watched.isNull());
}

TEST_F(RVCustomerTest, FindsWidgetsDepthFirst)
{
    // The form owns the widgets created below and deletes them when it leaves the scope.
    QWidget form;
    auto *frame = new QFrame(&form);
    RVCustomerFieldType(CUSTOMER_FIELD_ZIP).setFieldIdProperty(frame, RVCustomerFieldType::WIDGET_FRAME);
    auto *inner = new QLineEdit(frame);
    RVCustomerFieldType(CUSTOMER_FIELD_ZIP).setFieldIdProperty(inner, RVCustomerFieldType::WIDGET_EDIT);
    // Carries the same id as the inner edit but sits one level higher. A search level by level
    // would find this one first, while going down into the frame first finds the inner one.
    auto *later = new QLineEdit(&form);
    RVCustomerFieldType(CUSTOMER_FIELD_ZIP).setFieldIdProperty(later, RVCustomerFieldType::WIDGET_EDIT);
    EXPECT_EQ(RVCustomer::findWidget(&form, CUSTOMER_FIELD_ZIP, RVCustomerFieldType::WIDGET_EDIT), inner);
    EXPECT_EQ(RVCustomer::findWidget(&form, CUSTOMER_FIELD_ZIP, RVCustomerFieldType::WIDGET_FRAME), frame);
    // Neither a field without a widget nor a null root is an error; both give null.
    EXPECT_EQ(RVCustomer::findWidget(&form, CUSTOMER_FIELD_CITY, RVCustomerFieldType::WIDGET_EDIT), nullptr);
    EXPECT_EQ(RVCustomer::findWidget(nullptr, CUSTOMER_FIELD_ZIP, RVCustomerFieldType::WIDGET_EDIT), nullptr);
}

TEST_F(RVCustomerTest, HostileUserAnswersEndInDefaults)
{
    // The fixed seed gives the same sequence of random numbers on every run, so a failing round
    // can be repeated.
    QRandomGenerator random(9501);
    // The loop checks no values. A round passes when every call comes back from a damaged answer,
    // which may also be a null element.
    for (int round = 0; round < 300; ++round) {
        const RVMessageCapture capture;
        const QDomElement user = answer(mutate(USER, &random));
        customer()->update(user);
        customer()->correctAddresses(user);
        customer()->updateAddressIds(user);
        customer()->billingAddressToRichText();
        customer()->getShippingAddressesData();
    }
    // Deep nesting and entity bombs are refused before a DOM exists.
    QByteArray deep = "<content>";
    for (int level = 0; level < 400; ++level)
        deep += "<addresses>";
    // Declared outside the loop, so it collects only the messages of the checks below and not
    // those of the 300 rounds.
    const RVMessageCapture capture;
    EXPECT_TRUE(answer(deep).isNull());
    // Each entity repeats the one before it 16 times, so a single e stands for 16 * 16 * 16 * 16 =
    // 65536 copies of a. The text must be refused before it is expanded.
    EXPECT_TRUE(answer("<!DOCTYPE c [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;"
                       "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"
                       "\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;"
                       "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><c>&e;&e;&e;</c>")
                    .isNull());
    // A null element, which is what a refused answer gives, acts like an answer without addresses.
    customer()->update(QDomElement());
    EXPECT_TRUE(customer()->shippingAddressIds().isEmpty());
    // Refusing an answer must leave at least one message behind.
    EXPECT_GT(capture.messages().size(), 0);
}
