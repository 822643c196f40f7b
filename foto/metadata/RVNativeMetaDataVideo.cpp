/*
 * Presets a generic metadata set for a video from the file's properties alone, without opening its
 * contents; the inherited setters can still change each value later.
 */
#include "foto/metadata/RVNativeMetaDataVideo.h"

#include "imageloader/formats/RVVideoFrameDescriptor.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
const int PREFERRED_SIDE = 300;
}

RVNativeMetaDataVideo::RVNativeMetaDataVideo(const QFileInfo &theFile, const RVVideoFrameDescriptor &)
{
    setPreferredSize(QSize(PREFERRED_SIDE, PREFERRED_SIDE));
    // A file that does not exist has no modification time, which leaves the set invalid.
    setPictureTaken(theFile.lastModified());
}

RVNativeMetaDataVideo::RVNativeMetaDataVideo(const RVNativeMetaDataVideo &) = default;

RVNativeMetaDataVideo::~RVNativeMetaDataVideo() = default;

RVNativeMetaData *RVNativeMetaDataVideo::clone() const
{
    return new RVNativeMetaDataVideo(*this);
}
