/*
 * Checks the hint shown above an address form after a server check: first the static tables that
 * turn error codes into level, texts and icon, then the widget itself. Each widget test feeds an
 * XML answer through check(), which stores it in the address b1 of the RVCustomer singleton and
 * lets the hint read it back with update(). The labels, the check box and the "warnlevel" property
 * are then read from the widget. Because the record is shared by the whole process, it is emptied
 * before and after each test.
 */
#include "customer/forms/RVCustomerAddressCheckHintWidget.h"

#include "customer/record/RVCustomer.h"
#include "customer/tests/RVCustomerFixture.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVStagedResources.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

const QString ID = QStringLiteral("b1");
// The texts hold umlauts as UTF-8 bytes, so comparisons go through QString::fromUtf8();
// fromLatin1() would split "ü" into two characters.
const char *const INTRO = "Bitte überprüfen Sie Ihre Eingaben in den umrandeten Eingabefeldern:";
const char *const EXTRO_INFO = "Wenn die Angaben korrekt sind, klicken Sie erneut auf [Weiter].";
const char *const EXTRO_WARNING = "Wenn Sie sicher sind, dass Ihre Eingaben trotz dieses Warnhinweises korrekt sind, "
                                  "markieren Sie das folgende Feld und klicken anschließend auf [Weiter].";

class RVCustomerAddressCheckHintWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two icons differ in size so that icon() can tell them apart: 7x7 means info, 9x9
        // means warning.
        myResources.write(QStringLiteral("icons/info.png"), rvPng(QSize(7, 7), Qt::blue));
        myResources.write(QStringLiteral("icons/warning.png"), rvPng(QSize(9, 9), Qt::red));
        ASSERT_TRUE(myResources.iconList(R"(<icon id="ico_info_RarerezAvav" a="info.png"/>)"
                                         R"(<icon id="ico_warning_RarerezAvav" a="warning.png"/>)"));
        RVCustomer::instance()->clearCustomer();
    }
    void TearDown() override { RVCustomer::instance()->clearCustomer(); }

    /// The address b1 with the street and zip corrected or unknown, and the server's verdict.
    void check(const QByteArray &theErrors)
    {
        RVCustomer *customer = RVCustomer::instance();
        // Starting from an empty record keeps the corrections of an earlier check() out of the
        // next one. The street is set before getAddress() so that b1 has a value to correct.
        customer->clearCustomer();
        customer->set(CUSTOMER_FIELD_STREET, QStringLiteral("Weg 1"), ID);
        customer->getAddress(ID)->storeCorrections(answer("<address>" + theErrors + "</address>"));
        myHint.update(ID);
    }

    // The label is dereferenced without a test, so a renamed label crashes here instead of failing
    // an expectation.
    QString text(const char *theName) const { return myHint.findChild<QLabel *>(QString::fromLatin1(theName))->text(); }
    QSize icon() const { return myHint.findChild<QLabel *>(QStringLiteral("AddressCheckIcon"))->pixmap()->size(); }
    // isHidden() looks at the box's own state, while isVisible() would also depend on its parents
    // being on screen.
    bool trustMeOffered() const { return !myHint.findChild<QCheckBox *>()->isHidden(); }

    RVGuiResourceFixture myResources;
    RVCustomerAddressCheckHintWidget myHint;
};

} // namespace

