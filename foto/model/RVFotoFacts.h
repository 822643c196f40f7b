#pragma once

#include "foto/metadata/RVFotoMetaData.h"
#include "rvfoto_export.h"

#include <QFileInfo>

class RVFoto;

/*
 * The facts of a photo that the caches hold, as the photo model and the retrievers below
 * the caches ask for them (RVInstalled<RVFotoFacts>): the answers of the access facade,
 * RVFotoAccess, whose functions of the same names these are, which installs them.
 */
class RVFOTO_EXPORT RVFotoFacts
{
public:
    virtual ~RVFotoFacts();

    virtual RVFotoMetaData metaData(const RVFoto &theFoto) const = 0;
    virtual int adobeRating(const RVFoto &theFoto) const = 0;
    virtual quint32 pictureTakenEpoch(const RVFoto &theFoto) const = 0;
    virtual QFileInfo localFileInfo(const RVFoto &theFoto) const = 0;
    virtual bool isVideo(const RVFoto &theFoto) const = 0;
};
