#pragma once

#include "core/config/RVXMLConfig.h"
#include "customer/config/RVCustomerAddressLayout.h"
#include "rvcustomer_export.h"

#include <QDomNode>
#include <QMap>
#include <QStringList>

/*
 * The customer form configuration, customer.xml: required and suppressed fields, the
 * address layouts, the preselected country, the unit system and whether company customers
 * are offered. Fields and layouts are read once; a missing file gives no required or
 * suppressed fields and the two default layouts. GUI thread.
 */
class RVCUSTOMER_EXPORT RVCustomerConfig : public RVXMLConfig
{
    Q_OBJECT

public:
    enum MeasurementSystem { METRIC = 1, INCH = 2 };

    static RVCustomerConfig *instance();

    QStringList requiredFields() const { return myRequiredFields; }
    QStringList suppressedFields() const { return mySuppressedFields; }
    bool isRequiredField(const QString &theVotxName, RVCustomerAddressLayoutType theLayout) const;
    bool isSuppressedField(const QString &theVotxName) const;
    /// Exactly that type's layout; an invalid empty one when there is none.
    RVCustomerAddressLayout addressLayout(RVCustomerAddressLayoutType theType) const;

    QDomNode customerNode() const;
    QDomNode layoutsNode() const;
    QString primaryCountry() const;
    /// Fixed for the process after the first call.
    int measurementSystem() const;
    bool isBusinessCustomer() const;

private:
    RVCustomerConfig();

    void readFields();
    void readLayouts();
    int readMeasurementSystem() const;

    QStringList myRequiredFields;
    QStringList mySuppressedFields;
    QMap<RVCustomerAddressLayoutType, RVCustomerAddressLayout> myLayouts;
};
