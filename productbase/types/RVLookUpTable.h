#pragma once

#include <QMap>
#include <QString>

/*
 * An ordered table from a key to a value, with a default for either direction: the
 * display names and tool tips of enumerations and small value classes, and the way back
 * from a display name to its key. Keys order by their less-than (enumerations by their
 * number, strings code unit by code unit); inserting a key again replaces its value.
 *
 * A plain value: fill it once, then read it from any thread.
 */
template <typename K, typename V = QString>
class RVLookUpTable
{
public:
    /// Empty, with a value-initialised default key (0 for enumerations) and default value.
    RVLookUpTable() = default;

    void insert(const K &theKey, const V &theValue) { myTable.insert(theKey, theValue); }

    /// The value of theKey, or the default value.
    V findByKey(const K &theKey) const { return myTable.value(theKey, myDefaultValue); }

    /// The smallest key whose value equals theValue exactly, or the default key.
    K findByValue(const V &theValue) const
    {
        for (auto it = myTable.constBegin(); it != myTable.constEnd(); ++it) {
            if (it.value() == theValue)
                return it.key();
        }
        return myDefaultKey;
    }

    void setDefaults(const K &theKey, const V &theValue)
    {
        myDefaultKey = theKey;
        myDefaultValue = theValue;
    }

    int size() const { return myTable.size(); }

private:
    QMap<K, V> myTable;
    K myDefaultKey {};
    V myDefaultValue {};
};
