/*
 * Turns an error's numeric type into translated text and combines it with the message and time
 * into one display line. The constructor only stores data; the text is looked up and translated
 * when it is asked for, so an event recorded earlier appears in the language installed at that
 * moment. The enum values serve as indexes into the text table, so both must change together.
 */
#include "core/files/RVErrorEvent.h"

#include <QObject>

#include <iterator>

namespace {
struct TypeText
{
    const char *source;
    const char *comment;
};

// Index = type value; {nullptr, nullptr} = no text of its own. The context is "QObject",
// where QObject::tr looks them up.
const TypeText TYPE_TEXTS[] = {
    {nullptr, nullptr},
    QT_TRANSLATE_NOOP3("QObject", "Datei nicht gefunden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Datei konnte nicht geöffnet werden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Datei konnte nicht für Lese/Schreibzugriff geöffnet werden",
                       "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Aus Datei konnte nicht gelesen werden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Datei konnte nicht kopiert werden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Datei konnte nicht gelöscht werden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Datei konnte nicht umbenannt werden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Dateipfad konnte nicht angelegt werden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Datei konnte nicht geschrieben werden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Datei konnte nicht decodiert werden", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Fehler beim Download der Karte von Locr", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Die von Locr heruntergeladene Karte ist ungültig", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Schatten konnte für die Übertragung nicht vorbereitet werden",
                       "RVHistoryError description"),
    {nullptr, nullptr},
    QT_TRANSLATE_NOOP3("QObject", "Aktion abgebrochen", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Fehler", "RVHistoryError description"),
    QT_TRANSLATE_NOOP3("QObject", "Warnung", "RVHistoryError description"),
};
// Serves type 0, the gap at 14 and values beyond the table, so a lookup always ends in a text.
const TypeText UNKNOWN_TEXT = QT_TRANSLATE_NOOP3("QObject", "Unbekannter Fehler", "RVHistoryError description");
} // namespace

RVErrorEvent::RVErrorEvent(const RVErrorType &theType, const QString &theMessage)
    : myType(theType)
    , myMessage(theMessage)
    , myDateTime(QDateTime::currentDateTime())
{
}

QString RVErrorEvent::readableErrorType() const
{
    // The range is tested before the table is read, because an enum variable can hold a number
    // outside its named values. With 18 entries, 17 gives "Warnung", 18 fails the range test, and
    // 14 passes it but has a null source; the last two fall back to the unknown text.
    const qint32 value = myType;
    const qint32 count = qint32(std::size(TYPE_TEXTS));
    const TypeText &text = (value >= 0 && value < count && TYPE_TEXTS[value].source) ? TYPE_TEXTS[value] : UNKNOWN_TEXT;
    return QObject::tr(text.source, text.comment);
}

QString RVErrorEvent::toString() const
{
    // The three-argument arg() fills all places in one pass, so a "%1" or "%2" inside a file name
    // stays literal text.
    return QStringLiteral("%1 : %2 [%3]").arg(readableErrorType(), myMessage, myDateTime.toString(Qt::TextDate));
}
