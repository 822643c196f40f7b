#include "core/text/RVStringHelper.h"

#include "core/files/RVFileHandler.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <limits>

namespace {

bool writeAll(QFileDevice &theFile, const QByteArray &theData)
{
    return theFile.write(theData) == theData.size();
}

// The run of characters from theStart on that are digits (or non-digits).
QStringView runAt(QStringView theText, int theStart, bool theDigits)
{
    int end = theStart;
    while (end < theText.size() && theText.at(end).isDigit() == theDigits)
        ++end;
    return theText.mid(theStart, end - theStart);
}

// The run read as QString::toUInt reads it, 0 when that fails (too large, or digits that
// are not ASCII), then taken as a signed 32-bit number.
qint32 runValue(QStringView theRun)
{
    quint64 value = 0;
    for (const QChar c : theRun) {
        const ushort code = c.unicode();
        if (code < '0' || code > '9')
            return qint32(theRun.toString().toUInt());
        value = value * 10 + (code - '0');
        if (value > 0xFFFFFFFFu)
            return 0;
    }
    return qint32(quint32(value));
}

bool isAsciiDigit(QChar theCharacter)
{
    return theCharacter >= QLatin1Char('0') && theCharacter <= QLatin1Char('9');
}

// A product name split as "(\d+)(.*)" (a number in front, then the rest) or
// "(\D+)(\d+)(.*)" (a text, the first number, the rest), with the digits 0 to 9 only:
// other Unicode digits lie among letters in the plain order, which would make the mixed
// comparisons inconsistent.
struct ProductName
{
    explicit ProductName(const QString &theName)
    {
        int start = 0;
        while (start < theName.size() && !isAsciiDigit(theName.at(start)))
            ++start;
        if (start == theName.size())
            return;
        int end = start;
        qint64 value = 0;
        for (; end < theName.size() && isAsciiDigit(theName.at(end)); ++end)
            value = qMin<qint64>(value * 10 + (theName.at(end).unicode() - '0'), qint64(1) << 32);
        // As QString::toInt reads it: 0 when it does not fit.
        number = value > std::numeric_limits<int>::max() ? 0 : int(value);
        numberInFront = start == 0;
        numberInMiddle = start > 0;
        leadingText = QStringView(theName).left(start);
        rest = QStringView(theName).mid(end);
    }

    bool numberInFront = false;
    bool numberInMiddle = false;
    QStringView leadingText;
    int number = 0;
    QStringView rest;
};

} // namespace

RVStringHelper::RVStringHelper() = default;

QString RVStringHelper::boolToString(const bool &theValue)
{
    return theValue ? QStringLiteral("yes") : QStringLiteral("no");
}

bool RVStringHelper::writeUTF8File(const QString &theFilePath, const QString &theText)
{
    const QByteArray data = theText.toUtf8();
    const QFileInfo target(theFilePath);
    if (target.exists() && !target.isFile()) {
        // Devices and pipes cannot be replaced; they are written in place.
        QFile file(theFilePath);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(rvCoreLog) << "RVStringHelper::writeUTF8File -- cannot open" << theFilePath << file.errorString();
            return false;
        }
        const bool written = writeAll(file, data) && file.flush();
        if (!written)
            qCWarning(rvCoreLog) << "RVStringHelper::writeUTF8File -- cannot write" << theFilePath
                                 << file.errorString();
        return written;
    }
    // Written beside the target and renamed over it, so a failure keeps the old content.
    QString error;
    if (!RVFileHandler::saveFile(theFilePath, data, &error)) {
        qCWarning(rvCoreLog) << "RVStringHelper::writeUTF8File -- cannot save" << theFilePath << error;
        return false;
    }
    return true;
}

QList<int> RVStringHelper::convertToIntList(const QStringList &theList)
{
    QList<int> numbers;
    for (const QString &entry : theList) {
        bool ok = false;
        const int number = entry.toInt(&ok);
        if (ok)
            numbers.append(number);
    }
    return numbers;
}

QList<int> RVStringHelper::stringListToIntList(const QStringList &theList)
{
    return convertToIntList(theList);
}

QList<int> RVStringHelper::convertToIntList(const QString &theText)
{
    return convertToIntList(theText.split(QLatin1Char(',')));
}

QStringList RVStringHelper::convertToStringList(const QList<int> &theList)
{
    QStringList texts;
    texts.reserve(theList.size());
    for (const int number : theList)
        texts.append(QString::number(number));
    return texts;
}

QStringList RVStringHelper::convertToStringList(const QList<QFileInfo> &theList)
{
    QStringList paths;
    paths.reserve(theList.size());
    for (const QFileInfo &info : theList)
        paths.append(info.absoluteFilePath());
    return paths;
}

QStringList RVStringHelper::convertToStringList(const QList<QUrl> &theList, bool theLocalFiles)
{
    QStringList texts;
    texts.reserve(theList.size());
    for (const QUrl &url : theList)
        texts.append(theLocalFiles ? url.toLocalFile() : url.toString());
    return texts;
}

QString RVStringHelper::nonDigitsAtFront(const QStringRef &theText)
{
    return runAt(theText, 0, false).toString();
}

QString RVStringHelper::digitsAtFront(const QStringRef &theText)
{
    return runAt(theText, 0, true).toString();
}

QString RVStringHelper::removeFirstOccurrence(const QString &theText, const QString &thePart)
{
    const int index = theText.indexOf(thePart);
    return index < 0 ? theText : QString(theText).remove(index, thePart.size());
}

