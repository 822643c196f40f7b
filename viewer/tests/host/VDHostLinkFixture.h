#pragma once

#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/host/VDInterApplicationMessageHandler.h"
#include "viewer/tests/host/VDFakeHost.h"

#include <gtest/gtest.h>

/*
 * The viewer's host link (the process-wide VDCommunicationWithVKH) paired with a fresh
 * fake host: both clients connected, names exchanged, records cleared. Tests drive the
 * host through myHost and look at what it recorded.
 */
class VDHostLinkFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myHost.listen());
        myLink = VDCommunicationWithVKH::instance();
        myClient = myLink->messageHandler()->client();
        myClient->abort();
        myClient->clearMessageQueue();
        myLink->messageHandler()->setClientName(myHost.serverName());
        ASSERT_TRUE(myClient->connectToServer());
        ASSERT_TRUE(myHost.connectToViewer());
        const QString viewerName = QStringLiteral("<StartClientHost>marentaServer<EndClientHost>");
        ASSERT_TRUE(VDFakeHost::waitFor([this, &viewerName] {
            return myHost.greetings() >= 1 && myHost.payloads().contains(viewerName) &&
                !myHost.confirmations().isEmpty();
        }));
        myHost.clearRecords();
    }

    /// For a test that must run in a fresh process (one that quits, say): the child gets a
    /// socket folder of its own, so it leaves this process's servers alone.
    static bool inFreshProcess()
    {
        const RVTestTree folder;
        return RVTestChild::inFreshProcess({{QStringLiteral("TMPDIR"), folder.path()}});
    }

    VDFakeHost myHost;
    VDCommunicationWithVKH *myLink = nullptr;
    VDInterProcessCommunicationClientTCP *myClient = nullptr;
};
