#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <array>
#include <initializer_list>
#include <type_traits>

/*
 * The text vocabulary of the system's enumerations.
 *
 * Every enumeration RV<Enum> is a 32-bit integer enumeration (declared with the fixed
 * underlying type qint32, so that every bit pattern is a valid value) with a key table
 * (key text to value), a default key and a default value. Values travel in files,
 * settings and server answers as their keys:
 *
 *  - decode upper-cases a text, splits it at every ",", trims each part and ORs the
 *    parts' values; a part that is no key (an empty one included) adds the default value;
 *  - decode as list gives the parts' values in text order instead of their OR;
 *  - exact decode is decode without the upper-casing, for the tables that keep their
 *    keys as written;
 *  - encode writes the keys of the value's single bits, in ascending bit order, each
 *    bit under the first key inserted for it, joined by "," without blanks;
 *  - encode exclusive writes the first-inserted key of exactly that value, or the
 *    default key as written.
 *
 * Encode gives the empty text for 0. For a plain enumeration whose value 0 has a key
 * (RVTriState's "TRI_FALSE") a writer must use encode exclusive, or decode reads the
 * empty text back as the default value.
 *
 * A table is declared once with RV_ENUM_TABLE and built on its first use, under C++'s
 * thread-safe initialisation of function-local statics, so no caller can ever see it
 * half built. After that it never changes, and every read is lock-free. The same
 * declaration may be compiled into several libraries; never compare table addresses.
 * Nothing here fails or logs.
 */
namespace EnumHelper {

enum class KeyCase {
    Upper,    ///< keys are stored upper-cased and match in any case
    AsWritten ///< keys are stored as written; only exact decode finds lower-case keys
};

enum class Combine {
    Or,         ///< decode ORs the parts' values
    SingleValue ///< decode gives the default value when the non-empty parts name different values
};

struct Options
{
    KeyCase keyCase;
    Combine combine;
};

constexpr Options UpperCase {KeyCase::Upper, Combine::Or};
constexpr Options KeepCase {KeyCase::AsWritten, Combine::Or};
constexpr Options UpperCaseSingleValue {KeyCase::Upper, Combine::SingleValue};

/// One insertion of a table declaration: a key and its value.
struct Entry
{
    const char *key;
    qint32 value;
};

/// The key table of one enumeration E. Built once from its declaration, read-only after.
template <typename E>
class Table
{
    // Any 32-bit pattern must be a valid value (-1, flag sets, the top bit), which only
    // a fixed underlying type guarantees.
    static_assert(std::is_enum<E>::value && std::is_same<std::underlying_type_t<E>, qint32>::value,
                  "declare RV enumerations as 'enum RVName : qint32'");

public:
    Table(Options theOptions, const char *theDefaultKey, E theDefaultValue, std::initializer_list<Entry> theEntries)
        : myOptions(theOptions)
        , myDefaultKey(QString::fromUtf8(theDefaultKey))
        , myDefaultValue(theDefaultValue)
    {
        for (const Entry &entry : theEntries) {
            QString key = QString::fromUtf8(entry.key);
            if (myOptions.keyCase == KeyCase::Upper)
                key = key.toUpper();
            const E value = E(entry.value);
            auto found = myMap.find(key);
            if (found != myMap.end()) {
                // A repeated key takes the new value but keeps its first position.
                found.value() = value;
                for (auto &ordered : myOrdered) {
                    if (ordered.first == key)
                        ordered.second = value;
                }
            } else {
                myMap.insert(key, value);
                myOrdered.append(qMakePair(key, value));
                myLongestKey = qMax(myLongestKey, key.size());
            }
        }
        buildIndex();
        for (const auto &ordered : myOrdered) {
            const quint32 bits = quint32(ordered.second);
            if (bits != 0 && (bits & (bits - 1)) == 0) {
                const int bit = bitIndex(bits);
                if (myBitKeys[bit].isNull())
                    myBitKeys[bit] = ordered.first;
            }
            if (!myFirstKeyOfValue.contains(qint32(ordered.second)))
                myFirstKeyOfValue.insert(qint32(ordered.second), ordered.first);
        }
    }

    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    E decode(const QString &theText) const { return combine(theText, true); }
    E decodeExact(const QString &theText) const { return combine(theText, false); }

    QList<E> decodeAsList(const QString &theText) const
    {
        QList<E> values;
        forEachPart(theText, true, [&](E value, int) { values.append(value); });
        return values;
    }

