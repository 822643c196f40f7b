#include "core/jobs/RVResourceIDSet.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Up to this many ids are looked up in the other set without an index of their own.
const int FEW_IDS = 3;
} // namespace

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
    const RVResourceIDSet &small = size() <= theOther.size() ? *this : theOther;
    const RVResourceIDSet &large = size() <= theOther.size() ? theOther : *this;
    if (small.size() <= FEW_IDS) {
        // At worst each is compared with every id of the other set: about the cost of
        // hashing that set's texts once.
        for (const RVResourceID &id : small) {
            if (large.contains(id))
                return true;
        }
        return false;
    }
    // The set's own hash covers only the last 14 characters of long texts, which one file
    // name in a thousand folders shares: look the ids up by the hashes of their whole texts,
    // in an open-addressed table of the smaller set.
    uint mask = 1;
    while (mask < uint(2 * small.size()))
        mask <<= 1;
    --mask;
    std::vector<std::pair<uint, const RVResourceID *>> table(mask + 1, {0, nullptr});
    for (const RVResourceID &id : small) {
        const uint hash = id.fullTextHash();
        uint i = hash & mask;
        while (table[i].second)
            i = (i + 1) & mask;
        table[i] = {hash, &id};
    }
    for (const RVResourceID &id : large) {
        const uint hash = id.fullTextHash();
        for (uint i = hash & mask; table[i].second; i = (i + 1) & mask) {
            if (table[i].first == hash && *table[i].second == id)
                return true;
        }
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
