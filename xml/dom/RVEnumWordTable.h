#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

/**
 * A table between case-insensitive words and the values of a flag type T (a type with
 * bitwise OR and a conversion to an integer, such as Qt::Alignment).
 *
 * Words are stored upper-cased; several words may share one value. A word that is not in
 * the table reads as the default value, a value without a word writes as the default key.
 * Of several words of one value, the one inserted first is written. A filled table is only
 * read, so any number of threads may use it at once.
 */
template <typename T>
class RVEnumWordTable
{
public:
    RVEnumWordTable() = default;

    /// Stores the upper-cased word, replacing the value of a word already present.
    void insert(const QString &theWord, const T &theValue)
    {
        const QString word = theWord.toUpper();
        if (!myWords.contains(word))
            myOrder.append(word);
        myWords.insert(word, theValue);
    }

    void setDefaults(const QString &theKey, const T &theValue)
    {
        myDefaultKey = theKey;
        myDefaultValue = theValue;
    }

    /// The value of the word (any case); the default value when it is not in the table.
    T find(const QString &theWord) const { return myWords.value(theWord.toUpper(), myDefaultValue); }

    /// The first inserted word (upper-cased) of exactly this value; the default key when none has it.
    QString find(const T &theValue) const
    {
        for (const QString &word : myOrder) {
            if (bits(myWords.value(word)) == bits(theValue))
                return word;
        }
        return myDefaultKey;
    }

    /// The values of all words, one per word, in insertion order.
    QList<T> values() const
    {
        QList<T> values;
        for (const QString &word : myOrder)
            values.append(myWords.value(word));
        return values;
    }

    /// The text split at every ",", empty parts kept.
    QStringList splitCSV(const QString &theText) const { return theText.split(QLatin1Char(',')); }

    /// The OR of the values of the trimmed parts; a part that is no word (an empty one too)
    /// adds the default value.
    T fromCommaSeparatedString(const QString &theText) const
    {
        T result = T();
        for (const QString &part : splitCSV(theText.toUpper()))
            result |= find(part.trimmed());
        return result;
    }

    /// The words of the single-bit values set in theValue, in ascending bit order, joined
    /// by ","; masks and combined values are never written, and 0 gives an empty text.
    QString toCommaSeparatedString(const T &theValue) const
    {
        QVector<quint64> singleBits;
        for (const QString &word : myOrder) {
            const quint64 value = bits(myWords.value(word));
            if (value != 0 && (value & (value - 1)) == 0 && (bits(theValue) & value) && !singleBits.contains(value))
                singleBits.append(value);
        }
        std::sort(singleBits.begin(), singleBits.end());
        QStringList words;
        for (quint64 bit : singleBits) {
            for (const QString &word : myOrder) {
                if (bits(myWords.value(word)) == bit) {
                    words.append(word);
                    break;
                }
            }
        }
        return words.join(QLatin1Char(','));
    }

private:
    static quint64 bits(const T &theValue) { return quint64(qint64(theValue)); }

    QHash<QString, T> myWords;
    QStringList myOrder;
    QString myDefaultKey;
    T myDefaultValue = T();
};
