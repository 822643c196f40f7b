/*
 * Holds the part of a field handler that does not depend on the kind of input: creating and
 * tagging it, copying values to and from the record, and connecting a receiver for integrity
 * checks. The virtual methods of the subclasses supply the widget and its value. A field without
 * an input on the screen is passed over when copying.
 */
#include "customer/forms/RVCustomerWidgetHandler.h"

#include "customer/record/RVCustomer.h"

#include <QMetaObject>

RVCustomerWidgetHandler::RVCustomerWidgetHandler(QWidget *theScreen, const RVCustomerFieldType &theType)
    : myScreen(theScreen)
    , myType(theType)
{
}

QWidget *RVCustomerWidgetHandler::findWidget() const
{
    return RVCustomer::findWidget(myScreen, myType, RVCustomerFieldType::WIDGET_EDIT);
}

QString RVCustomerWidgetHandler::getValueFromCustomer(const QString &theAddressId) const
{
    return RVCustomer::instance()->get(myType, theAddressId);
}

// The order matters: the input is tagged first so that findWidget() can find it, and the handler
// becomes its child before initWidgetPrivate() makes connections to it.
QWidget *RVCustomerWidgetHandler::createEditWidget(RVCustomerAddressLayoutType theLayout, QObject *theIntegrityReceiver)
{
    QWidget *widget = createEditWidgetPrivate();
    myType.setFieldIdProperty(widget, RVCustomerFieldType::WIDGET_EDIT);
    widget->setProperty("requiredField", isRequired(theLayout));
    widget->setObjectName(myType.votxFieldName() + QStringLiteral("_editor"));
    // Its slots serve the input (country changes, postal-code patterns), so it lives as long.
    setParent(widget);
    initWidgetPrivate(theIntegrityReceiver);
    return widget;
}

bool RVCustomerWidgetHandler::modelAndScreenAreIdentical(const QString &theAddressId)
{
    if (!editWidget() || myType == CUSTOMER_FIELD_SHIPPING_ADDRESS)
        return true;
    return getValueFromWidget() == getValueFromCustomer(theAddressId);
}

void RVCustomerWidgetHandler::copyWidget2Model(const QString &theAddressId)
{
    // Without this test a field missing from the screen could overwrite the record with an empty
    // value.
    if (editWidget())
        RVCustomer::instance()->set(myType, getValueFromWidget(), theAddressId);
}

void RVCustomerWidgetHandler::copyModel2Widget(const QString &theAddressId)
{
    if (editWidget())
        setValueToWidget(theAddressId);
}

void RVCustomerWidgetHandler::enableWidget(bool theEnabled)
{
    if (QWidget *widget = editWidget())
        widget->setEnabled(theEnabled);
}

// The caller should hold the returned pointer while it passes the raw element on in a signal.
QSharedPointer<RVCustomerAddressElement> RVCustomerWidgetHandler::elementToShow(const QString &theAddressId,
                                                                                QString *theValue) const
{
    if (!myType.isAddressField()) {
        *theValue = RVCustomer::instance()->get(myType, QString());
        return {};
    }
    QSharedPointer<RVCustomerAddressElement> element =
        RVCustomer::instance()->getAddress(theAddressId)->getAddressElement(myType);
    *theValue = element->value();
    return element;
}

void RVCustomerWidgetHandler::connectIntegrity(QObject *theSender, const char *theSignal, QObject *theReceiver,
                                               const char *theSlot)
{
    if (!theReceiver)
        return;
    // indexOfSlot() compares normalized signatures only.
    const QByteArray slot = QMetaObject::normalizedSignature(theSlot);
    if (theReceiver->metaObject()->indexOfSlot(slot.constData()) < 0)
        return;
    // Qt's SIGNAL and SLOT macros put these digits, 2 and 1, before the signature; here they are
    // added by hand because the names arrive as plain strings.
    const QByteArray signal = QByteArray("2") + theSignal;
    connect(theSender, signal.constData(), theReceiver, (QByteArray("1") + slot).constData());
}
