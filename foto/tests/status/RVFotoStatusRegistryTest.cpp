/*
 * Covers the per-photo status kept by a single shared registry: manifestation state, the
 * broken-bitmap flag and the ABK decision. Each test sets values through the registry and reads
 * them back through its query methods. The ABK decision also depends on the relationship registry,
 * since photos linked as one-to-one copies answer with one common value.
 */
#include "foto/status/RVFotoStatusRegistry.h"

#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"

#include <gtest/gtest.h>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

class RVFotoStatusRegistryTest : public ::testing::Test
{
protected:
    // The relationship registry outlives each test, so links left in it would join photos of later
    // tests. The status registry is not emptied here, which is why the tests use different paths.
    void TearDown() override { RVFotoParentChildRelationshipRegistry::instance()->removeAll(); }

    RVFotoStatusRegistry *myStatus = RVFotoStatusRegistry::instance();
};

TEST_F(RVFotoStatusRegistryTest, APhotoNeverMentionedIsDone)
{
    const RVFoto foto = fotoAt("/status/new.jpg");
    // A photo without an entry counts as done, so callers need not register finished photos first.
    EXPECT_EQ(myStatus->manifestationStatus(foto), MANIFESTATION_DONE);
    EXPECT_TRUE(myStatus->isManifestated(foto));
    EXPECT_FALSE(myStatus->isWaitingForManifestation(foto));
    EXPECT_FALSE(myStatus->bitmapDataBroken(foto));
    EXPECT_EQ(myStatus->preferUseABK(foto), RVDecisionNone);
}

TEST_F(RVFotoStatusRegistryTest, TheNullPhotoIsBrokenAndKeepsNoStatus)
{
    const RVFoto null;
    // Both setters are called with values that differ from the expected answers: the null photo
    // ignores them and stays at NONE and broken.
    myStatus->setManifestationStatus(null, MANIFESTATION_WAITING);
    myStatus->setBitmapDataBroken(null, false);
    EXPECT_EQ(myStatus->manifestationStatus(null), MANIFESTATION_NONE);
    EXPECT_FALSE(myStatus->isManifestated(null));
    EXPECT_FALSE(myStatus->isWaitingForManifestation(null));
    EXPECT_TRUE(myStatus->bitmapDataBroken(null));
}

TEST_F(RVFotoStatusRegistryTest, StatesAndTheBrokenFlag)
{
    const RVFoto foto = fotoAt("/status/copy.jpg");
    myStatus->setManifestationStatus(foto, MANIFESTATION_WAITING);
    EXPECT_TRUE(myStatus->isWaitingForManifestation(foto));
    EXPECT_FALSE(myStatus->isManifestated(foto));
    // FAILED is a state of its own: the photo no longer waits, yet it is not manifestated either.
    myStatus->setManifestationStatus(foto, MANIFESTATION_FAILED);
    EXPECT_FALSE(myStatus->isWaitingForManifestation(foto));
    EXPECT_FALSE(myStatus->isManifestated(foto));
    EXPECT_EQ(myStatus->status(foto).manifestationStatus(), MANIFESTATION_FAILED);
    myStatus->setBitmapDataBroken(foto, true);
    EXPECT_TRUE(myStatus->bitmapDataBroken(foto));
    myStatus->setBitmapDataBroken(foto, false);
    EXPECT_FALSE(myStatus->bitmapDataBroken(foto));
}

TEST_F(RVFotoStatusRegistryTest, AbkDecisionIsSharedAlongOneToOneCopies)
{
    RVFotoParentChildRelationshipRegistry *relations = RVFotoParentChildRelationshipRegistry::instance();
    const RVFoto source = fotoAt("/abk/source.jpg");
    const RVFoto copy = fotoAt("/abk/copy.jpg");
    const RVFoto copyOfCopy = fotoAt("/abk/copy2.jpg");
    const RVFoto modified = fotoAt("/abk/modified.jpg");
    // Builds the chain source, copy, copyOfCopy, with modified as a side branch of source.
    ASSERT_TRUE(relations->addRelationship(source, copy, RELATIONSHIP_ONE_TO_ONE_COPY));
    ASSERT_TRUE(relations->addRelationship(copy, copyOfCopy, RELATIONSHIP_ONE_TO_ONE_COPY));
    ASSERT_TRUE(relations->addRelationship(source, modified, RELATIONSHIP_MODIFIED_COPY));

    // The decision is set at the end of the chain and must show at its start: unmodifiedSource()
    // climbs two copy links to source, and copy in the middle gives the same answer.
    myStatus->setPreferUseABK(copyOfCopy, RVDecisionYes);
    EXPECT_EQ(myStatus->unmodifiedSource(copyOfCopy), source);
    EXPECT_EQ(myStatus->preferUseABK(source), RVDecisionYes);
    EXPECT_EQ(myStatus->preferUseABK(copy), RVDecisionYes);
    EXPECT_EQ(myStatus->preferUseABK(modified), RVDecisionNone);
    // A modified copy ends the sharing in both directions: it did not receive Yes, and its own No
    // leaves the chain at Yes.
    myStatus->setPreferUseABK(modified, RVDecisionNo);
    EXPECT_EQ(myStatus->preferUseABK(copy), RVDecisionYes);
    EXPECT_EQ(myStatus->preferUseABK(modified), RVDecisionNo);
}

} // namespace
