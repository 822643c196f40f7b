/*
 * Checks the arithmetic behind the reading of SVG pages, without files: transform texts,
 * rectangles, points and page sizes go straight to the shared reader and come back as whole
 * numbers with an ok flag. transformed() runs a text against one fixed rectangle and compares the
 * two results the reader gives, while elementWith() makes the attributes for the rest. Values out
 * of range must clear the flag.
 */
#include "templates/readers/RVTemplateFactorySVG.h"
#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
// Its centre is 125,115, so a turn about that point hardly moves it. As a QRect its last column is
// 149 and its last row 129.
const QRect SHAPE(100, 100, 50, 30);

struct Transformed
{
    bool myOk;
    // The rectangle as doTransformation() left it: moved, with the size it had before any turn.
    QRect myRect;
    int myAngle;
};

Transformed transformed(const QString &theTransform, double theStretch = 1.0)
{
    // A copy, since doTransformation() changes the rectangle it is given.
    QRect rect = SHAPE;
    bool ok = false;
    const RVRotatedRect result =
        RVTemplateFactorySVG::instance()->doTransformation(rect, theTransform, theStretch, QPoint(), &ok);
    // On success the returned rectangle must match the changed one, on failure it must be null.
    EXPECT_EQ(result.rectF().toRect(), ok ? rect : QRect()) << theTransform.toStdString();
    return {ok, rect, result.rotationCW()};
}

QDomElement elementWith(QDomDocument &theDocument, const QStringList &theAttributes)
{
    QDomElement element = theDocument.createElement(QStringLiteral("image"));
    // Names and values alternate; a name at the end without a value is ignored.
    for (int i = 0; i + 1 < theAttributes.size(); i += 2)
        element.setAttribute(theAttributes.at(i), theAttributes.at(i + 1));
    return element;
}
} // namespace

TEST(RVTemplateFactorySVGGeometryTest, TransformSteps)
{
    // Worked through for "rotate(30,0,0) translate(10,0)": the moved corners have their centre at
    // 134.5,114.5, which the turn takes to about 59.2,166.4. Placing the 50 x 30 rectangle around
    // 59,166 puts its corner at 35,152. For the angle, -10.5 gives 349, which is -11 plus a full
    // turn.
    const struct
    {
        const char *myTransform;
        QRect myRect;
        int myAngle;
    } CASES[] = {
        {"", SHAPE, 0},
        {"  ", SHAPE, 0},
        {"translate(10,20)", QRect(110, 120, 50, 30), 0},
        {"TRANSLATE(1, 2)", QRect(101, 102, 50, 30), 0},
        {"translate(-0.5,2.5)", QRect(100, 103, 50, 30), 0},
        // The turned corners span 111..140 and 90..139; the size stays, the centre follows.
        {"rotate(90,125,115)", QRect(101, 100, 50, 30), 90},
        // The step written last acts first: translate, then turn about the origin.
        {"rotate(30,0,0) translate(10,0)", QRect(35, 152, 50, 30), 30},
        {"translate(10,0) rotate(30,0,0)", QRect(36, 147, 50, 30), 30},
        {"translate(10,0);rotate(0,0,0)", QRect(110, 100, 50, 30), 0},
        {"rotate(10.4,125,115)", QRect(100, 100, 50, 30), 10},
        {"rotate(-10.5,125,115)", QRect(100, 100, 50, 30), 349},
        // Eight tenths in sum, rounded once.
        {"rotate(0.4,125,115) rotate(0.4,125,115)", SHAPE, 1},
    };
    for (const auto &c : CASES) {
        const Transformed result = transformed(QString::fromLatin1(c.myTransform));
        EXPECT_TRUE(result.myOk) << c.myTransform;
        EXPECT_EQ(result.myRect, c.myRect) << c.myTransform;
        EXPECT_EQ(result.myAngle, c.myAngle) << c.myTransform;
    }
}

