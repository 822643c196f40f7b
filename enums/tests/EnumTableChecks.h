#pragma once

#include "EnumHelper.h"

#include <gtest/gtest.h>

#include <ostream>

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

/// What is stated about one table as a whole; check runs checkTable on its type.
struct TableFacts {
    const char *name;
    void (*check)(const TableFacts &);
    int keyCount;
    const char *defaultKey;
    qint32 defaultValue;
};

inline void PrintTo(const TableFacts &theFacts, std::ostream *theStream)
{
    *theStream << theFacts.name;
}

/*
 * The key count and defaults; every key in lower case and with padding; the empty text;
 * the writer paths: a plain value read back from encode exclusive, a single bit read
 * back from encode, and a group written as the keys of its single bits only.
 */
template <typename E>
void checkTable(const TableFacts &theFacts)
{
    const auto &table = EnumHelper::TableOf<E>::get();
    EXPECT_EQ(table.keys().size(), theFacts.keyCount);
    EXPECT_EQ(table.defaultKey(), QString::fromUtf8(theFacts.defaultKey));
    EXPECT_EQ(qint32(table.defaultValue()), theFacts.defaultValue);
    EXPECT_EQ(table.decode(QString()), table.defaultValue());

    for (const QString &key : table.keys()) {
        const E value = table.map().value(key);
        EXPECT_EQ(table.decode(key.toLower()), value) << key.toStdString();
        EXPECT_EQ(table.decode(QLatin1String(" \t") + key + QLatin1Char(' ')), value) << key.toStdString();
    }

    for (const E value : table.values()) {
        const quint32 bits = quint32(value);
        EXPECT_EQ(table.decode(table.encodeExclusive(value)), value) << bits;
        if (isSingleBit(bits)) {
            EXPECT_EQ(table.decode(table.encode(value)), value) << bits;
        } else if (bits != 0) {
            const QString written = table.encode(value);
            for (const QString &part : written.split(QLatin1Char(','), Qt::SkipEmptyParts))
                EXPECT_TRUE(isSingleBit(quint32(table.map().value(part)))) << part.toStdString();
        }
    }
}

/// A decode case: the text, read through the table of an enumeration, gives expected.
struct DecodeRow {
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
struct EncodeRow {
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
