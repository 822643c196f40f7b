/*
 * Declares key data that match on their text alone, with no photo or size involved.
 */
#pragma once

#include "foto/cache/RVFotoCacheKeyData.h"
#include "rvfoto_export.h"

#include <QString>

/// A key named by a text.
class RVFOTO_EXPORT RVFotoCacheKeyDataIdBased : public RVFotoCacheKeyData
{
public:
    explicit RVFotoCacheKeyDataIdBased(const QString &theId);

    RVFotoCacheKeyData *clone() const override;
    bool operator==(const RVFotoCacheKeyData &theOther) const override;
    uint hash() const override;

private:
    // Equality and hash both rest on this text.
    const QString myId;
};
