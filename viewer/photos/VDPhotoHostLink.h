#pragma once

#include "VDCommunicationWithVKH.h"

#include <QString>

#include <functional>

class VDPhoto;

/*
 * What a photo needs of the link with the host editor. The link connects its senders here;
 * while none is connected nothing is sent. GUI thread only.
 */
namespace VDPhotoHostLink {
/// ReplaceImageInArea: the host shows theFilePath in its area theImageArea.
using ReplaceImageSender = std::function<void(unsigned int theImageArea, const QString &theFilePath)>;
/// ImageChanged: the host reloads theFilePath.
using ImageChangedSender = std::function<void(const QString &theFilePath)>;
/// Marks or orders the photo at theAbsoluteFilePath in theOrderMode.
using MarkForOrderHandler =
    std::function<void(VDCommunicationWithVKH::VDPhotoToolStartMode theOrderMode, const QString &theAbsoluteFilePath,
                       unsigned int theCount, bool theOrderImage)>;

void setSenders(const ReplaceImageSender &theReplaceImage, const ImageChangedSender &theImageChanged);
void setMarkForOrderHandler(const MarkForOrderHandler &theHandler);

void sendMessageReplaceImage(unsigned int theImageArea, const QString &theFilePath);
void sendMessageImageChanged(const QString &theFilePath);
/// Marks or orders thePhoto by the absolute path of its file; nothing without a photo.
void applyMarkForOrder(VDCommunicationWithVKH::VDPhotoToolStartMode theOrderMode, const VDPhoto *thePhoto,
                       unsigned int theCount = 1, bool theOrderImage = false);
} // namespace VDPhotoHostLink
