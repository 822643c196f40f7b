#pragma once

#include "rvtemplates_export.h"

#include <QDomElement>

/*
 * The rotation in whole degrees a template proposes for its photos, when it proposes one.
 * Held in 0 to 359; written to the template formats as the attribute "defaultRotation".
 */
class RVTEMPLATES_EXPORT RVTemplateDefaultRotation
{
public:
    RVTemplateDefaultRotation(bool theDefined = false, int theRotation = 0);
    /// Undefined without the attribute or when it is no decimal integer.
    explicit RVTemplateDefaultRotation(const QDomElement &theElement);

    bool isDefined() const { return myDefined; }
    int rotation() const { return myRotation; }

    /// theRotation brought into 0 to 359; a file may hold any int, so no stepping by 360.
    static int normalizeRotation(int theRotation);

    bool operator==(const RVTemplateDefaultRotation &theOther) const;
    bool operator!=(const RVTemplateDefaultRotation &theOther) const { return !(*this == theOther); }

    /// Writes "defaultRotation" only when defined.
    void buildXML(QDomElement *theElement) const;

private:
    bool myDefined = false;
    int myRotation = 0;
};
