/*
 * Two entries are equal only when both the shown text and the stored data match exactly.
 */
#include "customer/record/RVCustomerComboBoxData.h"

RVCustomerComboBoxData::RVCustomerComboBoxData(const QString &theText, const QString &theData)
    : myText(theText)
    , myData(theData)
{
}

bool RVCustomerComboBoxData::operator==(const RVCustomerComboBoxData &theOther) const
{
    return myText == theOther.myText && myData == theOther.myData;
}
