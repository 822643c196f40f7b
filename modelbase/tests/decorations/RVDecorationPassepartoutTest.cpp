/*
 * Builds masks and frames from short XML elements and two small SVG files written to the test's
 * decorations folder, then checks their names, ids, photo area sizes and painted pixels. The
 * fixture's two builder functions return a new object per call, so a test can vary one attribute
 * at a time. Geometry is checked on a 100 × 50 photo, where the fractions of the photo area give
 * whole pixels. The painting tests change the master mode, which is shared by the whole process,
 * and so run their bodies in a fresh one. Thumbnails need two requests, since the pictures arrive
 * later by signal.
 */
#include "modelbase/decorations/RVDecorationPassepartout.h"

#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/decorations/RVDecorationPassepartoutFrame.h"
#include "modelbase/tests/decorations/RVDecorationFixture.h"
#include "modelbase/tests/markers/RVMarkerFixture.h"
#include "testsupport/RVTestChild.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The XML in passepartout() and frame() and the expected unique names spell out both file names
// again, so a change here has to be made there too.
const QString MASK_FILE = QStringLiteral("m.svg");
const QString FRAME_FILE = QStringLiteral("f.svg");

class RVDecorationPassepartoutTest : public RVDecorationFixture
{
protected:
    void SetUp() override
    {
        RVDecorationFixture::SetUp();
        writeDecorations(MASK_FILE, RVDecorationSvgs::MASK);
        writeDecorations(FRAME_FILE, RVDecorationSvgs::FRAME);
        // The placeholder of thumbnails in the marker tests' colours.
        myTree.write(QStringLiteral("appearance.xml"), RVMarkerColors::APPEARANCE);
        // The configuration object outlives a single test, so it has to read again after the file
        // is written, or it would keep the colours it had before.
        RVAppearanceConfig::instance()->reload();
    }

    void TearDown() override
    {
        RVDecorationFixture::TearDown();
        // Read once more after the base class has cleaned up, so that this test's colours do not
        // stay in the shared configuration.
        RVAppearanceConfig::instance()->reload();
    }

    // theAttributes goes into the element as it is, so it has to be well-formed attribute text.
    std::unique_ptr<RVDecorationPassepartout> passepartout(const QString &theAttributes = QString())
    {
        return std::make_unique<RVDecorationPassepartout>(
            RVThematicCategorySet(),
            element(QStringLiteral("<fading file=\"m.svg\" %1/>").arg(theAttributes), QStringLiteral("fading")),
            QDir(decorationsPath()));
    }

    /// A frame of m.svg and f.svg inside a decoration element; theArea is the "fotoarea"
    /// element or empty.
    std::unique_ptr<RVDecorationPassepartoutFrame> frame(const QString &theArea,
                                                         const QString &theParentAttributes = QString())
    {
        // The inner element has the id 3, so that an id given in theParentAttributes competes with
        // it. Both texts are filled in by one arg() call, so a percent sign in the first is not
        // taken for a place marker of the second.
        const QString xml = QStringLiteral("<decoration type=\"fading\" %1><fading file=\"m.svg\" "
                                           "designElementId=\"3\"><clipart file=\"f.svg\"/>%2</fading></decoration>")
                                .arg(theParentAttributes, theArea);
        return std::make_unique<RVDecorationPassepartoutFrame>(
            RVThematicCategorySet(), element(xml, QStringLiteral("fading")), QDir(decorationsPath()));
    }

    static QImage photo(const QSize &theSize = QSize(100, 50))
    {
        // The format needs an alpha channel, because the mask works by clearing alpha.
        QImage image(theSize, QImage::Format_ARGB32);
        image.fill(QColor(0, 0, 255));
        return image;
    }
};

// x and y differ, so mixed-up axes would show: on 100 × 50 the corner is (10, 10), while swapped
// fractions would give (20, 5).
const QString AREA = QStringLiteral("<fotoarea x=\"0.1\" y=\"0.2\" width=\"0.5\" height=\"0.5\"/>");

} // namespace

