#pragma once

#include "customer/forms/RVCustomerWidgetHandler.h"
#include "customer/record/RVCustomerComboBoxData.h"
#include "rvcustomer_export.h"

#include <QComboBox>
#include <QList>
#include <QStringList>

/*
 * A choice as a combo box: the record holds the item's data, the box shows its text.
 * A province box shows names and stores codes, and follows the chosen country.
 */
class RVCUSTOMER_EXPORT RVCustomerWidgetHandlerComboBox : public RVCustomerWidgetHandler
{
    Q_OBJECT

public:
    RVCustomerWidgetHandlerComboBox(QWidget *theScreen, const RVCustomerFieldType &theType,
                                    const QList<RVCustomerComboBoxData> &theItems, const QString &theDefaultText);
    /// Each text is shown and stored.
    RVCustomerWidgetHandlerComboBox(QWidget *theScreen, const RVCustomerFieldType &theType, const QStringList &theTexts,
                                    const QString &theDefaultText);

    QComboBox *comboBox() { return cachedWidget(&myComboBox); }

    bool isFilledIfRequired(RVCustomerAddressLayoutType) override { return true; }
    QString getValueFromWidget() override;
    void setTextToWidget(const QString &theText) override;
    QWidget *createEditWidgetPrivate() override;
    void initWidgetPrivate(QObject *theIntegrityReceiver) override;
    void setValueToWidget(const QString &theAddressId) override;

public Q_SLOTS:
    void fillProvinceValues(const QString &theCountryName);
    void fillShippingAddressesValues(const QString &theSelectedAddress);

protected:
    QWidget *editWidget() override { return comboBox(); }

private:
    QList<RVCustomerComboBoxData> myItems;
    const QString myDefaultText;
    QPointer<QComboBox> myComboBox;
};
