#pragma once

#include "apm/enums/RVPaymentClass.h"
#include "apm/enums/RVPaymentType.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QString>

/// One payment method of the ordering details, read from a child of its class's element.
class RVAPM_EXPORT RVOrderingDetailItem
{
public:
    RVOrderingDetailItem(RVPaymentClass thePayClass, const QDomElement &theElement);

    QString name() const { return myName; }
    QString brand() const { return myBrand; }
    QString iconFilename() const { return myIconFilename; }
    bool canBeBlockedForDefaultingUsers() const { return myBlockable; }
    int id() const { return myId; }
    RVPaymentClass payClass() const { return myPayClass; }
    void setIconFilename(const QString &theName) { myIconFilename = theName; }

    /// 1 for a credit card, 9 for an online transfer method, the id for a pay_methods item.
    RVPaymentType paymentType() const;

private:
    QString myName;
    QString myBrand;
    QString myIconFilename;
    bool myBlockable = false;
    int myId = 0;
    RVPaymentClass myPayClass;
};
