#include "viewer/collection/VDPhotoOrder.h"

#include "viewer/tests/collection/VDPhotoListFixture.h"

#include <algorithm>

namespace {

using VDPhotoOrderTest = VDPhotoListFixture;

int ourKeyReads = 0;

VDPhotoOrder::Key countedPath(const VDPhoto *thePhoto)
{
    ++ourKeyReads;
    return {thePhoto->fileInfo().absoluteFilePath(), {}, 0};
}

bool textLessThan(const VDPhotoOrder::Key &theFirst, const VDPhotoOrder::Key &theSecond)
{
    return theFirst.text < theSecond.text;
}

// Each order sorts as std::sort does with its comparison of two photos, equivalent photos
// included: the photos here have no metadata, so every date and rating is equal, and more
// than sixteen of them take std::sort past its insertion sort.
TEST_F(VDPhotoOrderTest, SortsAsComparingPhotosDoes)
{
    QStringList names {QStringLiteral("a10.jpg"), QStringLiteral("a2.jpg"), QStringLiteral("B1.jpg"),
                       QStringLiteral("a02.jpg"), QStringLiteral("b1.jpg"), QStringLiteral("a2.JPG")};
    for (int i = 40; i > 0; --i)
        names.append(QStringLiteral("photo%1.jpg").arg(i * 7 % 41));
    const QList<const VDPhoto *> photos = this->photos(names);
    for (const VDPhotoOrder *order :
         {&VDPhotoOrder::byFileName(), &VDPhotoOrder::byDecreasingFileName(), &VDPhotoOrder::byDateTimeOriginal(),
          &VDPhotoOrder::byDecreasingDateTimeOriginal(), &VDPhotoOrder::byStarRating(),
          &VDPhotoOrder::byDecreasingStarRating()}) {
        QList<const VDPhoto *> expected = photos;
        std::sort(expected.begin(), expected.end(), [order](const VDPhoto *theFirst, const VDPhoto *theSecond) {
            return order->lessThan(theFirst, theSecond);
        });
        EXPECT_EQ(namesOf(order->sorted(photos)), namesOf(expected));
    }
    const QStringList byName = namesOf(VDPhotoOrder::byFileName().sorted(photos));
    EXPECT_EQ(byName.mid(0, 6),
              (QStringList {QStringLiteral("B1.jpg"), QStringLiteral("a02.jpg"), QStringLiteral("a2.JPG"),
                            QStringLiteral("a2.jpg"), QStringLiteral("a10.jpg"), QStringLiteral("b1.jpg")}));
    EXPECT_EQ(byName.at(6), QStringLiteral("photo1.jpg"));
    EXPECT_EQ(byName.last(), QStringLiteral("photo40.jpg"));
}

// A sort reads each photo's key once, however many comparisons it makes.
TEST_F(VDPhotoOrderTest, ReadsEachKeyOnce)
{
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names.append(QStringLiteral("photo%1.jpg").arg((i * 37) % 300));
    const QList<const VDPhoto *> photos = this->photos(names);
    const VDPhotoOrder order(countedPath, textLessThan, false);
    ourKeyReads = 0;
    const QList<const VDPhoto *> sorted = order.sorted(photos);
    EXPECT_EQ(ourKeyReads, photos.size());
    EXPECT_TRUE(
        std::is_sorted(sorted.cbegin(), sorted.cend(), [&order](const VDPhoto *theFirst, const VDPhoto *theSecond) {
            return order.lessThan(theFirst, theSecond);
        }));
}

} // namespace
