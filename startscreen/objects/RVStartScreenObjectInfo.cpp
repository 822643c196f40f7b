/*
 * Turns the attributes of one layout element into its placement. Each of xpos, ypos, width and
 * height is split into a leading number and the text after it; the four numbers make the
 * rectangle, and the text is looked up letter by letter in that attribute's own table, all the
 * bits found ending up in one alignment value. A tab widget without a positive size bypasses this
 * and gets a fixed full-size placement.
 */
#include "startscreen/objects/RVStartScreenObjectInfo.h"

#include <QDomElement>
#include <QWidget>

namespace {

using Info = RVStartScreenObjectInfo;

struct Letter
{
    char letter;
    Info::AlignmentFlag flag;
};

// The same letter stands for a different bit in each table ('C' is XCenter here, YCenter below),
// and case matters: 'L' and 'l' are two alignments.
const Letter X_LETTERS[] = {{'%', Info::XPercent},      {'L', Info::XLeft},         {'R', Info::XRight},
                            {'C', Info::XCenter},       {'l', Info::XFromLeft},     {'r', Info::XFromRight},
                            {'c', Info::XFromCenter},   {'s', Info::XSequenceLeft}, {'a', Info::XSequenceRight},
                            {'p', Info::XProportional}, {'Y', Info::XOfHeight},     {'f', Info::Scaled}};
const Letter Y_LETTERS[] = {{'%', Info::YPercent},    {'T', Info::YTop},          {'B', Info::YBottom},
                            {'C', Info::YCenter},     {'t', Info::YFromTop},      {'b', Info::YFromBottom},
                            {'c', Info::YFromCenter}, {'p', Info::YProportional}, {'X', Info::YOfWidth},
                            {'f', Info::Scaled}};
const Letter WIDTH_LETTERS[] = {{'%', Info::WidthPercent},      {'Y', Info::WidthOfHeight},   {'-', Info::WidthMinus},
                                {'p', Info::WidthProportional}, {'m', Info::WidthTimesImage}, {'f', Info::Scaled}};
const Letter HEIGHT_LETTERS[] = {{'%', Info::HeightPercent},    {'X', Info::HeightOfWidth},
                                 {'-', Info::HeightMinus},      {'p', Info::HeightProportional},
                                 {'m', Info::HeightTimesImage}, {'f', Info::Scaled}};

// The array length N is deduced, so a table can grow without a count to maintain. Letters absent
// from the table are ignored and repeated ones change nothing: "%f" with X_LETTERS gives XPercent
// | Scaled.
template <size_t N>
Info::Alignment bitsOf(const QString &theLetters, const Letter (&theTable)[N])
{
    Info::Alignment bits;
    for (const QChar character : theLetters)
        for (const Letter &entry : theTable)
            if (character == QLatin1Char(entry.letter))
                bits |= entry.flag;
    return bits;
}

bool startsNumber(QChar theCharacter)
{
    // A slash counts as part of the number although toFloat() cannot convert it: "1/2%" is cut
    // into "1/2" and "%", so the number becomes 0 and the percent bit is still found.
    return theCharacter == QLatin1Char('-') || theCharacter == QLatin1Char('.') || theCharacter == QLatin1Char('/') ||
        (theCharacter >= QLatin1Char('0') && theCharacter <= QLatin1Char('9'));
}

const Info::Alignment ALL_PERCENT = Info::XPercent | Info::YPercent | Info::WidthPercent | Info::HeightPercent;

} // namespace

RVStartScreenObjectInfo::RVStartScreenObjectInfo(const QDomElement &theElement, QWidget *theWidget)
{
    // Compares the exact class name, so a subclass does get its size hint, whereas inherits()
    // below matches subclasses too. For the excluded class the image size stays 0 x 0.
    if (qstrcmp(theWidget->metaObject()->className(), "RVStartScreenFotoPuncher") != 0)
        myImageSize = theWidget->sizeHint();
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    const QString xLetters = parseFloat(theElement.attribute(QStringLiteral("xpos")), &x);
    const QString yLetters = parseFloat(theElement.attribute(QStringLiteral("ypos")), &y);
    const QString widthLetters = parseFloat(theElement.attribute(QStringLiteral("width")), &width);
    const QString heightLetters = parseFloat(theElement.attribute(QStringLiteral("height")), &height);
    myRect = QRectF(x, y, width, height);
    // One missing or non-positive dimension is enough. The assignments below then replace the
    // numbers and letters already parsed, position included.
    if ((width <= 0 || height <= 0) && theWidget->inherits("RVStartScreenTiledTabWidget")) {
        // A tab widget without a size fills the whole layout.
        myRect = QRectF(0, 0, 100, 100);
        myImageSize = theWidget->sizeHint();
        myAlignment = ALL_PERCENT;
    } else {
        myAlignment |= parseXPosAlignment(xLetters) | parseYPosAlignment(yLetters) | parseWidthAlignment(widthLetters) |
            parseHeightAlignment(heightLetters);
    }
    // A missing attribute reads as an empty string, which is not "0", so the ratio is kept by
    // default.
    myKeepAspectRatio = theElement.attribute(QStringLiteral("KeepAspectRatio")) != QLatin1String("0");
    myScaleType = parseScaleType(theElement.attribute(QStringLiteral("Scale")));
}

RVStartScreenObjectInfo::Scale RVStartScreenObjectInfo::parseScaleType(const QString &theWord) const
{
    const QString word = theWord.toLower();
    if (word == QLatin1String("fillin"))
        return ScaleFillIn;
    if (word == QLatin1String("fix"))
        return ScaleFix;
    return ScaleFit;
}

QString RVStartScreenObjectInfo::parseFloat(const QString &theText, double *theNumber) const
{
    *theNumber = 0;
    // Text without a leading number is returned whole with the number 0, so a bare "L" still
    // reaches the letter table.
    if (theText.isEmpty() || !startsNumber(theText.at(0)))
        return theText;
    // Scanning starts at the second character, so a minus is part of the number only in front.
    // "-20%" gives -20 and "%", while "100-" gives 100 and "-", which the width table reads as
    // WidthMinus.
    int end = 1;
    while (end < theText.size() && theText.at(end) != QLatin1Char('-') && startsNumber(theText.at(end)))
        ++end;
    bool converted = false;
    const float number = theText.left(end).toFloat(&converted);
    if (converted)
        *theNumber = number;
    return theText.mid(end);
}

RVStartScreenObjectInfo::Alignment RVStartScreenObjectInfo::parseXPosAlignment(const QString &theLetters) const
{
    return bitsOf(theLetters, X_LETTERS);
}

RVStartScreenObjectInfo::Alignment RVStartScreenObjectInfo::parseYPosAlignment(const QString &theLetters) const
{
    return bitsOf(theLetters, Y_LETTERS);
}

RVStartScreenObjectInfo::Alignment RVStartScreenObjectInfo::parseWidthAlignment(const QString &theLetters) const
{
    return bitsOf(theLetters, WIDTH_LETTERS);
}

RVStartScreenObjectInfo::Alignment RVStartScreenObjectInfo::parseHeightAlignment(const QString &theLetters) const
{
    return bitsOf(theLetters, HEIGHT_LETTERS);
}
