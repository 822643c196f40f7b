#pragma once

#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/tests/control/VDControllerFixture.h"
#include "viewer/tests/host/VDHostLinkFixture.h"

/*
 * The controller of the tests beside a fake host over real local sockets, paired as
 * VDHostLinkFixture pairs them. After each test the collection is emptied without questions
 * and the start mode is the default again.
 */
class VDControllerHostFixture : public VDHostLinkFixture
{
protected:
    void SetUp() override
    {
        VDControllerFixture::startUp();
        VDHostLinkFixture::SetUp();
    }
    void TearDown() override
    {
        VDControllerFixture::endTest();
        VDPhotoToolConfig::instance()->setShowMarkForOrderButton(VDCommunicationWithVKH::MARK_FOR_ORDER);
    }

    static const VDPhoto *current() { return VDControllerFixture::current(); }
};
