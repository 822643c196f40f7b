/*
 * Pins the code, severity and German text that RVNetworkingError gives for each listed code, and
 * how codes are raised from HTTP statuses, Qt errors and VOTX replies. ourRows is the reference:
 * expectedString turns a row into the full text, falling back to severityText where the row has no
 * message, and the tests compare errorString() with it. The last two tests need a process in which
 * the error tables have not been used yet, because the tables are built once, on first use. One of
 * them records the translation contexts, the other lets eight threads ask at the same time.
 */
#include "networking/errors/RVNetworkingError.h"

#include "testsupport/RVTestChild.h"
#include "testsupport/RVThreadsTogether.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QHash>
#include <QTranslator>

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// Every listed code as the servers and the user see it; a null message means the code
// shows its severity text.
struct Row
{
    int code;
    // Compared with the numeric value of the severity and also used as index into the texts of
    // severityText, so it must lie between 0 and 8.
    int severity;
    const char *message;
};

// The messages are written as they read without a detail text, so a place for a detail is blank:
// 5003 has "beschädigt ()" here and "(urlaub/strand.jpg)" once a detail is raised. The "%2" of
// 1005 and 5000 stays, because errorString() does not fill it. A new row also changes one of the
// two counts in everyListedCodeHasItsSeverityAndComposedString.
const Row ourRows[] = {
    {0, 0,
     "Entweder Ihr/e Proxy/Firewall unterbindet die Verbindung, oder das Preismodell auf dem Server fehlerhaft. "
     "Versuchen Sie es später noch einmal."},
    {1, 1,
     "Client Version ist zu alt. Kommunikation verweigert. Bitte installieren Sie eine neuere Version dieser "
     "Software."},
    {2, 3, "Falsches Login oder Passwort."},
    {4, 2, "Ungültige Session ID."},
    {5, 3, "Ihre E-Mail Adresse ist nicht korrekt."},
    {6, 3, nullptr},
    {7, 0, nullptr},
    {8, 3, "Die Validierung der Sicherheitsfrage ist fehlgeschlagen"},
    {9, 3, "Die Validierung der Sicherheitsantwort ist fehlgeschlagen"},
    {12, 3, "Die Validierung des Nachnamens ist fehlgeschlagen"},
    {13, 3, "Die Validierung der Straße fehlgeschlagen"},
    {14, 3, "Die Validierung der Postleitzahl ist fehlgeschlagen"},
    {15, 3, "Die Validierung der Stadt ist fehlgeschlagen"},
    {16, 3,
     "Die Ländereinstellung stimmt nicht. Die Funktion 'Update' korrigiert die Länderliste im Zuge eines "
     "Preisupdates."},
    {26, 6, nullptr},
    {27, 1, "Der Upload musste abgebrochen werden. Bitte beenden Sie den Vorgang und starten sie von vorne."},
    {32, 6, nullptr},
    {33, 6, nullptr},
    {34, 2, "Sie können kein Produkt ohne Fotos bestellen!"},
    {49, 0, nullptr},
    {50, 2,
     "Sie konnten sich nicht einloggen.<p>Mögliche Lösungen:<ul><li>Haben Sie sich beim Login und Passwort "
     "vertippt?</li><li>Nutzen Sie die 'Passwort Vergessen'-Funktion</li></ul>"},
    {52, 6, nullptr},
    {57, 6, nullptr},
    {60, 2, "Das angegebene Dateiformat für ein Foto wird nicht vom Server akzeptiert."},
    {68, 2, "Sie haben sich bereits einmal angemeldet. Mehrfache Anmeldung nicht möglich."},
    {70, 3, "Kein gültiger Gutschein: Format ungültig."},
    {71, 0, "Kein gültiger Gutschein: Dieser Gutschein benötigt eine Mindestbestellmenge."},
    {72, 3, "Kein gültiger Gutschein: Diese Gutscheinaktion ist bereits abgelaufen."},
    {73, 0, "Kein gültiger Gutschein: Dieser Gutschein benötigt einen Mindestbestellwert."},
    {74, 0, nullptr},
    {75, 3, "Kein gültiger Gutschein: Dieser Gutschein kann nur von Neukunden eingelöst werden."},
    {77, 3, "Kein gültiger Gutschein: Dieser Gutschein kann nicht bei Filialabholung eingelöst werden."},
    {78, 3, "Kein gültiger Gutschein: Dieser Gutschein kann nur von Bestandskunden eingelöst werden."},
    {79, 3, "Kein gültiger Gutschein: Dieser Gutschein wurde bereits eingelöst."},
    {80, 3, "Die Antwort auf die Sicherheitsfrage ist nicht korrekt."},
    {81, 2,
     "Unbekannter Benutzer.  Prüfen Sie Ihre Eingabe. Wenn Sie noch kein Benutzerkonto besitzen, registrieren Sie "
     "sich bitte."},
    {85, 0, "Die Software befindet sich auf dem neuesten Stand."},
    {94, 2, "Die eingesetzte Softwareversion wird nicht unterstützt"},
    {95, 3, "Die von Ihnen eingegebene Adresse ist ungültig."},
    {500, 2,
     "Allgemeiner unbekannter Fehler. Bitte wenden Sie sich an den Support, falls das Problem bestehen bleibt."},
    {501, 7,
     "Die Filiale existiert nicht bzw. wurde geschlossen. Falls Sie per Mail Order bestellt haben, wurde das "
     "Zahlverfahren gestrichen. Bitte wählen Sie ein anderes Zahlverfahren oder eine andere Filiale."},
    {502, 7, nullptr},
    {504, 7, "Sie können nicht 0 Dinge einer Sorte bestellen."},
    {508, 7, "Das Preismodell hat sich geändert. Bitte starten Sie das Programm neu und bestellen Sie noch einmal."},
    {510, 7, "Inkonsistente Discount-Daten"},
    {511, 1,
     "Die Anzahl der Fotos in einer Bestellung ist begrenzt. Leider haben Sie dieses Limit überschritten. Löschen "
     "Sie bitte ein paar Fotos aus ihrer Bestellung und starten Sie die Bestellung neu."},
    {518, 7,
     "Eine Warengruppe unterstützt dieses Zahlverfahren nicht. Bitte suchen Sie eine andere Zahlmethode aus und "
     "melden den Fehler an den Kundendienst. Bitte geben Sie an, was Sie bestellt haben."},
    {531, 7, "Sie können momentan nicht auf Rechnung bestellen, weil eine Rechnung von Ihnen aussteht."},
    {533, 0, nullptr},
    {601, 2, "Dieser Kreditkartentyp wird nicht unterstützt."},
    {804, 1,
     "Derzeit ist keine Bestellung per Mailorder möglich (Default Mail Order Location fehlt) Fehlerhafte Daten vom "
     "Server. Bitte wenden Sie sich an den Support."},
    {806, 2, "Für diesen Online-Partner existieren zuviele Filialen."},
    {807, 0, nullptr},
    {920, 0, nullptr},
    {999, 1, "Wöchentliche Wartungsarbeiten auf dem Server. Versuchen Sie es später noch einmal."},
    {1000, 4, "Der Server kann derzeit die Anfrage nicht beantworten."},
    {1001, 4, nullptr},
    {1002, 4, "Server lehnt Auftrag aufgrund falschen Formats ab."},
    {1003, 4, nullptr},
    {1004, 4, "Datenbankfehler auf dem Server."},
    {1005, 8,
     "Unsere Services sind im Moment voll ausgelastet.<br>Das Programm wird in %2 Minuten die Verbindung erneut "
     "aufbauen."},
    {1008, 2, "Anmeldefehler auf dem Server des Online-Partners."},
    {1009, 2, "Serverfehler. Nicht unterstützte Anfrage."},
    {1011, 2, "Serverfehler. Entfernter Server antwortet nicht."},
    {1012, 2, "Serverfehler. Falsch konfigurierter Online-Partner."},
    {1013, 2, "Serverfehler. Für diesen Benutzer konnten keine Adressdaten gefunden werden."},
    {1014, 2, "Serverfehler. Umwandlungs bzw Anordnungsfehler in der Datenübertragung."},
    {1015, 2, "Serverfehler. Netzwerk-Ausnahmefehler."},
    {2000, 2,
     "Das Programm kann die Preisliste nicht speichern,<br>weil es keine Schreibrechte im Installationspfad des "
     "Programms hat.<br>Bitte starten Sie das Programm mit Adminstratorrechten oder installieren Sie es im "
     "Verzeichnis 'eigene Dateien'."},
    {3501, 6, "Der Server verweigert die Verbindung (der Server akzeptiert keine Anfragen)."},
    {3502, 6, "Der Server hat die Verbindung vorzeitig unterbrochen."},
    {3503, 6, "Der Servername konnte nicht gefunden werden (ungültiger Servername)."},
    {3504, 6, "Der Server antwortet nicht (Timeout)."},
    {3505, 1, "Der Server antwortet nicht (Timeout)."},
    {3506, 1,
     "Der SSL/TLS Handshake ist fehlgeschlagen und es konnte keine verschlüsselte Verbindung hergestellt werden."},
    {3599, 6, "Ein unbekannter Netwerkfehler ist aufgetreten."},
    {3601, 6, "Die Verbindung zum Proxy Server wurde verweigert (der Proxy Server akzeptiert keine Anfragen)."},
    {3602, 6, "Der Proxyserver hat die Verbindung vorzeitig beendet."},
    {3603, 6, "Der Proxyname konnte nicht gefunden werden (ungültiger Proxyname)."},
    {3604, 6, "Operation zurückgesetzt. Der Proxy Server antwortet nicht (Timeout)."},
    {3605, 6, "Die Authentifizierung gegenüber den Proxy ist nicht gelungen."},
    {3699, 6, "Ein unbekannter Fehler beim Proxy Server ist aufgetreten."},
    {3701, 1, "Der Zugang zum Inhalt wurde verweigert (ähnlich HTTP error 401)."},
    {3702, 1, "Die angeforderte Operation ist auf dem Inhalt nicht erlaubt."},
    {3703, 1, "Der angeforderte Inhalt wurde nicht gefunden (ähnlich HTTP error 404)."},
    {3704, 6, "Die Authentifizierung gegenüber dem Server ist nicht gelungen."},
    {3799, 1, "Ein unbekannter Fehler im Zusammenhang mit dem Inhalt ist aufgetreten."},
    {3801, 1, "Diese Netzwerk APi unterstützt diese unbekannte Protokoll nicht."},
    {3802, 1, "Die angeforderte Operation ist für dieses Protokoll nicht verfügbar."},
    {3899, 1,
     "Im Protokoll ist ein Fehler aufgetreten (Parsing Fehler, ungültiger oder unerwartete Reaktionen, etc.)."},
    {5000, 8,
     "Unsere Services sind im Moment voll ausgelastet.<br>Das Programm wird in %2 Minuten die Verbindung erneut "
     "aufbauen."},
    {5001, 4,
     "Keine Antwort vom Server beim Abschließen der Bestellung. Es kann sein, dass die Bestellung trotzdem richtig "
     "abgeschlossen wurde. In diesem Fall erreicht Sie in etwa 5-30 Minuten eine Bestätigungsmail. Wenn Sie den "
     "Vorgang abbrechen, senden Sie bitte innerhalb dieses Zeitraums die Bestellung <b>nicht</b> noch einmal, "
     "ansonsten kann es eine Doppelbestellung geben!"},
    {5002, 6, "Das Login kann nicht durchgeführt werden da der Server nicht erreichbar ist."},
    {5003, 1,
     "Eines Ihrer Fotos wurde beschädigt (). Die Bestellung wird abgebrochen. Bitte versuchen Sie es noch einmal."},
    {5004, 2, "Eine Datei kann nicht geöffnet werden."},
    {5005, 5, "Keine Netzwerkverbindung vorhanden."},
    {5006, 4, "Der Server antwortet nicht (Ungültiges XML)."},
    {5007, 6, "Das Login kann nicht durchgeführt werden da der Server nicht erreichbar ist."},
    {5008, 1,
     "Der Server hat eine unsichere Adresse oder eine Datei außerhalb Ihrer Bestellung genannt (). Die Bestellung "
     "wird abgebrochen. Bitte wenden Sie sich an den Support."},
    {5009, 2, "Die Bestellung bei Corvana konnte nicht durchgeführt werden."},
    {5010, 1,
     "Die sichere Verbindung zum Server konnte nicht überprüft werden, weil sein Zertifikat nicht als "
     "vertrauenswürdig bestätigt wurde. Die Verbindung wird deshalb nicht aufgebaut. Bitte versuchen Sie es später "
     "noch einmal."},
    {5011, 4,
     "Es wird gerade eine andere Bestellung übertragen. Bitte warten Sie, bis sie abgeschlossen ist, und senden Sie "
     "diese Bestellung dann noch einmal."},
    {5012, 6,
     "Der Server leitet die Anfrage an eine andere Adresse weiter (). Dieser Weiterleitung folgt das Programm nicht. "
     "Bitte versuchen Sie es später noch einmal oder prüfen Sie Ihre Netzwerkeinstellungen."},
    {5013, 1,
     "Der Server hat eine Datei Ihrer Bestellung genannt, die keine gewöhnliche Datei ist (). Die Bestellung wird "
     "abgebrochen. Bitte wenden Sie sich an den Support."},
};

