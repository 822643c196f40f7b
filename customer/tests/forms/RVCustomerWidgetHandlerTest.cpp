/*
 * Tests the handlers that connect a single input to the customer record: which kind a field gets,
 * how its value travels to and from the screen, and when it counts as filled. The Screen helper
 * asks RVCustomer for a handler per field and lets it create its input on a bare widget, so no
 * real form is needed. Values then move with copyToScreen() and copyFromScreen(), and changes are
 * reported to a receiver's checkIntegrity() slots. The tests share the RVCustomer singleton and
 * the country list, which the fixture resets before each test.
 */
#include "customer/forms/RVCustomerWidgetHandler.h"

#include "customer/config/RVCountryList.h"
#include "customer/forms/RVCustomerWidgetHandlerCheckBox.h"
#include "customer/forms/RVCustomerWidgetHandlerComboBox.h"
#include "customer/forms/RVCustomerWidgetHandlerDateEdit.h"
#include "customer/forms/RVCustomerWidgetHandlerLineEdit.h"
#include "customer/record/RVAddressManager.h"
#include "customer/record/RVCustomer.h"
#include "customer/tests/RVCustomerFixture.h"
#include "testsupport/RVTestChild.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>
#include <memory>

using namespace RVCustomerFixture;

namespace {

const QString ID = QStringLiteral("b1");

/// The wizard's three integrity checks, counted.
class IntegrityReceiver : public QObject
{
    Q_OBJECT

public:
    // One counter per overload, so a test can tell which signature an input was connected to:
    // none, bool or text.
    int plain = 0;
    int flag = 0;
    int text = 0;

public Q_SLOTS:
    void checkIntegrity() { ++plain; }
    void checkIntegrity(bool) { ++flag; }
    void checkIntegrity(const QString &) { ++text; }
};

/// Renders "Dr." as "UNUSED", as a translation file may.
class DoctorTranslator : public QTranslator
{
public:
    // Keeps the pointer and not a copy, so the text must outlive the translator; the string
    // literals used here do.
    explicit DoctorTranslator(const char *theTranslation)
        : myTranslation(theTranslation)
    {
    }
    // The base class answers true as long as no translation file is loaded. This one makes its
    // texts in code, so it has to say that it has some.
    bool isEmpty() const override { return false; }
    QString translate(const char *theContext, const char *theSource, const char *, int) const override
    {
        // Both context and source text must match. Other texts get a null string, which Qt takes
        // as "no translation" and then looks further.
        if (qstrcmp(theContext, "QObject") == 0 && qstrcmp(theSource, "Dr.") == 0)
            return QString::fromLatin1(myTranslation);
        return QString();
    }

private:
    const char *myTranslation;
};

/// A screen with the inputs of the given fields, each made by the record's handler.
class Screen
{
public:
    // Creates the inputs in the order of the list. The layout matters because it decides which
    // fields are required; without a receiver changes are reported to nobody.
    explicit Screen(const QList<RVCustomerFieldTypeEnum> &theTypes, QObject *theReceiver = nullptr,
                    RVCustomerAddressLayoutType theLayout = CUSTOMER_ADDRESS_LAYOUT_PRIVATE)
    {
        for (RVCustomerFieldTypeEnum type : theTypes) {
            RVCustomerWidgetHandler *handler = RVCustomer::getWidgetHandler(&widget, type);
            // Some fields have no handler, for instance the state when the country list has no
            // provinces; they are skipped and input() then returns null for them.
            if (handler)
                handler->createEditWidget(theLayout, theReceiver);
        }
    }

    template <typename W>
    W *input(RVCustomerFieldTypeEnum theType)
    {
        return qobject_cast<W *>(RVCustomer::findWidget(&widget, theType, RVCustomerFieldType::WIDGET_EDIT));
    }

    // Parent of the inputs, so they are destroyed together with the screen, and their handlers
    // with them.
    QWidget widget;
};

// Points the program at a test edition and starts each test with a fresh country list and an empty
// customer.
class RVCustomerWidgetHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myEdition.isPointed());
        RVCountryList::instance()->reload();
        customer()->clearCustomer();
    }
    void TearDown() override { customer()->clearCustomer(); }
    static RVCustomer *customer() { return RVCustomer::instance(); }

    Edition myEdition;
};

} // namespace

