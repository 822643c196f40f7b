#include "enums/RVFlickrMethodEnum.h"
#include "enums/RVFotoRelationshipNature.h"
#include "enums/RVFotoSafeContainerLocation.h"
#include "enums/tests/EnumTableChecks.h"

#include <gtest/gtest.h>

using namespace EnumHelper;
using namespace EnumTableChecks;

namespace {

INSTANTIATE_TEST_SUITE_P(FotoLibrary, EnumTableFacts,
                         ::testing::Values(TableFacts {
                             "RVFotoSafeContainerLocation",
                             &checkTable<RVFotoSafeContainerLocation>,
                             4,
                             "unkown",
                             0,
                             {{"unkown", 0}, {"temporary", 1}, {"persistent", 2}, {"any", 3}}}));

TEST(RVFotoSafeContainerLocation, DecodesInAnyCaseAndWritesUpperCase)
{
    EXPECT_EQ(decodeFotoSafeContainerLocation(QStringLiteral("Temporary")), temporary);
    EXPECT_EQ(decodeFotoSafeContainerLocation(QStringLiteral("unknown")), unkown);
    EXPECT_EQ(encodeExclusiveFotoSafeContainerLocation(persistent), QStringLiteral("PERSISTENT"));
}

// The keys travel to the service as they stand: their case is part of them.
TEST(RVFlickrMethodEnum, KeysKeepTheirCaseAndDecodeExactly)
{
    EXPECT_EQ(encodeFlickrMethodEnum(FLICKR_PHOTOS_SEARCH), QStringLiteral("flickr.photos.search"));
    EXPECT_EQ(encodeExclusiveFlickrMethodEnum(FLICKR_AUTH_CHECK_TOKEN), QStringLiteral("flickr.auth.checkToken"));
    EXPECT_EQ(decodeExactFlickrMethodEnum(QStringLiteral("flickr.photosets.getList")), FLICKR_PHOTOSETS_GET_LIST);
    EXPECT_EQ(decodeExactFlickrMethodEnum(QStringLiteral("FLICKR.PHOTOS.SEARCH")), FLICKR_METHOD_NONE);
    EXPECT_EQ(decodeExactFlickrMethodEnum(QStringLiteral("flickr.auth.getFrob,flickr.auth.getToken")),
              FLICKR_AUTH_GET_FROB | FLICKR_AUTH_GET_TOKEN);
    EXPECT_EQ(
        tableFlickrMethodEnum().keys(),
        QStringList({"-", "flickr.auth.getFrob", "flickr.web.url", "flickr.auth.getToken", "flickr.photosets.getList",
                     "flickr.auth.checkToken", "flickr.photosets.getPhotos", "flickr.photos.search"}));
    EXPECT_EQ(tableFlickrMethodEnum().defaultKey(), QStringLiteral("-"));
}

TEST(RVFotoRelationshipNature, MasksEncodeAsTheirSingleKeys)
{
    EXPECT_EQ(encodeFotoRelationshipNature(RVFotoRelationshipNature(3)),
              QStringLiteral("RELATIONSHIP_ONE_TO_ONE_COPY,RELATIONSHIP_MODIFIED_COPY"));
    EXPECT_FALSE(encodeFotoRelationshipNature(RELATIONSHIP_ANY).contains(QStringLiteral("RELATIONSHIP_ANY")));
    EXPECT_EQ(encodeFotoRelationshipNature(RELATIONSHIP_UNKNOWN), QString());
}

} // namespace
