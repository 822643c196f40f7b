/*
 * Gives a general German sentence for a severity, the last resort of errorString() for codes with
 * neither a message of their own nor the HTTP text: code 26 ends as "Bitte versuchen Sie es
 * erneut! [26]".
 */
#include "networking/errors/RVNetworkingErrorSeverityMessageMap.h"

#include <QHash>

namespace {

QString askSupport()
{
    return RVNetworkingErrorSeverityMessageMap::tr("Bitte wenden Sie sich an den Support!");
}

} // namespace

QString RVNetworkingErrorSeverityMessageMap::message(RVNetworkingErrorSeverity theSeverity, const QString &theDefault)
{
    // The tr() calls run once, on the first lookup, so a translator installed later does not
    // change these texts.
    static const QHash<qint32, QString> ourTexts = [] {
        return QHash<qint32, QString> {
            {RVNetworkingSeverityNone, tr("Kein Fehler")},
            {RVNetworkingSeverityUnrecoverable, tr("Unbehebbarer Fehler.") + QLatin1Char(' ') + askSupport()},
            {RVNetworkingSeverityProgramError, tr("Programmfehler!") + QLatin1Char(' ') + askSupport()},
            {RVNetworkingSeverityWrongData, tr("Fehlerhafte Daten! Bitte überpüfen Sie Ihre Eingaben")},
            {RVNetworkingSeverityRemoteSystem, tr("Remote System Fehler. Bitte versuchen Sie es später erneut")},
            {RVNetworkingSeverityNoConnection,
             tr("Keine Verbindung zum Server. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es "
                "erneut")},
            {RVNetworkingSeverityTryAgain, tr("Bitte versuchen Sie es erneut!")},
            {RVNetworkingSeverityOrderDeclaration,
             tr("Programmfehler bei der Deklaration der Bestellung.") + QLatin1Char(' ') + askSupport()},
        };
    }();
    // Busy servers have no entry and yield theDefault; their codes 1005 and 5000 carry messages of
    // their own.
    return ourTexts.value(theSeverity, theDefault);
}
