/*
 * Maps a code number to a finished German sentence and returns an empty string, or the caller's
 * default, when there is none. RVNetworkingError::errorString() asks here first and takes an empty
 * answer as the sign to fall back on the HTTP or severity text, so leaving a code out is a valid
 * choice: 26 and 1001, for example, have a severity but no sentence here. Markers are handed out
 * unfilled, %1 for the raiser's detail and %2 for the remaining minutes. The sentences are
 * translated while the table is built, which ties their language to the moment of the first
 * lookup.
 */
#include "networking/errors/RVNetworkingErrorMessageMap.h"

#include <QHash>
#include <QNetworkReply>

namespace {

using RVMessages = QHash<qint32, QString>;

// Puts the common opening in front of a coupon refusal, so that the coupon codes 70 to 73, 75 and
// 77 to 79 read alike and the opening is translated once. The reason has to arrive translated,
// since it is inserted as it is. This is a free function and therefore names the class in front of
// tr; that keeps the opening in the same translation context as the reasons, and it can do so
// because Q_DECLARE_TR_FUNCTIONS declares tr public.
QString coupon(const QString &theReason)
{
    // The marker is filled here, while the table is built, and not when an error is shown. Code 70
    // is stored as "Kein gültiger Gutschein: Format ungültig.", so errorString() finds no %1 in it
    // and a detail text raised with a coupon code does not appear. Keeping the marker inside the
    // sentence, instead of appending the reason, lets a translation put the reason elsewhere.
    return RVNetworkingErrorMessageMap::tr("Kein gültiger Gutschein: %1").arg(theReason);
}

} // namespace