TEST_F(RVCustomerWidgetHandlerTest, HandlerKindsPerField)
{
    QWidget screen;
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types()) {
        // No input is created here that could take the handler along, so the test owns it and
        // deletes it at the end of each round.
        const std::unique_ptr<RVCustomerWidgetHandler> handler(RVCustomer::getWidgetHandler(&screen, type));
        const int value = type.type();
        // Expected classes by field number: 7 to 11 are check boxes, 33, 40 and 42 combo boxes, 37
        // is the date, 17 has no handler, and the rest are line edits. A new field falls into the
        // last group unless it is added here.
        const char *expected = value >= 7 && value <= 11 ? "RVCustomerWidgetHandlerCheckBox"
            : value == 33 || value == 40 || value == 42  ? "RVCustomerWidgetHandlerComboBox"
            : value == 37                                ? "RVCustomerWidgetHandlerDateEdit"
            : value == 17                                ? nullptr
                                                         : "RVCustomerWidgetHandlerLineEdit";
        if (!expected) {
            EXPECT_EQ(handler, nullptr);
            continue;
        }
        ASSERT_NE(handler, nullptr) << value;
        EXPECT_STREQ(handler->metaObject()->className(), expected) << value;
        EXPECT_EQ(handler->isCheckBoxWidget(), value >= 7 && value <= 11);
        // Without an input everything is a no-op that answers "filled" and "same".
        EXPECT_TRUE(handler->getValueFromWidget().isEmpty());
        EXPECT_TRUE(handler->isFilledIfRequired(CUSTOMER_ADDRESS_LAYOUT_COMPANY));
        EXPECT_TRUE(handler->modelAndScreenAreIdentical(ID));
    }
    // With a single country and no provinces the state field has no handler any more. The country
    // list must be reloaded, or it would still answer from the earlier file.
    myEdition.writeOrderingDetails(orderingDetails("<countries><c id=\"DE\" name=\"Deutschland\"/></countries>"));
    RVCountryList::instance()->reload();
    EXPECT_EQ(RVCustomer::getWidgetHandler(&screen, CUSTOMER_FIELD_STATE_PROVINCE), nullptr);
}

TEST_F(RVCustomerWidgetHandlerTest, InputsCarryTheirNamesAndReachTheReceiver)
{
    // Declared before the screen so that it is still alive while the inputs are destroyed.
    IntegrityReceiver receiver;
    Screen screen({CUSTOMER_FIELD_ACCEPT_SURVEY, CUSTOMER_FIELD_COUNTRY, CUSTOMER_FIELD_BIRTHDATE,
                   CUSTOMER_FIELD_COMPANY, CUSTOMER_FIELD_PWD},
                  &receiver, CUSTOMER_ADDRESS_LAYOUT_COMPANY);
    QLineEdit *company = screen.input<QLineEdit>(CUSTOMER_FIELD_COMPANY);
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->objectName(), QStringLiteral("company_editor"));
    EXPECT_EQ(company->property("FieldId"), QVariant(38));
    // The name is required because the screen was built for the company layout.
    EXPECT_EQ(company->property("requiredField"), QVariant(true));
    EXPECT_EQ(company->maxLength(), 40);
    EXPECT_EQ(screen.input<QLineEdit>(CUSTOMER_FIELD_PWD)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(screen.input<QComboBox>(CUSTOMER_FIELD_COUNTRY)->property("requiredField"), QVariant(false));

    company->setText(QStringLiteral("Muster AG"));
    screen.input<QCheckBox>(CUSTOMER_FIELD_ACCEPT_SURVEY)->toggle();
    screen.input<RVDateEdit>(CUSTOMER_FIELD_BIRTHDATE)->setDate(QDate(1980, 2, 29));
    // The spy is installed just before the country changes, so the single signal expected below
    // belongs to that change.
    QSignalSpy country(customer(), &RVCustomer::countryChanged);
    // Entry 1 is Luxemburg. The change has two effects: the receiver is called and the record
    // announces the new country by name.
    screen.input<QComboBox>(CUSTOMER_FIELD_COUNTRY)->setCurrentIndex(1);
    // The line edit reports through the text slot and the check box through the bool slot. The
    // date and the country both use the one without arguments, which makes 2.
    EXPECT_EQ(receiver.text, 1);
    EXPECT_EQ(receiver.flag, 1);
    EXPECT_EQ(receiver.plain, 2);
    ASSERT_EQ(country.count(), 1);
    EXPECT_EQ(country.at(0).at(0).toString(), QStringLiteral("Luxemburg"));

    // A receiver without the slots gets nothing and nothing breaks.
    QObject deaf;
    const Screen quiet({CUSTOMER_FIELD_CITY, CUSTOMER_FIELD_ACCEPT_SURVEY}, &deaf);
    const Screen alone({CUSTOMER_FIELD_CITY}, nullptr);
}

