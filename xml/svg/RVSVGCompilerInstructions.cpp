/*
 * Collects replacement instructions in a multimap from key to instruction, beside an attribute
 * name and a description. The two text overloads of addInstruction() wrap their arguments in an
 * instruction and hand it to the first overload, so the map has a single way in. Readers get
 * copies, which later additions do not change.
 */
#include "xml/svg/RVSVGCompilerInstructions.h"

#include <QHash>

RVSVGCompilerInstructions::RVSVGCompilerInstructions() = default;

RVSVGCompilerInstructions::RVSVGCompilerInstructions(const QString &theAttributeName)
    : myAttributeName(theAttributeName)
{
}

void RVSVGCompilerInstructions::setAttributeName(const QString &theAttributeName)
{
    myAttributeName = theAttributeName;
}

QString RVSVGCompilerInstructions::attributeName() const
{
    return myAttributeName;
}

void RVSVGCompilerInstructions::setDescription(const QString &theDescription)
{
    myDescription = theDescription;
}

QString RVSVGCompilerInstructions::description() const
{
    return myDescription;
}

void RVSVGCompilerInstructions::addInstruction(const QString &theKey, const RVSVGCompilerInstruction &theInstruction)
{
    // Inserting into a multimap keeps what is already stored under the key, so adding an equal
    // instruction twice gives two entries.
    myReplacements.insert(theKey, theInstruction);
}

void RVSVGCompilerInstructions::addInstruction(const QString &theKey, const QString &theText)
{
    addInstruction(theKey, RVSVGCompilerInstruction(theText));
}

void RVSVGCompilerInstructions::addInstruction(const QString &theKey, const QString &theAttribute,
                                               const QString &theValue)
{
    addInstruction(theKey, RVSVGCompilerInstruction(theAttribute, theValue));
}

QList<RVSVGCompilerInstruction> RVSVGCompilerInstructions::replacements(const QString &theKey) const
{
    return myReplacements.values(theKey);
}

QMultiMap<QString, RVSVGCompilerInstruction> RVSVGCompilerInstructions::allReplacements() const
{
    return myReplacements;
}

bool RVSVGCompilerInstructions::isEmpty() const
{
    return myReplacements.isEmpty();
}

uint RVSVGCompilerInstructions::hashValue() const
{
    // Equal objects have equal descriptions, so the hash agrees with operator==. Objects that
    // differ only in name or instructions share it.
    return qHash(myDescription, 0);
}

bool RVSVGCompilerInstructions::operator==(const RVSVGCompilerInstructions &theOther) const
{
    // The maps are compared entry by entry, so the same instructions added under one key in
    // another order make the objects unequal.
    return myAttributeName == theOther.myAttributeName && myDescription == theOther.myDescription &&
        myReplacements == theOther.myReplacements;
}

bool RVSVGCompilerInstructions::operator!=(const RVSVGCompilerInstructions &theOther) const
{
    return !(*this == theOther);
}
