#pragma once

#include "viewer/host/VDCommunicationWithVKH.h"

class VDPhoto;

/*
 * What the main window asks of the host link when it marks or orders a photo or hands
 * control back to the host. This default goes to the process-wide VDCommunicationWithVKH;
 * tests put a recording stand-in in its place.
 */
class VDOrderHostLink
{
public:
    virtual ~VDOrderHostLink() = default;

    virtual void applyMarkForOrder(VDCommunicationWithVKH::VDPhotoToolStartMode theMode, const VDPhoto *thePhoto,
                                   uint theCount, bool theOrderImage)
    {
        VDCommunicationWithVKH::instance()->applyMarkForOrder(theMode, thePhoto, theCount, theOrderImage);
    }
    virtual void startVKH() { VDCommunicationWithVKH::instance()->startVKH(); }
    virtual void sendMessageActivateVKH() { VDCommunicationWithVKH::instance()->sendMessageActivateVKH(); }
};
