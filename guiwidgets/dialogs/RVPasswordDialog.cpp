/*
 * Keeps the Ok button in step with the two input fields: checkOkButton emits enableOkButton at
 * construction and after each text change, and the button takes its enabled state from that
 * signal.
 */
#include "guiwidgets/dialogs/RVPasswordDialog.h"

#include "ui_RVPasswordDialog.h"

#include <QPushButton>
#include <QStyle>

RVPasswordDialog::RVPasswordDialog(const QString &theText, QWidget *theParent)
    : QDialog(theParent)
    , myUi(new Ui_RVPasswordDialog)
{
    // setupUi also connects the textChanged slots by the object names in the form, so renaming a
    // line edit or its slot alone breaks the link to checkOkButton without a compile error.
    myUi->setupUi(this);
    setWindowFlags(Qt::Sheet);
    myUi->myIconLabel->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    myUi->myIntroLabel->setText(theText);
    // Connected before the first checkOkButton below, whose signal would otherwise miss the
    // button.
    if (QPushButton *ok = myUi->myButtonBox->button(QDialogButtonBox::Ok))
        connect(this, &RVPasswordDialog::enableOkButton, ok, &QPushButton::setEnabled);
    // Ok starts disabled: an accepted dialog always carries a name and a password.
    checkOkButton();
}

RVPasswordDialog::~RVPasswordDialog()
{
    delete myUi;
}

QString RVPasswordDialog::userName() const
{
    return myUi->myUserNameLineEdit->text();
}

QString RVPasswordDialog::password() const
{
    return myUi->myPasswordLineEdit->text();
}

void RVPasswordDialog::on_myUserNameLineEdit_textChanged()
{
    checkOkButton();
}

void RVPasswordDialog::on_myPasswordLineEdit_textChanged()
{
    checkOkButton();
}

void RVPasswordDialog::checkOkButton()
{
    // Only emptiness counts: a single space in each field enables Ok.
    emit enableOkButton(!userName().isEmpty() && !password().isEmpty());
}
