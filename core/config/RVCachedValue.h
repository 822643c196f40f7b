#pragma once

/*
 * A value filled on first use. The operations are const so that a const reader can fill
 * its cache; the object takes no lock, so a reader shared by threads fills and reads it
 * under a mutex of its own.
 */
template <typename T>
class RVCachedValue
{
public:
    bool isCached() const { return myCached; }
    T value() const { return myValue; }
    void setValue(const T &theValue) const
    {
        myValue = theValue;
        myCached = true;
    }

private:
    mutable T myValue {};
    mutable bool myCached = false;
};
