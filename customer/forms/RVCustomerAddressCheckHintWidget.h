#pragma once

#include "customer/record/RVCustomerAddressElement.h"
#include "customer/record/RVCustomerFieldType.h"
#include "rvcustomer_export.h"

#include <QFrame>
#include <QPixmap>
#include <QString>

class QCheckBox;
class QLabel;

/*
 * Sums up the server's address check of one address: severity icon, findings and what to
 * do, with a box by which the user confirms an address the findings allow. Reads the
 * address from the customer record on each refresh and keeps nothing of it.
 */
class RVCUSTOMER_EXPORT RVCustomerAddressCheckHintWidget : public QFrame
{
    Q_OBJECT

public:
    enum AddressCheckWarnLevel : qint32 { WARN_LEVEL_NONE = 0, WARN_LEVEL_INFO = 1, WARN_LEVEL_WARNING = 2 };

    explicit RVCustomerAddressCheckHintWidget(QWidget *theParent = nullptr);

    static AddressCheckWarnLevel errorCode2WarnLevel(int theCode);
    static bool isTrustMeEnabledForErrorCode(int theCode);
    static QString errorDescriptionForErrorCode(int theCode);
    static QString errorStateDescriptionForAddressElement(const RVCustomerAddressElement *theElement,
                                                          const RVCustomerFieldType &theType);
    static QString introForWarnLevel(AddressCheckWarnLevel theLevel);
    static QString extroForWarnLevel(AddressCheckWarnLevel theLevel, bool theTrustMeEnabled);
    static QPixmap pixmapForWarnLevel(AddressCheckWarnLevel theLevel);

Q_SIGNALS:
    void trustMeStateChanged(bool theNewState);

public Q_SLOTS:
    void update(const QString &theAddressId);

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    QLabel *myIcon;
    QLabel *myIntro;
    QLabel *myWarnings;
    QLabel *myExtro;
    QCheckBox *myTrustMeBox;
};
