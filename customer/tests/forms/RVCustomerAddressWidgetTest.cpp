/*
 * Drives the whole address form: a stacked widget with a private page (index 0) and a company page
 * (index 1), whose fields sit in grids and are found through RVCustomer::findWidget(). The tests
 * check the grid built from the default or a configured layout, then move values between record
 * and screen with copyCustomerToScreen() and copyScreenToCustomer(). Others look at the display of
 * address corrections, at what remains after a form is destroyed, and at whether the fields fit
 * the scroll area. The edition, country list, ordering details and customer record are shared
 * state, so they have to be set up before a form is built.
 */
#include "customer/forms/RVCustomerAddressWidget.h"

#include "apm/ordering/RVOrderingDetails.h"
#include "customer/config/RVCountryList.h"
#include "customer/forms/RVCustomerAddressCheckHintWidget.h"
#include "customer/record/RVCustomer.h"
#include "customer/tests/RVCustomerFixture.h"
#include "customer/tests/forms/RVIntegrityReceiver.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

const QString ID = QStringLiteral("b1");

// The address uses the private layout but also has a company, so a test can tell whether the
// company page is filled from the record too.
const QByteArray USER = "<content><accept_survey>yes</accept_survey><addresses>"
                        "<address id=\"b1\" type=\"billing\" salutation=\"Frau\" firstname=\"Anna\" "
                        "lastname=\"Muster\" company=\"Muster AG\" street=\"Weg 1\" zip=\"50667\" city=\"Köln\" "
                        "country=\"Deutschland\" layout=\"private\"/></addresses></content>";

// Index 0 is the private page and index 1 the company page. Both exist from the start, so a page
// can be examined while the other one is shown.
QWidget *page(const RVCustomerAddressWidget &theForm, int theIndex)
{
    return theForm.findChild<QStackedWidget *>()->widget(theIndex);
}

/// Row, column, row span and column span of a field's frame on a page; all -1 without one.
QList<int> cell(QWidget *thePage, RVCustomerFieldTypeEnum theType)
{
    QWidget *frame = RVCustomer::findWidget(thePage, theType, RVCustomerFieldType::WIDGET_FRAME);
    auto *grid = qobject_cast<QGridLayout *>(thePage->layout());
    // indexOf() also gives -1 for a frame that is not placed directly in this grid, so a missing
    // frame and a misplaced one both end in the -1 result.
    const int index = frame ? grid->indexOf(frame) : -1;
    if (index < 0)
        return {-1, -1, -1, -1};
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

// Finds the input of a field and casts it to W. The result is null both when the field has no
// input on the page and when the input is of another class.
template <typename W>
W *input(QWidget *theRoot, RVCustomerFieldTypeEnum theType)
{
    return qobject_cast<W *>(RVCustomer::findWidget(theRoot, theType, RVCustomerFieldType::WIDGET_EDIT));
}

// The same lookup for the other parts of a field, such as its frame, description, check hint or
// list of corrections; null when the part was not built.
QWidget *part(QWidget *theRoot, RVCustomerFieldTypeEnum theType, RVCustomerFieldType::WidgetType theKind)
{
    return RVCustomer::findWidget(theRoot, theType, theKind);
}

// Points the program at a test edition and loads the address b1 from USER before each test.
class RVCustomerAddressWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myEdition.isPointed());
        // The singletons may hold data from an earlier test, so they are read again once the
        // edition is in place, and before a form asks them for countries or the address check.
        RVCountryList::instance()->reload();
        RVOrderingDetails::instance()->update();
        RVCustomer::instance()->clearCustomer();
        RVCustomer::instance()->update(answer(USER));
    }
    void TearDown() override { RVCustomer::instance()->clearCustomer(); }

    // As a member it is built before SetUp() runs and destroyed after TearDown(), so the edition
    // stays in place for the whole test.
    Edition myEdition;
};

} // namespace

