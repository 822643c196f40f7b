#pragma once

#include "rvtemplates_export.h"
#include "templates/registry/RVMultiColorConfig.h"

#include <QDomNamedNodeMap>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>

/// The shared data of RVTemplateBackgroundDefinition.
class RVTEMPLATES_EXPORT RVTemplateBackgroundDefinitionImpl : public QSharedData
{
public:
    RVTemplateBackgroundDefinitionImpl() = default;
    RVTemplateBackgroundDefinitionImpl(const RVTemplateBackgroundDefinitionImpl &) = default;
    virtual ~RVTemplateBackgroundDefinitionImpl();
    virtual bool operator==(const RVTemplateBackgroundDefinitionImpl &theOther) const;
    virtual int hashKey() const { return myHashKey; }

    /// The id a background's name or file name carries; see the rules in the source.
    int detectBackgroundID(const QString &theName, const QString &theFileName) const;
    void updateHashKey();

    RVMultiColorConfig myMultiColorConfig;
    int myMultiColorID = 0;
    int myBackgroundID = 0;
    bool myNeverCenter = false;
    int myHashKey = 0;
};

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
    RVTemplateBackgroundDefinition(const RVTemplateBackgroundDefinition &) = default;
    RVTemplateBackgroundDefinition &operator=(const RVTemplateBackgroundDefinition &) = default;
    virtual ~RVTemplateBackgroundDefinition();

    virtual bool operator==(const RVTemplateBackgroundDefinition &theOther) const;
    bool operator!=(const RVTemplateBackgroundDefinition &theOther) const { return !(*this == theOther); }
    /// hue × 1000 + fading + background id.
    virtual int hashKey() const { return myImpl->hashKey(); }

    /// The multicolour id for a valid variant, else the detected id.
    int backgroundID() const;
    bool neverCenterBackground() const { return myImpl->myNeverCenter; }
    RVMultiColorConfig multiColorConfig() const { return myImpl->myMultiColorConfig; }
    bool isMultiColor() const { return myImpl->myMultiColorConfig.isValid(); }
    bool isSuitableForMultiColor() const { return myImpl->myMultiColorID != 0; }
    /// What isSuitableForMultiColor() of the definition read from theAttributes answers,
    /// without reading the rest.
    static bool isSuitableForMultiColor(const QDomNamedNodeMap &theAttributes);
    bool hasCompatibleMultiColorConfig(const RVMultiColorConfig &theConfig) const;

private:
    QExplicitlySharedDataPointer<RVTemplateBackgroundDefinitionImpl> myImpl;
};