TEST_F(RVDecorationPassepartoutTest, NamesKeepAspectRatioAndIds)
{
    EXPECT_EQ(passepartout()->uniqueName(), QStringLiteral("fading_m.svg"));
    EXPECT_EQ(passepartout()->jigType(), JIG_TYPE_MASK);
    EXPECT_FALSE(passepartout()->isDecorationPassepartoutFrame());
    // Just the exact text "1" switches the setting on; "true" and a 1 with a leading space do not.
    for (const char *value : {"0", "true", "TRUE", " 1", ""})
        EXPECT_FALSE(passepartout(QStringLiteral("keepAspectRatio=\"%1\"").arg(value))->adjustAreaSizeOnDragAndDrop())
            << value;
    EXPECT_FALSE(passepartout()->adjustAreaSizeOnDragAndDrop());
    EXPECT_TRUE(passepartout(QStringLiteral("keepAspectRatio=\"1\""))->adjustAreaSizeOnDragAndDrop());

    const auto withArea = frame(AREA);
    EXPECT_EQ(withArea->uniqueName(), QStringLiteral("Schmuckrahmen_fading_m.svg_clipart_f.svg"));
    EXPECT_TRUE(withArea->isDecorationPassepartoutFrame());
    EXPECT_EQ(withArea->clipart().uniqueName(), QStringLiteral("clipart_f.svg"));
    // The id of the decoration element wins when it is not 0.
    EXPECT_EQ(withArea->designElementID(), 3);
    EXPECT_EQ(frame(AREA, QStringLiteral("designElementId=\"0\""))->designElementID(), 3);
    EXPECT_EQ(frame(AREA, QStringLiteral("designElementId=\"44\""))->designElementID(), 44);
}

