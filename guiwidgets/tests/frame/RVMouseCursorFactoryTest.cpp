/*
 * Checks the shared cursor factory, which has two ways to follow an angle. cursor() turns a bitmap
 * by the exact angle, while fuzzyCursor() rounds the angle to an eighth of a turn and picks one of
 * the platform's resize shapes. Further tests cover the mapping between adorner handles and
 * rectangle vertices, the words for handle types, and a cursor recipe whose bitmap files do not
 * exist.
 */
#include "guiwidgets/frame/RVMouseCursorFactory.h"

#include "guiwidgets/controls/RVAdornerHandleType.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImage>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One bit per pixel, so that pixelIndex() reads a plain 0 or 1 and two images are compared in the
// same format.
QImage image(const QBitmap &theBitmap)
{
    return theBitmap.toImage().convertToFormat(QImage::Format_Mono);
}

} // namespace

TEST(RVMouseCursorFactoryTest, BitmapCursorsTurnWithTheAngle)
{
    RVMouseCursorFactory *factory = RVMouseCursorFactory::instance();
    const QCursor upright = factory->cursor(MOUSE_CURSOR_SIZE_VER, 0);
    EXPECT_EQ(upright.shape(), Qt::BitmapCursor);
    EXPECT_EQ(upright.hotSpot(), QPoint(15, 15));
    const QBitmap bitmap = upright.bitmap(Qt::ReturnByValue);
    ASSERT_EQ(bitmap.size(), QSize(32, 32));
    // The shipped vertical arrow is a bar at columns 15-16; turned a quarter it lies across.
    const QImage flat = image(bitmap);
    const QImage quarter = image(factory->cursor(MOUSE_CURSOR_SIZE_VER, 90).bitmap(Qt::ReturnByValue));
    // The probes mirror each other across the diagonal. They must differ in the upright cursor, or
    // the swap expected after a quarter turn would prove nothing.
    EXPECT_NE(flat.pixelIndex(15, 8), flat.pixelIndex(8, 15));
    EXPECT_EQ(quarter.pixelIndex(8, 15), flat.pixelIndex(15, 8));
    EXPECT_EQ(quarter.pixelIndex(15, 8), flat.pixelIndex(8, 15));

    // Arrow and move are platform shapes that ignore the angle. An unknown type such as 42, or an
    // unknown handle such as 1000 below, falls back to the arrow.
    EXPECT_EQ(factory->cursor(MOUSE_CURSOR_ARROW, 45).shape(), Qt::ArrowCursor);
    EXPECT_EQ(factory->cursor(MOUSE_CURSOR_MOVE, 45).shape(), Qt::SizeAllCursor);
    EXPECT_EQ(factory->cursor(RVMouseCursorType(42), 0).shape(), Qt::ArrowCursor);
    EXPECT_EQ(image(factory->cursor(HELPER_RECT_HANDLE_128, 30).bitmap(Qt::ReturnByValue)),
              image(factory->cursor(MOUSE_CURSOR_SIZE_FDIAG, 30).bitmap(Qt::ReturnByValue)));
    EXPECT_EQ(factory->cursor(RVHelperRectHandleType(1000), 30).shape(), Qt::ArrowCursor);
}

