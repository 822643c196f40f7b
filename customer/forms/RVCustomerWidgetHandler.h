#pragma once

#include "customer/record/RVCustomerAddressElement.h"
#include "customer/record/RVCustomerFieldType.h"
#include "enums/RVCustomerAddressLayoutType.h"
#include "rvcustomer_export.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

/*
 * Binds one customer field to its input widget on one screen: creates the input, copies
 * values between it and the customer record and tells whether it is filled as required.
 * The input is found again by its "FieldId" on the screen and only cached weakly.
 *
 * A handler that created an input becomes its child and lives as long as it; any other
 * handler serves one operation and belongs to whoever asked for it. GUI thread.
 */
class RVCUSTOMER_EXPORT RVCustomerWidgetHandler : public QObject
{
    Q_OBJECT

public:
    RVCustomerWidgetHandler(QWidget *theScreen, const RVCustomerFieldType &theType);

    QWidget *screen() const { return myScreen; }
    RVCustomerFieldType fieldType() const { return myType; }
    /// The input widget on the screen, or null.
    QWidget *findWidget() const;
    QString getValueFromCustomer(const QString &theAddressId) const;
    /// Creates, tags and wires the input; the input then owns this handler.
    QWidget *createEditWidget(RVCustomerAddressLayoutType theLayout, QObject *theIntegrityReceiver);
    /// True without an input and for the shipping address choice.
    bool modelAndScreenAreIdentical(const QString &theAddressId);

public Q_SLOTS:
    virtual void copyWidget2Model(const QString &theAddressId);
    virtual void copyModel2Widget(const QString &theAddressId);
    virtual bool isFilledIfRequired(RVCustomerAddressLayoutType theLayout) = 0;
    virtual QString getValueFromWidget() = 0;
    virtual void setTextToWidget(const QString &theText) = 0;
    virtual bool isCheckBoxWidget() const { return false; }
    virtual void enableWidget(bool theEnabled);
    virtual QWidget *createEditWidgetPrivate() = 0;
    virtual void initWidgetPrivate(QObject *theIntegrityReceiver) = 0;
    virtual void setValueToWidget(const QString &theAddressId) = 0;

Q_SIGNALS:
    void addressCheckStateChanged(RVCustomerAddressElement *theAddressElement, RVCustomerFieldType theFieldType);

protected:
    /// The input of this handler's kind, or null.
    virtual QWidget *editWidget() = 0;

    template <typename W>
    W *cachedWidget(QPointer<W> *theCache) const
    {
        if (!*theCache)
            *theCache = qobject_cast<W *>(findWidget());
        return *theCache;
    }

    /// The element an address field shows (null for other fields) and the value to show.
    QSharedPointer<RVCustomerAddressElement> elementToShow(const QString &theAddressId, QString *theValue) const;
    bool isRequired(RVCustomerAddressLayoutType theLayout) const { return myType.isRequiredField(theLayout); }

    /// Connects theSignal to theSlot of theReceiver when it has that slot; a receiver
    /// without it gets no notifications.
    static void connectIntegrity(QObject *theSender, const char *theSignal, QObject *theReceiver, const char *theSlot);

private:
    const QPointer<QWidget> myScreen;
    const RVCustomerFieldType myType;
};