QString RVStringHelper::removeLastOccurrence(const QString &theText, const QString &thePart)
{
    const int index = theText.lastIndexOf(thePart);
    return index < 0 ? theText : QString(theText).remove(index, thePart.size());
}

QString RVStringHelper::removeUntil(const QString &theText, const QString &theMarker)
{
    const int index = theText.indexOf(theMarker);
    return index < 0 ? QString() : theText.mid(index + 1);
}

QString RVStringHelper::toHtmlList(const QStringList &theEntries)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &entry : theEntries)
        html += QStringLiteral("<li>") + entry + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

QString RVStringHelper::toHtmlListEscaped(const QStringList &theEntries)
{
    QStringList escaped;
    escaped.reserve(theEntries.size());
    for (const QString &entry : theEntries)
        escaped.append(entry.toHtmlEscaped());
    return toHtmlList(escaped);
}

QString RVStringHelper::intToString(int theNumber)
{
    qint64 rest = theNumber;
    const bool negative = rest < 0;
    if (negative)
        rest = -rest;
    QString letters;
    do {
        letters.prepend(QChar(ushort('A' + rest % 26)));
        rest /= 26;
    } while (rest > 0);
    return negative ? QLatin1Char('-') + letters : letters;
}

QString RVStringHelper::insertLineBreaks(const QString &theText, int theWidth)
{
    QString wrapped;
    int lineLength = 0;
    int start = 0;
    const int size = theText.size();
    while (start < size) {
        while (start < size && theText.at(start).isSpace())
            ++start;
        int end = start;
        while (end < size && !theText.at(end).isSpace())
            ++end;
        const int length = end - start;
        if (length > 0) {
            if (wrapped.isEmpty()) {
                lineLength = length;
            } else if (lineLength + 1 + length > theWidth) {
                wrapped += QLatin1Char('\n');
                lineLength = length;
            } else {
                wrapped += QLatin1Char(' ');
                lineLength += 1 + length;
            }
            wrapped += theText.midRef(start, length);
        }
        start = end;
    }
    return wrapped;
}

QStringList RVStringHelper::uniqueSorted(const QStringList &theList)
{
    QStringList sorted = theList;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

QStringList RVStringHelper::simplified(const QStringList &theList)
{
    QStringList result;
    for (const QString &entry : theList) {
        const QString simple = entry.simplified();
        if (!simple.isEmpty())
            result.append(simple);
    }
    return result;
}

bool RVStringHelper::numberAwareLessThan(const QString &theFirst, const QString &theSecond)
{
    const QStringView first(theFirst);
    const QStringView second(theSecond);
    const int shorter = qMin(first.size(), second.size());
    // The texts' common beginning orders nothing: the walk starts at the run in which they
    // part, which both texts hold alike up to there (the paths of one folder share most).
    int i = int(std::mismatch(first.begin(), first.begin() + shorter, second.begin()).first - first.begin());
    if (i > 0) {
        const bool digits = first.at(i - 1).isDigit();
        while (i > 0 && first.at(i - 1).isDigit() == digits)
            --i;
    }
    while (i < shorter) {
        const bool digits = first.at(i).isDigit() || second.at(i).isDigit();
        // One of two digit runs may be empty: a non-digit at that place.
        const QStringView runOfFirst = runAt(first, i, digits);
        const QStringView runOfSecond = runAt(second, i, digits);
        if (digits) {
            const qint32 valueOfFirst = runValue(runOfFirst);
            const qint32 valueOfSecond = runValue(runOfSecond);
            if (valueOfFirst != valueOfSecond)
                return valueOfFirst < valueOfSecond;
        }
        // Equal numbers written differently ("007", "7") order by their text, so that
        // only equal texts are equivalent.
        if (runOfFirst != runOfSecond)
            return runOfFirst < runOfSecond;
        i += runOfFirst.size();
    }
    return first.size() < second.size();
}

bool RVStringHelper::numberAwareProductNameLessThan(const QString &theFirst, const QString &theSecond)
{
    const ProductName first(theFirst);
    const ProductName second(theSecond);
    if (first.numberInFront) {
        if (!second.numberInFront)
            return theFirst < theSecond;
        if (first.number != second.number)
            return first.number < second.number;
        return first.rest < second.rest;
    }
    if (first.numberInMiddle && second.numberInMiddle && first.leadingText == second.leadingText)
        return first.number < second.number;
    return theFirst < theSecond;
}

QString operator+(const QString &theText, const QStringList &theList)
{
    return theText + theList.join(QLatin1Char('\n'));
}

QString operator+(const QStringList &theList, const QString &theText)
{
    return theList.join(QLatin1Char('\n')) + theText;
}

QString operator+(const QString &theText, const QList<QFileInfo> &theList)
{
    return theText + QLatin1Char('\n') + RVStringHelper::convertToStringList(theList).join(QLatin1Char('\n'));
}

QString operator+(const QList<QFileInfo> &theList, const QString &theText)
{
    return RVStringHelper::convertToStringList(theList).join(QLatin1Char('\n')) + theText;
}

QString operator+(const QString &theText, const QList<QUrl> &theList)
{
    return theText + QLatin1Char('\n') + RVStringHelper::convertToStringList(theList).join(QLatin1Char('\n'));
}

QString operator+(const QList<QUrl> &theList, const QString &theText)
{
    return RVStringHelper::convertToStringList(theList).join(QLatin1Char('\n')) + theText;
}

QDebug operator<<(QDebug theDebug, const QList<QFileInfo> &theList)
{
    for (const QFileInfo &info : theList)
        theDebug << info.absoluteFilePath() << "\n";
    return theDebug;
}
