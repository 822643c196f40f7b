/*
 * Checks that cache keys made from a photo and a size, or from a string alone, compare and hash so
 * that a QHash finds them again.
 */
#include "foto/cache/RVFotoCacheKey.h"

#include "enums/RVFotoCacheSize.h"
#include "foto/model/RVFotoKeyFileInfo.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

TEST(RVFotoCacheKeyTest, EqualityAndHash)
{
    const RVFoto a = fotoAt("/key/a.jpg");
    const RVFoto b = fotoAt("/key/b.jpg");
    const RVFotoCacheKey thumb(a, FOTO_CACHE_SIZE_THUMB);
    EXPECT_EQ(thumb, RVFotoCacheKey(a, FOTO_CACHE_SIZE_THUMB));
    // Only one side of the bucket enters the hash, so 160x90 may collide with the thumbnail key
    // and equality has to tell them apart.
    EXPECT_EQ(thumb.hash(), a.hash() ^ 160u);
    EXPECT_FALSE(thumb == RVFotoCacheKey(a, QSize(160, 90)));
    EXPECT_FALSE(thumb == RVFotoCacheKey(b, FOTO_CACHE_SIZE_THUMB));
    EXPECT_FALSE(thumb == RVFotoCacheKey(QString("/key/a.jpg")));
    EXPECT_EQ(RVFotoCacheKey(QString("x")), RVFotoCacheKey(QString("x")));
    EXPECT_EQ(RVFotoCacheKey(QString("x")).hash(), qHash(QString("x"), 0));
    // Full resolution has -1 as its side, which flips every bit of the photo's hash.
    EXPECT_EQ(RVFotoCacheKey(a, FOTO_CACHE_SIZE_FULL).hash(), a.hash() ^ quint32(-1));

    QHash<RVFotoCacheKey, int> table;
    table.insert(thumb, 1);
    table.insert(RVFotoCacheKey(a, FOTO_CACHE_SIZE_MIDRES), 2);
    EXPECT_EQ(table.value(RVFotoCacheKey(a, FOTO_CACHE_SIZE_THUMB)), 1);
    EXPECT_EQ(table.value(RVFotoCacheKey(a, FOTO_CACHE_SIZE_MIDRES)), 2);
}

} // namespace