// The position in the array is the severity, so the order must not change, and the index is not
// checked. The last entry belongs to severity 8; both rows with it, 1005 and 5000, have a message,
// so expectedString does not reach it.
QString severityText(int theSeverity)
{
    const char *const texts[] = {
        "Kein Fehler",
        "Unbehebbarer Fehler. Bitte wenden Sie sich an den Support!",
        "Programmfehler! Bitte wenden Sie sich an den Support!",
        "Fehlerhafte Daten! Bitte überpüfen Sie Ihre Eingaben",
        "Remote System Fehler. Bitte versuchen Sie es später erneut",
        "Keine Verbindung zum Server. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut",
        "Bitte versuchen Sie es erneut!",
        "Programmfehler bei der Deklaration der Bestellung. Bitte wenden Sie sich an den Support!",
        "",
    };
    return QString::fromUtf8(texts[theSeverity]);
}

QString expectedString(const Row &theRow)
{
    const QString shown = theRow.message ? QString::fromUtf8(theRow.message) : severityText(theRow.severity);
    // arg() binds to the suffix alone and is applied before the joining, so a "%2" in the message
    // survives. Code 2 gives "Falsches Login oder Passwort. [2]", and code 7, which has no message
    // and severity 0, gives "Kein Fehler [7]".
    return shown + QStringLiteral(" [%1]").arg(theRow.code);
}

