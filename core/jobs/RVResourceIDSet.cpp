#include "RVResourceIDSet.h"

#include <QStringList>
#include <QVector>

#include <algorithm>

RVResourceIDSet::RVResourceIDSet() = default;

RVResourceIDSet::RVResourceIDSet(const RVResourceID &theId)
{
    insert(theId);
}

RVResourceIDSet::RVResourceIDSet(const RVResourceIDSet &theOther) = default;

RVResourceIDSet &RVResourceIDSet::operator=(const RVResourceIDSet &theOther) = default;

RVResourceIDSet::~RVResourceIDSet() = default;

bool RVResourceIDSet::operator<(const RVResourceIDSet &theOther) const
{
    if (size() != theOther.size())
        return size() < theOther.size();
    QVector<RVResourceID> mine(begin(), end());
    QVector<RVResourceID> theirs(theOther.begin(), theOther.end());
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    for (int i = 0; i < mine.size(); ++i) {
        if (mine.at(i) != theirs.at(i))
            return mine.at(i) < theirs.at(i);
    }
    return false;
}

bool RVResourceIDSet::intersects(const RVResourceIDSet &theOther) const
{
    // Look the smaller set's ids up in the larger one.
    const RVResourceIDSet &small = size() <= theOther.size() ? *this : theOther;
    const RVResourceIDSet &large = size() <= theOther.size() ? theOther : *this;
    for (const RVResourceID &id : small) {
        if (large.contains(id))
            return true;
    }
    return false;
}

QString RVResourceIDSet::toString() const
{
    QStringList texts;
    texts.reserve(size());
    for (const RVResourceID &id : *this)
        texts.append(id.toString());
    return texts.join(QLatin1Char(','));
}
