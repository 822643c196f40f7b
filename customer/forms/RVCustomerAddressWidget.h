#pragma once

#include "customer/record/RVCustomerAddressElement.h"
#include "customer/record/RVCustomerFieldType.h"
#include "enums/RVCustomerAddressLayoutType.h"
#include "rvcustomer_export.h"

#include <QButtonGroup>
#include <QMap>
#include <QString>
#include <QWidget>

class QGridLayout;
class QStackedWidget;
class RVCustomerAddressLayoutItem;

/*
 * The form in which the customer enters one address of the customer record, in a private
 * and a company layout built from customer.xml. Inputs are made by the record's field
 * handlers and found again by their "FieldId"; the form keeps no pointer to them.
 * With the address check required it shows the server's findings beside the fields and in
 * the hint above them. GUI thread.
 */
class RVCUSTOMER_EXPORT RVCustomerAddressWidget : public QWidget
{
    Q_OBJECT

public:
    /// theIntegrityReceiver (may be null) is told of every change of an input.
    RVCustomerAddressWidget(QWidget *theParent, const QString &theAddressId, const QString &theAddressType,
                            bool theWithStoredAddresses, QObject *theIntegrityReceiver);

    QString addressId() const { return myAddressId; }
    void copyCustomerToScreen();
    /// Also the address type, the layout, "trusted" when confirmed, and the recent addresses
    /// when the address is to be saved.
    void copyScreenToCustomer();
    bool checkIntegrity();
    bool hasChanges();

Q_SIGNALS:
    void updateAddressCheckHint(const QString &theAddressId);
    void showRequiredLabel(bool theShown);

public Q_SLOTS:
    void setAddressId(const QString &theAddressId);
    void updateAddressElementErrorState(RVCustomerAddressElement *theAddressElement, RVCustomerFieldType theFieldType,
                                        QWidget *theWidget = nullptr);
    void addressDataChanged();
    void setTrustMeState(bool theTrustMeState) { myTrustMeState = theTrustMeState; }
    void setSaveAddressState(bool theSaveAddressState) { mySaveAddressState = theSaveAddressState; }
    void layoutChanged(int theLayoutType);

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    QWidget *buildLayoutStack(QObject *theIntegrityReceiver);
    QWidget *buildPage(RVCustomerAddressLayoutType theType, QObject *theIntegrityReceiver);
    void buildFieldFrame(QWidget *thePage, QGridLayout *theGrid, const RVCustomerAddressLayoutItem &theItem, int theRow,
                         int theColumn, RVCustomerAddressLayoutType theType, QObject *theIntegrityReceiver);
    QWidget *currentPage() const;
    RVCustomerAddressLayoutType checkedLayout() const;
    RVCustomerAddressLayoutType layoutOfPage(int theIndex) const;

    QButtonGroup myLayoutButtons;
    QMap<RVCustomerAddressLayoutType, int> myStackIndexByLayout;
    QStackedWidget *myLayoutStack = nullptr;
    QString myAddressId;
    const QString myAddressType;
    bool myTrustMeState = false;
    bool mySaveAddressState = false;
};
