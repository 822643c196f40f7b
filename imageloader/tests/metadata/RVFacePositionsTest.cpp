/*
 * Checks how face rectangles, held as fractions of the image with the engine that found them, are
 * parsed, written, rotated, turned into pixels and compared. The stored text separates faces by
 * semicolons and the five fields x, y, width, height and engine by commas. Beside the faces a list
 * carries a survey flag, which tells "searched, none found" from "not searched yet", and several
 * tests follow that flag through parsing, adding and rotating. Expected values are mostly worked
 * out by hand; one test compares rotation with the pixels of a really rotated image.
 */
#include "imageloader/metadata/RVFacePositions.h"

#include "imageloader/loader/RVImageRotator.h"
#include "testsupport/RVMessageCapture.h"

#include <QPainter>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString text(const char *theText)
{
    return QString::fromUtf8(theText);
}

// Coordinates are fractions of the image, not pixels. The default engine is the one written as 3
// in the stored text.
RVFacePosition face(double x, double y, double w, double h,
                    RVFaceDetectionEngineType theEngine = FACE_DETECTION_ENGINE_HELPER)
{
    return RVFacePosition(QRectF(x, y, w, h), theEngine);
}

TEST(RVFacePositionsTest, ParseAndSerializeTable)
{
    struct Row
    {
        const char *text;
        const char *serialized;
        int faces;
        bool surveyed;
        int warnings;
    };
    // A piece with the wrong number of fields is dropped with a warning, and so is the empty piece
    // after a trailing semicolon. A field that is no number reads as 0 and keeps the face. A size
    // of zero or below, an infinity or a NaN drops the face silently; 1e400 belongs here because
    // it exceeds the range of a double.
    const Row rows[] = {
        {"0.25,0.1,0.2,0.3,3;0.5,0.5,0,0.2,3", "0.25,0.1,0.2,0.3,3", 1, true, 0},
        {"0.25,0.1,0.2", "", 0, false, 1},
        {"no faces", "no faces", 0, true, 0},
        {"", "", 0, false, 0},
        {"No Faces", "", 0, false, 1},
        {"0.1,0.1,0.2,0.2,1;0.5,0.5,0.25,0.25,2", "0.1,0.1,0.2,0.2,1;0.5,0.5,0.25,0.25,2", 2, true, 0},
        {"0.1,0.1,0.2,0.2,3;", "0.1,0.1,0.2,0.2,3", 1, true, 1},
        {"abc,0.1,0.2,0.2,3", "0,0.1,0.2,0.2,3", 1, true, 0},
        {"0.1,0.1,0.2,0.2,x", "0.1,0.1,0.2,0.2,0", 1, true, 0},
        {"0.1,0.1,-0.2,0.2,3", "", 0, false, 0},
        {"inf,0.1,0.2,0.2,3", "", 0, false, 0},
        {"0.1,nan,0.2,0.2,3", "", 0, false, 0},
        {"0.1,0.1,1e400,0.2,3", "", 0, false, 0},
        {"0.1,0.1,0.2,-inf,3;0.1,0.1,0.2,0.2,2", "0.1,0.1,0.2,0.2,2", 1, true, 0},
        {"1e300,1e300,1e300,1e300,3", "1e+300,1e+300,1e+300,1e+300,3", 1, true, 0},
    };
    for (const Row &row : rows) {
        RVMessageCapture capture;
        const RVFacePositions faces(text(row.text));
        EXPECT_EQ(faces.serialize(), text(row.serialized)) << row.text;
        EXPECT_EQ(faces.count(), row.faces) << row.text;
        EXPECT_EQ(faces.isSurveyComplete(), row.surveyed) << row.text;
        // The warning is found by its wording, so rows that expect one fail if the parser's
        // message changes.
        EXPECT_EQ(capture.count(text("RVFacePosition::RVFacePosition - Fehler beim deserialisieren.")), row.warnings)
            << row.text;
    }
}

TEST(RVFacePositionsTest, TwelveDigitsRoundTrip)
{
    RVFacePositions faces;
    // Twelve significant digits are written: 2/3 ends in a rounded 7, the third value loses its
    // last three digits, and 0.1 gets no padding zeros. After this first rounding, reading and
    // writing again changes nothing.
    faces.append(face(1.0 / 3, 2.0 / 3, 0.123456789012345, 0.1, FACE_DETECTION_ENGINE_CANON_MAKERNOTE));
    const QString stored = faces.serialize();
    EXPECT_EQ(stored, text("0.333333333333,0.666666666667,0.123456789012,0.1,2"));
    const RVFacePositions read(stored);
    EXPECT_EQ(read.serialize(), stored);
    EXPECT_EQ(read, RVFacePositions(stored));
    EXPECT_EQ(read.faceDetectionEngineTypes(),
              QList<RVFaceDetectionEngineType> {FACE_DETECTION_ENGINE_CANON_MAKERNOTE});
}