TEST_F(RVDecorationPassepartoutTest, PhotoAreaPlacesScalesAndInverts)
{
    const auto withArea = frame(AREA);
    ASSERT_TRUE(withArea->hasFotoArea());
    const QImage image = photo();
    // Fractions times image size: 0.1 × 100 = 10, 0.2 × 50 = 10, 0.5 × 100 = 50 and 0.5 × 50 = 25.
    EXPECT_EQ(withArea->positionOfPassepartoutInImage(&image), QRect(10, 10, 50, 25));
    // The way back from the area to the image divides by the fractions: 50 / 0.5 = 100 and 25 /
    // 0.5 = 50.
    EXPECT_EQ(withArea->wholeImageRect(QSize(50, 25)), QSize(100, 50));
    EXPECT_EQ(withArea->scaledFotoAreaRect(QRectF(0, 0, 200, 100)), QRectF(20, 20, 100, 50));
    EXPECT_EQ(withArea->scaledFotoAreaSize(QSizeF(200, 100)), QSizeF(100, 50));

    // Without a photo area the four functions hand back the size or rectangle they were given, so
    // callers need no special case.
    const auto without = frame(QString());
    EXPECT_FALSE(without->hasFotoArea());
    EXPECT_EQ(without->positionOfPassepartoutInImage(&image), image.rect());
    EXPECT_EQ(without->wholeImageRect(QSize(50, 25)), QSize(50, 25));
    EXPECT_EQ(without->scaledFotoAreaRect(QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    EXPECT_EQ(without->scaledFotoAreaSize(QSizeF(3, 4)), QSizeF(3, 4));
    EXPECT_EQ(passepartout()->scaledFotoAreaRect(QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
}

TEST_F(RVDecorationPassepartoutTest, PhotoAreaValuesAreClampedAndAZeroFractionStaysFinite)
{
    struct Row
    {
        const char *area;
        QRect inImage; ///< in a 100 × 50 image
        QSize whole;   ///< of a 50 × 25 photo area
    };
    // In the third row the values that are not finite count as 0. The width 1e-300 is above 0, so
    // 50 is divided by it and the result is held at the largest int; the height counts as 0, so 25
    // is kept.
    for (const Row &row : {
             // x is clamped to 1 and y to 0, which puts the corner at (100, 0), just right of the
             // last pixel column. The size is not cut to fit: 0.5 still gives 50 × 25.
             Row {"x=\"1.5\" y=\"-0.2\" width=\"0.5\" height=\"0.5\"", QRect(100, 0, 50, 25), QSize(100, 50)},
             // No width: 0, and the area is defined; the width is kept as given.
             Row {"x=\"0.1\" y=\"0.1\" height=\"0.5\"", QRect(10, 5, 0, 25), QSize(50, 50)},
             Row {"x=\"nan\" y=\"inf\" width=\"1e-300\" height=\"-inf\"", QRect(0, 0, 0, 0),
                  QSize(std::numeric_limits<int>::max(), 25)},
             Row {"", QRect(0, 0, 0, 0), QSize(50, 25)},
         }) {
        const auto withArea = frame(QStringLiteral("<fotoarea %1/>").arg(QString::fromUtf8(row.area)));
        const QImage image = photo();
        EXPECT_TRUE(withArea->hasFotoArea()) << row.area;
        EXPECT_EQ(withArea->positionOfPassepartoutInImage(&image), row.inImage) << row.area;
        EXPECT_EQ(withArea->wholeImageRect(QSize(50, 25)), row.whole) << row.area;
    }
}

// Pixel probes over a blue photo: black in the mask clears, white keeps; the frame's
// picture is drawn over everything, and the green hint only in master mode with rule 0.
TEST_F(RVDecorationPassepartoutTest, MaskAndFrameRenderIntoThePhoto)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QColor blue(0, 0, 255);
    QImage masked = photo();
    // The mask is stretched over the photo, its black half on the left, so the split lies at x =
    // 50.
    passepartout()->renderIntoExistingImage(&masked, RVBackgroundJobPriorityImmediate, RENDERING_RULE_NONE);
    keep(masked, QStringLiteral("passepartout-over-photo"));
    EXPECT_EQ(masked.pixelColor(25, 25).alpha(), 0);
    EXPECT_EQ(masked.pixelColor(75, 25), blue);
    // Outside the rectangle the alpha stays.
    QImage part = photo();
    // Here the mask is squeezed into 50 × 50 and splits at x = 25: 10 is cleared, 40 is kept, and
    // 75 lies outside.
    passepartout()->renderAlphaMaskIntoExistingImage(&part, QRect(0, 0, 50, 50), RVBackgroundJobPriorityImmediate);
    EXPECT_EQ(part.pixelColor(10, 25).alpha(), 0);
    EXPECT_EQ(part.pixelColor(40, 25), blue);
    EXPECT_EQ(part.pixelColor(75, 25), blue);

    struct Row
    {
        const char *name;
        bool masterMode;
        RVRenderingRule rule;
        bool hint;
    };
    for (const Row &row : {Row {"master-rule0", true, RENDERING_RULE_NONE, true},
                           Row {"master-rule2000", true, RVRenderingRule(0x2000), false},
                           Row {"master-rule80000", true, RVRenderingRule(0x80000), false},
                           Row {"plain-rule0", false, RENDERING_RULE_NONE, false}}) {
        // Set anew for each row, so no row depends on the one before it.
        RVConfigGeneral::instance()->setRunInMasterMode(row.masterMode);
        QImage framed = photo();
        frame(AREA)->renderIntoExistingImage(&framed, RVBackgroundJobPriorityImmediate, row.rule);
        keep(framed, QStringLiteral("frame-%1").arg(row.name));
        SCOPED_TRACE(row.name);
        // The photo area is (10, 10, 50, 25): its left half is cleared, its right half and
        // the rest of the photo stay; the red border lies over the edges of the image.
        EXPECT_EQ(framed.pixelColor(20, 22).alpha(), 0);
        EXPECT_EQ(framed.pixelColor(50, 22), blue);
        EXPECT_EQ(framed.pixelColor(80, 25), blue);
        EXPECT_EQ(framed.pixelColor(1, 25), QColor(Qt::red));
        EXPECT_EQ(framed.pixelColor(50, 1), QColor(Qt::red));
        // This point lies on the top edge of the photo area and right of the split at x = 35 (10 +
        // 25), where the photo is kept. Without the hint it is blue, so strong green can come only
        // from the hint.
        const QColor edge = framed.pixelColor(40, 10);
        EXPECT_EQ(edge.green() > 200 && edge.blue() < 100, row.hint) << edge.name().toStdString();
    }
    // Without a photo area the whole image is masked and no hint is drawn.
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    QImage whole = photo();
    frame(QString())->renderIntoExistingImage(&whole, RVBackgroundJobPriorityImmediate, RENDERING_RULE_NONE);
    EXPECT_EQ(whole.pixelColor(25, 25).alpha(), 0);
    EXPECT_EQ(whole.pixelColor(75, 25), blue);
    EXPECT_EQ(whole.pixelColor(1, 25), QColor(Qt::red));
    // A null image is left alone.
    frame(AREA)->renderIntoExistingImage(nullptr, RVBackgroundJobPriorityImmediate, RENDERING_RULE_NONE);
    passepartout()->renderIntoExistingImage(nullptr, RVBackgroundJobPriorityImmediate, RENDERING_RULE_NONE);
}

// Thumbnails are first drawn while the renderer is still being built; once the cache
// reports the picture, the next thumbnail shows it.
TEST_F(RVDecorationPassepartoutTest, ThumbnailsShowThePlaceholderMaskedAndFramed)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    const auto mask = passepartout();
    const auto withArea = frame(AREA);
    // The spies have to be connected before the first thumbnail() call, or an early signal would
    // be missed.
    QSignalSpy maskChanged(mask.get(), &RVAbstractDecoration::contentChanged);
    QSignalSpy frameChanged(withArea.get(), &RVAbstractDecoration::contentChanged);
    // The returned pictures are ignored; these calls are made to start the rendering.
    mask->thumbnail(QSize(200, 200));
    withArea->thumbnail(QSize(200, 200));
    (void)QTest::qWaitFor([&] { return !maskChanged.isEmpty() && frameChanged.count() >= 2; }, 60000);
    // The result of the wait is dropped, and these two checks tell which decoration did not
    // report. The frame consists of a mask and a clip art, hence two signals.
    ASSERT_FALSE(maskChanged.isEmpty());
    ASSERT_GE(frameChanged.count(), 2);

    const QImage maskThumb = mask->thumbnail(QSize(200, 200));
    keep(maskThumb, QStringLiteral("passepartout-thumbnail"));
    // The limit of 200 × 200 gives a 200 × 100 picture, so the mask splits at x = 100, between the
    // two probes.
    ASSERT_EQ(maskThumb.size(), QSize(200, 100));
    EXPECT_EQ(maskThumb.pixelColor(50, 50).alpha(), 0);
    EXPECT_EQ(maskThumb.pixelColor(150, 50).alpha(), 255);

    const QImage frameThumb = withArea->thumbnail(QSize(200, 200));
    keep(frameThumb, QStringLiteral("frame-thumbnail"));
    ASSERT_EQ(frameThumb.size(), QSize(200, 100));
    EXPECT_EQ(frameThumb.pixelColor(2, 50), QColor(Qt::red));
    // The placeholder fills only the photo area (20, 20, 100, 50), its left half cut away;
    // outside the area and the border the thumbnail stays transparent, and no hint is drawn.
    EXPECT_EQ(frameThumb.pixelColor(40, 45).alpha(), 0);
    // The area spans x = 20 to 120 and splits at 70: 40 is cut away, 100 shows the placeholder,
    // and 160 lies outside.
    EXPECT_EQ(frameThumb.pixelColor(100, 45).alpha(), 255);
    EXPECT_EQ(frameThumb.pixelColor(160, 45).alpha(), 0);
    // On the top edge of the area, in its kept half. Master mode is on, so a hint drawn into
    // thumbnails would show here.
    const QColor edge = frameThumb.pixelColor(80, 20);
    EXPECT_FALSE(edge.green() > 200 && edge.red() < 100 && edge.blue() < 100) << edge.name().toStdString();
}
