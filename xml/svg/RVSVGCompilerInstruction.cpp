/*
 * Holds one change as a plain value. The constructor chosen fixes the type, and the compiler
 * branches on type() to decide which targets to read.
 */
#include "xml/svg/RVSVGCompilerInstruction.h"

RVSVGCompilerInstruction::RVSVGCompilerInstruction() = default;

// The target attribute stays empty, as a text change needs none.
RVSVGCompilerInstruction::RVSVGCompilerInstruction(const QString &theValue)
    : myType(TEXT_INSTRUCTION)
    , myTargetValue(theValue)
{
}

RVSVGCompilerInstruction::RVSVGCompilerInstruction(const QString &theAttribute, const QString &theValue)
    : myType(ATTRIBUTE_INSTRUCTION)
    , myTargetValue(theValue)
    , myTargetAttribute(theAttribute)
{
}

RVSVGCompilerInstruction::Type RVSVGCompilerInstruction::type() const
{
    return myType;
}

QString RVSVGCompilerInstruction::targetValue() const
{
    return myTargetValue;
}

QString RVSVGCompilerInstruction::targetAttribute() const
{
    return myTargetAttribute;
}

// The type counts too: a text "a" differs from an attribute set to "a".
bool RVSVGCompilerInstruction::operator==(const RVSVGCompilerInstruction &theOther) const
{
    return myType == theOther.myType && myTargetValue == theOther.myTargetValue &&
        myTargetAttribute == theOther.myTargetAttribute;
}