// Builds the error from the bare number, so codes outside the listed ones can be tried too. No
// detail text is set, which is why the messages in ourRows have blank places.
RVNetworkingError error(int theCode)
{
    return RVNetworkingError(RVNetworkingErrorCode(theCode));
}

// Shown after the HTTP sentence for status 500, in place of a severity text.
const QString ourHttpHint = QStringLiteral(
    "Bitte überprüfen Sie die Netzwerkeinstellungen Ihres Systems und die Proxyeinstellungen im Menü "
    "Extras/Optionen/Netzwerk. Bitte beachten Sie, dass in der Firewall die Ports 80 und 443 freigeschaltet sein "
    "müssen.");

} // namespace

TEST(RVNetworkingErrorTest, everyListedCodeHasItsSeverityAndComposedString)
{
    // Counts the rows with a message, so that a row dropped from the table or losing its text is
    // noticed, which the loop alone could not do.
    int withMessage = 0;
    for (const Row &row : ourRows) {
        SCOPED_TRACE(row.code);
        const RVNetworkingError listed = error(row.code);
        EXPECT_EQ(listed.errorCode(), row.code);
        EXPECT_EQ(int(listed.severity()), row.severity);
        // The static lookup has to agree with the object's own severity, since callers may ask
        // either way.
        EXPECT_EQ(int(RVNetworkingError::severity(RVNetworkingErrorCode(row.code))), row.severity);
        // Only severity 0 counts as no error, whatever the text says: 71 has a coupon message and
        // still reports false, while 2 with severity 3 reports true.
        EXPECT_EQ(listed.errorOccurred(), row.severity != 0);
        // Holds for the listed 500 as well: it is a server code of its own, and HTTP status 500
        // becomes 10500.
        EXPECT_EQ(listed.isHttpError(), false);
        EXPECT_EQ(listed.errorString(), expectedString(row));
        withMessage += row.message ? 1 : 0;
    }
    // The table's 84, and the refused upload request, the unverified certificate, the second
    // order, the redirection and the file that is no regular file.
    EXPECT_EQ(withMessage, 89);
    // With the 89 above this fixes the table at 104 rows, 15 of which show their severity text.
    EXPECT_EQ(int(std::size(ourRows)) - withMessage, 15);
}

