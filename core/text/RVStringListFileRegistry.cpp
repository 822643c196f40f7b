/*
 * Keeps named sets of texts in memory and mirrors each one into a text file of its own. Nearly
 * every operation starts at getSet(), which checks the name and creates the set on first use. A
 * change then runs in a fixed order: the set is altered, writeListToDisk() rewrites the whole file
 * from it, and statusChanged goes out last. Files are not loaded on their own: readListFromDisk()
 * has to come before the first change to a list, because a rewrite saves just what is in memory.
 */
#include "core/text/RVStringListFileRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVFileHandler.h"
#include "core/files/RVStoredFile.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QFile>
#include <QTextCodec>

namespace {

// theData in theCodec; false when its bytes are not valid there.
bool decodedExactly(QTextCodec *theCodec, const QByteArray &theData, QString *theText)
{
    // With a state passed in, a sequence cut off at the end is counted in remainingChars, not in
    // invalidChars, so both must be zero. A lone byte 0xC3 at the end of UTF-8 data leaves
    // remainingChars at 1.
    QTextCodec::ConverterState state;
    *theText = theCodec->toUnicode(theData.constData(), theData.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// A list's text: UTF-8, as the lists are written; else, as the host writes them, in the
// locale's encoding where that is another. False for bytes valid in neither.
bool listText(const QByteArray &theContent, QString *theText)
{
    constexpr int UTF8_MIB = 106;
    // UTF-8 goes first because its rules are strict, while a single-byte encoding accepts nearly
    // any bytes and would turn UTF-8 into wrong letters. An "ü" stored as the single byte 0xFC
    // fails here and is left to the locale.
    if (decodedExactly(QTextCodec::codecForMib(UTF8_MIB), theContent, theText))
        return true;
    QTextCodec *locale = QTextCodec::codecForLocale();
    return locale->mibEnum() != UTF8_MIB && decodedExactly(locale, theContent, theText);
}

} // namespace

RVStringListFileRegistry *RVStringListFileRegistry::instance()
{
    // Created on the first call and never deleted, so the pointer stays good until the process
    // ends.
    static RVStringListFileRegistry *theInstance = new RVStringListFileRegistry;
    return theInstance;
}

RVStringListFileRegistry::RVStringListFileRegistry()
    : myRejectedSet(new RVStringSet)
{
}

RVStringListFileRegistry::~RVStringListFileRegistry() = default;

bool RVStringListFileRegistry::isValidListName(const QString &theListName)
{
    // Two dots are refused anywhere in the name: "a..b" fails, "a.b" passes.
    if (theListName.isEmpty() || theListName.contains(QLatin1String("..")))
        return false;
    for (const QChar character : theListName) {
        // Both separators are refused on every platform, so a name means the same everywhere.
        if (character == QLatin1Char('/') || character == QLatin1Char('\\') ||
            character.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

RVStringSet *RVStringListFileRegistry::getSet(const QString &theListName) const
{
    if (!isValidListName(theListName)) {
        qCWarning(rvCoreLog) << "RVStringListFileRegistry -- rejected list name" << theListName;
        return nullptr;
    }
    // A reference into the map: a new name gets a null entry here, which the next lines fill in
    // place. The sets live on the heap, so pointers handed out earlier survive when the map grows.
    RVStringSet *&set = myStringSets[theListName];
    if (!set)
        set = new RVStringSet;
    return set;
}

// Never null, so callers can use the result at once. Changes made directly on the returned set
// reach the file only with the next writeListToDisk() for that name.
RVStringSet *RVStringListFileRegistry::stringSet(const QString &theListName) const
{
    RVStringSet *set = getSet(theListName);
    return set ? set : myRejectedSet;
}

QStringList RVStringListFileRegistry::stringList(const QString &theListName) const
{
    return stringSet(theListName)->toList();
}

QString RVStringListFileRegistry::fileName(const QString &theListName) const
{
    return isValidListName(theListName) ? RVDirectoryConfig::instance()->stringListFilePath(theListName) : QString();
}

void RVStringListFileRegistry::readListFromDisk(const QString &theListName)
{
    RVStringSet *set = getSet(theListName);
    if (!set)
        return;
    // One that cannot be read goes aside, so the next change does not replace it; so does one
    // whose text would come back with replacement characters, which the next save would keep.
    QByteArray content;
    if (!RVStoredFile::read(fileName(theListName), &content))
        return;
    QString text;
    if (!listText(content, &text)) {
        RVStoredFile::moveAside(fileName(theListName),
                                QStringLiteral("is not text in UTF-8 nor in the locale's encoding"));
        return;
    }
    // Splits by hand so that a final line feed adds no empty entry, while a last line without one
    // still counts. "a\r\nb" gives "a" (end 2, length cut from 2 to 1), then "b" (end set to the
    // size, 4).
    int start = 0;
    while (start < text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        int length = end - start;
        // The length test comes first: for an empty line at the start, end - 1 would be -1.
        if (length > 0 && text.at(end - 1) == QLatin1Char('\r'))
            --length;
        const QString line = text.mid(start, length);
        start = end + 1;
        set->insert(line);
        // Sent for each line, also for one the set already held; the set's own signals cover just
        // the new ones.
        Q_EMIT statusChanged(line);
    }
}

void RVStringListFileRegistry::writeListToDisk(const QString &theListName)
{
    const RVStringSet *set = getSet(theListName);
    if (!set)
        return;
    const QString path = fileName(theListName);
    if (set->isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            qCWarning(rvCoreLog) << "RVStringListFileRegistry::writeListToDisk() -- cannot remove" << path;
        return;
    }
    QByteArray content;
    // The set has no defined order, so the lines may change places from one write to the next.
    for (const QString &entry : set->set()) {
        content += entry.toUtf8();
        content += '\n';
    }
    // Replaced whole: a crash or a full disk leaves the old list, never a partial one, and a
    // link planted at the path is replaced, never written through.
    if (!RVFileHandler::writeBinaryFile(QFileInfo(path), content))
        qCWarning(rvCoreLog) << "RVStringListFileRegistry::writeListToDisk() -- cannot write" << path;
}

void RVStringListFileRegistry::clear(const QString &theListName)
{
    RVStringSet *set = getSet(theListName);
    if (!set)
        return;
    // Taken before clearing, since afterwards nothing would tell which entries to announce.
    const QStringList former = set->toList();
    set->clear();
    writeListToDisk(theListName);
    for (const QString &entry : former)
        Q_EMIT statusChanged(entry);
}

void RVStringListFileRegistry::add(const QString &theListName, const QString &theString)
{
    RVStringSet *set = getSet(theListName);
    if (!set)
        return;
    set->insert(theString);
    writeListToDisk(theListName);
    Q_EMIT statusChanged(theString);
}

void RVStringListFileRegistry::remove(const QString &theListName, const QString &theString)
{
    remove(theListName, QStringList {theString});
}

void RVStringListFileRegistry::remove(const QString &theListName, const QStringList &theList)
{
    RVStringSet *set = getSet(theListName);
    if (!set)
        return;
    // The entries all leave before the single write, so a long list costs one rewrite.
    for (const QString &entry : theList)
        set->remove(entry);
    writeListToDisk(theListName);
    for (const QString &entry : theList)
        Q_EMIT statusChanged(entry);
}

void RVStringListFileRegistry::toggle(const QString &theListName, const QString &theString)
{
    RVStringSet *set = getSet(theListName);
    if (!set)
        return;
    set->toggle(theString);
    writeListToDisk(theListName);
    Q_EMIT statusChanged(theString);
}

bool RVStringListFileRegistry::listContains(const QString &theListName, const QString &theString)
{
    // Asking about a new name creates its empty set but does not read its file.
    return stringSet(theListName)->contains(theString);
}

void RVStringListFileRegistry::setList(const QString &theListName, const QStringList &theNewList)
{
    // value() looks up without creating, unlike getSet(). Rejected names never enter the map, so
    // they end here as well, without a warning.
    RVStringSet *set = myStringSets.value(theListName);
    if (!set)
        return;
    *set = QSet<QString>(theNewList.cbegin(), theNewList.cend());
    writeListToDisk(theListName);
}
