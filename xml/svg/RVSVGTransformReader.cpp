/*
 * Turns SVG transform text into a QMatrix in one forward pass over the characters. For each entry
 * parseTransformationMatrix takes the name with readKeyword, gathers the arguments with
 * parseNumbersArray and readNumber, and lets applyEntry fold both into the matrix. The reading
 * helpers advance one shared pointer and check no length: they stop because the terminating null
 * matches none of their character tests. transformMatrix chains the results from an element up to
 * its root.
 */
#include "xml/svg/RVSVGTransformReader.h"

#include <QtMath>

namespace {

const QString STR_TRANSFORM = QStringLiteral("transform");

// Longer numbers are taken only this far; what follows of them is skipped.
const int MAX_NUMBER_LENGTH = 255;
// Up to this many collected characters (sign and point included) the digits fit an int.
const int FAST_PATH_LENGTH = 10;

// ASCII digits only: QChar::isDigit also accepts digits of other scripts, for which subtracting
// '0' would not give the digit's value.
inline bool isDigit(ushort theChar)
{
    return theChar >= '0' && theChar <= '9';
}

inline bool isBlank(const QChar &theChar)
{
    return theChar.isSpace();
}

void skipBlanks(const QChar *&thePosition)
{
    while (isBlank(*thePosition))
        ++thePosition;
}

// Skips digits; adds them to theDigits while it can hold them.
void skipDigits(const QChar *&thePosition, qint64 &theDigits, int &theCount)
{
    while (isDigit(thePosition->unicode())) {
        // Eighteen digits stay below 10^18, which qint64 holds; a nineteenth could overflow.
        // Further digits are still counted and passed over, so the pointer ends behind the whole
        // number.
        if (theCount < 18)
            theDigits = theDigits * 10 + (thePosition->unicode() - '0');
        ++theCount;
        ++thePosition;
    }
}

// Looks ahead without moving: an "e" counts only when a digit follows, directly or after one sign.
// In "2em" the number therefore ends before the "e".
bool startsExponent(const QChar *thePosition)
{
    if (*thePosition != QLatin1Char('e'))
        return false;
    const QChar *next = thePosition + 1;
    if (*next == QLatin1Char('+') || *next == QLatin1Char('-'))
        ++next;
    return isDigit(next->unicode());
}

// Short plain numbers are one integer over a power of ten: template loads read many of
// them. Others go through the locale-independent conversion of their text.
double readNumber(const QChar *&thePosition)
{
    const QChar *start = thePosition;
    const bool negative = *thePosition == QLatin1Char('-');
    if (negative || *thePosition == QLatin1Char('+'))
        ++thePosition;
    qint64 digits = 0;
    int digitCount = 0;
    skipDigits(thePosition, digits, digitCount);
    int fractionDigits = 0;
    if (*thePosition == QLatin1Char('.')) {
        ++thePosition;
        // Both digit runs go into the same integer, so the count before the point is needed to
        // tell how many digits are fractional.
        const int before = digitCount;
        skipDigits(thePosition, digits, digitCount);
        fractionDigits = digitCount - before;
    }
    bool exponent = false;
    if (startsExponent(thePosition)) {
        exponent = true;
        // Passes the "e" and the character after it, which is a sign or the first exponent digit;
        // startsExponent has made sure that both exist.
        thePosition += 2;
        qint64 ignored = 0;
        int count = 0;
        skipDigits(thePosition, ignored, count);
    }
    const int length = int(thePosition - start);
    // Example: "-12.5" gives digits 125 and one fractional digit, so 125 / 10 = 12.5, then
    // negated. With at most nine characters, both operands are exact doubles and the index stays
    // within the table. A lone sign or point has no digits and yields zero.
    if (!exponent && length < FAST_PATH_LENGTH) {
        static const double powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
        const double value = double(digits) / powers[fractionDigits];
        return negative ? -value : value;
    }
    bool ok = false;
    // fromRawData copies nothing; the view lasts only for this conversion.
    const double value = QString::fromRawData(start, qMin(length, MAX_NUMBER_LENGTH)).toDouble(&ok);
    return ok ? value : 0.0;
}

// The letters at thePosition, as a view into the transform text.
QString readKeyword(const QChar *&thePosition)
{
    const QChar *start = thePosition;
    while (thePosition->isLetter())
        ++thePosition;
    return QString::fromRawData(start, int(thePosition - start));
}

// Applies one entry so that it acts before what was collected; false for a count the
// keyword does not take or an unknown keyword.
bool applyEntry(QMatrix &theMatrix, const QString &theKeyword, const QVarLengthArray<double, 8> &theNumbers)
{
    // Each count is checked before theMatrix is touched, so a refused entry leaves the matrix as
    // it was.
    const int count = theNumbers.size();
    if (theKeyword == QLatin1String("matrix")) {
        if (count != 6)
            return false;
        // QMatrix maps row vectors, so the left factor acts first. The calls translate, rotate,
        // scale and shear below multiply from the left in the same way.
        theMatrix = QMatrix(theNumbers[0], theNumbers[1], theNumbers[2], theNumbers[3], theNumbers[4], theNumbers[5]) *
            theMatrix;
    } else if (theKeyword == QLatin1String("translate")) {
        if (count == 1)
            theMatrix.translate(theNumbers[0], 0);
        else if (count == 2)
            theMatrix.translate(theNumbers[0], theNumbers[1]);
        else
            return false;
    } else if (theKeyword == QLatin1String("rotate")) {
        if (count == 1) {
            theMatrix.rotate(theNumbers[0]);
        } else if (count == 3) {
            // Rotation about a point: the last call acts first and moves the centre to the origin.
            // With rotate(90, 10, 0), the point (10, 0) goes to (0, 0), stays there under the
            // rotation and returns to (10, 0).
            theMatrix.translate(theNumbers[1], theNumbers[2]);
            theMatrix.rotate(theNumbers[0]);
            theMatrix.translate(-theNumbers[1], -theNumbers[2]);
        } else {
            return false;
        }
    } else if (theKeyword == QLatin1String("scale")) {
        if (count == 1)
            theMatrix.scale(theNumbers[0], theNumbers[0]);
        else if (count == 2)
            theMatrix.scale(theNumbers[0], theNumbers[1]);
        else
            return false;
    } else if (theKeyword == QLatin1String("skewX")) {
        if (count != 1)
            return false;
        // shear takes factors, not angles: 45 degrees gives 1, which moves (0, 1) to (1, 1).
        theMatrix.shear(qTan(qDegreesToRadians(theNumbers[0])), 0);
    } else if (theKeyword == QLatin1String("skewY")) {
        if (count != 1)
            return false;
        theMatrix.shear(0, qTan(qDegreesToRadians(theNumbers[0])));
    } else {
        return false;
    }
    return true;
}

} // namespace

