#pragma once

#include "enums/RVCustomerAddressLayoutType.h"
#include "rvcustomer_export.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QString>

class QValidator;
class QWidget;

enum RVCustomerFieldTypeEnum : qint32 {
    CUSTOMER_FIELD_NONE = 0,
    CUSTOMER_FIELD_LOGIN = 1,
    CUSTOMER_FIELD_PWD = 2,
    CUSTOMER_FIELD_PWD_CHECK = 3,
    CUSTOMER_FIELD_DOI = 4,
    CUSTOMER_FIELD_DOI_ACTION = 5,
    CUSTOMER_FIELD_CONTACT_EMAIL = 6,
    CUSTOMER_FIELD_ADVERTISING_LOCK = 7,
    CUSTOMER_FIELD_ACCEPT_NEWS_LETTER = 8,
    CUSTOMER_FIELD_ACCEPT_REORDER_REMINDER = 9,
    CUSTOMER_FIELD_ACCEPT_SURVEY = 10,
    CUSTOMER_FIELD_ACCEPT_DATA_UTILISATION = 11,
    CUSTOMER_FIELD_CUSTOMER_CARD = 12,
    CUSTOMER_FIELD_LAST_PAY_METHOD_ID = 13,
    CUSTOMER_FIELD_LAST_LOCATION_ID = 14,
    CUSTOMER_FIELD_LAST_SHIPPING_ADDRESS_ID = 15,
    CUSTOMER_FIELD_DEFAULTING_USER = 16,
    CUSTOMER_FIELD_SHIPPING_ADDRESS = 17,
    CUSTOMER_FIELD_LOYALTY_TYPE = 18,
    CUSTOMER_FIELD_LOYALTY_ID = 19,
    CUSTOMER_FIELD_PIN = 20,
    CUSTOMER_FIELD_COUPONCODE = 21,
    CUSTOMER_FIELD_DEBIT_ACCOUNT_NUMBER = 22,
    CUSTOMER_FIELD_DEBIT_BANKCODE = 23,
    CUSTOMER_FIELD_DEBIT_BANKNAME = 24,
    CUSTOMER_FIELD_DEBIT_HOLDER = 25,
    CUSTOMER_FIELD_CC_BRAND = 26,
    CUSTOMER_FIELD_FAVORITE_LOC_ID = 27,
    CUSTOMER_FIELD_OFT_METHOD = 28,
    CUSTOMER_FIELD_ADDRESS_ID = 29,
    CUSTOMER_FIELD_ADDRESS_NO = 30,
    CUSTOMER_FIELD_ADDRESS_TYPE = 31,
    CUSTOMER_FIELD_ADDRESS_ACTION = 32,
    CUSTOMER_FIELD_SALUTATION = 33,
    CUSTOMER_FIELD_TITLE = 34,
    CUSTOMER_FIELD_FIRSTNAME = 35,
    CUSTOMER_FIELD_LASTNAME = 36,
    CUSTOMER_FIELD_BIRTHDATE = 37,
    CUSTOMER_FIELD_COMPANY = 38,
    CUSTOMER_FIELD_STREET = 39,
    CUSTOMER_FIELD_COUNTRY = 40,
    CUSTOMER_FIELD_ISO_COUNTRY = 41,
    CUSTOMER_FIELD_STATE_PROVINCE = 42,
    CUSTOMER_FIELD_ZIP = 43,
    CUSTOMER_FIELD_CITY = 44,
    CUSTOMER_FIELD_CITY_PART = 45,
    CUSTOMER_FIELD_PHONE = 46,
    CUSTOMER_FIELD_MOBILE_PHONE = 47,
    CUSTOMER_FIELD_FAX = 48,
    CUSTOMER_FIELD_STATUS = 49,
    CUSTOMER_FIELD_LAYOUT = 50,
    CUSTOMER_FIELD_COMPANY_TAX_NO = 51,
    CUSTOMER_FIELD_COMPANY_REGISTER_NO = 52
};