TEST_F(RVCustomerWidgetHandlerTest, RecordAndScreenRoundTrip)
{
    // An Austrian address: its four-digit zip and its state "W" depend on the country, so it also
    // tests that dependent fields arrive intact.
    customer()->update(answer("<content><accept_survey>yes</accept_survey><addresses>"
                              "<address id=\"b1\" type=\"billing\" salutation=\"Frau\" firstname=\"Anna\" "
                              "lastname=\"Muster\" birthdate=\"1980-02-29\" street=\"Weg 1\" zip=\"1010\" "
                              "city=\"Wien\" country=\"Österreich\" state_province=\"W\" "
                              "layout=\"private\"/></addresses></content>"));
    const QList<RVCustomerFieldTypeEnum> fields {
        CUSTOMER_FIELD_SALUTATION, CUSTOMER_FIELD_FIRSTNAME,    CUSTOMER_FIELD_LASTNAME,       CUSTOMER_FIELD_BIRTHDATE,
        CUSTOMER_FIELD_STREET,     CUSTOMER_FIELD_COUNTRY,      CUSTOMER_FIELD_STATE_PROVINCE, CUSTOMER_FIELD_ZIP,
        CUSTOMER_FIELD_CITY,       CUSTOMER_FIELD_ACCEPT_SURVEY};
    Screen screen(fields);
    QSignalSpy checks(customer(), &RVCustomer::addressCheckStateChanged);
    customer()->copyToScreen(&screen.widget, ID);
    // Copying to the screen also announces the check state of the fields; this is how a form
    // learns what to mark.
    EXPECT_GT(checks.count(), 0);
    // The check box shows "yes" checked and reads back "1": a difference nobody typed.
    EXPECT_TRUE(screen.input<QCheckBox>(CUSTOMER_FIELD_ACCEPT_SURVEY)->isChecked());
    EXPECT_FALSE(customer()->isSameAsOnScreen(&screen.widget, ID));
    // The record now holds the value the check box reads back, so this field no longer causes a
    // difference in the comparison further down.
    customer()->set(CUSTOMER_FIELD_ACCEPT_SURVEY, QStringLiteral("1"));
    // The box shows the name "Wien" for the stored code "W"; copying back below must give the code
    // again and not the name.
    EXPECT_EQ(screen.input<QComboBox>(CUSTOMER_FIELD_STATE_PROVINCE)->currentText(), QStringLiteral("Wien"));
    EXPECT_EQ(screen.input<RVDateEdit>(CUSTOMER_FIELD_BIRTHDATE)->date(), QDate(1980, 2, 29));
    // Austria's pattern is in force once its country is chosen.
    screen.input<QComboBox>(CUSTOMER_FIELD_COUNTRY)->setCurrentIndex(2);
    // Choosing a country can clear the zip, as PostalCodeFollowsTheCountry shows, so the record is
    // copied once more before the zip is read.
    customer()->copyToScreen(&screen.widget, ID);
    EXPECT_EQ(screen.input<QLineEdit>(CUSTOMER_FIELD_ZIP)->text(), QStringLiteral("1010"));

    // The second argument decides the status of the address: true writes "verified", false writes
    // "unknown", as the new shipping address below shows.
    customer()->copyFromScreen(&screen.widget, true, ID);
    // The date was stored without a time and comes back with one. Both spellings mean the same
    // day, and the record now holds the longer form.
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_BIRTHDATE, ID), QStringLiteral("1980-02-29T00:00:00"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_STATE_PROVINCE, ID), QStringLiteral("W"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ZIP, ID), QStringLiteral("1010"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_SALUTATION, ID), QStringLiteral("Frau"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ADDRESS_ACTION, ID), QStringLiteral("update"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_STATUS, ID), QStringLiteral("verified"));
    // Everything on the screen has been written back, so nothing differs any more.
    EXPECT_TRUE(customer()->isSameAsOnScreen(&screen.widget, ID));

    // The id of a new shipping address makes the action "insert", where the existing b1 got
    // "update".
    customer()->copyFromScreen(&screen.widget, false, QStringLiteral("NEW_SHIPPING_ADDRESS"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_ADDRESS_ACTION, QStringLiteral("NEW_SHIPPING_ADDRESS")),
              QStringLiteral("insert"));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_STATUS, QStringLiteral("NEW_SHIPPING_ADDRESS")),
              QStringLiteral("unknown"));
    // With an empty id there is no address to mark, so no status may appear, even though true was
    // passed.
    customer()->copyFromScreen(&screen.widget, true, QString());
    EXPECT_TRUE(customer()->get(CUSTOMER_FIELD_STATUS, QString()).isEmpty());
    EXPECT_TRUE(customer()->changedAddressIds().contains(QStringLiteral("NEW_SHIPPING_ADDRESS")));

    // Values no item shows leave the box alone; a date that is no ISO date shows invalid.
    customer()->set(CUSTOMER_FIELD_COUNTRY, QStringLiteral("Atlantis"), ID);
    customer()->set(CUSTOMER_FIELD_BIRTHDATE, QStringLiteral("29.02.1980"), ID);
    customer()->copyToScreen(&screen.widget, ID);
    // "Atlantis" is not in the list, so the box keeps its earlier choice. A reader of the screen
    // therefore sees Österreich although the record says otherwise.
    EXPECT_EQ(screen.input<QComboBox>(CUSTOMER_FIELD_COUNTRY)->currentText(), QStringLiteral("Österreich"));
    EXPECT_FALSE(screen.input<RVDateEdit>(CUSTOMER_FIELD_BIRTHDATE)->date().isValid());
    // The invalid date is written back as an empty value, which replaces the unreadable
    // "29.02.1980" in the record.
    customer()->copyFromScreen(&screen.widget, true, ID);
    EXPECT_TRUE(customer()->get(CUSTOMER_FIELD_BIRTHDATE, ID).isEmpty());
}

