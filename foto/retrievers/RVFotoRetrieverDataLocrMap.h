#pragma once

#include "foto/retrievers/RVFotoRetrieverData.h"
#include "geolocation/map/RVLocrMapConfig.h"
#include "rvfoto_export.h"

#include <QFileInfo>

/*
 * The pixels and the file of a rendered map: its preview image, kept in the temporary
 * directory under the map's file-name hint and downloaded only when it is not there.
 */
class RVFOTO_EXPORT RVFotoRetrieverDataLocrMap : public RVFotoRetrieverData
{
public:
    explicit RVFotoRetrieverDataLocrMap(const RVLocrMapConfig &theConfig);
    ~RVFotoRetrieverDataLocrMap() override;

    /// The preview image at any size: the loader scales it.
    RVDrawable drawable(const QSize &theSize) override;
    QByteArray file(const RVMediaFormat &theFormat) override;
    RVFoto foto() const override;

    /// The preview's file, downloaded when it does not exist yet.
    QFileInfo getFileInfo();

private:
    RVLocrMapConfig myConfig;
};
