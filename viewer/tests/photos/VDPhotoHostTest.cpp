/*
 * Checks what a photo tells the host program and whose path it gives. The first test compares the
 * payloads that reached the fixture's host; the second cuts the connection and looks at the
 * client's queue and the shared list of marked files.
 */
#include "core/text/RVStringListFileRegistry.h"
#include "viewer/host/VDInterProcessCommunicationClientTCP.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/tests/host/VDHostLinkFixture.h"

#include <gtest/gtest.h>

namespace {

using VDPhotoHostTest = VDHostLinkFixture;

// A photo shown for a host area reports its parent file: ReplaceImageInArea, then ImageChanged.
TEST_F(VDPhotoHostTest, InformsTheHostInOrder)
{
    VDPhoto photo;
    photo.setParentPhoto(QFileInfo(QStringLiteral("/fotos/a.jpg")));
    photo.setVKHAreaNumber(17);
    // Sending is not switched on yet, so this call must add no payload; an extra one would break
    // the exact list of two below.
    photo.informVKH();
    photo.setSendInformationToVKH(true);
    photo.informVKH();
    myHost.waitForPayloads(2);
    EXPECT_EQ(myHost.payloads(),
              (QStringList {QStringLiteral("<BeginReplaceImageInArea><BeginAreaID>17<EndAreaID><BeginImagePath>"
                                           "/fotos/a.jpg<EndImagePath><EndReplaceImageInArea>"),
                            QStringLiteral("<BeginImageChanged><BeginImagePath>/fotos/a.jpg<EndImagePath>"
                                           "<EndImageChanged>")}));
}

// A photo is marked by the absolute path of its own file.
TEST_F(VDPhotoHostTest, MarksThePhotoByItsPath)
{
    myClient->abort();
    myLink->messageHandler()->setClientName(QStringLiteral("nobodyListens"));
    const QString path = QStringLiteral("/photos/c.jpg");
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    // The registry is a shared instance: a path left in it would let the check below pass without
    // any marking.
    lists->clear(VDCommunicationWithVKH::markedListName());
    VDPhoto photo;
    photo.setPixelMap(QFileInfo(path));
    // The parent's path differs, so marking by the parent would fail the check.
    photo.setParentPhoto(QFileInfo(QStringLiteral("/photos/parent.jpg")));
    myLink->applyMarkForOrder(VDCommunicationWithVKH::MARK_FOR_ORDER, &photo);
    EXPECT_TRUE(lists->listContains(VDCommunicationWithVKH::markedListName(), path));
    // A null photo must queue nothing, so the size stays 1 from the first call.
    myLink->applyMarkForOrder(VDCommunicationWithVKH::MARK_FOR_ORDER, static_cast<const VDPhoto *>(nullptr));
    EXPECT_EQ(myClient->messageQueue().size(), 1);
    lists->clear(VDCommunicationWithVKH::markedListName());
    myClient->clearMessageQueue();
}

} // namespace
