/*
 * Keeps one tiny image whose resolution makes a dot a tenth of a millimetre, and binds copies of
 * fonts to it; apart from that it scales the font sizes written in style text.
 */
#include "core/geometry/RV254DPI.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

RV254DPI::RV254DPI()
    : myImage(1, 1, QImage::Format_RGB32)
{
    // 10000 dots per metre times 0.0254 metres per inch gives 254 dots per inch.
    myImage.setDotsPerMeterX(10000);
    myImage.setDotsPerMeterY(10000);
}

RV254DPI *RV254DPI::instance()
{
    static RV254DPI theInstance;
    return &theInstance;
}

const QImage &RV254DPI::image254dpi() const
{
    return myImage;
}

QFont RV254DPI::createFont(const QFont &theFont) const
{
    return QFont(theFont, &myImage);
}

QFont RV254DPI::createFont(const QString &theFamily, int thePointSize) const
{
    QFont font = createFont(QFont(theFamily));
    font.setPointSize(thePointSize);
    return font;
}

QFont RV254DPI::createDefaultFont() const
{
    return createFont(QFont());
}

QString RV254DPI::multiplyFontSizes(const QString &theText, double theFactor)
{
    // An infinite or NaN factor leaves the text unchanged too.
    if (theFactor == 1.0 || !std::isfinite(theFactor))
        return theText;
    static const QRegularExpression declaration(QStringLiteral("font-size:\\s*([0-9]{1,3})pt"));
    QString result;
    result.reserve(theText.size());
    int copied = 0;
    QRegularExpressionMatchIterator matches = declaration.globalMatch(theText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const double scaled = match.capturedRef(1).toInt() * theFactor;
        // Bounded before the cast, as converting a double outside the range of int is undefined.
        // With factor 1.5, "font-size: 11pt" gives 16.5 and becomes "font-size:16pt".
        const int size = int(qBound<double>(std::numeric_limits<int>::min(), scaled, std::numeric_limits<int>::max()));
        result += theText.midRef(copied, match.capturedStart() - copied);
        result += QStringLiteral("font-size:%1pt").arg(size);
        copied = match.capturedEnd();
    }
    result += theText.midRef(copied);
    return result;
}