TEST_F(RVCustomerAddressWidgetTest, BuildsBothLayoutsWithTheirNames)
{
    // Declared before the form and therefore destroyed after it, so the form never holds a
    // receiver that is already gone.
    RVIntegrityReceiver receiver;
    RVCustomerAddressWidget form(nullptr, ID, QStringLiteral("billing"), true, &receiver);
    QWidget *privatePage = page(form, 0);
    QWidget *companyPage = page(form, 1);
    // The property counts from 1 while the page index counts from 0.
    EXPECT_EQ(privatePage->property("Layout"), QVariant(1));
    EXPECT_EQ(companyPage->property("Layout"), QVariant(2));
    EXPECT_EQ(privatePage->objectName(), QStringLiteral("AddressWidget"));
    // The grid has five columns: salutation takes column 0, the first name columns 1 and 2, the
    // last name 3 and 4. The company name spans all five, and the city starts at column 1 with a
    // span of 4.
    EXPECT_EQ(cell(privatePage, CUSTOMER_FIELD_SALUTATION), (QList<int> {0, 0, 1, 1}));
    EXPECT_EQ(cell(privatePage, CUSTOMER_FIELD_FIRSTNAME), (QList<int> {0, 1, 1, 2}));
    EXPECT_EQ(cell(privatePage, CUSTOMER_FIELD_LASTNAME), (QList<int> {0, 3, 1, 2}));
    EXPECT_EQ(cell(privatePage, CUSTOMER_FIELD_CITY), (QList<int> {4, 1, 1, 4}));
    EXPECT_EQ(cell(companyPage, CUSTOMER_FIELD_COMPANY), (QList<int> {0, 0, 1, 5}));
    EXPECT_EQ(cell(privatePage, CUSTOMER_FIELD_PHONE), (QList<int> {-1, -1, -1, -1}));
    // The stretch sits on row 6 here and on row 0 for a layout without rows, as ConfiguredLayouts
    // shows, so spare height goes below the fields and does not pull them apart.
    EXPECT_EQ(qobject_cast<QGridLayout *>(privatePage->layout())->rowStretch(6), 1);

    for (const char *name : {"AddressScrollArea", "MainAddressWidget", "RequiredHintLabel", "PrivateRadioButton",
                             "CompanyRadioButton", "street_editor", "country_editor", "salutation_editor"})
        EXPECT_NE(form.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    // The asterisk and the requiredField property depend on the page: the company name is required
    // on the company page but not on the private one.
    EXPECT_EQ(part(companyPage, CUSTOMER_FIELD_COMPANY, RVCustomerFieldType::WIDGET_DESCRIPTION)->property("text"),
              QVariant(QStringLiteral("Firma*")));
    EXPECT_EQ(input<QLineEdit>(companyPage, CUSTOMER_FIELD_COMPANY)->property("requiredField"), QVariant(true));
    EXPECT_EQ(input<QLineEdit>(privatePage, CUSTOMER_FIELD_COMPANY)->property("requiredField"), QVariant(false));
    // The address check is required in this edition: the hint and the per-field parts exist.
    ASSERT_TRUE(RVOrderingDetails::instance()->requiresAddressCheck());
    EXPECT_NE(form.findChild<RVCustomerAddressCheckHintWidget *>(), nullptr);
    EXPECT_NE(part(privatePage, CUSTOMER_FIELD_STREET, RVCustomerFieldType::WIDGET_CHECK_HINT), nullptr);
    // The first name gets no check hint even though the check is required; those parts exist for
    // selected fields such as the street.
    EXPECT_EQ(part(privatePage, CUSTOMER_FIELD_FIRSTNAME, RVCustomerFieldType::WIDGET_CHECK_HINT), nullptr);

    form.setAddressId(ID);
    form.resize(640, 420);
    form.show();
    form.grab().save(RVStagedResources::screenshotPath(QStringLiteral("address_form.png")));
    EXPECT_EQ(input<QLineEdit>(privatePage, CUSTOMER_FIELD_STREET)->text(), QStringLiteral("Weg 1"));

    // The form may already have called the receiver while it was built and filled, so only the
    // increase counts. Editing the city and switching the layout must each add at least one call;
    // further calls are allowed.
    const int before = receiver.calls;
    input<QLineEdit>(privatePage, CUSTOMER_FIELD_CITY)->setText(QStringLiteral("Bonn"));
    form.findChild<QRadioButton *>(QStringLiteral("CompanyRadioButton"))->click();
    EXPECT_GE(receiver.calls, before + 2);
}

TEST_F(RVCustomerAddressWidgetTest, RecordAndScreenRoundTrip)
{
    RVCustomerAddressWidget form(nullptr, ID, QStringLiteral("billing"), false, nullptr);
    form.setAddressId(ID);
    // Right after loading, screen and record agree, which is the baseline for the later
    // hasChanges() checks.
    EXPECT_FALSE(form.hasChanges());

    // Typed values survive private -> company -> private where both layouts have the field.
    input<QLineEdit>(page(form, 0), CUSTOMER_FIELD_STREET)->setText(QStringLiteral("Neu 5"));
    form.findChild<QRadioButton *>(QStringLiteral("CompanyRadioButton"))->click();
    EXPECT_EQ(input<QLineEdit>(page(form, 1), CUSTOMER_FIELD_STREET)->text(), QStringLiteral("Neu 5"));
    // The company name was not typed; it comes from the record, while the street comes from the
    // other page.
    EXPECT_EQ(input<QLineEdit>(page(form, 1), CUSTOMER_FIELD_COMPANY)->text(), QStringLiteral("Muster AG"));
    EXPECT_TRUE(form.hasChanges());
    form.findChild<QRadioButton *>(QStringLiteral("PrivateRadioButton"))->click();
    EXPECT_EQ(input<QLineEdit>(page(form, 0), CUSTOMER_FIELD_STREET)->text(), QStringLiteral("Neu 5"));

    // The trust state must be set before copying, because the copy writes it into the record as
    // the status "trusted".
    form.setTrustMeState(true);
    form.copyScreenToCustomer();
    RVCustomer *customer = RVCustomer::instance();
    EXPECT_EQ(customer->get(CUSTOMER_FIELD_STREET, ID), QStringLiteral("Neu 5"));
    EXPECT_EQ(customer->get(CUSTOMER_FIELD_STATUS, ID), QStringLiteral("trusted"));
    // The address came from the record and is therefore an "update". The layout is "private"
    // because that button was clicked last.
    EXPECT_EQ(customer->get(CUSTOMER_FIELD_ADDRESS_ACTION, ID), QStringLiteral("update"));
    EXPECT_EQ(customer->get(CUSTOMER_FIELD_ADDRESS_TYPE, ID), QStringLiteral("billing"));
    EXPECT_EQ(customer->get(CUSTOMER_FIELD_LAYOUT, ID), QStringLiteral("private"));
    EXPECT_EQ(customer->get(CUSTOMER_FIELD_SALUTATION, ID), QStringLiteral("Frau"));
    // The copy brought the record up to the screen, so the edit made above no longer counts as a
    // change.
    EXPECT_FALSE(form.hasChanges());

    // With the check required, an unchanged screen whose status is "unknown" has changes.
    customer->set(CUSTOMER_FIELD_STATUS, QStringLiteral("unknown"), ID);
    EXPECT_TRUE(form.hasChanges());
}

TEST_F(RVCustomerAddressWidgetTest, CheckDisplayPerState)
{
    RVCustomer *customer = RVCustomer::instance();
    // The answer below names its address by no="0" and carries no id, so b1 needs this number
    // first; otherwise the corrections would have nothing to match.
    customer->set(CUSTOMER_FIELD_ADDRESS_NO, QStringLiteral("0"), ID);
    customer->correctAddresses(answer("<content><addresses><address no=\"0\">"
                                      "<error code=\"12\"><street>Weg 11</street><street>Weg 1a</street></error>"
                                      "<error code=\"14\"/><error code=\"15\"><city>Koeln</city></error>"
                                      "</address></addresses></content>"));
    // The form is built after the corrections were stored, so what it shows comes from reading the
    // record and not from a signal it received.
    RVCustomerAddressWidget form(nullptr, ID, QStringLiteral("billing"), false, nullptr);
    form.setAddressId(ID);
    QWidget *shown = page(form, 0);
    // Both lambdas return null when the part is missing or of another class, and the expectations
    // below dereference the result directly.
    const auto hintOf = [&](RVCustomerFieldTypeEnum theType) {
        return qobject_cast<QLabel *>(part(shown, theType, RVCustomerFieldType::WIDGET_CHECK_HINT));
    };
    const auto correctionsOf = [&](RVCustomerFieldTypeEnum theType) {
        return qobject_cast<QComboBox *>(part(shown, theType, RVCustomerFieldType::WIDGET_CORRECTION));
    };
    // Three cases follow. The street has two proposals, so its list is shown with two entries. The
    // zip was rejected without a proposal, so it gets a text and no list. The city has a single
    // proposal, which is put straight into the input: "Köln" becomes "Koeln".
    EXPECT_EQ(part(shown, CUSTOMER_FIELD_STREET, RVCustomerFieldType::WIDGET_FRAME)->property("status"), QVariant(2));
    EXPECT_FALSE(hintOf(CUSTOMER_FIELD_STREET)->isHidden());
    EXPECT_FALSE(correctionsOf(CUSTOMER_FIELD_STREET)->isHidden());
    EXPECT_EQ(correctionsOf(CUSTOMER_FIELD_STREET)->count(), 2);
    EXPECT_EQ(hintOf(CUSTOMER_FIELD_ZIP)->text(), QStringLiteral("Bitte überprüfen Sie diese Eingabe."));
    EXPECT_TRUE(correctionsOf(CUSTOMER_FIELD_ZIP)->isHidden());
    EXPECT_EQ(hintOf(CUSTOMER_FIELD_CITY)->text(), QStringLiteral("Bitte überprüfen Sie diese Korrektur."));
    EXPECT_EQ(input<QLineEdit>(shown, CUSTOMER_FIELD_CITY)->text(), QStringLiteral("Koeln"));
    // No error named the city part, so its hint stays hidden.
    EXPECT_TRUE(hintOf(CUSTOMER_FIELD_CITY_PART)->isHidden());
    RVCustomerAddressCheckHintWidget *hint = form.findChild<RVCustomerAddressCheckHintWidget *>();
    EXPECT_FALSE(hint->isHidden());

    // Choosing a correction puts it into the street.
    emit correctionsOf(CUSTOMER_FIELD_STREET)->textActivated(QStringLiteral("Weg 1a"));
    // Qt sends textActivated only when a user picks an entry; selecting one in code would not
    // reach the form, hence the direct emit.
    EXPECT_EQ(input<QLineEdit>(shown, CUSTOMER_FIELD_STREET)->text(), QStringLiteral("Weg 1a"));

    // State 2 without corrections: label and an empty, visible combo box.
    RVCustomerAddressElement empty;
    empty.setCorrections({});
    form.updateAddressElementErrorState(&empty, CUSTOMER_FIELD_ZIP);
    EXPECT_FALSE(correctionsOf(CUSTOMER_FIELD_ZIP)->isHidden());
    EXPECT_EQ(correctionsOf(CUSTOMER_FIELD_ZIP)->count(), 0);
    // A null element is accepted and leaves the form usable.
    form.updateAddressElementErrorState(nullptr, CUSTOMER_FIELD_ZIP);
    EXPECT_TRUE(form.hasChanges());

    // The record replaces the addresses under the shown form: nothing dangles (ASan).
    customer->updateAddresses(answer("<content><addresses><address id=\"b1\" street=\"Neu 2\"/></addresses>"
                                     "</content>"));
    // Copying in both directions makes the form use whatever it still keeps of the replaced
    // address. The same is repeated below after the record was emptied completely.
    form.copyCustomerToScreen();
    form.copyScreenToCustomer();
    customer->clearCustomer();
    form.copyCustomerToScreen();
    form.copyScreenToCustomer();
    // Without an address there are no errors left to report, so the hint disappears as well.
    EXPECT_TRUE(hint->isHidden());
}

TEST_F(RVCustomerAddressWidgetTest, FormsLeaveNothingBehind)
{
    // A QPointer turns null when its object is deleted, which lets the test watch a handler
    // without owning it.
    QPointer<QObject> handler;
    for (int round = 0; round < 100; ++round) {
        // The rounds alternate the fourth argument, so both kinds of form are built and destroyed
        // fifty times each.
        RVCustomerAddressWidget form(nullptr, ID, QStringLiteral("billing"), round % 2 == 0, nullptr);
        // The handler is a direct child of the zip input. It is therefore deleted with the input,
        // and the input with the form at the end of the round.
        handler = input<QLineEdit>(page(form, 0), CUSTOMER_FIELD_ZIP)
                      ->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(handler.isNull());
    }
    EXPECT_TRUE(handler.isNull());
    // A connection left over from one of the destroyed forms would run on freed memory here.
    // Having no form alive, the two signals should reach nobody.
    emit RVCustomer::instance()->countryChanged(QStringLiteral("Luxemburg"));
    emit RVCustomer::instance()->addressCheckStateChanged(nullptr, CUSTOMER_FIELD_STREET);
}

// Needs a configuration of its own, so it does without the fixture and runs its body only where
// inFreshProcess() answers true; elsewhere it returns at once.
TEST(RVCustomerAddressWidgetLayouts, ConfiguredLayouts)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // One country without provinces, a suppressed city, an empty private layout, and a company
    // layout with three items of two columns each in its first row.
    const Edition edition(orderingDetails("<countries><c id=\"DE\" name=\"Deutschland\"/></countries>"),
                          "<c><customer><suppress>city</suppress><business enabled=\"true\"/></customer><layouts>"
                          "<layout type=\"private\"/>"
                          "<layout type=\"company\"><row><item columnCount=\"2\">street</item>"
                          "<item columnCount=\"2\">city</item><item columnCount=\"2\">zip</item></row>"
                          "<row><item>state_province</item><item>phone</item></row></layout></layouts></c>");
    RVCountryList::instance()->reload();
    RVCustomerAddressWidget form(nullptr, ID, QStringLiteral("billing"), false, nullptr);
    QWidget *privatePage = page(form, 0);
    QWidget *companyPage = page(form, 1);
    // The form opens on the company page, although no address was loaded that asks for it.
    EXPECT_EQ(form.findChild<QStackedWidget *>()->currentIndex(), 1);
    // Without any rows the stretch lands on row 0.
    EXPECT_EQ(qobject_cast<QGridLayout *>(privatePage->layout())->rowStretch(0), 1);
    // The items keep the columns they were configured for: street 0 and 1, city 2 and 3, zip 4 and
    // 5. The city's columns stay free, so the zip does not move to the left. In the second row the
    // phone likewise stays in column 1 behind the missing state field.
    EXPECT_EQ(cell(companyPage, CUSTOMER_FIELD_STREET), (QList<int> {0, 0, 1, 2}));
    // Suppressed: no frame, its cell stays empty; no provinces: no state field.
    EXPECT_EQ(cell(companyPage, CUSTOMER_FIELD_CITY), (QList<int> {-1, -1, -1, -1}));
    EXPECT_EQ(cell(companyPage, CUSTOMER_FIELD_ZIP), (QList<int> {0, 4, 1, 2}));
    EXPECT_EQ(cell(companyPage, CUSTOMER_FIELD_STATE_PROVINCE), (QList<int> {-1, -1, -1, -1}));
    EXPECT_EQ(cell(companyPage, CUSTOMER_FIELD_PHONE), (QList<int> {1, 1, 1, 1}));
    EXPECT_EQ(qobject_cast<QGridLayout *>(companyPage->layout())->itemAtPosition(0, 2), nullptr);
    EXPECT_TRUE(form.checkIntegrity());
    // A field without an input must not be overwritten when the screen is copied; treating it as
    // empty would erase the city from the record.
    RVCustomer::instance()->set(CUSTOMER_FIELD_CITY, QStringLiteral("kept"), ID);
    form.copyScreenToCustomer();
    EXPECT_EQ(RVCustomer::instance()->get(CUSTOMER_FIELD_CITY, ID), QStringLiteral("kept"));
}

