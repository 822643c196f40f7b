/*
 * Paints the map marker onto white images and judges it by probing pixels and comparing whole
 * pictures. A small subclass wraps painter and image so that each call yields a finished picture,
 * and the fixture loads the distinct role colours first. The tests cover where the drawing sits,
 * which rules drop the caption, and what happens to the painter and to empty sizes.
 */
#include "modelbase/markers/RVEmptyLocrMapAreaMarker.h"

#include "modelbase/tests/markers/RVMarkerFixture.h"

#include <QPainter>

using namespace RVMarkerColors;

namespace {

/// A marker of its own, made after the fixture colours are loaded.
class FixtureMapMarker : public RVEmptyLocrMapAreaMarker
{
public:
    QImage picture(const QSize &theSize, RVRenderingRule theRule) const
    {
        QImage image = RVMarkerFixture::paper(theSize);
        QPainter painter(&image);
        paint(&painter, theSize, theRule);
        return image;
    }
};

class RVEmptyLocrMapAreaMarkerTest : public RVMarkerFixture
{
};

/// The smallest rectangle holding every pixel in which the two images differ.
QRect difference(const QImage &theFirst, const QImage &theSecond)
{
    // A default QRect is empty and adds nothing to a union, so equal images give an empty result.
    // The scan uses the first image's size, so both must be equally large.
    QRect result;
    for (int y = 0; y < theFirst.height(); ++y)
        for (int x = 0; x < theFirst.width(); ++x)
            if (theFirst.pixel(x, y) != theSecond.pixel(x, y))
                result |= QRect(x, y, 1, 1);
    return result;
}

} // namespace

TEST_F(RVEmptyLocrMapAreaMarkerTest, TheMapFillsTheHeightAgainstTheRightEdge)
{
    const FixtureMapMarker marker;
    const QImage image = marker.picture(QSize(200, 100), RENDERING_RULE_NO_MAP_CAPTION);
    keep(image, QStringLiteral("map-200x100"));
    // The drawing is 100 high and about 86 wide; its island begins near x 114.
    EXPECT_EQ(at(image, 50, 50), BACKGROUND);
    EXPECT_EQ(at(image, 110, 50), BACKGROUND);
    EXPECT_EQ(at(image, 118, 27), MAP); // the island
    EXPECT_EQ(at(image, 190, 60), MAP); // the land
    // Three pixels in from the bottom right and top right corners, so a drawing that was shorter
    // or shifted left would fail.
    EXPECT_EQ(at(image, 197, 97), MAP);
    EXPECT_EQ(at(image, 197, 3), MAP);

    // Wider targets keep the drawing on the right, narrower ones cut its left part off.
    const QImage wide = marker.picture(QSize(400, 100), RENDERING_RULE_NO_MAP_CAPTION);
    keep(wide, QStringLiteral("map-400x100"));
    EXPECT_EQ(wide.copy(200, 0, 200, 100), image);
    EXPECT_EQ(at(wide, 5, 5), BACKGROUND);
    const QImage tall = marker.picture(QSize(200, 200), RENDERING_RULE_NO_MAP_CAPTION);
    // At height 200 the drawing is about 172 wide, so a 50 wide target shows just its right part:
    // columns 150 to 199 of the 200 wide picture.
    const QImage narrow = marker.picture(QSize(50, 200), RENDERING_RULE_NO_MAP_CAPTION);
    keep(narrow, QStringLiteral("map-50x200"));
    keep(marker.picture(QSize(100, 200), RENDERING_RULE_NONE), QStringLiteral("map-100x200-caption"));
    EXPECT_EQ(narrow, tall.copy(150, 0, 50, 200));
    EXPECT_EQ(at(narrow, 40, 190), MAP);
}

TEST_F(RVEmptyLocrMapAreaMarkerTest, TheCaptionUnlessTheRuleSaysNone)
{
    const FixtureMapMarker marker;
    const QSize size(200, 100);
    const QImage plain = marker.picture(size, RENDERING_RULE_NO_MAP_CAPTION);
    const QImage captioned = marker.picture(size, RENDERING_RULE_NONE);
    keep(captioned, QStringLiteral("map-200x100-caption"));
    const QRect text = difference(plain, captioned);
    EXPECT_FALSE(text.isEmpty());
    // The caption must leave at least 10 pixels free on each side of the 200x100 target.
    EXPECT_TRUE(QRect(10, 10, 180, 80).contains(text))
        << text.x() << "," << text.y() << " " << text.width() << "x" << text.height();
    EXPECT_EQ(marker.picture(size, RENDERING_RULE_DESIGN_THUMBNAIL), plain);
    // The rule is a set of bits: the no-caption bit must work with another bit set beside it, so
    // comparing for equality would fail here.
    EXPECT_EQ(marker.picture(size, RVRenderingRule(RENDERING_RULE_NO_MAP_CAPTION | 0x1)), plain);
    EXPECT_EQ(marker.picture(size, RVRenderingRule(0x038030C2)), captioned); // the other bits change nothing
}

TEST_F(RVEmptyLocrMapAreaMarkerTest, EmptyTargetsPaintNothingAndThePainterIsRestored)
{
    const FixtureMapMarker marker;
    for (const QSize &size : {QSize(0, 0), QSize(0, 50), QSize(50, 0), QSize(-1, -1)}) {
        QImage image = paper(QSize(60, 60));
        QPainter painter(&image);
        painter.setClipRect(0, 0, 60, 60);
        marker.paint(&painter, size, RENDERING_RULE_NONE);
        RVEmptyLocrMapAreaMarker::draw(&painter, size, RENDERING_RULE_NONE);
        painter.end();
        EXPECT_EQ(image, paper(QSize(60, 60))) << size.width() << "x" << size.height();
    }

    QImage image = paper(QSize(100, 100));
    QPainter painter(&image);
    // An offset makes the transform differ from the identity, so a marker that merely reset it
    // would be caught.
    painter.translate(2, 3);
    const QTransform before = painter.transform();
    const QFont font = painter.font();
    marker.paint(&painter, QSize(90, 90), RENDERING_RULE_NONE);
    EXPECT_EQ(painter.transform(), before);
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.font(), font);
    EXPECT_EQ(painter.pen(), QPen());
}
