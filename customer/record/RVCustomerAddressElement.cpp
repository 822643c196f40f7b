/*
 * A plain setValue resets the state, yet containsCorrections can still return true afterwards,
 * since setCorrection is the setter that empties the list.
 */
#include "customer/record/RVCustomerAddressElement.h"

void RVCustomerAddressElement::setValue(const QString &theValue)
{
    myValue = theValue;
    myErrorState = ERROR_STATE_NONE;
}

void RVCustomerAddressElement::setCorrection(const QString &theValue)
{
    myValue = theValue;
    myErrorState = ERROR_STATE_CORRECTED;
    myCorrections.clear();
}

void RVCustomerAddressElement::setCorrections(const QStringList &theCorrections)
{
    myCorrections = theCorrections;
    myErrorState = ERROR_STATE_CORRECTIONS;
}
