/*
 * Builds a modal-style login form in a two-column grid and keeps its OK button in step with the
 * two text fields. The constructor calls the create helpers, and three of these also set the
 * member pointers that the getters, the setters and checkOkButton() dereference without a check.
 * User typing reaches checkOkButton() through textChanged, while the setters call it directly as
 * well. Callers fill the form with setLogin() or the single setters, run the dialog and then read
 * loginData() and stayLoggedIn().
 */
#include "foto/web/RVLoginDialog.h"

#include "core/platform/RVPlatformIndependent.h"
#include "guiwidgets/frame/RVHeadlineConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

RVLoginDialog::RVLoginDialog(QWidget *theParent, const RVExternalService &theService)
    : RVDialog(createConfig(), theParent)
{
    setWindowTitle(tr("Anmelden bei %1").arg(theService.visibleName()));
    auto *areaLayout = new QVBoxLayout(mainArea());
    auto *content = new QWidget(mainArea());
    areaLayout->addWidget(content);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);

    // Line breaks in the description become spaces, so that word wrap alone decides where the text
    // breaks at the current width.
    auto *description = new QLabel(theService.descriptionText().replace(QLatin1Char('\n'), QLatin1Char(' ')), content);
    description->setWordWrap(true);
    auto *usernameLabel = new QLabel(tr("Benutzername:"), content);
    auto *passwordLabel = new QLabel(tr("Passwort:"), content);

    // createLink() gives a null string for a service without that address. Removing those entries
    // before the join keeps the separator from standing alone: with only one address the label
    // shows one link and no bar, with none the joined text is empty.
    QStringList links {createLink(tr("AGB"), theService.copyrightLink()),
                       createLink(tr("Weitere Informationen"), theService.moreInformationLink())};
    links.removeAll(QString());

    grid->addWidget(createIconLabel(theService, content), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(description, 0, 1);
    grid->addWidget(usernameLabel, 1, 0);
    grid->addWidget(createLoginEdit(content), 1, 1);
    grid->addWidget(passwordLabel, 2, 0);
    grid->addWidget(createPasswordEdit(content), 2, 1);
    grid->addWidget(createStayLoggedInChecker(theService, content), 3, 0, 1, 2);
    grid->addWidget(createLinkLabel(content, links.join(QStringLiteral("&nbsp;|&nbsp;"))), 4, 0, 1, 2);
    // The last row takes the spare height, so the fields stay together at the top when the dialog
    // grows.
    grid->setRowStretch(4, 1);
    // Both fields start empty and no textChanged has fired yet, so OK has to be disabled here
    // once.
    checkOkButton();
}

RVLoginDialog::~RVLoginDialog() = default;

// Runs in the constructor's initializer list, before the base class exists, so it has to stay
// static and must not use members. The Ok button requested here is the one checkOkButton() looks
// up.
RVDialogConfig RVLoginDialog::createConfig()
{
    const QList<RVHeadlineItem> items {RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter),
                                       RVHeadlineItem(HEADLINE_ITEM_HELP, Qt::AlignCenter)};
    return RVDialogConfig(RVHeadlineConfig(items, nullptr, nullptr, -1, 0, 0), DIALOG_CONFIG_SHOW_HEADLINE,
                          QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
}

QString RVLoginDialog::username() const
{
    return myUsernameEdit->text();
}

QString RVLoginDialog::password() const
{
    return myPasswordEdit->text();
}

void RVLoginDialog::setUsername(const QString &theUsername)
{
    myUsernameEdit->setText(theUsername);
    checkOkButton();
}

void RVLoginDialog::setPassword(const QString &thePassword)
{
    myPasswordEdit->setText(thePassword);
    checkOkButton();
}

// Fills the two fields only. The box to stay logged in keeps its state and has to be set with
// setStayLoggedIn().
void RVLoginDialog::setLogin(const RVRemoteServiceLogin &theLogin)
{
    myUsernameEdit->setText(theLogin.username());
    myPasswordEdit->setText(theLogin.password());
    checkOkButton();
}

RVRemoteServiceLogin RVLoginDialog::loginData() const
{
    return RVRemoteServiceLogin(username(), password());
}

bool RVLoginDialog::stayLoggedIn() const
{
    return myStayLoggedIn->isChecked();
}

void RVLoginDialog::setStayLoggedIn(bool theStay)
{
    myStayLoggedIn->setChecked(theStay);
}

// The texts are not trimmed, so a single space in each field is enough to enable OK.
void RVLoginDialog::checkOkButton()
{
    if (QPushButton *ok = button(QDialogButtonBox::Ok))
        ok->setEnabled(!username().isEmpty() && !password().isEmpty());
}

// An empty text gives a plain empty widget, so the caller can put the result into its grid in
// either case. The label does not open links by itself: a click emits linkActivated, and that
// signal starts the browser.
QWidget *RVLoginDialog::createLinkLabel(QWidget *theParent, const QString &theText)
{
    if (theText.isEmpty())
        return new QWidget(theParent);
    auto *label = new QLabel(theText, theParent);
    label->setTextFormat(Qt::RichText);
    connect(label, &QLabel::linkActivated, RVPlatformIndependent::instance(),
            QOverload<const QString &>::of(&RVPlatformIndependent::startBrowser));
    return label;
}

QString RVLoginDialog::createLink(const QString &theText, const QUrl &theTarget)
{
    const QString target = theTarget.toString();
    return target.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%2</a>").arg(target).arg(theText);
}

// Must not put text into the field here: textChanged would run checkOkButton() while
// myPasswordEdit is still null.
QWidget *RVLoginDialog::createLoginEdit(QWidget *theParent)
{
    myUsernameEdit = new QLineEdit(theParent);
    connect(myUsernameEdit, &QLineEdit::textChanged, this, &RVLoginDialog::checkOkButton);
    return myUsernameEdit;
}

QWidget *RVLoginDialog::createPasswordEdit(QWidget *theParent)
{
    myPasswordEdit = new QLineEdit(theParent);
    myPasswordEdit->setEchoMode(QLineEdit::Password);
    connect(myPasswordEdit, &QLineEdit::textChanged, this, &RVLoginDialog::checkOkButton);
    return myPasswordEdit;
}

QWidget *RVLoginDialog::createStayLoggedInChecker(const RVExternalService &theService, QWidget *theParent)
{
    myStayLoggedIn = new QCheckBox(tr("Angemeldet bleiben"), theParent);
    myStayLoggedIn->setToolTip(
        tr("Wenn dieses Feld markiert ist, werden Ihre Anmeldedaten gespeichert\nund sie RIRUR RUMA LUMORA wird Sie "
           "beim nächsten Programmstart\nautomatisch wieder bei %1 anmelden.")
            .arg(theService.visibleName()));
    return myStayLoggedIn;
}

// A null logo image gives a null pixmap, and the label then shows nothing.
QWidget *RVLoginDialog::createIconLabel(const RVExternalService &theService, QWidget *theParent)
{
    auto *label = new QLabel(theParent);
    label->setPixmap(QPixmap::fromImage(theService.logo()));
    return label;
}
