#pragma once

#include "EnumHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

/*
 * Checks that hold for every key table, whatever its keys: shape, case and padding,
 * the writers' choice of keys, and the round trips through the writer paths. The
 * tables' own tests add the rows that name particular keys.
 */
namespace EnumTableChecks {

inline bool isSingleBit(quint32 theBits)
{
    return theBits != 0 && (theBits & (theBits - 1)) == 0;
}

/// The number of stored keys, the default key as written and the default value, also for
/// the empty text and for blanks.
template <typename E>
void expectShape(int theKeyCount, const char *theDefaultKey, qint32 theDefaultValue)
{
    const auto &table = EnumHelper::TableOf<E>::get();
    EXPECT_EQ(table.keys().size(), theKeyCount);
    EXPECT_EQ(table.map().size(), theKeyCount);
    EXPECT_EQ(table.defaultKey(), QString::fromUtf8(theDefaultKey));
    EXPECT_EQ(qint32(table.defaultValue()), theDefaultValue);
    EXPECT_EQ(qint32(table.decode(QString())), theDefaultValue);
    EXPECT_EQ(qint32(table.decode(QStringLiteral(" \t "))), theDefaultValue);
}

/// Every key reads in lower case, in mixed case and with blanks around it.
template <typename E>
void expectKeysMatchInAnyCase()
{
    const auto &table = EnumHelper::TableOf<E>::get();
    for (const QString &key : table.keys()) {
        const E value = table.map().value(key);
        QString mixed = key.toLower();
        for (int i = 0; i < mixed.size(); i += 2)
            mixed[i] = mixed[i].toUpper();
        EXPECT_EQ(table.decode(key.toLower()), value) << key.toStdString();
        EXPECT_EQ(table.decode(QStringLiteral("  ") + mixed + QStringLiteral("\t")), value) << key.toStdString();
    }
}

/// Writers take the first-inserted key of a value, and encode writes single-bit keys only,
/// so a group value is written as its bits.
template <typename E>
void expectWritersUseFirstKeys()
{
    const auto &table = EnumHelper::TableOf<E>::get();
    for (const E value : table.values()) {
        const QString first = table.keysOf(value).first();
        EXPECT_EQ(table.encodeExclusive(value), first);
        const QString written = table.encode(value);
        if (isSingleBit(quint32(value))) {
            EXPECT_EQ(written, first);
        }
        if (written.isEmpty())
            continue;
        for (const QString &part : written.split(QLatin1Char(','))) {
            EXPECT_TRUE(isSingleBit(quint32(table.decode(part))))
                << "encode of " << qint32(value) << " wrote " << part.toStdString();
        }
    }
}

/// decode(encode(v)) = v for every single-bit value, and decode(encodeExclusive(v)) = v
/// for every value that has a key, 0 included.
template <typename E>
void expectRoundTrips()
{
    const auto &table = EnumHelper::TableOf<E>::get();
    for (const E value : table.values()) {
        if (isSingleBit(quint32(value))) {
            EXPECT_EQ(table.decode(table.encode(value)), value) << table.encode(value).toStdString();
        }
        EXPECT_EQ(table.decode(table.encodeExclusive(value)), value) << table.encodeExclusive(value).toStdString();
    }
}

template <typename E>
void expectTableRules(int theKeyCount, const char *theDefaultKey, qint32 theDefaultValue)
{
    expectShape<E>(theKeyCount, theDefaultKey, theDefaultValue);
    expectKeysMatchInAnyCase<E>();
    expectWritersUseFirstKeys<E>();
    expectRoundTrips<E>();
}

/// One row of a decode table: a text read through some table and the value it must give.
struct DecodeRow {
    const char *name;
    std::function<qint32(const QString &)> decode;
    const char *text;
    qint32 expected;
};

inline void PrintTo(const DecodeRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.name << " \"" << theRow.text << "\"";
}

/// One row of an encode table: a writer call and the text it must give.
struct EncodeRow {
    const char *name;
    std::function<QString()> encode;
    const char *expected;
};

inline void PrintTo(const EncodeRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.name;
}

/// decode<Enum> as a function from text to the plain number, for the rows above.
template <typename E>
qint32 decodeAs(const QString &theText)
{
    return qint32(EnumHelper::TableOf<E>::get().decode(theText));
}

} // namespace EnumTableChecks
