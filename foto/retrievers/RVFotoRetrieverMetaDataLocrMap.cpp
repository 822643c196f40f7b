/*
 * Derives photo metadata from a map configuration without touching a file.
 */
#include "foto/retrievers/RVFotoRetrieverMetaDataLocrMap.h"

#include <cmath>

RVFotoRetrieverMetaDataLocrMap::RVFotoRetrieverMetaDataLocrMap(const RVLocrMapConfig &theConfig)
    : myConfig(theConfig)
{
}

RVFotoRetrieverMetaDataLocrMap::~RVFotoRetrieverMetaDataLocrMap() = default;

RVFotoMetaData RVFotoRetrieverMetaDataLocrMap::metaData()
{
    RVFotoMetaData value;
    value.setPictureTaken(QDateTime::currentDateTime());
    const QSizeF preview = myConfig.previewSize();
    // The preview size is fractional and is rounded per side, not truncated: 299.6 x 200.4 becomes
    // 300 x 200.
    value.setPreferredSize(QSize(int(std::round(preview.width())), int(std::round(preview.height()))));
    value.setGeoPosition(myConfig.geoPosition());
    return value;
}
