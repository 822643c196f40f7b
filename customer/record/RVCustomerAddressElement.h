#pragma once

#include "rvcustomer_export.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

/*
 * The value of one address field with the result of the order server's address check.
 * An address hands its elements out as shared pointers, so a form that shows one keeps it
 * alive after the record replaced the address.
 */
class RVCUSTOMER_EXPORT RVCustomerAddressElement
{
public:
    enum ErrorState : qint32 {
        ERROR_STATE_NONE = 0,
        ERROR_STATE_CORRECTED = 1,
        ERROR_STATE_CORRECTIONS = 2,
        ERROR_STATE_UNKNOWN = 3
    };

    QString value() const { return myValue; }
    /// Also clears the check state; the corrections stay.
    void setValue(const QString &theValue);
    /// The server's one correction becomes the value.
    void setCorrection(const QString &theValue);
    /// Several corrections to choose from; the value stays.
    void setCorrections(const QStringList &theCorrections);
    QStringList corrections() const { return myCorrections; }
    bool containsCorrections() const { return !myCorrections.isEmpty(); }
    void setErrorState(ErrorState theState) { myErrorState = theState; }
    ErrorState getErrorState() const { return myErrorState; }

private:
    QString myValue;
    QStringList myCorrections;
    ErrorState myErrorState = ERROR_STATE_NONE;
};

Q_DECLARE_METATYPE(RVCustomerAddressElement *)
