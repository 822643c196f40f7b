#pragma once

#include "customer/forms/RVCustomerWidgetHandler.h"
#include "rvcustomer_export.h"

#include <QLineEdit>

/*
 * A text field: length, echo mode and validator from the field type. The postal code
 * follows the chosen country's pattern; without one it is disabled and counts as filled.
 */
class RVCUSTOMER_EXPORT RVCustomerWidgetHandlerLineEdit : public RVCustomerWidgetHandler
{
    Q_OBJECT

public:
    using RVCustomerWidgetHandler::RVCustomerWidgetHandler;

    QLineEdit *lineEdit() { return cachedWidget(&myLineEdit); }

    bool isFilledIfRequired(RVCustomerAddressLayoutType theLayout) override;
    QString getValueFromWidget() override;
    void setTextToWidget(const QString &theText) override;
    QWidget *createEditWidgetPrivate() override;
    void initWidgetPrivate(QObject *theIntegrityReceiver) override;
    void setValueToWidget(const QString &theAddressId) override;

Q_SIGNALS:
    void textChanged(const QString &theText);

public Q_SLOTS:
    void setZipRegExpForCountry(const QString &theCountry);

protected:
    QWidget *editWidget() override { return lineEdit(); }

private:
    QPointer<QLineEdit> myLineEdit;
};
