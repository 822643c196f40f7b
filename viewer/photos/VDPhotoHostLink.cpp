/*
 * Passes a photo's messages on to functions registered from outside, so photo code needs no direct
 * tie to the sender. The three functions start empty, and the sending calls test for that, as
 * calling an empty std::function throws. Registering again replaces the earlier function.
 */
#include "VDPhotoHostLink.h"

#include "VDPhoto.h"

namespace {
VDPhotoHostLink::ReplaceImageSender ourReplaceImage;
VDPhotoHostLink::ImageChangedSender ourImageChanged;
VDPhotoHostLink::MarkForOrderHandler ourMarkForOrder;
} // namespace

void VDPhotoHostLink::setSenders(const ReplaceImageSender &theReplaceImage, const ImageChangedSender &theImageChanged)
{
    ourReplaceImage = theReplaceImage;
    ourImageChanged = theImageChanged;
}

void VDPhotoHostLink::setMarkForOrderHandler(const MarkForOrderHandler &theHandler)
{
    ourMarkForOrder = theHandler;
}

void VDPhotoHostLink::sendMessageReplaceImage(unsigned int theImageArea, const QString &theFilePath)
{
    if (ourReplaceImage)
        ourReplaceImage(theImageArea, theFilePath);
}

void VDPhotoHostLink::sendMessageImageChanged(const QString &theFilePath)
{
    if (ourImageChanged)
        ourImageChanged(theFilePath);
}

// The handler gets the path as text, so it does not depend on how long the photo lives.
void VDPhotoHostLink::applyMarkForOrder(VDCommunicationWithVKH::VDPhotoToolStartMode theOrderMode,
                                        const VDPhoto *thePhoto, unsigned int theCount, bool theOrderImage)
{
    if (thePhoto && ourMarkForOrder)
        ourMarkForOrder(theOrderMode, thePhoto->fileInfo().absoluteFilePath(), theCount, theOrderImage);
}
