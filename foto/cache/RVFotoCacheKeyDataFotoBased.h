/*
 * Declares the key data that match when both photo and size are equal.
 */
#pragma once

#include "foto/cache/RVFotoCacheKeyData.h"
#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QSize>

/// A photo and a size bucket.
class RVFOTO_EXPORT RVFotoCacheKeyDataFotoBased : public RVFotoCacheKeyData
{
public:
    RVFotoCacheKeyDataFotoBased(const RVFoto &theFoto, const QSize &theSize);

    RVFotoCacheKeyData *clone() const override;
    bool operator==(const RVFotoCacheKeyData &theOther) const override;
    uint hash() const override;

private:
    // Const, as equality and hash rest on these members and must not change while a key is filed.
    const RVFoto myFoto;
    const QSize mySize;
};
