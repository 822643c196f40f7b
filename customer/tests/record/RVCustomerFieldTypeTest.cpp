/*
 * Checks how a customer field's number, name, address flag, data class, description, validator and
 * widget ids relate to each other. The small helpers turn lists of field types into plain
 * integers, so that a whole list can be compared with literal numbers, and run a text through a
 * field's validator. Numbers 1 to 52 are the known fields, 0 stands for no field, and addresses
 * start at 29. The tests share no state and may run in any order.
 */
#include "customer/record/RVCustomerFieldType.h"

#include <QLabel>
#include <QValidator>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Keeps the order of the input, so comparing its result with a literal list also pins the order in
// which types() returns the fields.
QList<int> values(const QList<RVCustomerFieldType> &theTypes)
{
    QList<int> result;
    for (const RVCustomerFieldType &type : theTypes)
        result.append(type.type());
    return result;
}

// Both ends are included: range(6, 8) gives 6, 7, 8. A first value above the last gives an empty
// list.
QList<int> range(int theFirst, int theLast)
{
    QList<int> result;
    for (int value = theFirst; value <= theLast; ++value)
        result.append(value);
    return result;
}

// Gives false for a field without a validator as well as for a text that is Invalid or only
// Intermediate, so a false does not tell these apart. The text is copied because validate() takes
// a reference it may change. The validator belongs to the local widget and goes with it on return.
bool accepts(const RVCustomerFieldType &theType, const QString &theText)
{
    QWidget owner;
    QValidator *validator = theType.validator(&owner);
    QString text = theText;
    int position = 0;
    return validator && validator->validate(text, position) == QValidator::Acceptable;
}

} // namespace

