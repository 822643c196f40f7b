#pragma once

#include "enums/EnumHelper.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

/*
 * Checks shared by the table tests: the rules every table must keep, and rows of decode
 * and encode cases that name the table they run on by its enumeration type. Each test
 * file instantiates the three suites below with its own rows:
 *
 *     INSTANTIATE_TEST_SUITE_P(TemplateArea, EnumDecode, ::testing::Values(...));
 */
namespace EnumTableChecks {

inline bool isSingleBit(quint32 theBits)
{
    return theBits != 0 && (theBits & (theBits - 1)) == 0;
}

/// The key in alternating case with blanks around it, as a careless file might hold it.
QString carelessly(const QString &theKey);

/// A key as files write it, and the value it stands for.
struct Key
{
    const char *written;
    qint32 value;
};

/// What is stated about one table as a whole; check runs checkTable on its type.
struct TableFacts
{
    const char *name;
    void (*check)(const TableFacts &);
    int keyCount;
    const char *defaultKey;
    qint32 defaultValue;
    /// When given, every key in insertion order: for tables whose exact vocabulary files rely on.
    std::vector<Key> keys = {};
    /// When given, what encode writes for -1: the first key of each bit, ascending.
    const char *everyBit = nullptr;
};

inline void PrintTo(const TableFacts &theFacts, std::ostream *theStream)
{
    *theStream << theFacts.name;
}

/// The stored keys, each read back in a careless spelling, and the values in the order of their first key.
template <typename E>
void checkKeyList(const EnumHelper::Table<E> &theTable, const std::vector<Key> &theKeys)
{
    QStringList stored;
    QList<E> values;
    for (const Key &key : theKeys) {
        const QString written = QString::fromUtf8(key.written);
        stored.append(written.toUpper());
        if (!values.contains(E(key.value)))
            values.append(E(key.value));
        EXPECT_EQ(qint32(theTable.decode(carelessly(written))), key.value) << key.written;
    }
    EXPECT_EQ(theTable.keys(), stored);
    EXPECT_EQ(theTable.values(), values);
}

/*
 * What writers rely on: a plain value read back from encode exclusive, a single bit read
 * back from encode, and a group or zero written as the keys of its own single bits only.
 */
template <typename E>
void checkWriterPaths(const EnumHelper::Table<E> &theTable)
{
    for (const E value : theTable.values()) {
        const quint32 bits = quint32(value);
        EXPECT_EQ(theTable.decode(theTable.encodeExclusive(value)), value) << bits;
        const QString written = theTable.encode(value);
        if (isSingleBit(bits)) {
            EXPECT_EQ(theTable.decode(written), value) << bits;
            continue;
        }
        for (const QString &part : written.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const quint32 bit = quint32(theTable.map().value(part));
            EXPECT_TRUE(isSingleBit(bit) && (bit & bits) == bit) << bits << " " << part.toStdString();
        }
    }
}

/*
 * The key count and defaults; absent, blank and unknown texts, and the default key where
 * it is no key, read as the default value; every key in lower case and with padding; 0
 * written as the empty text; the writer paths; and, where the facts give them, the exact
 * key list and the keys of every bit.
 */
template <typename E>
void checkTable(const TableFacts &theFacts)
{
    const auto &table = EnumHelper::TableOf<E>::get();
    EXPECT_EQ(table.keys().size(), theFacts.keyCount);
    EXPECT_EQ(table.defaultKey(), QString::fromUtf8(theFacts.defaultKey));
    EXPECT_EQ(qint32(table.defaultValue()), theFacts.defaultValue);
    QStringList noKeys {QString(), QStringLiteral(" \t "), QStringLiteral("no such key")};
    if (!table.map().contains(table.defaultKey().toUpper()))
        noKeys.append(table.defaultKey());
    for (const QString &text : noKeys)
        EXPECT_EQ(table.decode(text), table.defaultValue()) << text.toStdString();

    for (const QString &key : table.keys()) {
        const E value = table.map().value(key);
        EXPECT_EQ(table.decode(key.toLower()), value) << key.toStdString();
        EXPECT_EQ(table.decode(QLatin1String(" \t") + key + QLatin1Char(' ')), value) << key.toStdString();
    }

    EXPECT_EQ(table.encode(E(0)), QString());
    checkWriterPaths(table);
    if (!theFacts.keys.empty())
        checkKeyList(table, theFacts.keys);
    if (theFacts.everyBit) {
        EXPECT_EQ(table.encode(E(-1)).toStdString(), theFacts.everyBit);
    }
}

/// A decode case: the text, read through the table of an enumeration, gives expected.
struct DecodeRow
{
    const char *what;
    qint32 (*decode)(const QString &);
    const char *text;
    qint32 expected;
};

template <typename E>
qint32 decodeAs(const QString &theText)
{
    return qint32(EnumHelper::TableOf<E>::get().decode(theText));
}

inline void PrintTo(const DecodeRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.what << " \"" << theRow.text << "\"";
}

/// An encode case: the value, written through the table of an enumeration, gives expected.
struct EncodeRow
{
    const char *what;
    QString (*encode)(qint32);
    qint32 value;
    const char *expected;
};

template <typename E>
QString encodeAs(qint32 theValue)
{
    return EnumHelper::TableOf<E>::get().encode(E(theValue));
}

template <typename E>
QString encodeExclusiveAs(qint32 theValue)
{
    return EnumHelper::TableOf<E>::get().encodeExclusive(E(theValue));
}

inline void PrintTo(const EncodeRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.what << " " << theRow.value;
}

} // namespace EnumTableChecks

class EnumTableFacts : public ::testing::TestWithParam<EnumTableChecks::TableFacts>
{
};

class EnumDecode : public ::testing::TestWithParam<EnumTableChecks::DecodeRow>
{
};

class EnumEncode : public ::testing::TestWithParam<EnumTableChecks::EncodeRow>
{
};
