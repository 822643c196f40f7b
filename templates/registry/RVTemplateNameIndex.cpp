/*
 * Finds templates by exact text, by the start of a unique name or by name variant without walking
 * the template list. add gives each template an order number and enters it under its texts; where
 * templates share a text, the one with the lowest number stays. Where they can, the searches ask a
 * small bit filter before they go to the tables. A single template cannot be taken out again, so a
 * removal needs rebuild.
 */
#include "templates/registry/RVTemplateNameIndex.h"

#include "enums/RVTemplateUnit.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateList.h"

#include <utility>

namespace {

const int START_LENGTH = 6;
// A filter's bits: two for each of the 40,000 texts of a large registry set about one in 50
// texts never added.
const uint FILTER_BITS = 1u << 19;

/// theEntry in theKept unless an earlier template holds it.
template <typename Entry>
void keepFirst(Entry *theKept, const Entry &theEntry)
{
    if (!theKept->value || theEntry.order < theKept->order)
        *theKept = theEntry;
}

/// The two bits of theHash in a filter.
std::pair<uint, uint> filterBits(uint theHash)
{
    // Both numbers lie below 2^19: the remainder keeps the low 19 bits, and the 32-bit product
    // shifted right by 13 keeps its top 19.
    return {theHash % FILTER_BITS, (theHash * 0x9E3779B1u) >> 13};
}

} // namespace

void RVTemplateNameIndex::Filter::add(uint theHash)
{
    if (myWords.empty())
        myWords.resize(FILTER_BITS / 64);
    const auto [first, second] = filterBits(theHash);
    myWords[first / 64] |= quint64(1) << (first % 64);
    myWords[second / 64] |= quint64(1) << (second % 64);
}

bool RVTemplateNameIndex::Filter::mayHold(uint theHash) const
{
    if (myWords.empty())
        return false;
    const auto [first, second] = filterBits(theHash);
    // One clear bit proves that the hash was never added. Two set bits may stem from other hashes,
    // so the caller must still look in the table.
    return (myWords[first / 64] >> (first % 64) & 1) && (myWords[second / 64] >> (second % 64) & 1);
}

void RVTemplateNameIndex::Filter::clear()
{
    myWords.clear();
}

void RVTemplateNameIndex::add(RVTemplate *theTemplate, bool theAppend)
{
    // Appending A, putting B in front and appending C gives 1, -1 and 2, which sorts as B, A, C.
    const Entry entry {theAppend ? ++myBack : --myFront, theTemplate};
    const QString uniqueName = theTemplate->uniqueName();
    keepFirst(&roles(theTemplate->name()).named, entry);
    Roles &unique = roles(uniqueName);
    keepFirst(&unique.named, entry);
    keepFirst(&unique.unique, entry);
    keepFirst(&myUniqueNames[uniqueName], entry);
    myUniqueNameStarts.add(qHash(uniqueName.leftRef(START_LENGTH)));
    for (const QString &variant : theTemplate->nameVariants())
        keepFirst(&roles(variant).variant, entry);
}

RVTemplateNameIndex::Roles &RVTemplateNameIndex::roles(const QString &theText)
{
    // Each key of myTexts must also be in the filter, or rolesOf would report it as absent.
    myTextHashes.add(qHash(theText));
    return myTexts[theText];
}

const RVTemplateNameIndex::Roles *RVTemplateNameIndex::rolesOf(const QString &theText) const
{
    if (!myTextHashes.mayHold(qHash(theText)))
        return nullptr;
    const auto found = myTexts.constFind(theText);
    return found == myTexts.constEnd() ? nullptr : &found.value();
}

void RVTemplateNameIndex::rebuild(const RVTemplateList &theTemplates)
{
    clear();
    for (RVTemplate *each : theTemplates)
        add(each, true);
}

void RVTemplateNameIndex::clear()
{
    myFront = 0;
    myBack = 0;
    myTexts.clear();
    myTextHashes.clear();
    myUniqueNames.clear();
    myUniqueNameStarts.clear();
}

RVTemplateNameIndex::Text::Text(const QString &theText, const Roles *theRoles)
    : myText(theText)
    , myRoles(theRoles)
{
}

RVTemplate *RVTemplateNameIndex::Text::firstNamed() const
{
    return myRoles ? myRoles->named.value : nullptr;
}

RVTemplateNameIndex::Text RVTemplateNameIndex::text(const QString &theText) const
{
    return Text(theText, rolesOf(theText));
}

bool RVTemplateNameIndex::hasUniqueName(const QString &theUniqueName) const
{
    const Roles *roles = rolesOf(theUniqueName);
    return roles && roles->unique.value;
}

RVTemplate *RVTemplateNameIndex::firstWithUniqueNamePrefix(const QString &thePrefix) const
{
    // The filter holds the first six characters of the names, so a shorter prefix has to go to the
    // sorted names directly.
    if (thePrefix.size() >= START_LENGTH && !myUniqueNameStarts.mayHold(qHash(thePrefix.leftRef(START_LENGTH))))
        return nullptr;
    // The names sharing a prefix sort together, from the prefix itself on.
    Entry first;
    for (auto it = myUniqueNames.lowerBound(thePrefix); it != myUniqueNames.cend() && it.key().startsWith(thePrefix);
         ++it) {
        if (!first.value || it->order < first.order)
            first = *it;
    }
    return first.value;
}

RVTemplate *RVTemplateNameIndex::firstWithNameVariant(const Text &theText) const
{
    const Entry asGiven = theText.myRoles ? theText.myRoles->variant : Entry();
    if (RVTemplateUnit::isAsciiName(theText.myText))
        return asGiven.value;
    // Finds text whose UTF-8 bytes were taken for Latin-1: "Ã¤" gives the bytes C3 A4, which read
    // back as "ä".
    const Roles *rereadRoles = rolesOf(QString::fromUtf8(theText.myText.toLatin1()));
    const Entry reread = rereadRoles ? rereadRoles->variant : Entry();
    // Both look-ups can hit; the template that comes first in registration order wins.
    if (!reread.value || (asGiven.value && asGiven.order < reread.order))
        return asGiven.value;
    return reread.value;
}