TEST_F(RVCustomerWidgetHandlerTest, PostalCodeFollowsTheCountry)
{
    Screen screen({CUSTOMER_FIELD_COUNTRY, CUSTOMER_FIELD_ZIP});
    QComboBox *country = screen.input<QComboBox>(CUSTOMER_FIELD_COUNTRY);
    QLineEdit *zip = screen.input<QLineEdit>(CUSTOMER_FIELD_ZIP);
    ASSERT_TRUE(country && zip);
    // The box starts on Deutschland without anything being chosen, so the German pattern already
    // applies to the zip.
    EXPECT_EQ(country->currentText(), QStringLiteral("Deutschland"));
    EXPECT_TRUE(zip->isEnabled());
    // Three digits are a valid beginning but not a whole German code, so the required field counts
    // as not filled; five digits complete it.
    zip->setText(QStringLiteral("123"));
    EXPECT_FALSE(RVCustomer::requiredFieldsOnScreenAreFilled(&screen.widget, CUSTOMER_ADDRESS_LAYOUT_PRIVATE));
    zip->setText(QStringLiteral("50667"));
    EXPECT_TRUE(RVCustomer::requiredFieldsOnScreenAreFilled(&screen.widget, CUSTOMER_ADDRESS_LAYOUT_PRIVATE));

    // No pattern: cleared, disabled and filled.
    country->setCurrentText(QStringLiteral("Luxemburg"));
    // Without a pattern the field would be impossible to complete. It therefore counts as filled,
    // or a customer from Luxemburg could never get past the form.
    EXPECT_FALSE(zip->isEnabled());
    EXPECT_TRUE(zip->text().isEmpty());
    EXPECT_EQ(zip->validator(), nullptr);
    EXPECT_TRUE(RVCustomer::requiredFieldsOnScreenAreFilled(&screen.widget, CUSTOMER_ADDRESS_LAYOUT_PRIVATE));

    // A rejecting pattern clears the code, an incomplete one keeps it.
    country->setCurrentText(QStringLiteral("Deutschland"));
    zip->setText(QStringLiteral("50667"));
    // Five digits can never become a valid Austrian code, so "50667" is cleared. "10" can still
    // grow into a German code and stays when the country changes back.
    country->setCurrentText(QStringLiteral("Österreich"));
    EXPECT_TRUE(zip->text().isEmpty());
    zip->setText(QStringLiteral("10"));
    country->setCurrentText(QStringLiteral("Deutschland"));
    EXPECT_EQ(zip->text(), QStringLiteral("10"));
    // The field was disabled for Luxemburg; choosing a country with a pattern must enable it
    // again.
    EXPECT_TRUE(zip->isEnabled());
}

