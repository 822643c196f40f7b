/*
 * Checks how RVSVGTransformReader turns SVG transform text into a QMatrix and how it combines the
 * transforms of nested elements. Fixed rows and mapped points pin down single forms, the order of
 * entries and the place where reading stops. Random valid lists are compared with Affine and
 * referenceEntry, a separate reading that shares no code with the reader. Random broken texts only
 * have to come back without a crash or a hang.
 */
#include "xml/svg/RVSVGTransformReader.h"

#include "xml/tests/dom/RVXMLTestDom.h"

#include <QtMath>

#include <gtest/gtest.h>
#include <random>

namespace {

void expectMaps(const QMatrix &theMatrix, QPointF theFrom, QPointF theTo)
{
    const QPointF mapped = theMatrix.map(theFrom);
    EXPECT_NEAR(mapped.x(), theTo.x(), 1e-9) << "from " << theFrom.x() << "," << theFrom.y();
    EXPECT_NEAR(mapped.y(), theTo.y(), 1e-9) << "from " << theFrom.x() << "," << theFrom.y();
}

// Compares entry by entry with an absolute tolerance, so a caller with large entries has to pass a
// larger one, as the random list test does.
void expectNear(const QMatrix &theActual, const QMatrix &theExpected, double theTolerance = 1e-9)
{
    EXPECT_NEAR(theActual.m11(), theExpected.m11(), theTolerance);
    EXPECT_NEAR(theActual.m12(), theExpected.m12(), theTolerance);
    EXPECT_NEAR(theActual.m21(), theExpected.m21(), theTolerance);
    EXPECT_NEAR(theActual.m22(), theExpected.m22(), theTolerance);
    EXPECT_NEAR(theActual.dx(), theExpected.dx(), theTolerance);
    EXPECT_NEAR(theActual.dy(), theExpected.dy(), theTolerance);
}

struct MatrixRow
{
    const char *transform;
    QMatrix expected;
};

// A slow and obvious reading of well-formed lists: column-vector 3x3 products, each entry
// on the right of what came before.
struct Affine
{
    // The defaults are the identity, the neutral start for a product. A point maps to (a*x + c*y +
    // e, b*x + d*y + f).
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // The result applies o to a point first and this matrix second. For translate(10,0) times
    // scale(2), a is 2 and e stays 10, so x = 1 goes to 12.
    Affine times(const Affine &o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    // QMatrix takes its entries in the same order, with m21 as the factor of y in x, so nothing is
    // transposed.
    QMatrix toQMatrix() const { return QMatrix(a, b, c, d, e, f); }
};

// Expects a valid count of numbers and does not check it. A missing second number means 0 for
// translate but a repeat of the first for scale, and a keyword that matches no branch is read as
// rotate.
Affine referenceEntry(const std::string &theKeyword, const std::vector<double> &n)
{
    const double pi = 3.14159265358979323846;
    if (theKeyword == "matrix")
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (theKeyword == "translate")
        return {1, 0, 0, 1, n[0], n.size() > 1 ? n[1] : 0};
    if (theKeyword == "scale")
        return {n[0], 0, 0, n.size() > 1 ? n[1] : n[0], 0, 0};
    if (theKeyword == "skewX")
        return {1, 0, std::tan(n[0] * pi / 180), 1, 0, 0};
    if (theKeyword == "skewY")
        return {1, std::tan(n[0] * pi / 180), 0, 1, 0, 0};
    const double r = n[0] * pi / 180;
    const Affine rotation {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    if (n.size() == 1)
        return rotation;
    // Moves the centre to the origin, rotates, and moves it back; the rightmost factor acts first.
    return Affine {1, 0, 0, 1, n[1], n[2]}.times(rotation).times(Affine {1, 0, 0, 1, -n[1], -n[2]});
}

} // namespace

TEST(RVSVGTransformReaderTest, ReadsEachFormAndStopsAtTheFirstBadEntry)
{
    // A bad entry ends the reading but keeps what came before: the rotate with two numbers leaves
    // rotate(90 10 10), whose dx is 10 + 10 = 20 and dy 10 - 10 = 0. Keywords are case-sensitive,
    // and a sign or a second decimal point starts a new number, so 0.5.5 gives 0.5 and 0.5.
    const MatrixRow rows[] = {
        {"", QMatrix()},
        {"translate(5)", QMatrix(1, 0, 0, 1, 5, 0)},
        {"translate(1,2)", QMatrix(1, 0, 0, 1, 1, 2)},
        {"translate(1,2) bogus(3)", QMatrix(1, 0, 0, 1, 1, 2)},
        {"translate(1,2) Translate(3)", QMatrix(1, 0, 0, 1, 1, 2)},
        {"scale(2", QMatrix()},
        {"scale 2)", QMatrix()},
        {"scale(2)", QMatrix(2, 0, 0, 2, 0, 0)},
        {"scale(2, 3)", QMatrix(2, 0, 0, 3, 0, 0)},
        {"scale(1 2 3)", QMatrix()},
        {"matrix(1 2 3 4 5)", QMatrix()},
        {"matrix(1,2,3,4,5,6)", QMatrix(1, 2, 3, 4, 5, 6)},
        {"translate(1-2)", QMatrix(1, 0, 0, 1, 1, -2)},
        {"translate(0.5.5)", QMatrix(1, 0, 0, 1, 0.5, 0.5)},
        {"translate(1e2 -2.5E1)", QMatrix()},
        {"translate(1e2 -2.5e-1)", QMatrix(1, 0, 0, 1, 100, -0.25)},
        {"translate(+3 , -.25)", QMatrix(1, 0, 0, 1, 3, -0.25)},
        {"translate(12345.6789 123456789012)", QMatrix(1, 0, 0, 1, 12345.6789, 123456789012.0)},
        {"rotate(90 10 10) rotate(1 2)", QMatrix(0, 1, -1, 0, 20, 0)},
        {"skewX(45)", QMatrix(1, 0, 1, 1, 0, 0)},
        {"skewY(45)", QMatrix(1, 1, 0, 1, 0, 0)},
        {" \n translate(1)\t,\tscale(2) ", QMatrix(2, 0, 0, 2, 1, 0)},
    };
    for (const MatrixRow &row : rows) {
        SCOPED_TRACE(row.transform);
        expectNear(RVSVGTransformReader::parseTransformationMatrix(QString::fromUtf8(row.transform)), row.expected);
    }
}

TEST(RVSVGTransformReaderTest, EntriesActRightToLeftAndRotationCentresStay)
{
    // The matrix doubles x = 1 to 2 and the shift then makes it 12; the opposite order would give
    // 22.
    expectMaps(RVSVGTransformReader::parseTransformationMatrix(QStringLiteral("translate(10,0) matrix(2 0 0 2 0 0)")),
               QPointF(1, 0), QPointF(12, 0));
    expectMaps(RVSVGTransformReader::parseTransformationMatrix(QStringLiteral("rotate(90 10 10)")), QPointF(10, 10),
               QPointF(10, 10));
    expectMaps(RVSVGTransformReader::parseTransformationMatrix(QStringLiteral("rotate(90)")), QPointF(1, 0),
               QPointF(0, 1));
}

TEST(RVSVGTransformReaderTest, TransformMatrixAppliesTheOwnTransformFirst)
{
    const QDomElement root = RVXMLTestDom::element(QStringLiteral(
        "<svg transform='translate(100,0)'><g transform='scale(2)'><rect id='r' transform='translate(1,1)'/>"
        "<rect id='plain'/></g><g><rect id='none'/></g></svg>"));
    const QDomElement rect = root.firstChildElement().firstChildElement();
    // The origin goes to (1,1) by the rect's own transform, to (2,2) by the group's scale and to
    // (102,2) by the root's shift.
    expectMaps(RVSVGTransformReader::transformMatrix(rect), QPointF(0, 0), QPointF(102, 2));
    expectMaps(RVSVGTransformReader::transformMatrix(rect.nextSiblingElement()), QPointF(1, 1), QPointF(102, 2));
    const QDomElement none = root.lastChildElement().firstChildElement();
    expectNear(RVSVGTransformReader::transformMatrix(none), QMatrix(1, 0, 0, 1, 100, 0));
    const QDomElement bare = RVXMLTestDom::element(QStringLiteral("<svg><g><rect/></g></svg>"));
    EXPECT_TRUE(RVSVGTransformReader::transformMatrix(bare.firstChildElement().firstChildElement()).isIdentity());
}

TEST(RVSVGTransformReaderTest, NumberListStopsBehindItsLastNumber)
{
    const QString text = QStringLiteral("  1, 2 ,3e1 -4.5)rest");
    // Points into the buffer of text, so text must outlive it and stay unmodified.
    const QChar *position = text.constData();
    QVarLengthArray<double, 8> numbers;
    RVSVGTransformReader::parseNumbersArray(position, numbers);
    // An assertion that ends the test, because the lines below index the third and fourth number.
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_DOUBLE_EQ(numbers[2], 30);
    EXPECT_DOUBLE_EQ(numbers[3], -4.5);
    // The reader moves the caller's pointer and leaves it on the first character that belongs to
    // no number, here the closing bracket.
    EXPECT_EQ(*position, QLatin1Char(')'));
}

TEST(RVSVGTransformReaderTest, RandomValidListsMatchTheReferenceReading)
{
    std::mt19937 random(20261217);
    // The counts are those a keyword accepts; rotate takes 1 or 3, and 2 would make the entry bad.
    const std::vector<std::pair<std::string, std::vector<int>>> forms = {
        {"matrix", {6}}, {"translate", {1, 2}}, {"rotate", {1, 3}}, {"scale", {1, 2}}, {"skewX", {1}}, {"skewY", {1}}};
    std::uniform_int_distribution<int> formPick(0, int(forms.size()) - 1);
    std::uniform_int_distribution<int> entryCount(1, 5);
    std::uniform_int_distribution<int> separatorPick(0, 3);
    std::uniform_real_distribution<double> value(-50, 50);
    std::uniform_int_distribution<int> intValue(-999, 999);
    // Skews stay away from 90 degrees, where the tangent explodes.
    std::uniform_int_distribution<int> angle(-60, 60);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        Affine expected;
        // Rounding grows with the size of every factor; cancellation can hide it in the result.
        double bound = 1;
        const int entries = entryCount(random);
        for (int e = 0; e < entries; ++e) {
            const auto &form = forms[formPick(random)];
            const int count = form.second[random() % form.second.size()];
            std::vector<double> numbers;
            text += form.first + (separatorPick(random) == 0 ? " (" : "(");
            for (int i = 0; i < count; ++i) {
                // Short integers take the fast path, long decimals the string conversion.
                double number;
                char buffer[64];
                if (form.first.rfind("skew", 0) == 0) {
                    number = angle(random);
                    snprintf(buffer, sizeof buffer, "%d", int(number));
                } else if (random() % 2) {
                    number = intValue(random);
                    snprintf(buffer, sizeof buffer, "%d", int(number));
                } else {
                    // The number is read back from the printed text, so the reference works with
                    // the same six decimals that the reader sees, not with the unrounded draw.
                    snprintf(buffer, sizeof buffer, "%.6f", value(random));
                    number = std::strtod(buffer, nullptr);
                }
                numbers.push_back(number);
                static const char *separators[] = {" ", ",", " , ", "  "};
                text += (i ? separators[separatorPick(random)] : "") + std::string(buffer);
            }
            text += ")";
            // A separator also follows the last entry, so the reader must accept a list that ends
            // in a comma or a space.
            text += separatorPick(random) == 0 ? ", " : " ";
            const Affine entry = referenceEntry(form.first, numbers);
            // Each factor adds the entry's magnitudes to 1: translate(10) contributes 1 + 1 + 1 +
            // 10 = 13, which alone would allow an error of 1.3e-11.
            bound *= 1 + std::abs(entry.a) + std::abs(entry.b) + std::abs(entry.c) + std::abs(entry.d) +
                std::abs(entry.e) + std::abs(entry.f);
            // Multiplying on the right keeps the first entry of the text outermost, so it acts
            // last on a point.
            expected = expected.times(entry);
        }
        SCOPED_TRACE(text);
        const QMatrix actual = RVSVGTransformReader::parseTransformationMatrix(QString::fromStdString(text));
        const QMatrix reference = expected.toQMatrix();
        expectNear(actual, reference, 1e-12 * bound);
        // Stops at the first failing round, so one fault does not repeat its message over the
        // remaining rounds.
        if (HasFailure())
            return;
    }
}

TEST(RVSVGTransformReaderTest, HostileTextsNeitherCrashNorHang)
{
    std::mt19937 random(4242);
    const std::string pieces[] = {"matrix(", "translate(", "rotate(", "scale(", "skewX(", "skewY(", ")",  "(",
                                  ",",       " ",          "-",       "+",      ".",      "e",      "E",  "1",
                                  "0",       "9",          "e-",      "1e400",  "nan",    "inf",    "\t", "\xc3\xa4"};
    const std::string longDigits(1000, '7');
    // The upper bound is inclusive and one past the last index on purpose: that extra value
    // selects longDigits below.
    std::uniform_int_distribution<int> pick(0, int(std::size(pieces)));
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int pieceCount = length(random);
        for (int i = 0; i < pieceCount; ++i) {
            const int p = pick(random);
            text += p == int(std::size(pieces)) ? longDigits : pieces[p];
        }
        // There is no expected value here; the round passes when parsing and mapping return, even
        // for an empty text.
        const QMatrix matrix = RVSVGTransformReader::parseTransformationMatrix(QString::fromStdString(text));
        (void)matrix.map(QPointF(1, 1));
    }
    const QMatrix huge = RVSVGTransformReader::parseTransformationMatrix(
        QStringLiteral("translate(%1 -%1.%1)").arg(QString::fromStdString(longDigits)));
    // A thousand digits exceed the range of a double, so only the sign and a huge size are
    // required, which infinity also meets.
    EXPECT_GT(huge.dx(), 1e200);
    EXPECT_LT(huge.dy(), -1e200);
    // Signs, a point and an exponent letter without digits are not numbers, so the entry is bad
    // and the identity remains.
    expectNear(RVSVGTransformReader::parseTransformationMatrix(QStringLiteral("translate(- + . e)")), QMatrix());
}