TEST(RVMouseCursorFactoryTest, FuzzyCursorTable)
{
    RVMouseCursorFactory *factory = RVMouseCursorFactory::instance();
    // An octant is 45 degrees wide and centred on its direction, so 22.4 still rounds to 0 and
    // 22.5 goes to 1. From the vertical shape the order is Ver, BDiag, Hor, FDiag, then again. For
    // example, -30 is 330, octant 7, FDiag. NaN counts as no turn, and arrow and pointing hand get
    // the vertical shape.
    const struct
    {
        RVMouseCursorType type;
        double angle;
        Qt::CursorShape expected;
    } rows[] = {
        {MOUSE_CURSOR_SIZE_VER, 0, Qt::SizeVerCursor},
        {MOUSE_CURSOR_SIZE_VER, 22.4, Qt::SizeVerCursor},
        {MOUSE_CURSOR_SIZE_VER, 22.5, Qt::SizeBDiagCursor},
        {MOUSE_CURSOR_SIZE_HOR, 350, Qt::SizeHorCursor},
        {MOUSE_CURSOR_SIZE_HOR, 90, Qt::SizeVerCursor},
        {MOUSE_CURSOR_SIZE_BDIAG, 135, Qt::SizeVerCursor},
        {MOUSE_CURSOR_SIZE_FDIAG, 45, Qt::SizeVerCursor},
        {MOUSE_CURSOR_SIZE_VER, -30, Qt::SizeFDiagCursor},
        {MOUSE_CURSOR_SIZE_VER, -100, Qt::SizeHorCursor},
        {MOUSE_CURSOR_SIZE_VER, -1e6, Qt::SizeHorCursor},
        {MOUSE_CURSOR_SIZE_VER, std::numeric_limits<double>::quiet_NaN(), Qt::SizeVerCursor},
        {MOUSE_CURSOR_MOVE, 77, Qt::SizeAllCursor},
        {MOUSE_CURSOR_ARROW, 10, Qt::SizeVerCursor},
        {MOUSE_CURSOR_POINTING_HAND, 10, Qt::SizeVerCursor},
    };
    for (const auto &row : rows)
        EXPECT_EQ(factory->fuzzyCursor(row.type, row.angle).shape(), row.expected) << row.type << " at " << row.angle;
    // -1e6 mod 360 is -280, so 80 degrees: octant 2.
    EXPECT_EQ(RVMouseCursorFactory::octant(-1e6), 2);
    // The uneven step covers both signs and several full turns. A negative remainder, or an angle
    // such as 350 that rounds up to 8, has to wrap back into 0 to 7.
    for (double angle = -2000; angle < 2000; angle += 7.3) {
        const int octant = RVMouseCursorFactory::octant(angle);
        EXPECT_TRUE(octant >= 0 && octant < 8) << angle;
    }
    // No platform shape stands for rotation, so even the fuzzy lookup returns a bitmap.
    EXPECT_EQ(factory->fuzzyCursor(MOUSE_CURSOR_ROTATE, 90).shape(), Qt::BitmapCursor);
}

TEST(RVMouseCursorFactoryTest, AdornerVertexMappingsBothWays)
{
    // The position in this list is the vertex number: vertex 1 belongs to handle 16, vertex 8 to
    // 512. The loop checks that both functions undo each other.
    const qint32 types[] = {1, 16, 2, 128, 8, 32, 4, 64, 512};
    for (int vertex = 0; vertex <= 8; ++vertex) {
        EXPECT_EQ(RVMouseCursorFactory::adornerTypeToRectangleVertex(RVGraphicsAdornerType(types[vertex])), vertex);
        EXPECT_EQ(RVMouseCursorFactory::rectangleVertexToAdornerType(RVRectangleVertexEnum(vertex)), types[vertex]);
    }
    // 3 combines two handle bits and 12 lies past the last vertex; both end at the centre.
    EXPECT_EQ(RVMouseCursorFactory::adornerTypeToRectangleVertex(RVGraphicsAdornerType(3)), RECTANGLE_VERTEX_CENTER);
    EXPECT_EQ(RVMouseCursorFactory::rectangleVertexToAdornerType(RVRectangleVertexEnum(12)), ADORNER_CENTER);
}

TEST(RVMouseCursorFactoryTest, AdornerHandleTypeWords)
{
    EXPECT_EQ(EnumHelper::decodeAdornerHandleType("round"), 1);
    EXPECT_EQ(EnumHelper::decodeAdornerHandleType("Oval"), 1);
    EXPECT_EQ(EnumHelper::decodeAdornerHandleType("box"), 0);
    // An unknown word does not fail but decodes to 1, as round and oval do.
    EXPECT_EQ(EnumHelper::decodeAdornerHandleType("triangle"), 1);
    EXPECT_EQ(EnumHelper::globalAdornerHandleTypeDefaultKey(), "CIRCLE");
}

TEST(RVMouseCursorTest, MissingBitmapsGiveATransparentCursor)
{
    RVTestTree tree;
    // The test never creates these files, so the recipe has nothing to load.
    const RVMouseCursor recipe(tree.path("none_bitmap.bmp"), tree.path("none_mask.bmp"));
    EXPECT_TRUE(recipe.bitmap().isNull());
    const QCursor cursor = recipe.generate(33);
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    const QImage mask = image(cursor.mask(Qt::ReturnByValue));
    ASSERT_EQ(mask.size(), QSize(32, 32));
    // Comparing with the corner pixel shows that the mask is uniform, whichever value the platform
    // uses for transparent.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(mask.pixel(x, y), mask.pixel(0, 0));
    // A hot spot that is passed in is kept even though neither bitmap exists.
    const QPoint hot(3, 4);
    EXPECT_EQ(RVMouseCursor(tree.path("x.bmp"), tree.path("y.bmp"), &hot).hotSpot(), hot);
}
