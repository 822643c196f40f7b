#include "templates/readers/RVTemplateFactorySVG.h"

#include "core/geometry/RVMath.h"
#include "templates/log/RVTemplatesLog.h"
#include "xml/dom/RVXMLParser.h"

#include <QPolygon>

#include <cmath>

namespace {
// Far beyond any product page (a metre is 10,000 units), and far from int overflow.
const double MAXIMUM_UNITS = 1e7;

QRegularExpression stepExpression(const QString &theStep, int theNumbers)
{
    const QString number = QStringLiteral("([+-]?\\d+\\.?\\d*)");
    QString pattern = QStringLiteral("(([\\s;,]|^)") + theStep + number;
    for (int i = 1; i < theNumbers; ++i)
        pattern += QStringLiteral("\\s*,\\s*") + number;
    pattern += QStringLiteral("\\))$");
    return QRegularExpression(pattern,
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
}

/// theValue × theStretch when both are finite and the product stays in range.
bool scaled(double theValue, double theStretch, double *theResult)
{
    *theResult = theValue * theStretch;
    return std::isfinite(*theResult) && std::fabs(*theResult) <= MAXIMUM_UNITS;
}

/// The nearest integer, halves upwards (2.5 gives 3, -2.5 gives -2).
int roundHalfUp(double theValue)
{
    if (theValue >= 0)
        return RVMath::truncateToInt(theValue + 0.5);
    const int k = RVMath::truncateToInt(theValue - 1);
    return k + RVMath::truncateToInt(theValue - k + 0.5);
}

bool insideUnits(const QPolygon &thePolygon)
{
    const QRect bounds = thePolygon.boundingRect();
    return std::abs(bounds.left()) <= MAXIMUM_UNITS && std::abs(bounds.right()) <= MAXIMUM_UNITS &&
        std::abs(bounds.top()) <= MAXIMUM_UNITS && std::abs(bounds.bottom()) <= MAXIMUM_UNITS;
}
} // namespace

RVTemplateFactorySVG *RVTemplateFactorySVG::instance()
{
    static RVTemplateFactorySVG *theInstance = new RVTemplateFactorySVG();
    return theInstance;
}

RVTemplateFactorySVG::RVTemplateFactorySVG()
    : myRotateExpression(stepExpression(QStringLiteral("rotate\\("), 3))
    , myTranslateExpression(stepExpression(QStringLiteral("translate\\("), 2))
{
}

RVTemplateFactorySVG::~RVTemplateFactorySVG() = default;

QRect RVTemplateFactorySVG::readAndAdjustRect(const QDomNamedNodeMap &theAttributes, double theStretch,
                                              const QPoint &theOffset, const QString &theXName, const QString &theYName,
                                              const QString &theWidthName, const QString &theHeightName,
                                              bool *theOk) const
{
    const QRectF read = RVXMLParser::readRectF(theAttributes, theXName, theYName, theWidthName, theHeightName);
    double x, y, w, h;
    *theOk = scaled(read.x(), theStretch, &x) && scaled(read.y(), theStretch, &y) &&
        scaled(read.width(), theStretch, &w) && scaled(read.height(), theStretch, &h);
    if (!*theOk)
        return QRect();
    return QRect(RVMath::truncateToInt(x - theOffset.x()), RVMath::truncateToInt(y - theOffset.y()),
                 RVMath::truncateToInt(w), RVMath::truncateToInt(h));
}

QSize RVTemplateFactorySVG::parseUsableSize(const QDomElement &theElement, double theStretch, bool *theOk) const
{
    const QSizeF read = RVXMLParser::readSizeF(theElement);
    double w, h;
    *theOk = scaled(read.width(), theStretch, &w) && scaled(read.height(), theStretch, &h);
    if (!*theOk)
        return QSize();
    return QSize(RVMath::truncateToInt(w + 0.5), RVMath::truncateToInt(h + 0.5));
}

QPoint RVTemplateFactorySVG::transformPoint(const QPointF &thePoint, double theStretch, const QPoint &theOffset,
                                            bool *theOk) const
{
    double x, y;
    *theOk = scaled(thePoint.x(), theStretch, &x) && scaled(thePoint.y(), theStretch, &y);
    if (!*theOk)
        return QPoint();
    return QPoint(roundHalfUp(x) - theOffset.x(), roundHalfUp(y) - theOffset.y());
}

RVRotatedRect RVTemplateFactorySVG::doTransformation(QRect &theRect, const QString &theTransform, double theStretch,
                                                     const QPoint &theOffset, bool *theOk) const
{
    QPolygon polygon;
    polygon << theRect.topLeft() << theRect.topRight() << theRect.bottomRight() << theRect.bottomLeft();
    QString text = theTransform.simplified();
    double angleSum = 0;
    *theOk = true;
    while (!text.isEmpty() && *theOk) {
        QRegularExpressionMatch match = myTranslateExpression.match(text);
        while (match.hasMatch()) {
            double tx, ty;
            *theOk = scaled(match.captured(3).toDouble(), theStretch, &tx) &&
                scaled(match.captured(4).toDouble(), theStretch, &ty);
            if (!*theOk)
                break;
            polygon.translate(roundHalfUp(tx), roundHalfUp(ty));
            *theOk = insideUnits(polygon);
            text.remove(match.capturedStart(1), match.capturedLength(1));
            match = myTranslateExpression.match(text);
        }
        if (text.isEmpty() || !*theOk)
            break;
        match = myRotateExpression.match(text);
        if (!match.hasMatch()) {
            qCWarning(rvTemplatesLog).noquote()
                << QStringLiteral("svg parse error: unsupported transformation: \"%1\"").arg(text);
            qCWarning(rvTemplatesLog).noquote() << "search pattern translate:" << myTranslateExpression.pattern();
            qCWarning(rvTemplatesLog).noquote() << "search pattern rotate:" << myRotateExpression.pattern();
            *theOk = false;
            return RVRotatedRect();
        }
        const double angle = match.captured(3).toDouble();
        const QPoint centre = transformPoint(QPointF(match.captured(4).toDouble(), match.captured(5).toDouble()),
                                             theStretch, theOffset, theOk);
        *theOk = *theOk && std::fabs(angle) <= MAXIMUM_UNITS;
        if (!*theOk)
            break;
        polygon = RVMath::rotatePolygon(polygon, angle, centre);
        *theOk = insideUnits(polygon);
        angleSum += angle;
        text.remove(match.capturedStart(1), match.capturedLength(1));
    }
    if (!*theOk) {
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("svg parse error: geometry out of range: \"%1\"").arg(theTransform.left(200));
        return RVRotatedRect();
    }
    theRect.moveCenter(polygon.boundingRect().center());
    const int angle = angleSum > 0 ? RVMath::truncateToInt(angleSum + 0.5) : RVMath::truncateToInt(angleSum - 0.5);
    return RVRotatedRect(QRectF(theRect.left(), theRect.top(), theRect.width(), theRect.height()), angle);
}
