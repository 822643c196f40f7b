/*
 * Handles a field shown as a check box, translating between the checked state and the record's
 * text. Text from the record passes through setTextToWidget() and ends in
 * setBooleanValueToWidget().
 */
#include "customer/forms/RVCustomerWidgetHandlerCheckBox.h"

RVCustomerWidgetHandlerCheckBox::RVCustomerWidgetHandlerCheckBox(QWidget *theScreen, const RVCustomerFieldType &theType)
    : RVCustomerWidgetHandler(theScreen, theType)
    , myDescription(theType.description())
{
}

void RVCustomerWidgetHandlerCheckBox::setBooleanValueToWidget(bool theChecked)
{
    if (QCheckBox *box = checkBox())
        box->setChecked(theChecked);
}

bool RVCustomerWidgetHandlerCheckBox::isFilledIfRequired(RVCustomerAddressLayoutType theLayout)
{
    QCheckBox *box = checkBox();
    // A required box counts as filled only when checked; a missing or optional one passes.
    return !box || !isRequired(theLayout) || box->isChecked();
}

QString RVCustomerWidgetHandlerCheckBox::getValueFromWidget()
{
    QCheckBox *box = checkBox();
    if (!box)
        return QString();
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void RVCustomerWidgetHandlerCheckBox::setTextToWidget(const QString &theText)
{
    // Any other text, including an empty one, unchecks the box.
    setBooleanValueToWidget(theText == QLatin1String("1") || theText == QLatin1String("yes"));
}

QWidget *RVCustomerWidgetHandlerCheckBox::createEditWidgetPrivate()
{
    // Setting the cache here spares the first checkBox() call a search of the screen.
    myCheckBox = new QCheckBox(myDescription, screen());
    return myCheckBox;
}

void RVCustomerWidgetHandlerCheckBox::initWidgetPrivate(QObject *theIntegrityReceiver)
{
    connectIntegrity(checkBox(), "toggled(bool)", theIntegrityReceiver, "checkIntegrity(bool)");
    // Shows the stored value at once; the connection above already exists, so a box that becomes
    // checked here emits toggled.
    copyModel2Widget(QString());
}

void RVCustomerWidgetHandlerCheckBox::setValueToWidget(const QString &theAddressId)
{
    setTextToWidget(getValueFromCustomer(theAddressId));
}
