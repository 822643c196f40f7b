/*
 * A list of areas owns its elements, and these tests check that ownership together with the
 * figures the list derives from the rectangles. area() creates test areas on the heap and listOf()
 * hands them to a list, which clones them on copying and deletes them on clearing. The test area
 * counts its living instances, and the fixture compares that count before and after each test, so
 * a leaked area fails the test that caused it.
 */
#include "templates/areas/RVTemplateAreaDefinitionList.h"

#include "templates/tests/areas/RVTestAreaDefinition.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// The caller owns the result and must pass it to a list or a smart pointer, or the count in
// TearDown() is off. With a total size of 1 by 1 the coordinates are fractions of the page
// already.
RVTemplateAreaDefinition *area(RVAreaTypeEnum theType, double theX, double theY, double theW, double theH,
                               int theRotation = 0)
{
    return new RVTestAreaDefinition(theType, QRectF(theX, theY, theW, theH), theRotation, true, AREA_POSITION_ANYWHERE,
                                    QSizeF(1, 1));
}

// Ownership of the pointers passes to the list with append(), so callers must not delete them.
RVTemplateAreaDefinitionList listOf(std::initializer_list<RVTemplateAreaDefinition *> theAreas)
{
    RVTemplateAreaDefinitionList list;
    for (RVTemplateAreaDefinition *a : theAreas)
        list.append(a);
    return list;
}

class RVTemplateAreaDefinitionListTest : public ::testing::Test
{
protected:
    void SetUp() override { myLivingBefore = RVTestAreaDefinition::theLiving; }
    // Runs after the test body has destroyed its local lists and pointers, so the count must be
    // back at its starting value.
    void TearDown() override { EXPECT_EQ(RVTestAreaDefinition::theLiving, myLivingBefore); }
    int myLivingBefore = 0;
};
} // namespace

TEST_F(RVTemplateAreaDefinitionListTest, AssignmentClonesAndDeletesOnce)
{
    RVTemplateAreaDefinitionList three =
        listOf({area(IMAGEAREA, 0, 0, 0.1, 0.1), area(TEXTAREA, 0.2, 0, 0.1, 0.1), area(IMAGEAREA, 0.4, 0, 0.1, 0.1)});
    RVTemplateAreaDefinitionList other = listOf({area(CLIPARTAREA, 0, 0, 1, 1), area(CLIPARTAREA, 0, 0, 1, 1)});
    other.setValid(true);
    const int living = RVTestAreaDefinition::theLiving;
    other = three;
    // Five areas live before the assignment; the two old ones are deleted and three clones are
    // added, which leaves six.
    EXPECT_EQ(RVTestAreaDefinition::theLiving, living - 2 + 3);
    ASSERT_EQ(other.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(other.at(i), three.at(i));
        EXPECT_EQ(*other.at(i), *three.at(i));
    }
    EXPECT_FALSE(other.isEmpty());

    RVTemplateAreaDefinition *const first = three.first();
    // Self-assignment has to leave the elements alone: deleting the old ones first would leave
    // nothing to clone. The unchanged pointer shows that they were not even replaced.
    RVTemplateAreaDefinitionList &self = three;
    three = self;
    EXPECT_EQ(three.first(), first);
    EXPECT_EQ(three.size(), 3);

    const RVTemplateAreaDefinitionList copy(three);
    EXPECT_EQ(copy.size(), 3);
    EXPECT_NE(copy.first(), first);
}

TEST_F(RVTemplateAreaDefinitionListTest, RemovalHandsOverAndClearDeletes)
{
    RVTemplateAreaDefinitionList list =
        listOf({area(IMAGEAREA, 0, 0, 0.1, 0.1), area(TEXTAREA, 0.2, 0, 0.1, 0.1), area(IMAGEAREA, 0.4, 0, 0.1, 0.1)});
    // An index outside the list gives null and removes nothing, so the three removals below still
    // find all three areas.
    EXPECT_EQ(list.removeAt(-1), nullptr);
    EXPECT_EQ(list.removeAt(3), nullptr);
    // A removed area belongs to the caller, hence the smart pointers. After the middle one is
    // gone, removeFirst() and removeLast() take the former elements 0 and 2.
    std::unique_ptr<RVTemplateAreaDefinition> middle(list.removeAt(1));
    std::unique_ptr<RVTemplateAreaDefinition> first(list.removeFirst());
    std::unique_ptr<RVTemplateAreaDefinition> last(list.removeLast());
    EXPECT_EQ(middle->type(), RVAreaType(TEXTAREA));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.isValid());
    // Validity is a flag of its own: an empty list reports itself valid once it is set.
    list.setValid(true);
    EXPECT_TRUE(list.isValid());

    RVTemplateAreaDefinitionList other = listOf({area(IMAGEAREA, 0, 0, 1, 1)});
    const int living = RVTestAreaDefinition::theLiving;
    other.clear();
    EXPECT_EQ(RVTestAreaDefinition::theLiving, living - 1);
    EXPECT_TRUE(other.isEmpty());
}

TEST_F(RVTemplateAreaDefinitionListTest, MirroredCopyAndCreationRule)
{
    const RVTemplateAreaDefinitionList list = listOf({area(IMAGEAREA, 0.1, 0.2, 0.3, 0.4)});
    const RVTemplateAreaDefinitionList mirrored(list, MIRROR_X_AXIS, 9);
    ASSERT_EQ(mirrored.size(), 1);
    EXPECT_EQ(mirrored.first()->rotatedRect(), RVRotatedRect(list.first()->rotatedRect(), MIRROR_X_AXIS));
    // The third constructor argument goes to the clones; the source list keeps its rule 0.
    EXPECT_EQ(mirrored.first()->creationRule(), 9);
    EXPECT_EQ(list.first()->creationRule(), 0);
}