TEST_F(RVCustomerAddressCheckHintWidgetTest, CodeTables)
{
    struct Case
    {
        int code;
        int level;
        bool trustMe;
    };
    // Code, expected level, and whether the user may insist on the input. The last four rows are
    // codes without an entry, among them 11 and 110, the neighbours of the lowest and highest
    // known code; they give level 0 and no check box.
    const Case cases[] = {{12, 2, true},   {13, 2, true},   {14, 2, false},  {15, 2, true},   {16, 2, false},
                          {17, 2, false},  {18, 2, false},  {95, 2, true},   {100, 1, false}, {101, 2, true},
                          {102, 1, false}, {103, 2, true},  {104, 1, false}, {105, 2, true},  {106, 1, false},
                          {107, 2, false}, {108, 1, false}, {109, 2, false}, {0, 0, false},   {11, 0, false},
                          {110, 0, false}, {-1, 0, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(RVCustomerAddressCheckHintWidget::errorCode2WarnLevel(c.code), c.level) << c.code;
        EXPECT_EQ(RVCustomerAddressCheckHintWidget::isTrustMeEnabledForErrorCode(c.code), c.trustMe) << c.code;
        // Of the codes listed, 13 alone has a description of its own.
        EXPECT_EQ(RVCustomerAddressCheckHintWidget::errorDescriptionForErrorCode(c.code).isEmpty(), c.code != 13);
    }
    using Hint = RVCustomerAddressCheckHintWidget;
    // The warning text mentions the check box, so it needs both the warning level and an offered
    // box; a warning without the box gets the info text.
    EXPECT_EQ(Hint::extroForWarnLevel(Hint::WARN_LEVEL_WARNING, false), QString::fromUtf8(EXTRO_INFO));
    EXPECT_EQ(Hint::extroForWarnLevel(Hint::WARN_LEVEL_WARNING, true), QString::fromUtf8(EXTRO_WARNING));
    EXPECT_EQ(Hint::extroForWarnLevel(Hint::WARN_LEVEL_INFO, true), QString::fromUtf8(EXTRO_INFO));
    // 7 is no enumerator; the cast checks that an unexpected level yields an empty text.
    EXPECT_TRUE(Hint::extroForWarnLevel(Hint::AddressCheckWarnLevel(7), true).isEmpty());
    EXPECT_TRUE(Hint::introForWarnLevel(Hint::WARN_LEVEL_NONE).isEmpty());
    EXPECT_TRUE(Hint::pixmapForWarnLevel(Hint::WARN_LEVEL_NONE).isNull());

    RVCustomerAddressElement element;
    // An element without stored corrections has nothing to describe. After setCorrections() the
    // text depends on the field: the city part has one, the phone has none.
    EXPECT_TRUE(Hint::errorStateDescriptionForAddressElement(&element, CUSTOMER_FIELD_STREET).isEmpty());
    element.setCorrections({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(Hint::errorStateDescriptionForAddressElement(&element, CUSTOMER_FIELD_CITY_PART),
              QStringLiteral("Der angegebene Stadtteil ist unbekannt."));
    EXPECT_TRUE(Hint::errorStateDescriptionForAddressElement(&element, CUSTOMER_FIELD_PHONE).isEmpty());
    EXPECT_TRUE(Hint::errorStateDescriptionForAddressElement(nullptr, CUSTOMER_FIELD_STREET).isEmpty());
}

TEST_F(RVCustomerAddressCheckHintWidgetTest, HintPerAnswer)
{
    EXPECT_TRUE(myHint.isHidden());
    EXPECT_EQ(myHint.objectName(), QStringLiteral("AddressCheckHintFrame"));

    // Code 13 comes twice but its text is expected once. Code 14 does not offer the check box by
    // itself, yet 13 does, and one such code is enough.
    check("<error code=\"13\"/><error code=\"14\"/><error code=\"13\"/>");
    EXPECT_FALSE(myHint.isHidden());
    EXPECT_EQ(icon(), QSize(9, 9));
    EXPECT_EQ(text("AddressCheckIntro"), QString::fromUtf8(INTRO));
    // The street's own state text gives way to the house-number text; zip is unknown.
    EXPECT_EQ(text("AddressCheckWarnings"),
              QStringLiteral("Die Hausnummer wurde in der angegebenen Straße nicht gefunden.<br>"
                             "Die angegebene Postleitzahl ist unbekannt."));
    EXPECT_EQ(text("AddressCheckExtro"), QString::fromUtf8(EXTRO_WARNING));
    EXPECT_TRUE(trustMeOffered());
    EXPECT_EQ(myHint.property("warnlevel"), QVariant(2));
    myHint.grab().save(RVStagedResources::screenshotPath(QStringLiteral("address_check_hint.png")));

    // Code 95 adds no line to the warnings, but it still sets the warning level and offers the
    // box.
    check("<error code=\"95\"/>");
    EXPECT_TRUE(text("AddressCheckWarnings").isEmpty());
    EXPECT_EQ(text("AddressCheckExtro"), QString::fromUtf8(EXTRO_WARNING));
    EXPECT_TRUE(trustMeOffered());

    check("<error code=\"14\"/>");
    EXPECT_EQ(icon(), QSize(9, 9));
    EXPECT_EQ(text("AddressCheckExtro"), QString::fromUtf8(EXTRO_INFO));
    EXPECT_FALSE(trustMeOffered());

    // A level 1 code with a correction: the street line now says "corrected" instead of "unknown",
    // and the small icon appears.
    check("<error code=\"100\"><street>Weg 11</street></error>");
    EXPECT_EQ(icon(), QSize(7, 7));
    EXPECT_EQ(myHint.property("warnlevel"), QVariant(1));
    EXPECT_EQ(text("AddressCheckWarnings"), QStringLiteral("Die angegebene Straße wurde korrigiert."));
    EXPECT_EQ(text("AddressCheckExtro"), QString::fromUtf8(EXTRO_INFO));
    EXPECT_FALSE(trustMeOffered());

    // Levels 1 and 2 together give 2: the highest level wins, whatever the order of the codes.
    check("<error code=\"100\"/><error code=\"12\"/>");
    EXPECT_EQ(myHint.property("warnlevel"), QVariant(2));
    EXPECT_TRUE(trustMeOffered());

    // Unknown codes: shown, but without icon, intro and closing sentence.
    check("<error code=\"42\"/><error code=\"16\"/>");
    // The preceding answer with code 16 reached level 2, so the empty texts below show that the
    // old ones were removed and not merely never set.
    check("<error code=\"42\"/>");
    EXPECT_FALSE(myHint.isHidden());
    EXPECT_TRUE(text("AddressCheckIntro").isEmpty());
    EXPECT_TRUE(text("AddressCheckExtro").isEmpty());

    check("");
    EXPECT_TRUE(myHint.isHidden());
}

TEST_F(RVCustomerAddressCheckHintWidgetTest, RefreshUnchecksTrustMe)
{
    check("<error code=\"12\"/>");
    // The spy starts after check(), so the two signals counted below come from ticking the box and
    // from the update() that unticks it.
    QSignalSpy trust(&myHint, &RVCustomerAddressCheckHintWidget::trustMeStateChanged);
    myHint.findChild<QCheckBox *>()->setChecked(true);
    myHint.update(ID);
    ASSERT_EQ(trust.count(), 2);
    EXPECT_TRUE(trust.at(0).at(0).toBool());
    EXPECT_FALSE(trust.at(1).at(0).toBool());

    // An unknown address leaves the hint as it was.
    myHint.findChild<QCheckBox *>()->setChecked(true);
    myHint.update(QStringLiteral("unknown"));
    // The box is reset even for an unknown id, while the hint stays visible. The lookup must not
    // create an address under that id either.
    EXPECT_FALSE(myHint.findChild<QCheckBox *>()->isChecked());
    EXPECT_FALSE(myHint.isHidden());
    EXPECT_EQ(RVCustomer::instance()->findAddress(QStringLiteral("unknown")), nullptr);

    // The record replaces the address; the next refresh reads the new one.
    RVCustomer::instance()->updateAddresses(answer("<content><addresses><address id=\"b1\"/></addresses></content>"));
    myHint.update(ID);
    EXPECT_TRUE(myHint.isHidden());
}
