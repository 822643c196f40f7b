#include "core/files/RVErrorHistory.h"

#include <QDir>

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct TypeTextRow
{
    qint32 value;
    const char *text;
};

void PrintTo(const TypeTextRow &theRow, std::ostream *theStream)
{
    *theStream << "type " << theRow.value;
}

class RVErrorEventTypeText : public ::testing::TestWithParam<TypeTextRow>
{
};

TEST_P(RVErrorEventTypeText, ReadableTextOfEveryType)
{
    const RVErrorEvent event(RVErrorType(GetParam().value), QStringLiteral("x"));
    EXPECT_EQ(event.readableErrorType(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    AllValues, RVErrorEventTypeText,
    ::testing::Values(TypeTextRow {0, "Unbekannter Fehler"}, TypeTextRow {1, "Datei nicht gefunden"},
                      TypeTextRow {2, "Datei konnte nicht geöffnet werden"},
                      TypeTextRow {3, "Datei konnte nicht für Lese/Schreibzugriff geöffnet werden"},
                      TypeTextRow {4, "Aus Datei konnte nicht gelesen werden"},
                      TypeTextRow {5, "Datei konnte nicht kopiert werden"},
                      TypeTextRow {6, "Datei konnte nicht gelöscht werden"},
                      TypeTextRow {7, "Datei konnte nicht umbenannt werden"},
                      TypeTextRow {8, "Dateipfad konnte nicht angelegt werden"},
                      TypeTextRow {9, "Datei konnte nicht geschrieben werden"},
                      TypeTextRow {10, "Datei konnte nicht decodiert werden"},
                      TypeTextRow {11, "Fehler beim Download der Karte von Locr"},
                      TypeTextRow {12, "Die von Locr heruntergeladene Karte ist ungültig"},
                      TypeTextRow {13, "Schatten konnte für die Übertragung nicht vorbereitet werden"},
                      TypeTextRow {14, "Unbekannter Fehler"}, TypeTextRow {15, "Aktion abgebrochen"},
                      TypeTextRow {16, "Fehler"}, TypeTextRow {17, "Warnung"}, TypeTextRow {18, "Unbekannter Fehler"},
                      TypeTextRow {-1, "Unbekannter Fehler"}, TypeTextRow {2147483647, "Unbekannter Fehler"}));

TEST(RVErrorEvent, CopyKeepsTimeStampAndFormatsAsOneLine)
{
    const RVErrorEvent event(RVErrorCouldNotWriteFile, QStringLiteral("/tmp/a %1.txt"));
    const RVErrorEvent copy(event);
    EXPECT_EQ(copy.dateTime(), event.dateTime());
    EXPECT_EQ(copy.type(), RVErrorCouldNotWriteFile);
    EXPECT_EQ(copy.toString(),
              QStringLiteral("Datei konnte nicht geschrieben werden : /tmp/a %1.txt [") +
                  event.dateTime().toString(Qt::TextDate) + QStringLiteral("]"));
    EXPECT_EQ(event.dateTime().timeSpec(), Qt::LocalTime);
}

TEST(RVErrorHistory, EmptyHistory)
{
    const RVErrorHistory history;
    EXPECT_TRUE(history.isEmpty());
    EXPECT_FALSE(history.containsErrors());
    EXPECT_EQ(history.toString(), QString());
    EXPECT_TRUE(history.toStringList().isEmpty());
}

TEST(RVErrorHistory, WarningCountsAsError)
{
    RVErrorHistory history;
    history.append(RVErrorWarning, QStringLiteral("careful"));
    EXPECT_TRUE(history.containsErrors());
    EXPECT_FALSE(history.isEmpty());
}

TEST(RVErrorHistory, ShorthandsUseTypeAndAbsolutePaths)
{
    RVErrorHistory history;
    const QFileInfo relSource(QStringLiteral("src/a.jpg"));
    const QFileInfo relTarget(QStringLiteral("dst/b.jpg"));
    history.appendCouldNotMakePath(QStringLiteral("relative/path"));
    history.appendCouldNotDeleteFile(relSource);
    history.appendCouldNotOpenFileForReadWriteAccess(relSource);
    history.appendCouldNotCopyFile(relSource, relTarget);
    history.appendCouldNotRenameFile(relTarget, relSource);
    history.append(RVErrorFileNotFound, relTarget);

    const QString src = QDir::current().absoluteFilePath(QStringLiteral("src/a.jpg"));
    const QString dst = QDir::current().absoluteFilePath(QStringLiteral("dst/b.jpg"));
    const QList<RVErrorEvent> events = history.events();
    ASSERT_EQ(events.size(), 6);
    const QList<QPair<RVErrorType, QString>> expected = {
        {RVErrorCouldNotMakePath, QStringLiteral("relative/path")},
        {RVErrorCouldNotDeleteFile, src},
        {RVErrorCouldNotOpenFileForReadWrite, src},
        {RVErrorCouldNotCopyFile, src + QStringLiteral(" => ") + dst},
        {RVErrorCouldNotRenameFile, dst + QStringLiteral(" => ") + src},
        {RVErrorFileNotFound, dst},
    };
    for (int i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type(), expected[i].first) << i;
        EXPECT_EQ(events[i].message(), expected[i].second) << i;
    }
}

TEST(RVErrorHistory, PrintsEventsInOrderOneLineEach)
{
    RVErrorHistory history;
    history.append(RVErrorCouldNotCopyFile, QStringLiteral("first"));
    history.append(RVErrorEvent(RVErrorActionCancelled, QStringLiteral("second")));
    const QStringList lines = history.toString().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Datei konnte nicht kopiert werden : first [")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Aktion abgebrochen : second [")));
    EXPECT_TRUE(lines[1].endsWith(QLatin1Char(']')));
    EXPECT_EQ(history.toStringList(), lines);
}

TEST(RVErrorHistory, CopiesAreIndependent)
{
    RVErrorHistory history;
    history.append(RVErrorGeneral, QStringLiteral("one"));
    RVErrorHistory copy(history);
    copy.append(RVErrorGeneral, QStringLiteral("two"));
    EXPECT_EQ(history.events().size(), 1);
    EXPECT_EQ(copy.events().size(), 2);
}

} // namespace
