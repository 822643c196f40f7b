#pragma once

#include "rvguiwidgets_export.h"

#include <QDialog>

class Ui_RVPasswordDialog;

/*
 * Asks for a user name and a password under the caller's text. Ok is usable only while
 * both fields hold text. Run it with exec(); read the fields after it was accepted.
 */
class RVGUIWIDGETS_EXPORT RVPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    RVPasswordDialog(const QString &theText, QWidget *theParent);
    ~RVPasswordDialog() override;

    QString userName() const;
    QString password() const;

Q_SIGNALS:
    void enableOkButton(bool theEnabled);

private Q_SLOTS:
    void on_myUserNameLineEdit_textChanged();
    void on_myPasswordLineEdit_textChanged();

private:
    void checkOkButton();

    Ui_RVPasswordDialog *myUi;
};
