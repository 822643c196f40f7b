#include "templates/registry/RVTemplateNameIndex.h"

#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateList.h"

#include <algorithm>

namespace {

const int START_LENGTH = 6;

bool isAscii(const QString &theText)
{
    return std::all_of(theText.cbegin(), theText.cend(), [](QChar theChar) { return theChar.unicode() < 0x80; });
}

/// theEntry in theKept unless an earlier template holds it.
template <typename Entry>
void keepFirst(Entry *theKept, const Entry &theEntry)
{
    if (!theKept->value || theEntry.order < theKept->order)
        *theKept = theEntry;
}

} // namespace

void RVTemplateNameIndex::add(RVTemplate *theTemplate, bool theAppend)
{
    const Entry entry {theAppend ? ++myBack : --myFront, theTemplate};
    const QString uniqueName = theTemplate->uniqueName();
    keepFirst(&myTexts[theTemplate->name()].named, entry);
    Roles &unique = myTexts[uniqueName];
    keepFirst(&unique.named, entry);
    keepFirst(&unique.unique, entry);
    keepFirst(&myUniqueNames[uniqueName], entry);
    myUniqueNameStarts.insert(qHash(uniqueName.leftRef(START_LENGTH)));
    for (const QString &variant : theTemplate->nameVariants())
        keepFirst(&myTexts[variant].variant, entry);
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
    myUniqueNames.clear();
    myUniqueNameStarts.clear();
}

RVTemplate *RVTemplateNameIndex::firstNamed(const QString &theText) const
{
    const auto found = myTexts.constFind(theText);
    return found == myTexts.constEnd() ? nullptr : found->named.value;
}

bool RVTemplateNameIndex::hasUniqueName(const QString &theUniqueName) const
{
    const auto found = myTexts.constFind(theUniqueName);
    return found != myTexts.constEnd() && found->unique.value;
}

RVTemplate *RVTemplateNameIndex::firstWithUniqueNamePrefix(const QString &thePrefix) const
{
    if (thePrefix.size() >= START_LENGTH && !myUniqueNameStarts.contains(qHash(thePrefix.leftRef(START_LENGTH))))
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

RVTemplate *RVTemplateNameIndex::firstWithNameVariant(const QString &theText) const
{
    const Entry asGiven = myTexts.value(theText).variant;
    // ASCII reads back as itself.
    if (isAscii(theText))
        return asGiven.value;
    const Entry reread = myTexts.value(QString::fromUtf8(theText.toLatin1())).variant;
    if (!reread.value || (asGiven.value && asGiven.order < reread.order))
        return asGiven.value;
    return reread.value;
}