// Only looks up; it neither fills markers nor appends the code, both of which errorString() does.
// A caller that comes here directly for 5003, 5008, 5012 or 5013 gets a text with an open %1, and
// for 1005 or 5000 one with an open %2. Leaving out theDefault gives an empty string for an
// unlisted code, so a caller can tell "no message" from a message by isEmpty(). Codes 50, 1005,
// 2000 and 5001 contain HTML tags, which a plain-text display would show literally.
QString RVNetworkingErrorMessageMap::message(RVNetworkingErrorCode theCode, const QString &theDefault)
{
    // The lambda is called on the spot, by the parentheses after its closing brace, and its result
    // initialises the static once. That makes the order of start-up matter: each tr() runs during
    // the first call, so the translators must be installed before any message is asked for, and a
    // language change afterwards leaves these texts as they were. A lambda is used because one
    // entry is copied from another, which an initialiser list alone cannot do. The result is
    // const, so later lookups only read it.
    static const RVMessages ourMessages = [] {
        // Not const yet, because an entry is added after the list. The order of the entries has no
        // effect here, unlike in the severity table, but nothing checks for duplicates either: if
        // a code appears twice, the later text replaces the earlier one. Transport keys must be
        // formed as qtNetworkErrorToNetworkingErrorCode() forms them, base plus Qt value, so
        // TimeoutError with value 4 is found under 3504. A code added here also needs an entry in
        // the severity table of RVNetworkingError.cpp, or it is treated as a program error however
        // mild its text is.
        RVMessages messages {
            {0,
             tr("Entweder Ihr/e Proxy/Firewall unterbindet die Verbindung, oder das Preismodell auf dem Server "
                "fehlerhaft. Versuchen Sie es später noch einmal.")},
            {1,
             tr("Client Version ist zu alt. Kommunikation verweigert. Bitte installieren Sie eine neuere Version "
                "dieser Software.")},
            {2, tr("Falsches Login oder Passwort.")},
            {4, tr("Ungültige Session ID.")},
            {5, tr("Ihre E-Mail Adresse ist nicht korrekt.")},
            {8, tr("Die Validierung der Sicherheitsfrage ist fehlgeschlagen")},
            {9, tr("Die Validierung der Sicherheitsantwort ist fehlgeschlagen")},
            {12, tr("Die Validierung des Nachnamens ist fehlgeschlagen")},
            {13, tr("Die Validierung der Straße fehlgeschlagen")},
            {14, tr("Die Validierung der Postleitzahl ist fehlgeschlagen")},
            {15, tr("Die Validierung der Stadt ist fehlgeschlagen")},
            {16,
             tr("Die Ländereinstellung stimmt nicht. Die Funktion 'Update' korrigiert die Länderliste im Zuge "
                "eines Preisupdates.")},
            {27, tr("Der Upload musste abgebrochen werden. Bitte beenden Sie den Vorgang und starten sie von vorne.")},
            {34, tr("Sie können kein Produkt ohne Fotos bestellen!")},
            {50,
             tr("Sie konnten sich nicht einloggen.<p>Mögliche Lösungen:<ul><li>Haben Sie sich beim Login und "
                "Passwort vertippt?</li><li>Nutzen Sie die 'Passwort Vergessen'-Funktion</li></ul>")},
            {60, tr("Das angegebene Dateiformat für ein Foto wird nicht vom Server akzeptiert.")},
            {68, tr("Sie haben sich bereits einmal angemeldet. Mehrfache Anmeldung nicht möglich.")},
            {70, coupon(tr("Format ungültig."))},
            {71, coupon(tr("Dieser Gutschein benötigt eine Mindestbestellmenge."))},
            {72, coupon(tr("Diese Gutscheinaktion ist bereits abgelaufen."))},
            {73, coupon(tr("Dieser Gutschein benötigt einen Mindestbestellwert."))},
            {75, coupon(tr("Dieser Gutschein kann nur von Neukunden eingelöst werden."))},
            {77, coupon(tr("Dieser Gutschein kann nicht bei Filialabholung eingelöst werden."))},
            {78, coupon(tr("Dieser Gutschein kann nur von Bestandskunden eingelöst werden."))},
            {79, coupon(tr("Dieser Gutschein wurde bereits eingelöst."))},
            {80, tr("Die Antwort auf die Sicherheitsfrage ist nicht korrekt.")},
            {81,
             tr("Unbekannter Benutzer.  Prüfen Sie Ihre Eingabe. Wenn Sie noch kein Benutzerkonto besitzen, "
                "registrieren Sie sich bitte.")},
            {85, tr("Die Software befindet sich auf dem neuesten Stand.")},
            {94, tr("Die eingesetzte Softwareversion wird nicht unterstützt")},
            {95, tr("Die von Ihnen eingegebene Adresse ist ungültig.")},
            {500,
             tr("Allgemeiner unbekannter Fehler. Bitte wenden Sie sich an den Support, falls das Problem "
                "bestehen bleibt.")},
            {501,
             tr("Die Filiale existiert nicht bzw. wurde geschlossen. Falls Sie per Mail Order bestellt haben, "
                "wurde das Zahlverfahren gestrichen. Bitte wählen Sie ein anderes Zahlverfahren oder eine andere "
                "Filiale.")},
            {504, tr("Sie können nicht 0 Dinge einer Sorte bestellen.")},
            {508,
             tr("Das Preismodell hat sich geändert. Bitte starten Sie das Programm neu und bestellen Sie noch "
                "einmal.")},
            {510, tr("Inkonsistente Discount-Daten")},
            {511,
             tr("Die Anzahl der Fotos in einer Bestellung ist begrenzt. Leider haben Sie dieses Limit "
                "überschritten. Löschen Sie bitte ein paar Fotos aus ihrer Bestellung und starten Sie die "
                "Bestellung neu.")},
            {518,
             tr("Eine Warengruppe unterstützt dieses Zahlverfahren nicht. Bitte suchen Sie eine andere "
                "Zahlmethode aus und melden den Fehler an den Kundendienst. Bitte geben Sie an, was Sie bestellt "
                "haben.")},
            {531, tr("Sie können momentan nicht auf Rechnung bestellen, weil eine Rechnung von Ihnen aussteht.")},
            {601, tr("Dieser Kreditkartentyp wird nicht unterstützt.")},
            {804,
             tr("Derzeit ist keine Bestellung per Mailorder möglich (Default Mail Order Location fehlt)") +
                 QLatin1Char(' ') + QObject::tr("Fehlerhafte Daten vom Server. Bitte wenden Sie sich an den Support.")},
            {806, tr("Für diesen Online-Partner existieren zuviele Filialen.")},
            {999, tr("Wöchentliche Wartungsarbeiten auf dem Server. Versuchen Sie es später noch einmal.")},
            {1000, tr("Der Server kann derzeit die Anfrage nicht beantworten.")},
            {1002, tr("Server lehnt Auftrag aufgrund falschen Formats ab.")},
            {1004, tr("Datenbankfehler auf dem Server.")},
            {RVNetworkingServersBusy,
             tr("Unsere Services sind im Moment voll ausgelastet.<br>Das Programm wird in %2 Minuten die Verbindung "
                "erneut aufbauen.")},
            {1008, tr("Anmeldefehler auf dem Server des Online-Partners.")},
            {1009, tr("Serverfehler. Nicht unterstützte Anfrage.")},
            {1011, tr("Serverfehler. Entfernter Server antwortet nicht.")},
            {1012, tr("Serverfehler. Falsch konfigurierter Online-Partner.")},
            {1013, tr("Serverfehler. Für diesen Benutzer konnten keine Adressdaten gefunden werden.")},
            {1014, tr("Serverfehler. Umwandlungs bzw Anordnungsfehler in der Datenübertragung.")},
            {1015, tr("Serverfehler. Netzwerk-Ausnahmefehler.")},
            {RVNetworkingCannotWriteFile,
             tr("Das Programm kann die Preisliste nicht speichern,<br>weil es keine Schreibrechte im "
                "Installationspfad des Programms hat.<br>Bitte starten Sie das Programm mit Adminstratorrechten oder "
                "installieren Sie es im Verzeichnis 'eigene Dateien'.")},
            {RVNetworkingQtErrorBase + QNetworkReply::ConnectionRefusedError,
             tr("Der Server verweigert die Verbindung (der Server akzeptiert keine Anfragen).")},
            {RVNetworkingQtErrorBase + QNetworkReply::RemoteHostClosedError,
             tr("Der Server hat die Verbindung vorzeitig unterbrochen.")},
            {RVNetworkingQtErrorBase + QNetworkReply::HostNotFoundError,
             tr("Der Servername konnte nicht gefunden werden (ungültiger Servername).")},
            {RVNetworkingQtErrorBase + QNetworkReply::TimeoutError, tr("Der Server antwortet nicht (Timeout).")},
            {RVNetworkingQtErrorBase + QNetworkReply::OperationCanceledError,
             tr("Der Server antwortet nicht (Timeout).")},
            {RVNetworkingQtErrorBase + QNetworkReply::SslHandshakeFailedError,
             tr("Der SSL/TLS Handshake ist fehlgeschlagen und es konnte keine verschlüsselte Verbindung hergestellt "
                "werden.")},
            {RVNetworkingQtErrorBase + QNetworkReply::UnknownNetworkError,
             tr("Ein unbekannter Netwerkfehler ist aufgetreten.")},
            {RVNetworkingQtErrorBase + QNetworkReply::ProxyConnectionRefusedError,
             tr("Die Verbindung zum Proxy Server wurde verweigert (der Proxy Server akzeptiert keine Anfragen).")},
            {RVNetworkingQtErrorBase + QNetworkReply::ProxyConnectionClosedError,
             tr("Der Proxyserver hat die Verbindung vorzeitig beendet.")},
            {RVNetworkingQtErrorBase + QNetworkReply::ProxyNotFoundError,
             tr("Der Proxyname konnte nicht gefunden werden (ungültiger Proxyname).")},
            {RVNetworkingQtErrorBase + QNetworkReply::ProxyTimeoutError,
             tr("Operation zurückgesetzt. Der Proxy Server antwortet nicht (Timeout).")},
            {RVNetworkingQtErrorBase + QNetworkReply::ProxyAuthenticationRequiredError,
             tr("Die Authentifizierung gegenüber den Proxy ist nicht gelungen.")},
            {RVNetworkingQtErrorBase + QNetworkReply::UnknownProxyError,
             tr("Ein unbekannter Fehler beim Proxy Server ist aufgetreten.")},
            {RVNetworkingQtErrorBase + QNetworkReply::ContentAccessDenied,
             tr("Der Zugang zum Inhalt wurde verweigert (ähnlich HTTP error 401).")},
            {RVNetworkingQtErrorBase + QNetworkReply::ContentOperationNotPermittedError,
             tr("Die angeforderte Operation ist auf dem Inhalt nicht erlaubt.")},
            {RVNetworkingQtErrorBase + QNetworkReply::ContentNotFoundError,
             tr("Der angeforderte Inhalt wurde nicht gefunden (ähnlich HTTP error 404).")},
            {RVNetworkingQtErrorBase + QNetworkReply::AuthenticationRequiredError,
             tr("Die Authentifizierung gegenüber dem Server ist nicht gelungen.")},
            {RVNetworkingQtErrorBase + QNetworkReply::UnknownContentError,
             tr("Ein unbekannter Fehler im Zusammenhang mit dem Inhalt ist aufgetreten.")},
            {RVNetworkingQtErrorBase + QNetworkReply::ProtocolUnknownError,
             tr("Diese Netzwerk APi unterstützt diese unbekannte Protokoll nicht.")},
            {RVNetworkingQtErrorBase + QNetworkReply::ProtocolInvalidOperationError,
             tr("Die angeforderte Operation ist für dieses Protokoll nicht verfügbar.")},
            {RVNetworkingQtErrorBase + QNetworkReply::ProtocolFailure,
             tr("Im Protokoll ist ein Fehler aufgetreten (Parsing Fehler, ungültiger oder unerwartete Reaktionen, "
                "etc.).")},
            {5001,
             tr("Keine Antwort vom Server beim Abschließen der Bestellung. Es kann sein, dass die Bestellung "
                "trotzdem richtig abgeschlossen wurde. In diesem Fall erreicht Sie in etwa 5-30 Minuten eine "
                "Bestätigungsmail. Wenn Sie den Vorgang abbrechen, senden Sie bitte innerhalb dieses Zeitraums "
                "die Bestellung <b>nicht</b> noch einmal, ansonsten kann es eine Doppelbestellung geben!")},
            {5002, tr("Das Login kann nicht durchgeführt werden da der Server nicht erreichbar ist.")},
            {5003,
             tr("Eines Ihrer Fotos wurde beschädigt (%1). Die Bestellung wird abgebrochen. Bitte versuchen Sie "
                "es noch einmal.")},
            {5004, tr("Eine Datei kann nicht geöffnet werden.")},
            {5005, tr("Keine Netzwerkverbindung vorhanden.")},
            {RVNetworkingInvalidXML, tr("Der Server antwortet nicht (Ungültiges XML).")},
            {5007, tr("Das Login kann nicht durchgeführt werden da der Server nicht erreichbar ist.")},
            {5008,
             tr("Der Server hat eine unsichere Adresse oder eine Datei außerhalb Ihrer Bestellung genannt (%1). Die "
                "Bestellung wird abgebrochen. Bitte wenden Sie sich an den Support.")},
            {5009, tr("Die Bestellung bei Corvana konnte nicht durchgeführt werden.")},
            {5010,
             tr("Die sichere Verbindung zum Server konnte nicht überprüft werden, weil sein Zertifikat nicht als "
                "vertrauenswürdig bestätigt wurde. Die Verbindung wird deshalb nicht aufgebaut. Bitte versuchen Sie "
                "es später noch einmal.")},
            {5011,
             tr("Es wird gerade eine andere Bestellung übertragen. Bitte warten Sie, bis sie abgeschlossen ist, und "
                "senden Sie diese Bestellung dann noch einmal.")},
            {RVNetworkingRedirected,
             tr("Der Server leitet die Anfrage an eine andere Adresse weiter (%1). Dieser Weiterleitung folgt das "
                "Programm nicht. Bitte versuchen Sie es später noch einmal oder prüfen Sie Ihre "
                "Netzwerkeinstellungen.")},
            {RVNetworkingNotARegularFile,
             tr("Der Server hat eine Datei Ihrer Bestellung genannt, die keine gewöhnliche Datei ist (%1). Die "
                "Bestellung wird abgebrochen. Bitte wenden Sie sich an den Support.")},
        };
        // Both busy codes show the same text and wait.
        messages.insert(RVNetworkingServersBusyRetry, messages.value(RVNetworkingServersBusy));
        // By now 5000 holds a copy of the text of 1005, its %2 included. The copy depends on 1005
        // being in the list above: without it 5000 would get an empty text, errorString() would
        // turn to the severity, which has no text for busy servers either, and the user would see
        // no more than " [5000]".
        return messages;
    }();
    // value() leaves the table as it is when the code is missing, where operator[] on a non-const
    // hash would insert an empty entry. For 5013 this returns the sentence with its open (%1); for
    // 10500 it returns theDefault, and with that left empty errorString() goes on to build the
    // HTTP text.
    return ourMessages.value(theCode, theDefault);
}