    QString encode(E theValue) const
    {
        const quint32 bits = quint32(theValue);
        QString text;
        for (int bit = 0; bit < 32; ++bit) {
            if (!(bits & (quint32(1) << bit)) || myBitKeys[bit].isNull())
                continue;
            if (text.isEmpty())
                text.reserve(64);
            else
                text.append(QLatin1Char(','));
            text.append(myBitKeys[bit]);
        }
        return text;
    }

    QString encodeExclusive(E theValue) const { return myFirstKeyOfValue.value(qint32(theValue), myDefaultKey); }

    /// Whether some key carries exactly this value; plain enumerations use it to refuse
    /// what decode's OR made of a malformed text.
    bool isKeyedValue(E theValue) const { return myFirstKeyOfValue.contains(qint32(theValue)); }

    /// The stored keys that carry exactly this value, in insertion order.
    QStringList keysOf(E theValue) const
    {
        QStringList keys;
        for (const auto &ordered : myOrdered) {
            if (ordered.second == theValue)
                keys.append(ordered.first);
        }
        return keys;
    }

    /// Every stored key in insertion order.
    QStringList keys() const
    {
        QStringList keys;
        keys.reserve(myOrdered.size());
        for (const auto &ordered : myOrdered)
            keys.append(ordered.first);
        return keys;
    }

    /// Each value that some key carries, once, in the order of its first key.
    QList<E> values() const
    {
        QList<E> values;
        for (const auto &ordered : myOrdered) {
            if (myFirstKeyOfValue.value(qint32(ordered.second)) == ordered.first)
                values.append(ordered.second);
        }
        return values;
    }

    const QHash<QString, E> &map() const { return myMap; }
    const QString &defaultKey() const { return myDefaultKey; }
    E defaultValue() const { return myDefaultValue; }
    Options options() const { return myOptions; }

private:
    static int bitIndex(quint32 theSingleBit)
    {
        int bit = 0;
        while (theSingleBit >>= 1)
            ++bit;
        return bit;
    }

    // The value of one trimmed part. Upper-casing works part by part (no key holds a
    // comma, and case mappings never make or remove one), so a huge text costs linear
    // time: a part too long to upper-case into any key is no key, whatever it holds.
    E valueOfPart(const QChar *theData, int theSize, bool theUpperCase) const
    {
        if (theSize > 2 * myLongestKey)
            return myDefaultValue;
        if (!theUpperCase)
            return lookup(QStringView(theData, theSize));
        QVarLengthArray<QChar, 64> buffer(theSize);
        for (int i = 0; i < theSize; ++i) {
            const ushort c = theData[i].unicode();
            if (c >= 0x80)
                return lookup(QString(theData, theSize).toUpper());
            buffer[i] = QChar(c >= 'a' && c <= 'z' ? ushort(c - ('a' - 'A')) : c);
        }
        return lookup(QStringView(buffer.constData(), theSize));
    }

    // An open-addressing index over the stored keys with a fixed seed: lookups by view
    // need no temporary QString and touch no reference count.
    void buildIndex()
    {
        int slotCount = 8;
        while (slotCount < 2 * myOrdered.size())
            slotCount *= 2;
        mySlots.fill(-1, slotCount);
        for (int i = 0; i < myOrdered.size(); ++i) {
            uint slot = qHash(QStringView(myOrdered[i].first)) & uint(slotCount - 1);
            while (mySlots[int(slot)] >= 0)
                slot = (slot + 1) & uint(slotCount - 1);
            mySlots[int(slot)] = i;
        }
    }

    E lookup(QStringView theKey) const
    {
        const uint mask = uint(mySlots.size() - 1);
        for (uint slot = qHash(theKey) & mask;; slot = (slot + 1) & mask) {
            const int index = mySlots[int(slot)];
            if (index < 0)
                return myDefaultValue;
            if (QStringView(myOrdered[index].first) == theKey)
                return myOrdered[index].second;
        }
    }

    // Calls theVisit(value, trimmedSize) for every comma-separated part, in text order.
    template <typename Visit>
    void forEachPart(const QString &theText, bool theUpperCase, Visit &&theVisit) const
    {
        const QChar *data = theText.constData();
        const int size = theText.size();
        int start = 0;
        for (int i = 0; i <= size; ++i) {
            if (i < size && data[i] != QLatin1Char(','))
                continue;
            int first = start;
            int last = i;
            while (first < last && data[first].isSpace())
                ++first;
            while (last > first && data[last - 1].isSpace())
                --last;
            theVisit(valueOfPart(data + first, last - first, theUpperCase), last - first);
            start = i + 1;
        }
    }

