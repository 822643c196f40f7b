/*
 * Moves a date between the customer record and a date editor: setValueToWidget looks up the stored
 * text and hands it to setTextToWidget, and getValueFromWidget turns the editor's date back into
 * text.
 */
#include "customer/forms/RVCustomerWidgetHandlerDateEdit.h"

bool RVCustomerWidgetHandlerDateEdit::isFilledIfRequired(RVCustomerAddressLayoutType theLayout)
{
    RVDateEdit *edit = dateEdit();
    return !edit || !isRequired(theLayout) || edit->date().isValid();
}

QString RVCustomerWidgetHandlerDateEdit::getValueFromWidget()
{
    RVDateEdit *edit = dateEdit();
    if (!edit || !edit->date().isValid())
        return QString();
    return edit->date().toString(Qt::ISODate) + QStringLiteral("T00:00:00");
}

void RVCustomerWidgetHandlerDateEdit::setTextToWidget(const QString &theText)
{
    // Only the first ten characters are parsed, so "2024-03-05T00:00:00" sets 5 March 2024; an
    // empty or unreadable text gives an invalid QDate.
    if (RVDateEdit *edit = dateEdit())
        edit->setDate(QDate::fromString(theText.left(10), QStringLiteral("yyyy-MM-dd")));
}

QWidget *RVCustomerWidgetHandlerDateEdit::createEditWidgetPrivate()
{
    myDateEdit = new RVDateEdit(screen());
    return myDateEdit;
}

void RVCustomerWidgetHandlerDateEdit::initWidgetPrivate(QObject *theIntegrityReceiver)
{
    connectIntegrity(dateEdit(), "dateChanged()", theIntegrityReceiver, "checkIntegrity()");
}

void RVCustomerWidgetHandlerDateEdit::setValueToWidget(const QString &theAddressId)
{
    QString value;
    elementToShow(theAddressId, &value);
    setTextToWidget(value);
}
