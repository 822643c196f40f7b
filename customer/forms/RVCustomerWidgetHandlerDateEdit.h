#pragma once

#include "customer/forms/RVCustomerWidgetHandler.h"
#include "guiwidgets/inputs/RVDateEdit.h"
#include "rvcustomer_export.h"

/// A date, stored as the ISO date and time of that day at midnight; empty when invalid.
class RVCUSTOMER_EXPORT RVCustomerWidgetHandlerDateEdit : public RVCustomerWidgetHandler
{
    Q_OBJECT

public:
    using RVCustomerWidgetHandler::RVCustomerWidgetHandler;

    RVDateEdit *dateEdit() { return cachedWidget(&myDateEdit); }

    bool isFilledIfRequired(RVCustomerAddressLayoutType theLayout) override;
    QString getValueFromWidget() override;
    void setTextToWidget(const QString &theText) override;
    QWidget *createEditWidgetPrivate() override;
    void initWidgetPrivate(QObject *theIntegrityReceiver) override;
    void setValueToWidget(const QString &theAddressId) override;

protected:
    QWidget *editWidget() override { return dateEdit(); }

private:
    QPointer<RVDateEdit> myDateEdit;
};