TEST(RVNetworkingErrorTest, unlistedCodesAreProgramErrorsWithoutMessage)
{
    // 12345 is in no band; 3507 and 3705 are Qt errors without a row; 7777 means no result yet.
    for (int code : {12345, 3507, 3705, 7777, 3, 1010, 5014, 10404}) {
        SCOPED_TRACE(code);
        // Codes in the gaps between listed ones, such as 3 between 2 and 4 or 1010 between 1009
        // and 1011, get no severity from their neighbours. Each falls back to severity 2, so 3507
        // reads as the "Programmfehler!" text followed by " [3507]".
        EXPECT_EQ(RVNetworkingError::severity(RVNetworkingErrorCode(code)), RVNetworkingSeverityProgramError);
        EXPECT_TRUE(error(code).errorOccurred());
        EXPECT_EQ(error(code).errorString(), severityText(2) + QStringLiteral(" [%1]").arg(code));
    }
}

TEST(RVNetworkingErrorTest, httpErrorsAndQtErrorsMapIntoTheirBands)
{
    RVNetworkingError http;
    // The status is moved up by 10000, which keeps it apart from the server codes: 500 becomes
    // 10500, while the listed 500 keeps its own message.
    http.raiseHttpError(500);
    EXPECT_EQ(http.errorCode(), 10500);
    EXPECT_TRUE(http.isHttpError());
    EXPECT_EQ(http.errorString(),
              QStringLiteral("HTTP-Fehler 500 bei der Übertragung. ") + ourHttpHint + QStringLiteral(" [10500]"));

    http.raiseHttpError(404);
    // 404 is moved up in the same way, to 10404, but does not count as an HTTP error here and gets
    // the program error text instead of the network hint. The same object is raised twice, so
    // nothing of the 500 may remain.
    EXPECT_FALSE(http.isHttpError());
    EXPECT_EQ(http.errorString(), severityText(2) + QStringLiteral(" [10404]"));

    EXPECT_EQ(RVNetworkingError(QNetworkReply::NoError).errorCode(), RVNetworkingNoError);
    // Qt's values are moved up by 3500: TimeoutError is 4 and gives 3504,
    // TemporaryNetworkFailureError is 7 and gives 3507, ContentReSendError is 205 and gives 3705.
    // NoError is the exception, as it stays 0 and does not become 3500.
    EXPECT_EQ(RVNetworkingError(QNetworkReply::TimeoutError).errorCode(), 3504);
    EXPECT_EQ(RVNetworkingError(QNetworkReply::TemporaryNetworkFailureError).errorCode(), 3507);
    EXPECT_EQ(RVNetworkingError(QNetworkReply::ContentReSendError).errorCode(), 3705);
    // Starts with an error set, to show that raising Qt's NoError clears it and does not leave the
    // old code standing.
    RVNetworkingError qt(RVNetworkingErrorCode(2));
    qt.raiseQtError(QNetworkReply::NoError);
    EXPECT_EQ(qt.errorCode(), RVNetworkingNoError);
}

