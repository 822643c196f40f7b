#pragma once

#include "foto/model/RVFotoKey.h"
#include "geolocation/map/RVLocrMapConfig.h"
#include "rvfoto_export.h"

/// A map image rendered by the map service, known by the map's file-name hint.
class RVFOTO_EXPORT RVFotoKeyLocrMap : public RVFotoKey
{
public:
    explicit RVFotoKeyLocrMap(const RVLocrMapConfig &theConfig);
    RVFotoKeyLocrMap(const RVFotoKeyLocrMap &theOther);
    ~RVFotoKeyLocrMap() override;

    QUrl url() const override;
    QString description() const override;
    RVResourceIDSet resources() const override;
    QString filenameHint() const override;
    RVMediaFormatList convertableFileFormats() const override;
    RVMediaFormat mediaFormat() const override;
    bool isLocalFile() const override;
    bool isLocrMap() const override;
    RVFotoKey *clone() const override;
    uint hash() const override;
    bool isValid() const override;
    RVFotoRetrieverInterface *createRetrieverInterface() const override;

    using RVFotoKey::operator<;
    using RVFotoKey::operator==;
    using RVFotoKey::operator!=;
    /// Compare the map configurations.
    virtual bool operator<(const RVFotoKeyLocrMap &theOther) const;
    virtual bool operator==(const RVFotoKeyLocrMap &theOther) const;
    virtual bool operator!=(const RVFotoKeyLocrMap &theOther) const;

    RVLocrMapConfig config() const { return myConfig; }

private:
    const RVLocrMapConfig myConfig;
    // Read once: the configuration's queries are not made for many threads at once.
    const QUrl myPreviewUrl;
    const bool myPrintUrlValid;
    const QString myHint;
    const RVResourceIDSet myResources;
};
