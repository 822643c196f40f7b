/*
 * Finds free names by trying candidates until one is neither on disk nor in the sets of names
 * given out, then records it without creating anything. File candidates come from the prefix and
 * counter builder, folder candidates from a number added at the end. Both searches and reset()
 * lock the same mutex, while the two name builders use no member and take no lock, so a search can
 * call them while it holds the lock.
 */
#include "core/files/RVUniqueFilenameMaker.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <mutex>

namespace {
// 36^7 + 1 up to 36^8 - 1: always exactly eight base-36 digits.
const quint64 PREFIX_FIRST = 78364164097ULL;
// PREFIX_FIRST + PREFIX_COUNT - 1 is 36^8 - 1, so the values run from "10000001" to "zzzzzzzz".
const quint64 PREFIX_COUNT = 2742745743359ULL;
} // namespace

RVUniqueFilenameMaker *RVUniqueFilenameMaker::instance()
{
    static RVUniqueFilenameMaker theInstance;
    return &theInstance;
}

QFileInfo RVUniqueFilenameMaker::makeUniqueFileName(const QFileInfo &theFile)
{
    const std::lock_guard<std::mutex> locker(myMutex);
    const QString folder = theFile.absolutePath();
    QString baseName = theFile.completeBaseName();
    const QString suffix = theFile.suffix();
    QString path;
    do {
        // The last candidate goes back in, so only the first round can draw a new prefix; after
        // that "abcd1234_1_photo" becomes "abcd1234_2_photo".
        baseName = createUniqueFilenameIfNotAlreadyUnique(baseName);
        path = QStringLiteral("%1/%2.%3").arg(folder, baseName, suffix);
    } while (QFileInfo::exists(path) || myFileNames.contains(path));
    myFileNames.insert(path);
    return QFileInfo(path);
}

QDir RVUniqueFilenameMaker::uniqueDirectory(const QDir &theParent, const QString &theName)
{
    const std::lock_guard<std::mutex> locker(myMutex);
    const QString first = theParent.absolutePath() + QDir::separator() + theName;
    QString candidate = first;
    // Any entry of that name is in the way, a file as much as a folder.
    for (int number = 0; QFileInfo::exists(candidate) || myDirectories.contains(candidate); ++number)
        candidate = first + QString::number(number);
    myDirectories.insert(candidate);
    return QDir(candidate);
}

void RVUniqueFilenameMaker::reset()
{
    const std::lock_guard<std::mutex> locker(myMutex);
    myFileNames.clear();
    myDirectories.clear();
}

QString RVUniqueFilenameMaker::createUniqueFilenameIfNotAlreadyUnique(const QString &theBaseName)
{
    // Matching with a shared QRegularExpression is thread-safe.
    static const QRegularExpression base36match(QStringLiteral("^([a-z0-9]{8})_(([0-9]+)_)?"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Eight letters or digits before an underscore count as a prefix: "report12_notes" has no
    // counter, so group 3 is empty, reads as 0 and the result is "report12_1_notes".
    const QRegularExpressionMatch match = base36match.match(theBaseName);
    QString prefix;
    qulonglong counter = 0;
    QString rest = theBaseName;
    if (match.hasMatch()) {
        prefix = match.captured(1);
        counter = match.captured(3).toULongLong();
        rest.remove(0, match.capturedLength(0));
    } else {
        prefix = createEightByteRandomBase36();
    }
    return QStringLiteral("%1_%2_%3").arg(prefix, QString::number(counter + 1), rest);
}

QString RVUniqueFilenameMaker::createEightByteRandomBase36() const
{
    // The global generator is seeded by the system and safe to share between threads.
    const quint64 value = PREFIX_FIRST + QRandomGenerator::global()->generate64() % PREFIX_COUNT;
    return QString::number(value, 36);
}
