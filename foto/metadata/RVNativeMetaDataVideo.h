#pragma once

#include "foto/metadata/RVNativeMetaDataGeneric.h"
#include "rvfoto_export.h"

class QFileInfo;
class RVVideoFrameDescriptor;

/*
 * The metadata of a video file: a generic set preset with a 300 x 300 preferred size and the
 * file's last change as the capture time. Every frame of a video gets the same set.
 */
class RVFOTO_EXPORT RVNativeMetaDataVideo : public RVNativeMetaDataGeneric
{
public:
    RVNativeMetaDataVideo(const QFileInfo &theFile, const RVVideoFrameDescriptor &theFrame);
    RVNativeMetaDataVideo(const RVNativeMetaDataVideo &theOther);
    ~RVNativeMetaDataVideo() override;

    RVNativeMetaData *clone() const override;
};