TEST_F(RVCustomerWidgetHandlerTest, HandlersGoWithTheirInputs)
{
    // A QPointer does not keep the handler alive and turns null once it is deleted.
    QPointer<RVCustomerWidgetHandler> last;
    for (int round = 0; round < 100; ++round) {
        Screen screen({CUSTOMER_FIELD_COUNTRY, CUSTOMER_FIELD_ZIP, CUSTOMER_FIELD_STATE_PROVINCE});
        // The zip handler is a good one to watch because it reacts to the country. It is a child
        // of its input and must disappear with it when the screen goes out of scope.
        last = screen.input<QLineEdit>(CUSTOMER_FIELD_ZIP)->findChild<RVCustomerWidgetHandler *>();
        ASSERT_FALSE(last.isNull());
    }
    EXPECT_TRUE(last.isNull());
    // Nothing left listens: a later country change touches no freed handler (ASan).
    emit customer()->countryChanged(QStringLiteral("Luxemburg"));
}

TEST_F(RVCustomerWidgetHandlerTest, ScreenOutlivesReplacedAddresses)
{
    customer()->update(answer("<content><addresses><address id=\"b1\" street=\"Weg 1\"/></addresses></content>"));
    Screen screen({CUSTOMER_FIELD_STREET, CUSTOMER_FIELD_CITY});
    // The shared pointer keeps the street's element alive after its address has been removed from
    // the record.
    QSharedPointer<RVCustomerAddressElement> shown;
    // The lambda captures a local by reference and the connection has no context object that would
    // end it. It must not survive this test, hence the disconnectSignals() at the end.
    QObject::connect(customer(), &RVCustomer::addressCheckStateChanged,
                     [&](RVCustomerAddressElement *theElement, RVCustomerFieldType theType) {
                         if (theType == CUSTOMER_FIELD_STREET)
                             shown = customer()->getAddress(ID)->getAddressElement(theType);
                         EXPECT_NE(theElement, nullptr);
                     });
    customer()->copyToScreen(&screen.widget, ID);
    // Makes sure the signal came for the street, since the pointer is dereferenced after the
    // record was emptied.
    ASSERT_FALSE(shown.isNull());
    // First the addresses are replaced by none, then the whole record is cleared: two ways for an
    // address to vanish under a screen.
    customer()->updateAddresses(answer("<content/>"));
    customer()->clearCustomer();
    EXPECT_EQ(shown->value(), QStringLiteral("Weg 1"));
    screen.input<QLineEdit>(CUSTOMER_FIELD_STREET)->setText(QStringLiteral("Neu 3"));
    // The address b1 no longer exists at this point; copying from the screen creates it anew with
    // the typed street.
    customer()->copyFromScreen(&screen.widget, false, ID);
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_STREET, ID), QStringLiteral("Neu 3"));
    customer()->disconnectSignals();
}