TEST(RVTemplateFactorySVGGeometryTest, UnsupportedOrOutOfRangeStepsAreFormatErrors)
{
    // Has the form of a number, but 400 digits exceed what a double can hold.
    const QString digits(400, QLatin1Char('9'));
    // Two numbers need a comma, a turn needs its centre, exponents and a bare leading point are
    // not read, and two steps need something between them. The last sum is 12,000,000, so the
    // bound lies between 6,000,000 and that.
    const QString CASES[] = {
        QStringLiteral("translate(10 20)"),
        QStringLiteral("scale(2)"),
        QStringLiteral("matrix(1,0,0,1,0,0)"),
        QStringLiteral("rotate(45)"),
        QStringLiteral("translate(1e3,0)"),
        QStringLiteral("translate(.5,0)"),
        QStringLiteral("translate(1,2)translate(3,4)"),
        QStringLiteral("translate(1,2) skewX(3)"),
        QStringLiteral("translate(") + digits + QStringLiteral(",0)"),
        QStringLiteral("rotate(") + digits + QStringLiteral(",0,0)"),
        QStringLiteral("rotate(10,") + digits + QStringLiteral(",0)"),
        QStringLiteral("translate(20000000,0)"),
        // Each step is in range, their sum is not.
        QStringLiteral("translate(6000000,0) translate(6000000,0)"),
    };
    // Each text gets its own capture, as exactly one report is expected even when a valid step
    // comes first.
    for (const QString &transform : CASES) {
        RVMessageCapture capture;
        const Transformed result = transformed(transform);
        EXPECT_FALSE(result.myOk) << transform.left(40).toStdString();
        EXPECT_EQ(capture.count(QStringLiteral("svg parse error")), 1) << transform.left(40).toStdString();
    }
    RVMessageCapture capture;
    transformed(QStringLiteral("scale(2)"));
    EXPECT_EQ(capture.count(QStringLiteral("unsupported transformation: \"scale(2)\"")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("search pattern translate:")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("search pattern rotate:")), 1);
}

TEST(RVTemplateFactorySVGGeometryTest, RectanglesPointsAndSizes)
{
    const RVTemplateFactorySVG *reader = RVTemplateFactorySVG::instance();
    QDomDocument document;
    bool ok = false;

    // Halves do not grow here: 3 * 1.5 = 4.5 becomes 4, and -4.5 becomes -4.
    const QDomElement image = elementWith(document, {"x", "3", "y", "-3", "width", "3", "height", "2"});
    EXPECT_EQ(reader->readAndAdjustRect(image.attributes(), 1.5, QPoint(), "x", "y", "width", "height", &ok),
              QRect(4, -4, 4, 3));
    EXPECT_TRUE(ok);
    // An attribute that is not given counts as 1. The offset is subtracted: 10 - 4 = 6.
    const QDomElement missing = elementWith(document, {"x", "10"});
    EXPECT_EQ(reader->readAndAdjustRect(missing.attributes(), 1.0, QPoint(4, 0), "x", "y", "width", "height", &ok),
              QRect(6, 1, 1, 1));

    // Page sizes round halves up, unlike rectangles: 4.5 becomes 5 and 601 * 1.5 = 901.5 becomes
    // 902. The unit after the number is passed over.
    const QDomElement root = elementWith(document, {"width", "3mm", "height", "601"});
    EXPECT_EQ(reader->parseUsableSize(root, 1.5, &ok), QSize(5, 902));
    EXPECT_TRUE(ok);

    // Halves go up for either sign: -2.5 to -2 and 2.5 to 3. With the offset on the next line,
    // -3.6 becomes -4 and -0.51 becomes -1.
    EXPECT_EQ(reader->transformPoint(QPointF(-2.5, 2.5), 1.0, QPoint(), &ok), QPoint(-2, 3));
    EXPECT_EQ(reader->transformPoint(QPointF(-2.6, 0.49), 1.0, QPoint(1, 1), &ok), QPoint(-4, -1));
    EXPECT_TRUE(ok);

    const QString digits(400, QLatin1Char('9'));
    const QDomElement huge = elementWith(document, {"x", digits, "width", "nan", "height", "-20000000"});
    // ok is still true from the point above, so this call itself has to clear it.
    reader->readAndAdjustRect(huge.attributes(), 1.0, QPoint(), "x", "y", "width", "height", &ok);
    EXPECT_FALSE(ok);
    const QDomElement hugeRoot = elementWith(document, {"width", "1e30", "height", "10"});
    reader->parseUsableSize(hugeRoot, 1.0, &ok);
    EXPECT_FALSE(ok);
    reader->transformPoint(QPointF(1e300, 0), 1.0, QPoint(), &ok);
    EXPECT_FALSE(ok);
}
