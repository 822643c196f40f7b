#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVMultiColorConfig.h"

#include <QDomNamedNodeMap>
#include <QSharedDataPointer>

class RVTemplateBackgroundDefinitionImpl;

/*
 * The background part of a template: which background it is (its id), its multicolour
 * variant and whether it may be centred. Implicitly shared; the copy with a variant
 * detaches.
 */
class RVTEMPLATES_EXPORT RVTemplateBackgroundDefinition
{
public:
    RVTemplateBackgroundDefinition();
    RVTemplateBackgroundDefinition(bool theNeverCenter, int theID, const RVMultiColorConfig &theConfig);
    /// From the attributes of a background template element.
    explicit RVTemplateBackgroundDefinition(const QDomNamedNodeMap &theAttributes);
    RVTemplateBackgroundDefinition(const RVTemplateBackgroundDefinition &theOther, const RVMultiColorConfig &theConfig);
    RVTemplateBackgroundDefinition(const RVTemplateBackgroundDefinition &theOther);
    RVTemplateBackgroundDefinition &operator=(const RVTemplateBackgroundDefinition &theOther);
    virtual ~RVTemplateBackgroundDefinition();

    virtual bool operator==(const RVTemplateBackgroundDefinition &theOther) const;
    bool operator!=(const RVTemplateBackgroundDefinition &theOther) const { return !(*this == theOther); }
    /// hue × 1000 + fading + background id.
    virtual int hashKey() const;

    /// The multicolour id for a valid variant, else the detected id.
    int backgroundID() const;
    bool neverCenterBackground() const;
    RVMultiColorConfig multiColorConfig() const;
    bool isMultiColor() const;
    bool isSuitableForMultiColor() const;
    /// What isSuitableForMultiColor() of the definition read from theAttributes answers,
    /// without reading the rest.
    static bool isSuitableForMultiColor(const QDomNamedNodeMap &theAttributes);
    bool hasCompatibleMultiColorConfig(const RVMultiColorConfig &theConfig) const;

private:
    QSharedDataPointer<RVTemplateBackgroundDefinitionImpl> d;
};
