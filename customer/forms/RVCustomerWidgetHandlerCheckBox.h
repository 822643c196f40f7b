/*
 * Declares the check box handler, whose methods reach the box through checkBox() and so cope with
 * a screen that has none.
 */
#pragma once

#include "customer/forms/RVCustomerWidgetHandler.h"
#include "rvcustomer_export.h"

#include <QCheckBox>

/// A consent as a check box: stored "1" or "0"; "1" and "yes" read as checked.
class RVCUSTOMER_EXPORT RVCustomerWidgetHandlerCheckBox : public RVCustomerWidgetHandler
{
    Q_OBJECT

public:
    RVCustomerWidgetHandlerCheckBox(QWidget *theScreen, const RVCustomerFieldType &theType);

    // Searches the screen only while the cache is empty, which it also becomes when the box is
    // deleted; null if there is no such box.
    QCheckBox *checkBox() { return cachedWidget(&myCheckBox); }
    void setBooleanValueToWidget(bool theChecked);
    // False for a missing box as well, since its value is then an empty string.
    bool getBooleanValueFromWidget() { return getValueFromWidget() == QLatin1String("1"); }

    bool isFilledIfRequired(RVCustomerAddressLayoutType theLayout) override;
    QString getValueFromWidget() override;
    void setTextToWidget(const QString &theText) override;
    bool isCheckBoxWidget() const override { return true; }
    QWidget *createEditWidgetPrivate() override;
    void initWidgetPrivate(QObject *theIntegrityReceiver) override;
    void setValueToWidget(const QString &theAddressId) override;

protected:
    QWidget *editWidget() override { return checkBox(); }

private:
    const QString myDescription;
    QPointer<QCheckBox> myCheckBox;
};
