#pragma once

#include <QSet>

/*
 * A hash set in which the empty set stands for every value: the restrictions of templates,
 * themes and page constraints restrict only when they name something. Elements are hashed
 * and compared as whole values (qHash and ==), so a flag set of two flags is another
 * element than either flag alone.
 *
 * Every ordinary set operation is QSet's; the three queries below add the meaning of the
 * empty set. A plain value: a set shared between threads must only be read.
 */
template <typename T>
class RVEmptyMeansAllSet : public QSet<T>
{
public:
    using QSet<T>::QSet;
    RVEmptyMeansAllSet() = default;
    RVEmptyMeansAllSet(const QSet<T> &theSet)
        : QSet<T>(theSet)
    {
    }

    /// Whether theElement is allowed: always when the set is empty.
    bool sharesKey(const T &theElement) const { return this->isEmpty() || this->contains(theElement); }

    /// Whether the two sets allow a common element: always when either is empty.
    bool sharesKeysWith(const QSet<T> &theOther) const
    {
        return this->isEmpty() || theOther.isEmpty() || sharesRealKeysWith(theOther);
    }

    /// Whether the two sets hold a common element; never when either is empty.
    bool sharesRealKeysWith(const QSet<T> &theOther) const { return this->intersects(theOther); }
};
