/*
 * Answers questions about a customer field from one constant table with a row per field: its
 * server name, data class, input length, label, input pattern and address-check flag. A field
 * value leads through rowOf to its row, and a value without a row gets neutral answers such as 0,
 * false or an empty text. Names are turned back into fields by searching a hash built from the
 * same table at start-up. Whether a field is required or suppressed comes from the customer
 * configuration instead, asked by server name. Widgets are tied to fields by a number that
 * combines field and widget kind, stored as a dynamic property.
 */
#include "customer/record/RVCustomerFieldType.h"

#include "customer/config/RVCustomerConfig.h"

#include <QCoreApplication>
#include <QRegExp>
#include <QRegExpValidator>
#include <QVariant>
#include <QWidget>

namespace {

// One row of the field table. The order of the members matters, as the rows are filled by
// position.
struct FieldRow
{
    // Name of the field in the server's XML. It need not be unique: "type" stands in two rows.
    const char *name;
    // Bit that the class masks are tested against; 0 means that no mask matches the field, as for
    // pwd_check.
    int dataClass;
    int inputLength;
    // Untranslated source text, or null for a field without a label.
    const char *label;
    // Pattern that the whole input has to match, or null when any input is accepted.
    const char *validator;
    bool addressCheck;
};

// Written by setFieldIdProperty and read by widgetHasWidgetType, which have to use the same name.
const char *const FIELD_ID_PROPERTY = "FieldId";
// Also the size of the table and the end of each loop over the fields. A field added behind it
// needs this constant moved and a row at the same position; a row left out at the end would still
// compile and have a null name.
const int LAST_FIELD = CUSTOMER_FIELD_COMPANY_REGISTER_NO;
const int ADDRESS_MASK = FIELD_DATA_ADDRESS_ID | FIELD_DATA_ADDRESS_TYPE | FIELD_DATA_ADDRESS;
const int PERSONAL_MASK = FIELD_DATA_LOGIN | FIELD_DATA_CREDENTIAL;
// Shared by the three phone rows. "+49 (0)30/12-3" matches, a dot does not, and the star lets an
// empty input pass.
const char *const PHONE_PATTERN = "[0-9 \\+\\-()/]*";

// Indexed by field value - 1; the labels are translated at use.
const FieldRow FIELDS[LAST_FIELD] = {
    {"login", 4, 129, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Emailadresse"), ".*@.*", false},
    {"pwd", 8, 32, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Passwort"), nullptr, false},
    {"pwd_check", 0, 32, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Passwort bestätigen"), nullptr, false},
    {"doi", 8, 20, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Registrierungscode"), nullptr, false},
    {"doi_action", 1024, 0, nullptr, nullptr, false},
    {"contact_email", 1, 129, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Kontakt-Email"), ".*@.*", false},
    {"advertising_lock", 1, 0,
     QT_TRANSLATE_NOOP("RVCustomerFieldType",
                       "Ich möchte keine Werbung per E-Mail von Ihnen erhalten. Damit empfange ich in Zukunft nur "
                       "noch\nSysteminformationen, wie z.B. Rechnungen und Auftragsbestätigungen."),
     nullptr, false},
    {"accept_news_letter", 1, 0,
     QT_TRANSLATE_NOOP("RVCustomerFieldType",
                       "Regelmäßiger Newsletter mit exklusiven Angeboten, Informationen zu "
                       "Produktneuheiten und vielem mehr."),
     nullptr, false},
    {"accept_reorder_reminder", 1, 0,
     QT_TRANSLATE_NOOP("RVCustomerFieldType",
                       "Auftragsbezogene Informations- und Erinnerungsmails (wie z.B. "
                       "Erinnerung an die Nachbestellung)."),
     nullptr, false},
    {"accept_survey", 1, 0,
     QT_TRANSLATE_NOOP("RVCustomerFieldType",
                       "Allgemeine Umfragen zur Verbesserung der Qualität unserer Produkte und Services."),
     nullptr, false},
    {"accept_data_utilisation", 1, 0,
     QT_TRANSLATE_NOOP("RVCustomerFieldType", "Ich stimme der Verwendung meiner Daten zu Werbezwecken zu"), nullptr,
     false},
    {"customer_card", 1, 20, nullptr, nullptr, false},
    {"last_pay_method_id", 2, 0, nullptr, nullptr, false},
    {"last_location_id", 2, 0, nullptr, nullptr, false},
    {"last_shipping_address_id", 2, 0, nullptr, nullptr, false},
    {"defaulting_user", 0, 0, nullptr, nullptr, false},
    {"shipping_address", 2, 0, nullptr, nullptr, false},
    {"type", 128, 10, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Partnerprogramm"), nullptr, false},
    {"loyalty_id", 128, 40, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Kundennummer"), nullptr, false},
    {"pin", 128, 40, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Pin"), nullptr, false},
    {"couponcode", 1024, 40, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Ihr Gutscheincode"), nullptr, false},
    {"debit_account_number", 256, 10, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Kontonummer"), "\\d{5,10}", false},
    {"debit_bankcode", 256, 80, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Bankleitzahl"), "\\d{8}", false},
    {"debit_bankname", 256, 27, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Name der Bank"), nullptr, false},
    {"debit_holder", 256, 27, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Kontoinhaber"), nullptr, false},
    {"cc_brand", 512, 0, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Kartentyp"), nullptr, false},
    {"favorite_loc_id", 1024, 10, nullptr, nullptr, false},
    {"oft_method", 1024, 0, nullptr, nullptr, false},
    {"id", 16, 0, nullptr, nullptr, false},
    {"no", 64, 0, nullptr, nullptr, false},
    {"type", 32, 0, nullptr, nullptr, false},
    {"action", 16, 0, nullptr, nullptr, false},
    {"salutation", 64, 20, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Anrede"), nullptr, false},
    {"title", 64, 20, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Titel"), nullptr, false},
    {"firstname", 64, 25, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Vorname"), nullptr, false},
    {"lastname", 64, 25, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Nachname"), nullptr, false},
    {"birthdate", 64, 25, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Geburtstag"), nullptr, false},
    {"company", 64, 40, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Firma"), nullptr, false},
    {"street", 64, 40, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Straße, Hausnummer"), nullptr, true},
    {"country", 64, 20, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Land"), nullptr, true},
    {"iso_country", 64, 20, QT_TRANSLATE_NOOP("RVCustomerFieldType", "ISO Länderkürzel"), nullptr, false},
    {"state_province", 64, 40, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Bundesland"), nullptr, true},
    {"zip", 64, 10, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Postleitzahl"), nullptr, true},
    {"city", 64, 40, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Ort"), nullptr, true},
    {"city_part", 64, 40, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Adresszusatz"), nullptr, true},
    {"phone", 64, 20, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Telefon"), PHONE_PATTERN, false},
    {"mobile_phone", 64, 20, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Mobil"), PHONE_PATTERN, false},
    {"fax", 64, 20, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Fax"), PHONE_PATTERN, false},
    {"status", 64, 0, nullptr, nullptr, false},
    {"layout", 64, 0, nullptr, nullptr, false},
    {"company_tax_no", 64, 12, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Steuernummer"), nullptr, false},
    {"company_register_no", 64, 12, QT_TRANSLATE_NOOP("RVCustomerFieldType", "Registernummer"), nullptr, false},
};

// Field values start at 1 and the table at 0, so login, value 1, is FIELDS[0]. Values outside the
// table give null, which callers have to check.
const FieldRow *rowOf(RVCustomerFieldTypeEnum theType)
{
    return theType >= 1 && theType <= LAST_FIELD ? &FIELDS[theType - 1] : nullptr;
}

// Turns the single-bit widget kinds into steps of 1000, which keeps the ids of different kinds
// apart while field values stay below 1000. A combination of kinds, such as 3, gives -1.
int offsetOf(RVCustomerFieldType::WidgetType theKind)
{
    switch (int(theKind)) {
    case 1:
        return 0;
    case 2:
        return 1000;
    case 4:
        return 2000;
    case 8:
        return 3000;
    case 16:
        return 4000;
    case 32:
        return 5000;
    case 64:
        return 6000;
    default:
        return -1;
    }
}

} // namespace

// Filled during static initialisation from FIELDS, which has to stay defined above it in this
// file. A static object of another source file must not look up field names in its own
// initialiser, because this hash may still be empty then.
const QHash<int, QString> RVCustomerFieldType::myVOTXFieldNames = RVCustomerFieldType::votxFieldNames();

RVCustomerFieldType::RVCustomerFieldType(RVCustomerFieldTypeEnum theType)
    : myType(theType)
{
}

// An unknown name leaves the type at CUSTOMER_FIELD_NONE. The comparison is case-sensitive.
RVCustomerFieldType::RVCustomerFieldType(const QString &theName, bool theAddressContext)
    : myType(CUSTOMER_FIELD_NONE)
{
    // The first matching value; "type" belongs to two fields, told apart by the context.
    for (int value = 1; value <= LAST_FIELD; ++value) {
        if (myVOTXFieldNames.value(value) == theName) {
            myType = RVCustomerFieldTypeEnum(value);
            break;
        }
    }
    // For "type" the search stops at the earlier row, the loyalty type, so an address context has
    // to switch it to the address type here.
    if (myType == CUSTOMER_FIELD_LOYALTY_TYPE && theAddressContext)
        myType = CUSTOMER_FIELD_ADDRESS_TYPE;
    else if (myType == CUSTOMER_FIELD_ADDRESS_TYPE && !theAddressContext)
        myType = CUSTOMER_FIELD_LOYALTY_TYPE;
}

// A field without a row gets class 0 and so fails the mask tests below.
RVCustomerFieldDateType RVCustomerFieldType::fieldDataType() const
{
    const FieldRow *row = rowOf(myType);
    return RVCustomerFieldDateType(row ? row->dataClass : 0);
}

bool RVCustomerFieldType::isAddressField() const
{
    return (fieldDataType() & ADDRESS_MASK) != 0;
}

bool RVCustomerFieldType::isPersonalRequiredField() const
{
    return (fieldDataType() & PERSONAL_MASK) != 0;
}

QString RVCustomerFieldType::votxFieldName() const
{
    return myVOTXFieldNames.value(myType);
}

// Translates on each call, so a label follows the language installed at that time. The context has
// to equal the one in the table's QT_TRANSLATE_NOOP entries, or the translation is not found.
QString RVCustomerFieldType::description() const
{
    const FieldRow *row = rowOf(myType);
    if (!row || !row->label)
        return QString();
    return QCoreApplication::translate("RVCustomerFieldType", row->label);
}

// 0 is returned both for a field without a row and for rows that give no length.
int RVCustomerFieldType::inputLength() const
{
    const FieldRow *row = rowOf(myType);
    return row ? row->inputLength : 0;
}

QLineEdit::EchoMode RVCustomerFieldType::echoMode() const
{
    return myType == CUSTOMER_FIELD_PWD || myType == CUSTOMER_FIELD_PWD_CHECK ? QLineEdit::Password : QLineEdit::Normal;
}

// Returns null when the field has no pattern. The new validator belongs to theParent; with a null
// parent the caller has to delete it.
QValidator *RVCustomerFieldType::validator(QWidget *theParent) const
{
    const FieldRow *row = rowOf(myType);
    if (!row || !row->validator)
        return nullptr;
    // The validator matches the whole input. With \d{8}, eight digits are acceptable, five are
    // intermediate so that typing can go on, and a ninth is refused.
    return new QRegExpValidator(QRegExp(QString::fromLatin1(row->validator), Qt::CaseSensitive, QRegExp::RegExp),
                                theParent);
}

bool RVCustomerFieldType::addressCheckEnabled() const
{
    const FieldRow *row = rowOf(myType);
    return row && row->addressCheck;
}

// The configuration is asked by name, so the two fields called "type" get the same answer for a
// layout. The same holds for isSuppressedField.
bool RVCustomerFieldType::isRequiredField(RVCustomerAddressLayoutType theLayout) const
{
    return RVCustomerConfig::instance()->isRequiredField(votxFieldName(), theLayout);
}

bool RVCustomerFieldType::isSuppressedField() const
{
    return RVCustomerConfig::instance()->isSuppressedField(votxFieldName());
}

QString RVCustomerFieldType::fullDescription(RVCustomerAddressLayoutType theLayout) const
{
    const QString label = description();
    // A field without a label stays empty instead of showing a lone star, and the configuration is
    // not asked for it.
    if (label.isEmpty() || !isRequiredField(theLayout))
        return label;
    return label + QCoreApplication::translate("RVCustomerFieldType", "*");
}

// Adds the offset of the kind to the field value: field 1 with kind 4 gives 1 + 2000 = 2001. An
// unsupported kind gives -1.
int RVCustomerFieldType::idForWidgetType(WidgetType theKind) const
{
    const int offset = offsetOf(theKind);
    return offset < 0 ? -1 : int(myType) + offset;
}

void RVCustomerFieldType::setFieldIdProperty(QWidget *theWidget, WidgetType theKind) const
{
    theWidget->setProperty(FIELD_ID_PROPERTY, idForWidgetType(theKind));
}

bool RVCustomerFieldType::widgetHasWidgetType(const QWidget *theWidget, WidgetType theKind) const
{
    // A widget without the property reads as 0. Table fields start at 1, so such a widget matches
    // none of them.
    return theWidget->property(FIELD_ID_PROPERTY).toInt() == idForWidgetType(theKind);
}

// Lists the fields in ascending value. RVCustomerAddress::fromVOTX depends on this order to set
// the country before the ISO code.
QList<RVCustomerFieldType> RVCustomerFieldType::types()
{
    QList<RVCustomerFieldType> all;
    all.reserve(LAST_FIELD);
    for (int value = 1; value <= LAST_FIELD; ++value)
        all.append(RVCustomerFieldType(RVCustomerFieldTypeEnum(value)));
    return all;
}

QList<RVCustomerFieldType> RVCustomerFieldType::types(int theFlags)
{
    QList<RVCustomerFieldType> matching;
    for (const RVCustomerFieldType &type : types()) {
        // One common bit is enough, so several flags select the union of their classes; fields of
        // class 0 are left out.
        if (type.fieldDataType() & theFlags)
            matching.append(type);
    }
    return matching;
}

// Runs before main to fill myVOTXFieldNames, so it reads the table directly and must not use that
// hash.
QHash<int, QString> RVCustomerFieldType::votxFieldNames()
{
    QHash<int, QString> names;
    for (int value = 1; value <= LAST_FIELD; ++value)
        names.insert(value, QString::fromLatin1(FIELDS[value - 1].name));
    return names;
}