TEST(RVNetworkingErrorTest, detailTextFillsOnlyTheFirstPlaceholder)
{
    RVNetworkingError damaged;
    // The detail goes between the brackets that are blank in the row for 5003, and the code is
    // still added at the end.
    damaged.raise(RVNetworkingErrorCode(5003), QStringLiteral("urlaub/strand.jpg"));
    EXPECT_EQ(damaged.errorString(),
              QStringLiteral("Eines Ihrer Fotos wurde beschädigt (urlaub/strand.jpg). Die "
                             "Bestellung wird abgebrochen. Bitte versuchen Sie es noch "
                             "einmal. [5003]"));
    // The detail is inserted as it is, never read for placeholders itself.
    damaged.raise(RVNetworkingErrorCode(5003), QStringLiteral("a%1b%2"));
    // Filling in the detail and the code by chained arg() calls would replace the "%1" or "%2"
    // inside the detail, so this fails if the text is ever composed that way.
    EXPECT_TRUE(damaged.errorString().contains(QStringLiteral("(a%1b%2)")));
    // A detail on a message without "%1" is not shown, and "%2" is left to the wait dialog.
    RVNetworkingError busy;
    // The waiting time is known only to the dialog, so "%2" must come through unchanged even when
    // a detail is given.
    busy.raise(RVNetworkingServersBusy, QStringLiteral("ignoriert"));
    EXPECT_TRUE(busy.errorString().contains(QStringLiteral("in %2 Minuten")));
    EXPECT_FALSE(busy.errorString().contains(QStringLiteral("ignoriert")));
}