/// The data class of a field: one bit per field, or none.
enum RVCustomerFieldDateType : qint32 {
    FIELD_DATA_NONE = 0,
    FIELD_DATA_CUSTOMER = 1,
    FIELD_DATA_LAST_CHOICE = 2,
    FIELD_DATA_LOGIN = 4,
    FIELD_DATA_CREDENTIAL = 8,
    FIELD_DATA_ADDRESS_ID = 16,
    FIELD_DATA_ADDRESS_TYPE = 32,
    FIELD_DATA_ADDRESS = 64,
    FIELD_DATA_LOYALTY = 128,
    FIELD_DATA_DEBIT = 256,
    FIELD_DATA_CREDIT_CARD = 512,
    FIELD_DATA_OTHER = 1024
};

/*
 * One customer field: its name in the order protocol (used verbatim as element and
 * attribute name and as the last part of settings keys), its data class, and what a form
 * needs to build an input for it. A plain value; 0 is no field and answers "nothing".
 * The name table is built before any other code of the library runs and never changes,
 * so any thread may use it; validator() and the widget ids belong to the GUI thread.
 */
class RVCUSTOMER_EXPORT RVCustomerFieldType
{
public:
    enum WidgetType : qint32 {
        WIDGET_EDIT = 1,
        WIDGET_DESCRIPTION = 2,
        WIDGET_CHECK_HINT = 8,
        WIDGET_CORRECTION = 16,
        WIDGET_FRAME = 64
    };

    RVCustomerFieldType(RVCustomerFieldTypeEnum theType = CUSTOMER_FIELD_NONE);
    /// The field of a protocol name, 0 when unknown; "type" is the address type (31) in an
    /// address context and the loyalty programme (18) outside one.
    RVCustomerFieldType(const QString &theName, bool theAddressContext);

    RVCustomerFieldTypeEnum type() const { return myType; }

    bool operator==(const RVCustomerFieldType &theOther) const { return myType == theOther.myType; }
    bool operator!=(const RVCustomerFieldType &theOther) const { return myType != theOther.myType; }
    bool operator==(RVCustomerFieldTypeEnum theType) const { return myType == theType; }
    bool operator!=(RVCustomerFieldTypeEnum theType) const { return myType != theType; }
    bool operator<(const RVCustomerFieldType &theOther) const { return myType < theOther.myType; }

    RVCustomerFieldDateType fieldDataType() const;
    /// Kept per address: the data classes 16, 32 and 64.
    bool isAddressField() const;
    /// Login, password and registration code: the data classes 4 and 8.
    bool isPersonalRequiredField() const;

    QString votxFieldName() const;
    QString description() const;
    int inputLength() const;
    QLineEdit::EchoMode echoMode() const;
    /// A new validator owned by theParent, or null for a field without a pattern.
    QValidator *validator(QWidget *theParent) const;
    bool addressCheckEnabled() const;

    /// From the customer form configuration (customer.xml).
    bool isRequiredField(RVCustomerAddressLayoutType theLayout) const;
    bool isSuppressedField() const;
    /// The label, with the required mark when the field is required in theLayout.
    QString fullDescription(RVCustomerAddressLayoutType theLayout) const;

    /// The value plus the offset of theKind; -1 for anything that is no widget kind.
    int idForWidgetType(WidgetType theKind) const;
    void setFieldIdProperty(QWidget *theWidget, WidgetType theKind) const;
    bool widgetHasWidgetType(const QWidget *theWidget, WidgetType theKind) const;

    /// All fields, 1 to 52.
    static QList<RVCustomerFieldType> types();
    /// The fields whose data class shares a bit with theFlags, ascending.
    static QList<RVCustomerFieldType> types(int theFlags);
    static QHash<int, QString> votxFieldNames();

private:
    static const QHash<int, QString> myVOTXFieldNames;

    RVCustomerFieldTypeEnum myType;
};

inline uint qHash(const RVCustomerFieldType &theType, uint theSeed = 0)
{
    return ::qHash(int(theType.type()), theSeed);
}

Q_DECLARE_METATYPE(RVCustomerFieldType)