TEST(RVFacePositionsTest, SurveyFlagOfAppendAddAndEquality)
{
    RVFacePositions none;
    EXPECT_FALSE(none.isSurveyComplete());
    EXPECT_EQ(none.serialize(), QString());
    none.setSurveyComplete(true);
    EXPECT_EQ(none.serialize(), text("no faces"));
    // Both lists hold no faces; the survey flag alone makes them unequal.
    EXPECT_NE(none, RVFacePositions());

    RVFacePositions some;
    // Adding an unsurveyed list leaves the flag unset, while adding a surveyed one sets it even
    // though it brings no face.
    some.add(RVFacePositions());
    EXPECT_FALSE(some.isSurveyComplete());
    some.add(none);
    EXPECT_TRUE(some.isSurveyComplete());
    EXPECT_TRUE(some.isEmpty());
    some.append(face(0.1, 0.1, 0.2, 0.2));
    EXPECT_EQ(some.count(), 1);
    EXPECT_EQ(some, RVFacePositions(text("0.1,0.1,0.2,0.2,3")));
    EXPECT_NE(some, RVFacePositions(text("0.1,0.1,0.2,0.2,2")));
    // Equality tolerates rounding noise only: a width off by 1e-7 differs, one off by 1e-15 does
    // not.
    EXPECT_NE(some, RVFacePositions(text("0.1,0.1,0.2000001,0.2,3")));
    EXPECT_EQ(face(0.1, 0.1, 0.2, 0.2), face(0.1, 0.1, 0.2 + 1e-15, 0.2));
}

TEST(RVFacePositionsTest, RotationTable)
{
    struct Row
    {
        int orientation;
        QRectF expected;
    };
    // Orientation 6 shows the rule for a clockwise quarter turn: x becomes 1 - y - height = 1 -
    // 0.2 - 0.4 = 0.4, y becomes the old x = 0.1, and width and height change places. They do so
    // for 5 to 8. The values 0 and 9 lie outside the EXIF range and leave the face as it is.
    const Row rows[] = {
        {0, {0.1, 0.2, 0.3, 0.4}}, {1, {0.1, 0.2, 0.3, 0.4}}, {2, {0.6, 0.2, 0.3, 0.4}}, {3, {0.6, 0.4, 0.3, 0.4}},
        {4, {0.1, 0.4, 0.3, 0.4}}, {5, {0.2, 0.1, 0.4, 0.3}}, {6, {0.4, 0.1, 0.4, 0.3}}, {7, {0.4, 0.6, 0.4, 0.3}},
        {8, {0.2, 0.6, 0.4, 0.3}}, {9, {0.1, 0.2, 0.3, 0.4}},
    };
    const RVFacePosition original = face(0.1, 0.2, 0.3, 0.4);
    for (const Row &row : rows) {
        const RVFacePosition turned = original.rotated(RVImageOrientation(row.orientation));
        EXPECT_EQ(turned, RVFacePosition(row.expected, FACE_DETECTION_ENGINE_HELPER))
            << "orientation " << row.orientation << ": " << turned.serialize().toStdString();
    }
    RVFacePositions list;
    list.append(original);
    const RVFacePositions turned = list.rotated(IMAGE_ORIENTATION_ROTATE_90_CW);
    // An appended face is enough for the turned list to count as surveyed; the empty, unsurveyed
    // list below must not gain the flag by turning.
    EXPECT_TRUE(turned.isSurveyComplete());
    EXPECT_EQ(turned.serialize(), original.rotated(IMAGE_ORIENTATION_ROTATE_90_CW).serialize());
    EXPECT_FALSE(RVFacePositions().rotated(IMAGE_ORIENTATION_ROTATE_180).isSurveyComplete());
}