TEST(RVNetworkingErrorTest, raiseVOTXErrorReadsTheReplyHead)
{
    // The code is taken from the errorcode element in the head, wherever it stands there: in the
    // second row an errortext comes before it, and an XML declaration and a DOCTYPE come before
    // the root. A missing head, a missing or empty errorcode and one that is no number all give 0,
    // which means no error.
    const struct
    {
        const char *reply;
        int code;
    } cases[] = {
        {"<votx><head><errorcode>71</errorcode></head></votx>", 71},
        {"<?xml version=\"1.0\"?><!DOCTYPE votx SYSTEM \"votx.dtd\"><votx><head><errortext>x</errortext>"
         "<errorcode>2</errorcode></head></votx>",
         2},
        {"<votx><content/></votx>", 0},
        {"<votx><head/></votx>", 0},
        {"<votx><head><errorcode>abc</errorcode></head></votx>", 0},
        {"<votx><head><errorcode></errorcode></head></votx>", 0},
        // The root is the last child: a trailing comment hides the head.
        {"<votx><head><errorcode>2</errorcode></head></votx><!-- end -->", 0},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.reply);
        QDomDocument document;
        // Needed because a reply that could not be parsed would leave an empty document, which
        // also gives 0, and the rows that expect 0 would pass without testing anything.
        ASSERT_TRUE(document.setContent(QByteArray(row.reply)));
        RVNetworkingError reply;
        // Sets an old code and an old detail first, so that each row also shows that
        // raiseVOTXError replaces both. In the rows expecting 0, a call that did nothing would
        // leave 5003 and fail.
        reply.raise(RVNetworkingErrorCode(5003), QStringLiteral("alt"));
        reply.raiseVOTXError(document);
        EXPECT_EQ(reply.errorCode(), row.code);
        EXPECT_FALSE(reply.errorString().contains(QStringLiteral("alt")));
    }
    // A document without any element behaves like a reply without a head: the earlier code 2 is
    // dropped and no error remains.
    RVNetworkingError empty(RVNetworkingErrorCode(2));
    empty.raiseVOTXError(QDomDocument());
    EXPECT_EQ(empty.errorCode(), RVNetworkingNoError);
    empty.raise(RVNetworkingErrorCode(2));
    empty.clear();
    EXPECT_EQ(empty.errorCode(), RVNetworkingNoError);
}

