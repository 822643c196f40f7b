/*
 * Fills a combo box with the customer's shipping addresses, once on construction and again on each
 * shippingAddressesChanged signal, both through the static fillShippingAddresses, which also
 * serves other boxes.
 */
#include "customer/forms/RVShippingAddressSelectionComboBox.h"

#include "customer/record/RVCustomer.h"

RVShippingAddressSelectionComboBox::RVShippingAddressSelectionComboBox(QWidget *theParent,
                                                                       QObject *theIntegrityReceiver)
    : QComboBox(theParent)
{
    RVCustomer *customer = RVCustomer::instance();
    connect(customer, &RVCustomer::shippingAddressesChanged, this,
            &RVShippingAddressSelectionComboBox::fillShippingAddressesValues);
    // Connected before the first fill below, so that fill can already call checkIntegrity().
    if (theIntegrityReceiver)
        connect(this, SIGNAL(currentIndexChanged(QString)), theIntegrityReceiver, SLOT(checkIntegrity()));
    fillShippingAddressesValues(customer->get(CUSTOMER_FIELD_LAST_SHIPPING_ADDRESS_ID, QString()));
}

void RVShippingAddressSelectionComboBox::fillShippingAddressesValues(const QString &theAddressId)
{
    fillShippingAddresses(this, theAddressId);
}

void RVShippingAddressSelectionComboBox::fillShippingAddresses(QComboBox *theBox, const QString &theAddressId)
{
    theBox->clear();
    int selected = 0;
    for (const RVCustomerComboBoxData &entry : RVCustomer::instance()->getShippingAddressesData()) {
        // count() is the index this entry is about to get: a match on the third entry gives 2.
        // Without a match the index stays 0.
        if (entry.data() == theAddressId)
            selected = theBox->count();
        theBox->addItem(entry.text(), entry.data());
    }
    theBox->setCurrentIndex(selected);
}