    E combine(const QString &theText, bool theUpperCase) const
    {
        quint32 bits = 0;
        if (myOptions.combine == Combine::Or) {
            forEachPart(theText, theUpperCase, [&](E value, int) { bits |= quint32(value); });
            return E(qint32(bits));
        }
        bool named = false;
        bool conflict = false;
        forEachPart(theText, theUpperCase, [&](E value, int size) {
            if (size == 0)
                return;
            conflict = conflict || (named && quint32(value) != bits);
            bits = quint32(value);
            named = true;
        });
        return named && !conflict ? E(qint32(bits)) : myDefaultValue;
    }

    Options myOptions;
    QString myDefaultKey;
    E myDefaultValue;
    QHash<QString, E> myMap;
    QVector<QPair<QString, E>> myOrdered;
    std::array<QString, 32> myBitKeys;
    QHash<qint32, QString> myFirstKeyOfValue;
    QVector<int> mySlots;
    int myLongestKey = 0;
};

/// Generic access to the table of an enumeration type, for code that works on any table.
template <typename E>
struct TableOf;

} // namespace EnumHelper

/*
 * Declares the table of RV<Name> and its named functions, for example for
 * RV_ENUM_TABLE(TriState, EnumHelper::UpperCase, "TRI_UNDEFINED", 2, {"TRI_FALSE", 0}, ...):
 * EnumHelper::decodeTriState, decodeExactTriState, decodeTriStateAsList, encodeTriState,
 * encodeExclusiveTriState, isKeyedValueTriState, initGlobalTriStateStringMap,
 * initGlobalTriStateDefaultKey, globalMapTriStateString, globalTriStateDefaultKey and
 * globalTriStateDefaultValue. Use it at global scope, after the enumeration's type.
 */
#define RV_ENUM_TABLE(Name, TableOptions, TableDefaultKey, TableDefaultValue, ...)                                     \
    namespace EnumHelper {                                                                                             \
    inline const Table<RV##Name> &table##Name()                                                                        \
    {                                                                                                                  \
        static const Table<RV##Name> theTable(TableOptions, TableDefaultKey, RV##Name(TableDefaultValue),              \
                                              {__VA_ARGS__});                                                          \
        return theTable;                                                                                               \
    }                                                                                                                  \
    template <>                                                                                                        \
    struct TableOf<RV##Name>                                                                                           \
    {                                                                                                                  \
        static const Table<RV##Name> &get() { return table##Name(); }                                                  \
    };                                                                                                                 \
    inline RV##Name decode##Name(const QString &theText)                                                               \
    {                                                                                                                  \
        return table##Name().decode(theText);                                                                          \
    }                                                                                                                  \
    inline RV##Name decodeExact##Name(const QString &theText)                                                          \
    {                                                                                                                  \
        return table##Name().decodeExact(theText);                                                                     \
    }                                                                                                                  \
    inline QList<RV##Name> decode##Name##AsList(const QString &theText)                                                \
    {                                                                                                                  \
        return table##Name().decodeAsList(theText);                                                                    \
    }                                                                                                                  \
    inline QString encode##Name(const RV##Name &theValue)                                                              \
    {                                                                                                                  \
        return table##Name().encode(theValue);                                                                         \
    }                                                                                                                  \
    inline QString encodeExclusive##Name(const RV##Name &theValue)                                                     \
    {                                                                                                                  \
        return table##Name().encodeExclusive(theValue);                                                                \
    }                                                                                                                  \
    inline bool isKeyedValue##Name(const RV##Name &theValue)                                                           \
    {                                                                                                                  \
        return table##Name().isKeyedValue(theValue);                                                                   \
    }                                                                                                                  \
    inline QHash<QString, RV##Name> initGlobal##Name##StringMap()                                                      \
    {                                                                                                                  \
        return table##Name().map();                                                                                    \
    }                                                                                                                  \
    inline QString initGlobal##Name##DefaultKey()                                                                      \
    {                                                                                                                  \
        return QString::fromUtf8(TableDefaultKey);                                                                     \
    }                                                                                                                  \
    inline const QHash<QString, RV##Name> &globalMap##Name##String()                                                   \
    {                                                                                                                  \
        return table##Name().map();                                                                                    \
    }                                                                                                                  \
    inline const QString &global##Name##DefaultKey()                                                                   \
    {                                                                                                                  \
        return table##Name().defaultKey();                                                                             \
    }                                                                                                                  \
    inline RV##Name global##Name##DefaultValue()                                                                       \
    {                                                                                                                  \
        return table##Name().defaultValue();                                                                           \
    }                                                                                                                  \
    }