TEST_F(RVCustomerWidgetHandlerTest, Salutations)
{
    // The third argument selects the list: false gives the German salutations, true the English
    // ones further down.
    customer()->init(false, false, false);
    EXPECT_EQ(customer()->salutations(),
              (QStringList {QStringLiteral("Herr"), QStringLiteral("Frau"), QStringLiteral("Prof."),
                            QStringLiteral("Dr."), QStringLiteral("Firma")}));
    // A translation can remove a salutation by rendering it as "UNUSED". The comparison respects
    // case: "UNUSED" leaves four entries, while "unused" is an ordinary text and keeps five.
    for (const char *translation : {"UNUSED", "unused"}) {
        DoctorTranslator translator(translation);
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(customer()->salutations().contains(QStringLiteral("unused")), translation[0] == 'u');
        EXPECT_EQ(customer()->salutations().size(), translation[0] == 'u' ? 5 : 4);
        QCoreApplication::removeTranslator(&translator);
    }
    customer()->init(false, false, true);
    EXPECT_EQ(customer()->salutations().join(QLatin1Char(',')), QStringLiteral("Mr,Mrs,Miss,Ms,Dr,Prof,Rev,Sir,Lady"));
    // The singleton keeps its mode beyond this test, so the German list is restored for the tests
    // that follow.
    customer()->init(false, false, false);
}