TEST_F(RVCustomerAddressWidgetTest, FieldsFitEveryWidthFromTheReportedMinimum)
{
    RVCustomerAddressWidget form(nullptr, ID, QStringLiteral("billing"), true, nullptr);
    form.setAddressId(ID);
    form.show();
    auto *scrollArea = form.findChild<QScrollArea *>(QStringLiteral("AddressScrollArea"));
    ASSERT_NE(scrollArea, nullptr);
    // The two pages have different fields, so the minimum width is asked for again after each
    // switch.
    for (const bool company : {false, true}) {
        form.findChild<QRadioButton *>(company ? QStringLiteral("CompanyRadioButton")
                                               : QStringLiteral("PrivateRadioButton"))
            ->click();
        // The smallest width is the one the form itself reports. A scroll bar at that width would
        // mean the reported minimum is too small.
        for (const int width : {form.minimumSizeHint().width(), 500, 1000}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(company).arg(width).toStdString());
            form.resize(width, 400);
            // The resize reaches the layout and the scroll bars through events, so these have to
            // be processed before positions are measured.
            QApplication::processEvents();
            form.grab().save(RVStagedResources::screenshotPath(
                QStringLiteral("address_form_%1_%2.png").arg(company ? "company" : "private").arg(width)));
            EXPECT_FALSE(scrollArea->horizontalScrollBar()->isVisible());
            const QRect viewport = scrollArea->viewport()->rect();
            // Only the visible page is measured, as the hidden one need not have been laid out for
            // this width.
            QWidget *current = form.findChild<QStackedWidget *>()->currentWidget();
            for (QFrame *frame : current->findChildren<QFrame *>(QStringLiteral("AddressFrame"))) {
                // The frame is moved into viewport coordinates, which makes both rectangles
                // comparable. QRect::right() is left + width - 1 on both sides, so a frame that
                // ends exactly at the edge still passes.
                const QRect shown(frame->mapTo(scrollArea->viewport(), QPoint(0, 0)), frame->size());
                EXPECT_GE(shown.left(), viewport.left()) << frame->findChild<QLabel *>()->text().toStdString();
                EXPECT_LE(shown.right(), viewport.right()) << frame->findChild<QLabel *>()->text().toStdString();
            }
        }
    }
}