// The bounding box of the white pixels of an image.
QRect whiteBlock(const QImage &theImage)
{
    // Starts as a null rectangle, which uniting ignores, so the first white pixel sets the box.
    // Without a white pixel the result stays null.
    QRect box;
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            if (theImage.pixel(x, y) == qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The face moves exactly where the rotator moves its pixels. Dyadic fractions keep the
// arithmetic exact, and the block sits off both diagonals so that every turn differs.
TEST(RVFacePositionsTest, TurnedFaceCoversTheTurnedPixels)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRect block(24, 4, 8, 8);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        painter.fillRect(block, Qt::white);
    }
    // The pixels divided by the image size give 24/64 = 0.375, 4/32 = 0.125, 8/64 = 0.125 and 8/32
    // = 0.25.
    const RVFacePositions faces(image.size(), block, FACE_DETECTION_ENGINE_HELPER);
    EXPECT_EQ(faces.serialize(), text("0.375,0.125,0.125,0.25,3"));
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QImage turned = RVImageRotator::rotate(image, RVImageOrientation(orientation));
        const RVFacePositions turnedFaces = faces.rotated(RVImageOrientation(orientation));
        // The turned size is needed because orientations 5 to 8 make the image 32 by 64. For 6 the
        // face becomes 0.625, 0.375, 0.25, 0.125, which is the block at 20, 24 with 8 by 8 pixels.
        EXPECT_EQ(turnedFaces.rects(turned.size()), QList<QRect> {whiteBlock(turned)}) << "orientation " << orientation;
    }
}

TEST(RVFacePositionsTest, FacesFromCentresAreCutToTheImage)
{
    // Each centre gets a box of a tenth of the image, here 10 by 10, and is paired with the engine
    // at the same index. Around 2, 3 the box would begin at -3, -2, so 7 by 8 pixels remain;
    // around 98, 50 it is cut at the right edge to a width of 7.
    const RVFacePositions faces(QSize(100, 100), QList<QPoint> {{5, 5}, {2, 3}, {98, 50}},
                                QList<RVFaceDetectionEngineType> {FACE_DETECTION_ENGINE_HELPER,
                                                                  FACE_DETECTION_ENGINE_FUJIFILM_MAKERNOTE,
                                                                  FACE_DETECTION_ENGINE_CANON_MAKERNOTE});
    EXPECT_TRUE(faces.isSurveyComplete());
    EXPECT_EQ(faces.serialize(), text("0,0,0.1,0.1,3;0,0,0.07,0.08,1;0.93,0.45,0.07,0.1,2"));
    // A tenth of each side, rounded down: 10.5 gives 10 and 9.9 gives 9.
    EXPECT_EQ(faces.guessedFaceSize(QSize(105, 99)), QSize(10, 9));

    // An empty list of centres still counts as a finished survey.
    const RVFacePositions empty(QSize(100, 100), QList<QPoint>(), QList<RVFaceDetectionEngineType>());
    EXPECT_EQ(empty.serialize(), text("no faces"));
    EXPECT_EQ(faces.normalizeRect(QRect(50, 25, 20, 10), QSize(200, 100)), QRectF(0.25, 0.25, 0.1, 0.1));
}

TEST(RVFacePositionsTest, CoveredShareIsCappedAtOne)
{
    RVFacePositions faces;
    faces.append(face(0, 0, 1, 0.3));
    EXPECT_DOUBLE_EQ(faces.percentCoverdByFaces(), 0.3);
    faces.append(face(0, 0, 0.6, 1));
    faces.append(face(0, 0, 1, 0.6));
    // The areas are summed with overlaps counted repeatedly: 0.3 + 0.6 + 0.6 = 1.5, which the cap
    // brings down to 1.
    EXPECT_DOUBLE_EQ(faces.percentCoverdByFaces(), 1.0);
    EXPECT_DOUBLE_EQ(RVFacePositions().percentCoverdByFaces(), 0.0);
}

TEST(RVFacePositionsTest, BiggestRectAndStretchedForms)
{
    EXPECT_TRUE(RVFacePositions().biggestRect(QSize(100, 100)).isNull());
    const RVFacePositions faces(text("0.1,0.1,0.1,0.1,3;0.5,0.5,0.2,0.2,3;0.2,0.2,0.2,0.2,1"));
    // The second and third faces are equally big; the earlier one is returned.
    EXPECT_EQ(faces.biggestRect(QSize(100, 100)), QRect(50, 50, 20, 20));
    EXPECT_EQ(faces.rects(QSize(100, 50)), (QList<QRect> {{10, 5, 10, 5}, {50, 25, 20, 10}, {20, 10, 20, 10}}));
    // Centres come from the fractions, not from the pixel rectangles: 0.15 × 100 = 15, where
    // QRect::center() would give 14. The 7.5 in height is rounded down.
    EXPECT_EQ(faces.centers(QSize(100, 50)), (QList<QPoint> {{15, 7}, {60, 30}, {30, 15}}));
    EXPECT_EQ(faces.faceDetectionEngineTypes(),
              (QList<RVFaceDetectionEngineType> {FACE_DETECTION_ENGINE_HELPER, FACE_DETECTION_ENGINE_HELPER,
                                                 FACE_DETECTION_ENGINE_FUJIFILM_MAKERNOTE}));
}

