#pragma once

#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinition.h"

class RVDecorationClipart;

/// A clip-art element (CLIPARTAREA) named by its unique name; the object is looked up by
/// name each time it is asked for, never kept.
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionClipart : public RVTemplateAreaDefinition
{
public:
    RVTemplateAreaDefinitionClipart(const RVAreaDescription &theDescription, const QString &theUniqueName,
                                    RVAreaPositioningConstraint theConstraint);
    /// A missing "uniqueName" reads as an empty but set name.
    RVTemplateAreaDefinitionClipart(const QDomElement &theElement, const QSizeF &theTotalSize);
    RVTemplateAreaDefinitionClipart(const RVTemplateAreaDefinitionClipart &theSource, RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(CLIPARTAREA); }
    /// A name has been set, an empty one included.
    virtual bool hasClipart() const;

    QString clipart() const { return myUniqueName; }
    void setClipart(const QString &theUniqueName) { myUniqueName = theUniqueName; }
    /// Null without a name or when no clip art bears it.
    RVDecorationClipart *clipartAsObject() const;

    bool operator==(const RVTemplateAreaDefinitionClipart &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionClipart &theOther) const { return !(*this == theOther); }

private:
    QString myUniqueName;
};