TEST_F(RVTemplateAreaDefinitionListTest, CountsFindAndFilter)
{
    const RVTemplateAreaDefinitionList list =
        listOf({area(IMAGEAREA, 0, 0, 0.2, 0.4), area(TEXTAREA, 0.5, 0, 0.4, 0.2), area(IMAGEAREA, 0, 0.5, 0.2, 0.2),
                area(CLIPARTAREA, 0, 0, 1, 1)});
    EXPECT_EQ(list.countFotos(), 2);
    EXPECT_EQ(list.countTexts(), 1);
    EXPECT_EQ(list.countCliparts(), 1);
    // Asking for the abstract image type finds both image areas but not the clipart.
    EXPECT_EQ(list.count(RVAreaType(ABSTRACTIMAGEAREA)), 2);
    EXPECT_EQ(list.count(), 4);
    EXPECT_TRUE(list.hasFotos());

    const std::unique_ptr<RVTemplateAreaDefinition> clone(list.at(2)->clone(MIRROR_NONE));
    // The search compares by value, so a clone is found at the place of its original.
    EXPECT_EQ(list.findIndex(clone.get()), 2);
    EXPECT_EQ(list.findIndex(nullptr), -1);
    const std::unique_ptr<RVTemplateAreaDefinition> stranger(area(IMAGEAREA, 0.7, 0.7, 0.1, 0.1));
    EXPECT_EQ(list.findIndex(stranger.get()), -1);

    const RVTemplateAreaDefinitionList fotos = list.filter(RVAreaType(IMAGEAREA));
    ASSERT_EQ(fotos.size(), 2);
    // The filtered list holds clones in the original order, so its second photo equals element 2
    // of the source.
    EXPECT_NE(fotos.first(), list.first());
    EXPECT_EQ(*fotos.at(1), *list.at(2));

    const QList<RVOrientation> orientations = list.orientations(1);
    ASSERT_EQ(orientations.size(), 4);
    EXPECT_EQ(orientations.at(0).value(), ORIENTATION_PORTRAIT);
    EXPECT_EQ(orientations.at(1).value(), ORIENTATION_LANDSCAPE);
    EXPECT_EQ(orientations.at(2).value(), ORIENTATION_QUADRATIC);
    EXPECT_EQ(list.countPortraitAreas(1), 1);
    // Square areas count as landscape here: one real landscape and two squares make 3.
    EXPECT_EQ(list.countLandscapeAreas(1), 3);
    // The format is the longer side over the shorter, 0.4 / 0.2 = 2 for the first two areas and 1
    // for the squares.
    EXPECT_DOUBLE_EQ(list.mostExtremeFormat(1), 2);
    EXPECT_DOUBLE_EQ(list.mostExtremePortrait(1), 2);
    // The plain sum of the areas, 1.2 in all; the overlap with the clipart that fills the page is
    // not subtracted.
    EXPECT_DOUBLE_EQ(list.calculateSpaciousness(), 0.08 + 0.08 + 0.04 + 1);
}

TEST_F(RVTemplateAreaDefinitionListTest, BalanceInclinationAndOverlap)
{
    const RVTemplateAreaDefinitionList empty;
    EXPECT_TRUE(empty.isWellBalanced());
    EXPECT_FALSE(empty.isCrazy());
    EXPECT_EQ(empty.countInclined(), 0);
    // Balance depends on the position: this area is centred on the page, while the same size in
    // the corner has its centre at (0.25, 0.25) and fails.
    EXPECT_TRUE(listOf({area(IMAGEAREA, 0.25, 0.25, 0.5, 0.5)}).isWellBalanced());
    EXPECT_FALSE(listOf({area(IMAGEAREA, 0, 0, 0.5, 0.5)}).isWellBalanced());

    EXPECT_FALSE(listOf({area(IMAGEAREA, 0, 0, 0.4, 0.4), area(IMAGEAREA, 0.5, 0.5, 0.4, 0.4)}).isCrazy());
    // The two rectangles share the square from 0.4 to 0.5. In the next check they lie apart, and a
    // turn of a single degree is enough.
    EXPECT_TRUE(listOf({area(IMAGEAREA, 0, 0, 0.5, 0.5), area(IMAGEAREA, 0.4, 0.4, 0.4, 0.4)}).isCrazy());
    EXPECT_TRUE(listOf({area(IMAGEAREA, 0, 0, 0.4, 0.4), area(IMAGEAREA, 0.5, 0.5, 0.4, 0.4, 1)}).isCrazy());
    // An overlap with any earlier area counts, not only with the one just before.
    EXPECT_TRUE(listOf({area(IMAGEAREA, 0, 0, 0.3, 0.3), area(IMAGEAREA, 0.6, 0.6, 0.3, 0.3),
                        area(IMAGEAREA, 0.1, 0.1, 0.1, 0.1)})
                    .isCrazy());

    // Three turned areas give 1, so the result is not simply the number of areas with a rotation.
    // A quarter turn, checked below, adds nothing.
    EXPECT_EQ(listOf({area(IMAGEAREA, 0, 0, 0.1, 0.1, 45), area(IMAGEAREA, 0, 0, 0.1, 0.1, -30),
                      area(IMAGEAREA, 0, 0, 0.1, 0.1, 10)})
                  .countInclined(),
              1);
    EXPECT_EQ(listOf({area(IMAGEAREA, 0, 0, 0.1, 0.1, 90)}).countInclined(), 0);
}