// Faces from other programs' photos may be far outside the image; the pixel forms stay
// integers that a QRect can hold.
TEST(RVFacePositionsTest, HugeFacesStayWithinIntegers)
{
    // These numbers are finite, so parsing keeps the faces. Scaled to 4000 pixels, 1e300 is far
    // beyond int, and 1e308 overflows even a double to infinity.
    const RVFacePositions faces(text("1e300,-1e300,1e300,1e300,3;-1e308,-1e308,1e308,1e308,3"));
    ASSERT_EQ(faces.count(), 2);
    for (const QRect &rect : faces.rects(QSize(4000, 3000))) {
        EXPECT_GT(rect.width(), 0);
        EXPECT_GT(rect.height(), 0);
    }
    EXPECT_FALSE(faces.biggestRect(QSize(4000, 3000)).isNull());
    EXPECT_EQ(faces.centers(QSize(0, 0)), (QList<QPoint> {{0, 0}, {0, 0}}));
    // The product 1e300 × 1e300 exceeds the range of a double; the capped share must still come
    // out as 1.
    EXPECT_DOUBLE_EQ(faces.percentCoverdByFaces(), 1.0);
    EXPECT_EQ(faces.rotated(IMAGE_ORIENTATION_TRANSVERSE).count(), 2);
}

TEST(RVFacePositionsTest, SeriousOverlap)
{
    const RVFacePosition big = face(0, 0, 0.5, 0.5);
    EXPECT_TRUE(big.isSeriouslyOverlapping(big));
    // The small face covers only 4 % of the big one but lies wholly inside it, so its own share
    // decides, whichever face is asked.
    EXPECT_TRUE(big.isSeriouslyOverlapping(face(0.1, 0.1, 0.1, 0.1)));
    EXPECT_TRUE(face(0.1, 0.1, 0.1, 0.1).isSeriouslyOverlapping(big));
    EXPECT_FALSE(big.isSeriouslyOverlapping(face(0.25, 0, 0.5, 0.5)));
    EXPECT_FALSE(big.isSeriouslyOverlapping(face(0.6, 0.6, 0.1, 0.1)));
    EXPECT_DOUBLE_EQ(big.coveredArea(), 0.25);
    EXPECT_FALSE(RVFacePosition().isValid());
}

// Overlap counts as serious only above three quarters of either face's area; the shares
// are exact in binary, so the bound itself is tested too.
TEST(RVFacePositionsTest, SeriousOverlapBeginsAboveThreeQuarters)
{
    const RVFacePosition big = face(0, 0, 0.5, 0.5);
    const struct
    {
        RVFacePosition other;
        double share;
        bool serious;
    } rows[] = {
        // Shifted copies of the big face: the share of each is 1 - 2 × shift.
        {face(0.0625, 0, 0.5, 0.5), 0.875, true},
        {face(0.1, 0, 0.5, 0.5), 0.8, true},
        {face(0.125, 0, 0.5, 0.5), 0.75, false},
        {face(0.15, 0, 0.5, 0.5), 0.7, false},
        {face(0.1875, 0, 0.5, 0.5), 0.625, false},
        {face(0.25, 0, 0.5, 0.5), 0.5, false},
        // A small face at the big one's corner: the small face's share decides.
        {face(0.3, 0.3, 0.25, 0.25), 0.64, false},
        {face(0.275, 0.275, 0.25, 0.25), 0.81, true},
        {face(0.3125, 0.3125, 0.25, 0.25), 0.5625, false},
    };
    for (const auto &row : rows) {
        const double shared = big.area(big.rect().intersected(row.other.rect()));
        // Checks the table's own share column. Dividing by the smaller area gives the larger of
        // the two shares: for the face at 0.3, 0.3 that is 0.2 × 0.2 / 0.0625 = 0.64.
        EXPECT_NEAR(shared / std::min(big.coveredArea(), row.other.coveredArea()), row.share, 1e-12);
        EXPECT_EQ(big.isSeriouslyOverlapping(row.other), row.serious) << row.share;
        EXPECT_EQ(row.other.isSeriouslyOverlapping(big), row.serious) << row.share;
    }
}

} // namespace