// Records the contexts the tables translate their texts in; installed before the first use.
class RVRecordingTranslator : public QTranslator
{
public:
    // translate() is const in QTranslator, so the record it fills has to be mutable.
    QString translate(const char *theContext, const char *theSource, const char *, int) const override
    {
        // The source text arrives as UTF-8 and is decoded as such, so that keys with umlauts match
        // the literals used for the lookup. A text asked for in two contexts keeps the later one.
        myContexts.insert(QString::fromUtf8(theSource), QString::fromLatin1(theContext));
        // A null string means no translation was found, so Qt goes on to the source text and the
        // messages stay as they are.
        return QString();
    }
    mutable QHash<QString, QString> myContexts;
};

TEST(RVNetworkingErrorTest, textsAreTranslatedInTheirClassContexts)
{
    // The tables are built once per process: the translator must come first.
    if (!RVTestChild::inFreshProcess())
        return;
    RVRecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Together the four codes reach a listed message, the one for 804, an HTTP text and a severity
    // text, so that both tables and the texts outside them are asked for while the translator is
    // installed.
    error(2).errorString();
    error(804).errorString();
    error(10500).errorString();
    error(12345).errorString();
    QCoreApplication::removeTranslator(&translator);
    const QHash<QString, QString> &contexts = translator.myContexts;
    EXPECT_EQ(contexts.value(QStringLiteral("Falsches Login oder Passwort.")),
              QStringLiteral("RVNetworkingErrorMessageMap"));
    // None of the four codes above is a coupon code. The text is recorded only because the whole
    // message table is translated when it is built, and the "%1" shows that translators get the
    // pattern before a detail is filled in.
    EXPECT_EQ(contexts.value(QStringLiteral("Kein gültiger Gutschein: %1")),
              QStringLiteral("RVNetworkingErrorMessageMap"));
    // This is the closing part of the message for 804, which is translated apart from its first
    // sentence and in another context. A text that was never asked for reads back as an empty
    // string, so it fails here as well.
    EXPECT_EQ(contexts.value(QStringLiteral("Fehlerhafte Daten vom Server. Bitte wenden Sie sich an den Support.")),
              QStringLiteral("QObject"));
    EXPECT_EQ(contexts.value(QStringLiteral("HTTP-Fehler %1 bei der Übertragung.")), QStringLiteral("QObject"));
    // Severity texts are put together from separately translated parts, so the key is
    // "Programmfehler!" alone and not the full text that severityText returns for 2.
    EXPECT_EQ(contexts.value(QStringLiteral("Programmfehler!")), QStringLiteral("RVNetworkingErrorSeverityMessageMap"));
}

TEST(RVNetworkingErrorTest, firstUseFromEightThreadsAtOnceGivesCompleteTexts)
{
    // A fresh process, so that the threads below are the tables' first users.
    if (!RVTestChild::inFreshProcess())
        return;
    // Codes with a message and codes that show a severity text, so both tables are raced.
    std::vector<const Row *> picked;
    for (int code : {2, 7, 26, 71, 533, 1005, 3504, 5003})
        picked.push_back(&*std::find_if(std::begin(ourRows), std::end(ourRows),
                                        [code](const Row &theRow) { return theRow.code == code; }));
    // Sized before the threads start: each one writes only the element at its own index, so no
    // lock is needed, and the vector must not grow meanwhile.
    std::vector<QString> shown(picked.size());
    // One thread for each picked code, each building its own error object, so the tables behind
    // errorString() are the only thing of the class they share. The results are read straight
    // afterwards, so the threads must have finished when this returns.
    rvRunTogether(int(picked.size()),
                  [&](int theIndex) { shown[size_t(theIndex)] = error(picked[size_t(theIndex)]->code).errorString(); });
    for (size_t i = 0; i < picked.size(); ++i)
        EXPECT_EQ(shown[i], expectedString(*picked[i])) << picked[i]->code;
}
