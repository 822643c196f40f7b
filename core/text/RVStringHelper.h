#pragma once

#include "rvcore_export.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringRef>
#include <QUrl>

class QDebug;

/*
 * Text utilities shared by the whole system: list conversions, the natural-order
 * comparisons for photo file names and product names, word wrapping, letter codes for
 * numbers and a UTF-8 file writer. Digits are what QChar::isDigit accepts, unless a
 * function says otherwise.
 */
class RVCORE_EXPORT RVStringHelper
{
public:
    RVStringHelper();

    /// "yes" or "no".
    static QString boolToString(const bool &theValue);
    /// Replaces the file with theText in UTF-8 (no byte-order mark). The old content stays
    /// when anything fails; false then.
    static bool writeUTF8File(const QString &theFilePath, const QString &theText);

    /// The entries that QString::toInt accepts, converted, in order.
    static QList<int> convertToIntList(const QStringList &theList);
    static QList<int> stringListToIntList(const QStringList &theList);
    /// The comma-separated parts that QString::toInt accepts ("3,,x,12" gives 3 and 12).
    static QList<int> convertToIntList(const QString &theText);
    static QStringList convertToStringList(const QList<int> &theList);
    /// The absolute file paths.
    static QStringList convertToStringList(const QList<QFileInfo> &theList);
    /// The local file paths, or the URLs' texts when theLocalFiles is false.
    static QStringList convertToStringList(const QList<QUrl> &theList, bool theLocalFiles = false);

    /// The characters before the first digit; the whole text when it has none.
    static QString nonDigitsAtFront(const QStringRef &theText);
    /// The leading run of digits.
    static QString digitsAtFront(const QStringRef &theText);
    static QString removeFirstOccurrence(const QString &theText, const QString &thePart);
    static QString removeLastOccurrence(const QString &theText, const QString &thePart);
    /// Everything after the first character of the marker's first occurrence ("a::b" with
    /// "::" gives ":b"); empty when the marker does not occur.
    static QString removeUntil(const QString &theText, const QString &theMarker);
    /// "<ul><li>…</li>…</ul>" with the entries inserted as markup; only for entries that are
    /// meant as HTML.
    static QString toHtmlList(const QStringList &theEntries);
    /// As toHtmlList with each entry escaped; for file names and texts from outside.
    static QString toHtmlListEscaped(const QStringList &theEntries);
    /// Base 26 in capitals, A for 0: 25 gives "Z", 26 "BA", 676 "BAA". Negative numbers get
    /// a leading "-".
    static QString intToString(int theNumber);
    /// Greedy word wrap at whitespace; words longer than theWidth stand alone.
    static QString insertLineBreaks(const QString &theText, int theWidth);
    /// Duplicates removed, sorted by QString's operator<.
    static QStringList uniqueSorted(const QStringList &theList);
    /// Each entry simplified; empty ones dropped.
    static QStringList simplified(const QStringList &theList);

    /// Natural order: runs of digits compare as numbers (img2 before img10), with leading
    /// zeros first among equal numbers (x07 before x7). A strict weak ordering, fit for sorts.
    static bool numberAwareLessThan(const QString &theFirst, const QString &theSecond);
    /// Product names: by a leading number and then the rest ("9 Fotos" before "10 Fotos"),
    /// or by the first number after equal leading texts ("Poster 9" before "Poster 10";
    /// names that differ only after it are equivalent), otherwise as plain texts. Digits
    /// here are 0 to 9. A strict weak ordering, fit for sorts.
    static bool numberAwareProductNameLessThan(const QString &theFirst, const QString &theSecond);
};

/// The text followed directly by the entries joined with "\n".
RVCORE_EXPORT QString operator+(const QString &theText, const QStringList &theList);
/// The entries joined with "\n", followed directly by the text.
RVCORE_EXPORT QString operator+(const QStringList &theList, const QString &theText);
/// The text, "\n", then the absolute paths joined with "\n".
RVCORE_EXPORT QString operator+(const QString &theText, const QList<QFileInfo> &theList);
RVCORE_EXPORT QString operator+(const QList<QFileInfo> &theList, const QString &theText);
/// The text, "\n", then the URLs joined with "\n".
RVCORE_EXPORT QString operator+(const QString &theText, const QList<QUrl> &theList);
RVCORE_EXPORT QString operator+(const QList<QUrl> &theList, const QString &theText);
/// Each absolute path, quoted, followed by a line feed.
RVCORE_EXPORT QDebug operator<<(QDebug theDebug, const QList<QFileInfo> &theList);
