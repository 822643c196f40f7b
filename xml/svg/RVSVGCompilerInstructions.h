#pragma once

#include "rvxml_export.h"
#include "xml/svg/RVSVGCompilerInstruction.h"

#include <QList>
#include <QMultiMap>
#include <QString>

/*
 * Changes for the elements that carry the key attribute (for calendars "ruma:cal"), by
 * the attribute's value. A key's instructions are applied from the most recently added
 * to the earliest added, so the earliest added one wins.
 */
class RVXML_EXPORT RVSVGCompilerInstructions
{
public:
    RVSVGCompilerInstructions();
    explicit RVSVGCompilerInstructions(const QString &theAttributeName);

    void setAttributeName(const QString &theAttributeName);
    QString attributeName() const;
    void setDescription(const QString &theDescription);
    QString description() const;

    void addInstruction(const QString &theKey, const RVSVGCompilerInstruction &theInstruction);
    void addInstruction(const QString &theKey, const QString &theText);
    void addInstruction(const QString &theKey, const QString &theAttribute, const QString &theValue);

    /// The key's instructions, most recently added first.
    QList<RVSVGCompilerInstruction> replacements(const QString &theKey) const;
    QMultiMap<QString, RVSVGCompilerInstruction> allReplacements() const;

    /// No instruction (name and description do not count).
    bool isEmpty() const;
    /// The hash of the description.
    uint hashValue() const;
    bool operator==(const RVSVGCompilerInstructions &theOther) const;
    bool operator!=(const RVSVGCompilerInstructions &theOther) const;

private:
    QString myAttributeName;
    QString myDescription;
    QMultiMap<QString, RVSVGCompilerInstruction> myReplacements;
};
