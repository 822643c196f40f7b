#pragma once

#include <QString>

/*
 * One typed setting held in memory with its key and its default; RVConfig::load and
 * RVConfig::save move it to and from the store. Used for bool, int, QString, QColor and
 * RVDecision.
 */
template <typename T>
class RVConfigItem
{
public:
    RVConfigItem(const QString &theKey, const T &theDefault)
        : myValue(theDefault)
        , myDefault(theDefault)
        , myKey(theKey)
    {
    }

    const T &value() const { return myValue; }
    const T &defaultValue() const { return myDefault; }
    const QString &key() const { return myKey; }

    /// Replaces the value when the new one differs; true exactly when it did.
    bool setValue(const T &theValue)
    {
        if (!(myValue != theValue))
            return false;
        myValue = theValue;
        return true;
    }

private:
    T myValue;
    T myDefault;
    QString myKey;
};
