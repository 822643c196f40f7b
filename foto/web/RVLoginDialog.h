#pragma once

#include "foto/sources/RVExternalService.h"
#include "foto/web/RVRemoteServiceLogin.h"
#include "guiwidgets/dialogs/RVDialog.h"
#include "guiwidgets/dialogs/RVDialogConfig.h"
#include "rvfoto_export.h"

#include <QString>
#include <QUrl>

class QCheckBox;
class QLineEdit;

/*
 * The sign-in of a service that logs in by user name and password: its logo and
 * description, the two fields, a box to stay logged in and the links to its terms and
 * information pages, which open in the user's browser. OK needs text in both fields.
 */
class RVFOTO_EXPORT RVLoginDialog : public RVDialog
{
    Q_OBJECT

public:
    RVLoginDialog(QWidget *theParent, const RVExternalService &theService);
    ~RVLoginDialog() override;

    QString username() const;
    QString password() const;
    void setUsername(const QString &theUsername);
    void setPassword(const QString &thePassword);
    void setLogin(const RVRemoteServiceLogin &theLogin);
    RVRemoteServiceLogin loginData() const;
    bool stayLoggedIn() const;
    void setStayLoggedIn(bool theStay);

    static RVDialogConfig createConfig();

protected Q_SLOTS:
    void checkOkButton();
    QWidget *createLinkLabel(QWidget *theParent, const QString &theText);
    QString createLink(const QString &theText, const QUrl &theTarget);
    QWidget *createLoginEdit(QWidget *theParent);
    QWidget *createPasswordEdit(QWidget *theParent);
    QWidget *createStayLoggedInChecker(const RVExternalService &theService, QWidget *theParent);
    QWidget *createIconLabel(const RVExternalService &theService, QWidget *theParent);

private:
    QLineEdit *myUsernameEdit = nullptr;
    QLineEdit *myPasswordEdit = nullptr;
    QCheckBox *myStayLoggedIn = nullptr;
};
