#pragma once

#include "rvxml_export.h"

#include <QString>

/// One change the SVG compiler makes to an element: a new text or a new attribute value.
class RVXML_EXPORT RVSVGCompilerInstruction
{
public:
    enum Type : qint32 { NO_INSTRUCTION = 0, TEXT_INSTRUCTION = 1, ATTRIBUTE_INSTRUCTION = 2 };

    /// Does nothing.
    RVSVGCompilerInstruction();
    /// Replaces the element's text.
    explicit RVSVGCompilerInstruction(const QString &theValue);
    /// Sets theAttribute to theValue.
    RVSVGCompilerInstruction(const QString &theAttribute, const QString &theValue);

    Type type() const;
    QString targetValue() const;
    QString targetAttribute() const;

    bool operator==(const RVSVGCompilerInstruction &theOther) const;

private:
    Type myType = NO_INSTRUCTION;
    QString myTargetValue;
    QString myTargetAttribute;
};