TEST_F(RVCustomerWidgetHandlerTest, BillingAddressAndRecentAddresses)
{
    // Stored addresses outlive the record and may come from an earlier run, so they are deleted
    // before and after the test.
    RVAddressManager::instance()->deleteAllAddressesFromRegistry();
    customer()->set(CUSTOMER_FIELD_LASTNAME, QStringLiteral("Muster"), QStringLiteral("LOCAL_BILLING_ADDRESS"));
    customer()->set(CUSTOMER_FIELD_LOGIN, QStringLiteral("anna@example.de"));
    customer()->set(CUSTOMER_FIELD_LOGIN, QStringLiteral("anna@example.de"), QStringLiteral("LOCAL_BILLING_ADDRESS"));
    customer()->copyBillingAddressToAddressManager();
    EXPECT_EQ(RVAddressManager::instance()->currentAddress().value(CUSTOMER_FIELD_LASTNAME), QStringLiteral("Muster"));

    // With the record emptied, the name found after loading can only come from the address
    // manager.
    customer()->clearCustomer();
    customer()->loadBillingAddress();
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LASTNAME, QStringLiteral("LOCAL_BILLING_ADDRESS")),
              QStringLiteral("Muster"));
    RVAddressManager::instance()->deleteAllAddressesFromRegistry();
}
// Uses its own list of required fields, so it does without the fixture; the body runs only where
// inFreshProcess() answers true.
TEST(RVCustomerIntegrityTest, RequiredFieldsAsConfigured)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(orderingDetails(),
                          "<c><customer><mustfield>pwd</mustfield><mustfield>pwd_check</mustfield>"
                          "<mustfield>birthdate</mustfield><mustfield>accept_survey</mustfield>"
                          "<mustfield>city</mustfield></customer></c>");
    RVCountryList::instance()->reload();
    // The account number is the one field here that the configuration does not require. It serves
    // for the optional case below.
    Screen screen({CUSTOMER_FIELD_PWD, CUSTOMER_FIELD_PWD_CHECK, CUSTOMER_FIELD_BIRTHDATE, CUSTOMER_FIELD_CITY,
                   CUSTOMER_FIELD_ACCEPT_SURVEY, CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER});
    const auto filled = [&] {
        return RVCustomer::requiredFieldsOnScreenAreFilled(&screen.widget, CUSTOMER_ADDRESS_LAYOUT_PRIVATE);
    };
    // Reads the mark that requiredFieldsOnScreenAreFilled() leaves on an input, so filled() must
    // run first; before that, the mark is missing or out of date.
    const auto mark = [&](RVCustomerFieldTypeEnum theType) {
        return RVCustomer::findWidget(&screen.widget, theType, RVCustomerFieldType::WIDGET_EDIT)
            ->property("requiredFilled");
    };
    EXPECT_TRUE(RVCustomer::containsRequiredField(&screen.widget));
    // A missing screen contains no required field and is not complete either, so both questions
    // are answered with false.
    EXPECT_FALSE(RVCustomer::containsRequiredField(nullptr));
    EXPECT_FALSE(RVCustomer::requiredFieldsOnScreenAreFilled(nullptr, CUSTOMER_ADDRESS_LAYOUT_PRIVATE));
    EXPECT_FALSE(filled());
    EXPECT_EQ(mark(CUSTOMER_FIELD_CITY), QVariant(false));
    // The empty optional field gets no mark at all, which differs from being marked false.
    EXPECT_FALSE(mark(CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER).isValid());

    // The two passwords differ on purpose. All required fields have a value from here on, so the
    // mismatch alone keeps the screen incomplete.
    screen.input<QLineEdit>(CUSTOMER_FIELD_PWD)->setText(QStringLiteral("geheim1"));
    screen.input<QLineEdit>(CUSTOMER_FIELD_PWD_CHECK)->setText(QStringLiteral("geheim2"));
    screen.input<QLineEdit>(CUSTOMER_FIELD_CITY)->setText(QStringLiteral("Ulm"));
    screen.input<QCheckBox>(CUSTOMER_FIELD_ACCEPT_SURVEY)->setChecked(true);
    screen.input<RVDateEdit>(CUSTOMER_FIELD_BIRTHDATE)->setDate(QDate(1980, 2, 29));
    EXPECT_FALSE(filled());
    // A mismatch marks both password inputs, since neither can be said to be the wrong one; the
    // city keeps its own result.
    EXPECT_EQ(mark(CUSTOMER_FIELD_PWD), QVariant(false));
    EXPECT_EQ(mark(CUSTOMER_FIELD_PWD_CHECK), QVariant(false));
    EXPECT_EQ(mark(CUSTOMER_FIELD_CITY), QVariant(true));
    screen.input<QLineEdit>(CUSTOMER_FIELD_PWD_CHECK)->setText(QStringLiteral("geheim1"));
    EXPECT_TRUE(filled());
    EXPECT_EQ(mark(CUSTOMER_FIELD_PWD_CHECK), QVariant(true));

    // An optional field whose text is incomplete makes the screen incomplete.
    screen.input<QLineEdit>(CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER)->setText(QStringLiteral("1234"));
    EXPECT_FALSE(filled());
    // Four digits are too few and five are enough, so the fifth digit completes the screen again.
    screen.input<QLineEdit>(CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER)->setText(QStringLiteral("12345"));
    EXPECT_TRUE(filled());
    // An invalid date counts as empty. A valid one is set again afterwards, so that the unticked
    // check box is the only reason for the last failure.
    screen.input<RVDateEdit>(CUSTOMER_FIELD_BIRTHDATE)->setDate(QDate());
    EXPECT_FALSE(filled());
    screen.input<RVDateEdit>(CUSTOMER_FIELD_BIRTHDATE)->setDate(QDate(2000, 1, 1));
    screen.input<QCheckBox>(CUSTOMER_FIELD_ACCEPT_SURVEY)->setChecked(false);
    EXPECT_FALSE(filled());

    // Only one of the two passwords on a screen is compared with nothing.
    Screen single({CUSTOMER_FIELD_PWD_CHECK});
    single.input<QLineEdit>(CUSTOMER_FIELD_PWD_CHECK)->setText(QStringLiteral("x"));
    EXPECT_TRUE(RVCustomer::requiredFieldsOnScreenAreFilled(&single.widget, CUSTOMER_ADDRESS_LAYOUT_PRIVATE));
}

#include "RVCustomerWidgetHandlerTest.moc"
