/*
 * Handles fields chosen from a list, with special treatment for country and province. A newly
 * chosen country goes out through the record's countryChanged signal, and a province handler
 * refills its list on receiving it. Items are selected by their visible text but read by their
 * data.
 */
#include "customer/forms/RVCustomerWidgetHandlerComboBox.h"

#include "customer/config/RVCountryList.h"
#include "customer/forms/RVShippingAddressSelectionComboBox.h"
#include "customer/record/RVCustomer.h"

namespace {

// Uses each text both as the visible entry and as its data.
QList<RVCustomerComboBoxData> itemsOf(const QStringList &theTexts)
{
    QList<RVCustomerComboBoxData> items;
    for (const QString &text : theTexts)
        items.append(RVCustomerComboBoxData(text, text));
    return items;
}

} // namespace

RVCustomerWidgetHandlerComboBox::RVCustomerWidgetHandlerComboBox(QWidget *theScreen, const RVCustomerFieldType &theType,
                                                                 const QList<RVCustomerComboBoxData> &theItems,
                                                                 const QString &theDefaultText)
    : RVCustomerWidgetHandler(theScreen, theType)
    , myItems(theItems)
    , myDefaultText(theDefaultText)
{
}

RVCustomerWidgetHandlerComboBox::RVCustomerWidgetHandlerComboBox(QWidget *theScreen, const RVCustomerFieldType &theType,
                                                                 const QStringList &theTexts,
                                                                 const QString &theDefaultText)
    : RVCustomerWidgetHandlerComboBox(theScreen, theType, itemsOf(theTexts), theDefaultText)
{
}

QString RVCustomerWidgetHandlerComboBox::getValueFromWidget()
{
    QComboBox *box = comboBox();
    if (!box)
        return QString();
    const QString value = box->currentData().toString();
    // The province list holds names while the record holds codes; setValueToWidget() translates in
    // the other direction.
    return fieldType() == CUSTOMER_FIELD_STATE_PROVINCE ? RVCountryList::instance()->provinceCode(value) : value;
}

void RVCustomerWidgetHandlerComboBox::setTextToWidget(const QString &theText)
{
    QComboBox *box = comboBox();
    if (!box)
        return;
    // The match is exact, so "berlin" does not select "Berlin". A text not in the list leaves the
    // selection unchanged.
    const int index = box->findText(theText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

QWidget *RVCustomerWidgetHandlerComboBox::createEditWidgetPrivate()
{
    myComboBox = new QComboBox(screen());
    for (const RVCustomerComboBoxData &item : qAsConst(myItems))
        myComboBox->addItem(item.text(), item.data());
    // Without a default the first item stays selected. A default missing from the list gives index
    // -1, which selects nothing.
    if (!myDefaultText.isEmpty())
        myComboBox->setCurrentIndex(myComboBox->findText(myDefaultText, Qt::MatchExactly | Qt::MatchCaseSensitive));
    return myComboBox;
}

void RVCustomerWidgetHandlerComboBox::initWidgetPrivate(QObject *theIntegrityReceiver)
{
    RVCustomer *customer = RVCustomer::instance();
    if (fieldType() == CUSTOMER_FIELD_COUNTRY) {
        // Connected before the integrity check, so the provinces have been refilled by the time
        // the receiver looks at the form.
        connect(comboBox(), SIGNAL(currentIndexChanged(QString)), customer, SIGNAL(countryChanged(QString)));
        connectIntegrity(comboBox(), "currentIndexChanged(QString)", theIntegrityReceiver, "checkIntegrity()");
    } else if (fieldType() == CUSTOMER_FIELD_STATE_PROVINCE) {
        connect(customer, &RVCustomer::countryChanged, this, &RVCustomerWidgetHandlerComboBox::fillProvinceValues);
        // countryChanged reports later changes only, so the list starts with the default country's
        // provinces.
        fillProvinceValues(RVCountryList::instance()->defaultCountry());
    }
}

void RVCustomerWidgetHandlerComboBox::setValueToWidget(const QString &theAddressId)
{
    QString value;
    // Keeps the element alive during the emit below, whose receivers get a bare pointer.
    const QSharedPointer<RVCustomerAddressElement> element = elementToShow(theAddressId, &value);
    if (fieldType() == CUSTOMER_FIELD_STATE_PROVINCE)
        value = RVCountryList::instance()->provinceName(value);
    if (element)
        emit addressCheckStateChanged(element.data(), fieldType());
    setTextToWidget(value);
}

// Refilling drops the earlier choice and selects the first new entry, so a province has to be set
// after its country. A country without provinces leaves the list empty.
void RVCustomerWidgetHandlerComboBox::fillProvinceValues(const QString &theCountryName)
{
    QComboBox *box = comboBox();
    if (!box)
        return;
    box->clear();
    for (const QString &name : RVCountryList::instance()->provinces(theCountryName))
        box->addItem(name, name);
}

void RVCustomerWidgetHandlerComboBox::fillShippingAddressesValues(const QString &theSelectedAddress)
{
    // Does nothing when the screen has no such box.
    if (QComboBox *box = comboBox())
        RVShippingAddressSelectionComboBox::fillShippingAddresses(box, theSelectedAddress);
}
