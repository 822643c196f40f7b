/*
 * Runs a single-line text field: creates it, moves text in and out, and decides whether it leaves
 * the screen incomplete. setValueToWidget looks up the stored text and writes it through
 * setTextToWidget. For the postal code, initWidgetPrivate also ties the field to the record's
 * country, so setZipRegExpForCountry swaps the validator and isFilledIfRequired then asks the new
 * one.
 */
#include "customer/forms/RVCustomerWidgetHandlerLineEdit.h"

#include "customer/config/RVCountryList.h"
#include "customer/record/RVCustomer.h"

#include <QRegularExpressionValidator>

bool RVCustomerWidgetHandlerLineEdit::isFilledIfRequired(RVCustomerAddressLayoutType theLayout)
{
    QLineEdit *edit = lineEdit();
    if (!edit || !edit->isEnabled())
        return true;
    if (isRequired(theLayout)) {
        if (fieldType() == CUSTOMER_FIELD_PWD || fieldType() == CUSTOMER_FIELD_PWD_CHECK) {
            const RVCustomerFieldType other(fieldType() == CUSTOMER_FIELD_PWD ? CUSTOMER_FIELD_PWD_CHECK
                                                                              : CUSTOMER_FIELD_PWD);
            // Either password field looks up its twin on the same screen and fails when the texts
            // differ. Two empty ones are equal and fail at the next test instead.
            const auto *otherEdit =
                qobject_cast<QLineEdit *>(RVCustomer::findWidget(screen(), other, RVCustomerFieldType::WIDGET_EDIT));
            if (otherEdit && otherEdit->text() != edit->text())
                return false;
        }
        if (edit->text().isEmpty())
            return false;
    }
    // Also for optional fields: an incomplete text makes the screen incomplete. An empty
    // optional field is left out, not incomplete, or an unused account number would block the screen.
    QString text = edit->text();
    if (text.isEmpty())
        return true;
    int position = 0;
    return !edit->validator() || edit->validator()->validate(text, position) == QValidator::Acceptable;
}

QString RVCustomerWidgetHandlerLineEdit::getValueFromWidget()
{
    QLineEdit *edit = lineEdit();
    return edit ? edit->text() : QString();
}

void RVCustomerWidgetHandlerLineEdit::setTextToWidget(const QString &theText)
{
    if (QLineEdit *edit = lineEdit())
        edit->setText(theText);
}

QWidget *RVCustomerWidgetHandlerLineEdit::createEditWidgetPrivate()
{
    myLineEdit = new QLineEdit(screen());
    myLineEdit->setMaxLength(fieldType().inputLength());
    myLineEdit->setEchoMode(fieldType().echoMode());
    myLineEdit->setValidator(fieldType().validator(screen()));
    return myLineEdit;
}

void RVCustomerWidgetHandlerLineEdit::initWidgetPrivate(QObject *theIntegrityReceiver)
{
    connectIntegrity(lineEdit(), "textChanged(QString)", theIntegrityReceiver, "checkIntegrity(QString)");
    if (fieldType() == CUSTOMER_FIELD_ZIP) {
        connect(RVCustomer::instance(), &RVCustomer::countryChanged, this,
                &RVCustomerWidgetHandlerLineEdit::setZipRegExpForCountry);
        // The signal reports only later changes, so the first pattern is set here from the default
        // country.
        setZipRegExpForCountry(RVCountryList::instance()->defaultCountry());
    }
}

void RVCustomerWidgetHandlerLineEdit::setValueToWidget(const QString &theAddressId)
{
    QString value;
    if (const QSharedPointer<RVCustomerAddressElement> element = elementToShow(theAddressId, &value))
        emit addressCheckStateChanged(element.data(), fieldType());
    setTextToWidget(value);
}

void RVCustomerWidgetHandlerLineEdit::setZipRegExpForCountry(const QString &theCountry)
{
    QLineEdit *edit = lineEdit();
    if (!edit)
        return;
    // The country's pattern is server text, compiled and bounded by the country list.
    const RVCountryDescription *country = RVCountryList::instance()->countryDescription(theCountry);
    const QValidator *previous = edit->validator();
    // Detached before it is deleted, because QLineEdit does not own its validator and must not be
    // left pointing at it.
    edit->setValidator(nullptr);
    delete previous;
    if (!country || !country->hasZipCheck()) {
        edit->setEnabled(false);
        // getValueFromWidget does not look at the enabled state, so a code left over from the
        // previous country would still be read.
        edit->clear();
        return;
    }
    edit->setEnabled(true);
    edit->setValidator(new QRegularExpressionValidator(country->zipCheck(), edit));
    QString text = edit->text();
    int position = 0;
    // Only text that can no longer become a match is cleared. When the pattern changes from five
    // digits to four, "12345" is Invalid and goes, while "123" is Intermediate and stays for the
    // user to complete.
    if (edit->validator()->validate(text, position) == QValidator::Invalid)
        edit->clear();
    else
        edit->setText(text);
}
