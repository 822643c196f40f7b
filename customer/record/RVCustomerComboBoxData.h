#pragma once

#include "rvcustomer_export.h"

#include <QString>

/// The text a combo box shows for an entry and the data written to the record.
class RVCUSTOMER_EXPORT RVCustomerComboBoxData
{
public:
    RVCustomerComboBoxData(const QString &theText, const QString &theData);

    QString text() const { return myText; }
    QString data() const { return myData; }

    bool operator==(const RVCustomerComboBoxData &theOther) const;
    bool operator!=(const RVCustomerComboBoxData &theOther) const { return !(*this == theOther); }

private:
    QString myText;
    QString myData;
};
