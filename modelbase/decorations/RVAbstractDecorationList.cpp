/*
 * Looks decorations up by id, name, production id or drag data, and derives filtered or reordered
 * lists that share the same pointers. Drag data is decoded by readMimeStrings() and resolved
 * through the hash of byUniqueName(): the constructor searches the registry's decorations, find()
 * only this list. The filters keep the order and ask each decoration for its type and effective
 * categories. Of the methods, only rotate() changes an existing list.
 */
#include "modelbase/decorations/RVAbstractDecorationList.h"

#include "modelbase/decorations/RVAbstractDecoration.h"
#include "modelbase/decorations/RVDecorationRegistry.h"
#include "modelbase/log/RVModelBaseLog.h"

#include <QDataStream>
#include <QHash>
#include <QMimeData>

// RVDecorationListModel offers its drags under this type and readMimeStrings() asks for it; both
// sides must agree or a drop finds nothing.
const QString RVAbstractDecorationList::MIME_TYPE = QStringLiteral("application/vkh.clipartOrFading");

namespace {

// The first entry of each unique name, so that many names cost one pass over the list.
QHash<QString, RVAbstractDecoration *> byUniqueName(const RVAbstractDecorationList &theList)
{
    QHash<QString, RVAbstractDecoration *> names;
    names.reserve(theList.size());
    for (RVAbstractDecoration *decoration : theList) {
        const QString name = decoration->uniqueName();
        // insert() would replace an earlier entry. Keeping the first gives the same answer as
        // find() by name.
        if (!names.contains(name))
            names.insert(name, decoration);
    }
    return names;
}

} // namespace

RVAbstractDecorationList::RVAbstractDecorationList(const QMimeData *theData)
{
    const QStringList strings = readMimeStrings(theData);
    // Null or foreign drag data ends here, before the registry is asked for its decorations.
    if (strings.isEmpty())
        return;
    const QHash<QString, RVAbstractDecoration *> names = byUniqueName(RVDecorationRegistry::instance()->decorations());
    for (const QString &text : strings) {
        // "clipart_a.svg\nclipart_b.svg" appends two entries. A name that occurs twice is appended
        // twice, and an empty string is looked up as one empty name.
        for (const QString &name : text.split(QLatin1Char('\n'))) {
            if (RVAbstractDecoration *decoration = names.value(name))
                append(decoration);
            else
                qCWarning(rvModelBaseLog) << "not found:" << name;
        }
    }
}

QStringList RVAbstractDecorationList::readMimeStrings(const QMimeData *theData)
{
    QStringList strings;
    if (!theData)
        return strings;
    // data() returns an empty array for a type the drag does not offer; the stream is then at its
    // end and the result is empty.
    const QByteArray bytes = theData->data(MIME_TYPE);
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        QString text;
        stream >> text;
        // A truncated or odd-sized string ends the data: nothing after it can be trusted.
        if (stream.status() != QDataStream::Ok)
            break;
        strings.append(text);
    }
    return strings;
}

void RVAbstractDecorationList::rotate(int theCount)
{
    // Has to precede the modulo, which is undefined for a size of 0.
    if (isEmpty())
        return;
    // Whole rounds are dropped: with five entries, 7 becomes 2 and a b c d e turns into c d e a b.
    // A negative count leaves a remainder of at most 0, so the loop does not run.
    const int turns = theCount % size();
    for (int turn = 0; turn < turns; ++turn)
        append(takeFirst());
}

QList<RVJig *> RVAbstractDecorationList::toJigList() const
{
    // A QList of derived pointers does not convert to one of base pointers, so the entries are
    // copied singly.
    QList<RVJig *> jigs;
    jigs.reserve(size());
    for (RVAbstractDecoration *decoration : *this)
        jigs.append(decoration);
    return jigs;
}

// Shared ids collapse into one, and the 0 of decorations without an id is included.
QSet<int> RVAbstractDecorationList::collectAllDesignElementIds() const
{
    QSet<int> ids;
    for (const RVAbstractDecoration *decoration : *this)
        ids.insert(decoration->designElementID());
    return ids;
}

RVAbstractDecoration *RVAbstractDecorationList::find(int theDesignElementId) const
{
    // Several decorations may carry 0 for want of an id, so a match would be arbitrary.
    if (theDesignElementId == 0)
        return nullptr;
    for (RVAbstractDecoration *decoration : *this) {
        if (decoration->designElementID() == theDesignElementId)
            return decoration;
    }
    return nullptr;
}

RVAbstractDecoration *RVAbstractDecorationList::find(const QString &theUniqueName) const
{
    for (RVAbstractDecoration *decoration : *this) {
        if (decoration->uniqueName() == theUniqueName)
            return decoration;
    }
    return nullptr;
}

RVAbstractDecoration *RVAbstractDecorationList::findProdId(const QString &theProductionId) const
{
    // A decoration without a source file has an empty production id and would otherwise match.
    if (theProductionId.isEmpty())
        return nullptr;
    for (RVAbstractDecoration *decoration : *this) {
        if (decoration->productionId() == theProductionId)
            return decoration;
    }
    return nullptr;
}

RVAbstractDecoration *RVAbstractDecorationList::find(const QMimeData *theData) const
{
    const QStringList strings = readMimeStrings(theData);
    if (strings.isEmpty())
        return nullptr;
    // Built from this list, so a decoration the registry knows but this list lacks is not found.
    const QHash<QString, RVAbstractDecoration *> names = byUniqueName(*this);
    for (const QString &text : strings) {
        if (RVAbstractDecoration *decoration = names.value(text))
            return decoration;
    }
    return nullptr;
}

RVAbstractDecorationList RVAbstractDecorationList::sortFavouritesFirst() const
{
    RVAbstractDecorationList favourites;
    RVAbstractDecorationList others;
    // One pass that keeps the order within each part: a B c D with favourites B and D becomes B D
    // a c.
    for (RVAbstractDecoration *decoration : *this)
        (decoration->isFavorite() ? favourites : others).append(decoration);
    favourites.append(others);
    return favourites;
}

RVAbstractDecorationList RVAbstractDecorationList::filter(const RVThematicCategorySet &theCategories) const
{
    RVAbstractDecorationList passed;
    for (RVAbstractDecoration *decoration : *this) {
        // Goes by the effective categories, so a recycled entry passes only when the recycle bin
        // is asked for.
        if (decoration->isInCategory(theCategories))
            passed.append(decoration);
    }
    return passed;
}

RVAbstractDecorationList RVAbstractDecorationList::filter(RVJigType theType) const
{
    RVAbstractDecorationList passed;
    for (RVAbstractDecoration *decoration : *this) {
        if (decoration->hasType(theType))
            passed.append(decoration);
    }
    return passed;
}

RVAbstractDecorationList RVAbstractDecorationList::filter(RVJigType theType, const RVThematicCategorySet &theCategories,
                                                          const RVThematicCategorySet &thePrimaryCategories) const
{
    // Lifts only the primary test; the type and theCategories still apply.
    const bool allPrimary = thePrimaryCategories.contains(RVThematicCategory::categoryAll());
    RVAbstractDecorationList passed;
    for (RVAbstractDecoration *decoration : *this) {
        // The two sets may be met by different categories: an entry in A and B passes for {A} with
        // primary {B}. The type is compared first, as each category test builds a set.
        if (decoration->hasType(theType) && decoration->isInCategory(theCategories) &&
            (allPrimary || decoration->isInCategory(thePrimaryCategories)))
            passed.append(decoration);
    }
    return passed;
}
