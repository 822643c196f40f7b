/*
 * Turns a networking error into a question to the user and the answer into one bool: true tells
 * the caller to try again, false to give up. handleNetworkError() picks text, buttons and default
 * button by the error's severity and, in two cases, its code. askIgnoreSSLErrors() asks a separate
 * yes-or-no question.
 */
#include "networking/dialogs/RVRequestNetwork.h"

#include "core/geometry/RVMath.h"

// Created on the first call and never deleted here; C++ initialises the static once, even when
// threads call at the same time.
RVRequestNetwork *RVRequestNetwork::instance()
{
    static RVRequestNetwork *ourInstance = new RVRequestNetwork;
    return ourInstance;
}

bool RVRequestNetwork::handleNetworkError(const RVNetworkingError &theError)
{
    return handleNetworkError(theError, nullptr);
}

bool RVRequestNetwork::handleNetworkError(const RVNetworkingError &theError, QWidget *theParent)
{
    const QString title = tr("Ein Fehler ist aufgetreten");
    const QString text = theError.errorString();
    const QString retryLabel = tr("Noch einmal versuchen");
    const RVNetworkingErrorSeverity severity = theError.severity();
    int answer = QMessageBox::Cancel;

    // RVNetworkingNoError lands here whatever its severity, so this test has to come first. Only
    // this branch offers Yes, which stands for changing the network settings.
    if (theError.errorCode() == RVNetworkingNoError || severity == RVNetworkingSeverityNoConnection ||
        severity == RVNetworkingSeverityTryAgain) {
        answer = messageBox(title, text + tr("<p>Wollen Sie die Netzwerkeinstellungen ändern?"), QString(),
                            QMessageBox::Warning, QMessageBox::Yes, QMessageBox::Retry, QMessageBox::Cancel,
                            QMessageBox::Yes, theParent, tr("Netzwerkeinstellungen ändern"), retryLabel);
    } else if (severity == RVNetworkingSeverityRemoteSystem) {
        answer = messageBox(title, text + tr("<p>Wollen Sie es noch einmal versuchen?"), QString(),
                            QMessageBox::Warning, QMessageBox::Retry, QMessageBox::Cancel, QMessageBox::NoButton,
                            QMessageBox::Retry, theParent, retryLabel);
    } else if (severity == RVNetworkingSeverityWrongData) {
        // Trying the same invalid address again cannot help, so false comes back without a
        // question.
        if (theError.errorCode() == RVNetworkingAddressInvalid)
            return false;
        // Wrong data (a wrong password) may be tried again, say once it was mended at the
        // partner; the same data goes again, so Cancel stays the default.
        answer = messageBox(title, text + tr("<p>Wollen Sie es noch einmal versuchen?"), QString(),
                            QMessageBox::Warning, QMessageBox::Retry, QMessageBox::Cancel, QMessageBox::NoButton,
                            QMessageBox::Cancel, theParent, retryLabel);
    } else if (severity == RVNetworkingSeverityServersBusy) {
        // Spread the clients' return over two minutes, so that they do not come back at once.
        RVMath::initRandom();
        // A draw of 0 gives 180 seconds, one of 120 gives 300.
        const int seconds = 180 + RVMath::randint(0, 120);
        answer = showAutoCloseDialog(tr("Einen Moment bitte"), text, seconds, QMessageBox::Warning,
                                     QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel,
                                     false, theParent);
    } else {
        answer = messageBox(title, text, QString(), QMessageBox::Critical, QMessageBox::Cancel, QMessageBox::NoButton,
                            QMessageBox::NoButton, QMessageBox::NoButton, theParent);
    }

    // Directly connected slots have finished when emit returns, so a dialog they run comes before
    // the caller's retry.
    if (answer == QMessageBox::Yes) {
        emit pleaseStartSomeDialogToEditTheProxyPreferences();
        return true;
    }
    return answer == QMessageBox::Retry;
}

bool RVRequestNetwork::askIgnoreSSLErrors(const QString &theHost, const QStringList &theErrors) const
{
    QString list = QStringLiteral("<ul>");
    for (const QString &error : theErrors)
        list += QStringLiteral("<li>") + error.toHtmlEscaped() + QStringLiteral("</li>");
    list += QStringLiteral("</ul>");
    // Both values go into one arg() call, so a "%2" inside the host name is not replaced in turn.
    // Host and error texts are escaped because the message is HTML; the list brings its own tags
    // and goes in as it is.
    const QString text = tr("<html>Bei der Daten&uuml;bertragung mit dem Server<br><b>%1</b><br>sind die folgenden "
                            "Fehler aufgetreten:%2M&ouml;chten Sie diese Fehler <b>ignorieren</b>?</html>")
                             .arg(theHost.toHtmlEscaped(), list);
    return yesNoQuestion(tr("SSL Fehler"), text, QString(), false);
}