QMatrix RVSVGTransformReader::transformMatrix(const QDomElement &theElement)
{
    QMatrix result;
    // Ends at the document node, which is not an element. Each ancestor is multiplied on the right
    // so that it acts after the transforms inside it.
    for (QDomNode node = theElement; node.isElement(); node = node.parentNode()) {
        const QDomElement element = node.toElement();
        if (element.hasAttribute(STR_TRANSFORM))
            result = result * parseTransformationMatrix(element.attribute(STR_TRANSFORM));
    }
    return result;
}

QMatrix RVSVGTransformReader::parseTransformationMatrix(const QString &theTransform)
{
    // Example: "translate(10,0) scale(2)" maps (1, 1) to (2, 2) by the scale and then to (12, 2)
    // by the translation.
    QMatrix matrix;
    const QChar *position = theTransform.constData();
    QVarLengthArray<double, 8> numbers;
    while (true) {
        while (isBlank(*position) || *position == QLatin1Char(','))
            ++position;
        if (position->isNull())
            break;
        const QString keyword = readKeyword(position);
        if (keyword.isEmpty())
            break;
        skipBlanks(position);
        if (*position != QLatin1Char('('))
            break;
        ++position;
        numbers.clear();
        parseNumbersArray(position, numbers);
        // The entry is applied only once its closing bracket is found, so a cut-off "scale(2" has
        // no effect.
        if (*position != QLatin1Char(')'))
            break;
        ++position;
        if (!applyEntry(matrix, keyword, numbers))
            break;
    }
    return matrix;
}

void RVSVGTransformReader::parseNumbersArray(const QChar *&thePosition, QVarLengthArray<double, 8> &theNumbers)
{
    skipBlanks(thePosition);
    // A sign or a point can start the next number without a separator: "10-5" gives 10 and -5, and
    // ".5.5" gives 0.5 twice.
    while (isDigit(thePosition->unicode()) || *thePosition == QLatin1Char('+') || *thePosition == QLatin1Char('-') ||
           *thePosition == QLatin1Char('.')) {
        theNumbers.append(readNumber(thePosition));
        skipBlanks(thePosition);
        // At most one comma is taken per number. A second one ends the loop, and the caller then
        // finds no closing bracket.
        if (*thePosition == QLatin1Char(','))
            ++thePosition;
        skipBlanks(thePosition);
    }
}
