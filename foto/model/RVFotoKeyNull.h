/*
 * Declares a key with no fields of its own, so its answers do not depend on how or when an
 * instance was made.
 */
#pragma once

#include "foto/model/RVFotoKey.h"
#include "rvfoto_export.h"

/// The key of the null photo: no URL, no resources, hash 0, hint "INVALID", invalid.
class RVFOTO_EXPORT RVFotoKeyNull : public RVFotoKey
{
public:
    RVFotoKeyNull();
    RVFotoKeyNull(const RVFotoKeyNull &theOther);
    ~RVFotoKeyNull() override;

    QUrl url() const override;
    QString description() const override;
    RVResourceIDSet resources() const override;
    QString filenameHint() const override;
    RVMediaFormatList convertableFileFormats() const override;
    RVMediaFormat mediaFormat() const override;
    bool isLocalFile() const override;
    RVFotoKey *clone() const override;
    // A constant, so null keys share one bucket in a hashed container.
    uint hash() const override;
    bool isValid() const override;
    RVFotoRetrieverInterface *createRetrieverInterface() const override;
};
