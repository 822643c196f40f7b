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

/// theEntry under theKey unless an earlier template holds it.
template <typename Table, typename Entry>
void keepFirst(Table *theTable, const QString &theKey, const Entry &theEntry)
{
    const auto known = theTable->find(theKey);
    if (known == theTable->end())
        theTable->insert(theKey, theEntry);
    else if (theEntry.order < known->order)
        *known = theEntry;
}

} // namespace

void RVTemplateNameIndex::add(RVTemplate *theTemplate, bool theAppend)
{
    const Entry entry {theAppend ? ++myBack : --myFront, theTemplate};
    const QString uniqueName = theTemplate->uniqueName();
    keepFirst(&myNames, theTemplate->name(), entry);
    keepFirst(&myNames, uniqueName, entry);
    keepFirst(&myUniqueNames, uniqueName, entry);
    myUniqueNameStarts.insert(qHash(uniqueName.leftRef(START_LENGTH)));
    for (const QString &variant : theTemplate->nameVariants())
        keepFirst(&myNameVariants, variant, entry);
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
    myNames.clear();
    myUniqueNames.clear();
    myUniqueNameStarts.clear();
    myNameVariants.clear();
}

RVTemplate *RVTemplateNameIndex::firstNamed(const QString &theText) const
{
    return myNames.value(theText).value;
}

bool RVTemplateNameIndex::hasUniqueName(const QString &theUniqueName) const
{
    return myUniqueNames.contains(theUniqueName);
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
    const Entry asGiven = myNameVariants.value(theText);
    // ASCII reads back as itself.
    if (isAscii(theText))
        return asGiven.value;
    const Entry reread = myNameVariants.value(QString::fromUtf8(theText.toLatin1()));
    if (!reread.value || (asGiven.value && asGiven.order < reread.order))
        return asGiven.value;
    return reread.value;
}
