#pragma once

#include "EnumHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

/*
 * One enumeration table seen through plain ints, so that a single table-driven test can
 * walk tables of different enumeration types.
 */
struct EnumTableUnderTest {
    const char *name;
    QStringList keys;
    QList<qint32> values;
    QString defaultKey;
    qint32 defaultValue;
    std::function<qint32(const QString &)> decode;
    std::function<QList<qint32>(const QString &)> decodeAsList;
    std::function<QString(qint32)> encode;
    std::function<QString(qint32)> encodeExclusive;
};

template <typename E>
EnumTableUnderTest enumTableUnderTest(const char *theName)
{
    const EnumHelper::Table<E> &table = EnumHelper::TableOf<E>::get();
    EnumTableUnderTest view;
    view.name = theName;
    view.keys = table.keys();
    for (E value : table.values())
        view.values.append(qint32(value));
    view.defaultKey = table.defaultKey();
    view.defaultValue = qint32(table.defaultValue());
    view.decode = [&table](const QString &theText) { return qint32(table.decode(theText)); };
    view.decodeAsList = [&table](const QString &theText) {
        QList<qint32> values;
        for (E value : table.decodeAsList(theText))
            values.append(qint32(value));
        return values;
    };
    view.encode = [&table](qint32 theValue) { return table.encode(E(theValue)); };
    view.encodeExclusive = [&table](qint32 theValue) { return table.encodeExclusive(E(theValue)); };
    return view;
}

inline bool isSingleBit(qint32 theValue)
{
    const quint32 bits = quint32(theValue);
    return bits != 0 && (bits & (bits - 1)) == 0;
}

/// The key in alternating case with blanks around it, as a careless file might hold it.
inline QString carelessly(const QString &theKey)
{
    QString text = QStringLiteral(" \t");
    for (int i = 0; i < theKey.size(); ++i)
        text.append(i % 2 ? theKey.at(i).toLower() : theKey.at(i).toUpper());
    return text + QStringLiteral("  ");
}

/// Checks the table's keys in insertion order, each with its value, against the keys as written.
inline void expectKeys(const EnumTableUnderTest &theTable, const std::vector<std::pair<const char *, qint32>> &theKeys,
                       bool theKeysUpperCased = true)
{
    QStringList expected;
    for (const auto &key : theKeys) {
        const QString written = QString::fromUtf8(key.first);
        expected.append(theKeysUpperCased ? written.toUpper() : written);
        EXPECT_EQ(theTable.decode(carelessly(written)), key.second) << theTable.name << " " << key.first;
    }
    EXPECT_EQ(theTable.keys.join(QLatin1Char(',')).toStdString(), expected.join(QLatin1Char(',')).toStdString())
        << theTable.name;
}

/// What writers rely on: every value read back through the writer path is the value written.
inline void expectWriterRoundTrips(const EnumTableUnderTest &theTable)
{
    for (qint32 value : theTable.values) {
        const QString exclusive = theTable.encodeExclusive(value);
        EXPECT_EQ(theTable.decode(exclusive), value) << theTable.name << " " << exclusive.toStdString();
        const QString encoded = theTable.encode(value);
        if (isSingleBit(value)) {
            EXPECT_EQ(theTable.decode(encoded), value) << theTable.name << " " << encoded.toStdString();
            continue;
        }
        // A group or a zero is written as the keys of its bits, never under its own key.
        for (const QString &key : encoded.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const qint32 bit = theTable.decode(key);
            EXPECT_TRUE(isSingleBit(bit) && (quint32(bit) & quint32(value)) == quint32(bit))
                << theTable.name << " " << value << " " << key.toStdString();
        }
    }
}