TEST(RVCustomerFieldTypeTest, NamesAndTheAmbiguousType)
{
    struct Case
    {
        const char *name;
        bool addressContext;
        int expected;
    };
    // "type" is the one name here whose number depends on the context: 31 inside an address, 18
    // outside. "street" gives 39 either way. Names match by exact case, so "TYPE" and "Street"
    // give 0, as does the empty name.
    const Case cases[] = {{"type", true, 31},
                          {"type", false, 18},
                          {"street", false, 39},
                          {"street", true, 39},
                          {"TYPE", true, 0},
                          {"login", false, 1},
                          {"company_register_no", true, 52},
                          {"", true, 0},
                          {"Street", true, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(RVCustomerFieldType(QString::fromLatin1(c.name), c.addressContext).type(), c.expected) << c.name;

    // Every value's name leads back to it, in the matching context.
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types())
        EXPECT_EQ(RVCustomerFieldType(type.votxFieldName(), type.isAddressField()), type) << type.type();
    EXPECT_EQ(RVCustomerFieldType::votxFieldNames().size(), 52);

    // A default-constructed type has number 0 and must answer every query with an empty or zero
    // value.
    const RVCustomerFieldType none;
    EXPECT_TRUE(none.votxFieldName().isEmpty());
    EXPECT_FALSE(none.isAddressField());
    EXPECT_EQ(none.fieldDataType(), 0);
    EXPECT_EQ(none.inputLength(), 0);
    EXPECT_TRUE(none.description().isEmpty());
    // 53 is one past the last field and must give an empty name too. QString() equals any empty
    // string, so this does not tell null from empty.
    EXPECT_EQ(RVCustomerFieldType(RVCustomerFieldTypeEnum(53)).votxFieldName(), QString());
}

TEST(RVCustomerFieldTypeTest, DataClassesAndTheirLists)
{
    EXPECT_EQ(values(RVCustomerFieldType::types()), range(1, 52));
    // The argument is a mask of data classes. Class 64 holds field 30 and fields 33 to 52, which
    // makes 1 + 20 = 21 entries.
    EXPECT_EQ(values(RVCustomerFieldType::types(64)), (QList<int> {30} + range(33, 52)));
    EXPECT_EQ(RVCustomerFieldType::types(64).size(), 21);
    // A mask with several bits gives the union in ascending order. Here 13 is 8 + 4 + 1; further
    // down 68 is 64 + 4 and adds just field 1 to the list of class 64.
    EXPECT_EQ(values(RVCustomerFieldType::types(13)), (QList<int> {1, 2, 4} + range(6, 12)));
    EXPECT_EQ(values(RVCustomerFieldType::types(3)), (range(6, 15) + QList<int> {17}));
    EXPECT_EQ(values(RVCustomerFieldType::types(112)), range(29, 52));
    EXPECT_EQ(values(RVCustomerFieldType::types(68)), (QList<int> {1, 30} + range(33, 52)));
    // A mask of 0 selects nothing, which differs from leaving the argument out: types() lists all
    // 52 fields.
    EXPECT_TRUE(RVCustomerFieldType::types(0).isEmpty());

    for (int value = 1; value <= 52; ++value) {
        const RVCustomerFieldType type {RVCustomerFieldTypeEnum(value)};
        EXPECT_EQ(type.isAddressField(), value >= 29) << value;
        EXPECT_EQ(type.isPersonalRequiredField(), value == 1 || value == 2 || value == 4) << value;
        const int dataClass = type.fieldDataType();
        // Only fields 3 and 16 may have class 0. The others must have exactly one bit set: 64 & 63
        // is 0, while a mixed value such as 68 & 67 leaves 64 and fails.
        EXPECT_TRUE(dataClass == 0 ? value == 3 || value == 16 : (dataClass & (dataClass - 1)) == 0) << value;
        EXPECT_EQ(type.addressCheckEnabled(), (QList<int> {39, 40, 42, 43, 44, 45}).contains(value)) << value;
        EXPECT_EQ(type.echoMode(), value == 2 || value == 3 ? QLineEdit::Password : QLineEdit::Normal);
    }
    EXPECT_EQ(RVCustomerFieldType(CUSTOMER_FIELD_LOGIN).inputLength(), 129);
    EXPECT_EQ(RVCustomerFieldType(CUSTOMER_FIELD_DEBIT_BANKCODE).inputLength(), 80);
    EXPECT_EQ(RVCustomerFieldType(CUSTOMER_FIELD_STREET).description(), QStringLiteral("Straße, Hausnummer"));
    // The line break is part of the description, so wrapping that text differently fails this
    // check.
    EXPECT_TRUE(RVCustomerFieldType(CUSTOMER_FIELD_ADVERTISING_LOCK)
                    .description()
                    .contains(QStringLiteral("nur noch\nSysteminformationen")));
}

TEST(RVCustomerFieldTypeTest, Validators)
{
    struct Case
    {
        RVCustomerFieldTypeEnum type;
        const char *text;
        bool accepted;
    };
    // Each limit is tried from both sides: account numbers of 5 and 10 digits pass while 4 and 11
    // fail, and a bank code of 8 digits passes while 7 fail. An empty fax number is acceptable.
    const Case cases[] = {
        {CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER, "1234", false},
        {CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER, "12345", true},
        {CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER, "1234567890", true},
        {CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER, "12345678901", false},
        {CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER, "12a45", false},
        {CUSTOMER_FIELD_LOGIN, "anna@example.de", true},
        {CUSTOMER_FIELD_LOGIN, "anna.example.de", false},
        {CUSTOMER_FIELD_DEBIT_BANKCODE, "12345678", true},
        {CUSTOMER_FIELD_DEBIT_BANKCODE, "1234567", false},
        {CUSTOMER_FIELD_PHONE, "+49 (0)30/123-45", true},
        {CUSTOMER_FIELD_FAX, "", true},
        {CUSTOMER_FIELD_MOBILE_PHONE, "0171 x", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(accepts(c.type, QString::fromLatin1(c.text)), c.accepted) << c.type << " " << c.text;

    QWidget owner;
    // A street has no validator at all, so callers must be ready for a null result.
    EXPECT_EQ(RVCustomerFieldType(CUSTOMER_FIELD_STREET).validator(&owner), nullptr);
    QValidator *validator = RVCustomerFieldType(CUSTOMER_FIELD_PHONE).validator(&owner);
    ASSERT_NE(validator, nullptr);
    // The widget passed in becomes the parent and deletes the validator, so the caller must not.
    EXPECT_EQ(validator->parent(), &owner);
}

TEST(RVCustomerFieldTypeTest, WidgetIds)
{
    const RVCustomerFieldType zip(CUSTOMER_FIELD_ZIP);
    // An id is the field number plus a thousands offset for the kind of widget: zip is 43, so its
    // edit is 43, its description 1000 + 43 and its frame 6000 + 43.
    EXPECT_EQ(zip.idForWidgetType(RVCustomerFieldType::WIDGET_FRAME), 6043);
    EXPECT_EQ(zip.idForWidgetType(RVCustomerFieldType::WIDGET_EDIT), 43);
    EXPECT_EQ(zip.idForWidgetType(RVCustomerFieldType::WIDGET_DESCRIPTION), 1043);
    EXPECT_EQ(zip.idForWidgetType(RVCustomerFieldType::WIDGET_CHECK_HINT), 3043);
    EXPECT_EQ(zip.idForWidgetType(RVCustomerFieldType::WIDGET_CORRECTION), 4043);
    EXPECT_EQ(zip.idForWidgetType(RVCustomerFieldType::WidgetType(4)), 2043);
    EXPECT_EQ(zip.idForWidgetType(RVCustomerFieldType::WidgetType(32)), 5043);
    // 3 combines two bits and names no single kind of widget, which gives -1.
    EXPECT_EQ(zip.idForWidgetType(RVCustomerFieldType::WidgetType(3)), -1);

    QLabel label;
    // Before the property is set, the label belongs to no field.
    EXPECT_FALSE(zip.widgetHasWidgetType(&label, RVCustomerFieldType::WIDGET_DESCRIPTION));
    zip.setFieldIdProperty(&label, RVCustomerFieldType::WIDGET_DESCRIPTION);
    // The link between widget and field is the dynamic property "FieldId". A widget matches only
    // when both the field and the kind of widget agree, so the edit of the same field and the
    // description of the city both fail below.
    EXPECT_EQ(label.property("FieldId"), QVariant(1043));
    EXPECT_TRUE(zip.widgetHasWidgetType(&label, RVCustomerFieldType::WIDGET_DESCRIPTION));
    EXPECT_FALSE(zip.widgetHasWidgetType(&label, RVCustomerFieldType::WIDGET_EDIT));
    EXPECT_FALSE(
        RVCustomerFieldType(CUSTOMER_FIELD_CITY).widgetHasWidgetType(&label, RVCustomerFieldType::WIDGET_DESCRIPTION));
}
