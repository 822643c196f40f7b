/*
 * Wraps a QSet and emits signals around its changes. Single changes go through insert() and
 * remove(), which stay silent when membership does not change; toggle() picks one of them.
 * Assignment and unite() work out the differences first, change the set in one step and then
 * announce text by text.
 */
#include "core/text/RVStringSet.h"

RVStringSet::RVStringSet() = default;

RVStringSet::RVStringSet(const QSet<QString> &theSet)
    : mySet(theSet)
{
}

const QSet<QString> &RVStringSet::set() const
{
    return mySet;
}

bool RVStringSet::isEmpty() const
{
    return mySet.isEmpty();
}

bool RVStringSet::contains(const QString &theString) const
{
    return mySet.contains(theString);
}

QStringList RVStringSet::toList() const
{
    return QStringList(mySet.cbegin(), mySet.cend());
}

void RVStringSet::insert(const QString &theString)
{
    if (mySet.contains(theString))
        return;
    mySet.insert(theString);
    Q_EMIT statusChanged(theString);
    Q_EMIT inserted(theString);
}

void RVStringSet::remove(const QString &theString)
{
    // QSet::remove() returns false for a text that was not there, so nothing is announced.
    if (!mySet.remove(theString))
        return;
    Q_EMIT statusChanged(theString);
    Q_EMIT removed(theString);
}

void RVStringSet::toggle(const QString &theString)
{
    if (mySet.contains(theString))
        remove(theString);
    else
        insert(theString);
}

void RVStringSet::clear()
{
    // A copy: a receiver may change the set while it is walked.
    const QSet<QString> old = mySet;
    for (const QString &text : old) {
        Q_EMIT statusChanged(text);
        Q_EMIT removed(text);
    }
    mySet.clear();
}

RVStringSet &RVStringSet::operator=(const RVStringSet &theOther)
{
    if (this != &theOther)
        *this = theOther.mySet;
    return *this;
}

RVStringSet &RVStringSet::operator=(const QSet<QString> &theSet)
{
    // Both differences need the old content, so they are taken before mySet is replaced, on copies
    // because subtract() alters its object. Going from {a, b} to {b, c} announces a as removed and
    // c as inserted; b stays silent.
    const QSet<QString> leaving = QSet<QString>(mySet).subtract(theSet);
    const QSet<QString> coming = QSet<QString>(theSet).subtract(mySet);
    mySet = theSet;
    for (const QString &text : leaving) {
        Q_EMIT removed(text);
        Q_EMIT statusChanged(text);
    }
    for (const QString &text : coming) {
        Q_EMIT inserted(text);
        Q_EMIT statusChanged(text);
    }
    return *this;
}

RVStringSet &RVStringSet::unite(const RVStringSet &theOther)
{
    return unite(theOther.mySet);
}

RVStringSet &RVStringSet::unite(const QSet<QString> &theSet)
{
    // Uniting {a} with {a, b} announces b alone.
    const QSet<QString> coming = QSet<QString>(theSet).subtract(mySet);
    mySet.unite(theSet);
    for (const QString &text : coming) {
        Q_EMIT statusChanged(text);
        Q_EMIT inserted(text);
    }
    return *this;
}
