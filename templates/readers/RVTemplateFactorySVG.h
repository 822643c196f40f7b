#pragma once

#include "modelbase/geometry/RVRotatedRect.h"
#include "rvtemplates_export.h"
#include "templates/readers/RVTemplateFactorySVGAbstract.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>

/*
 * Reader of single-page SVG templates and of the page sets a master file lists. One
 * process-wide object without state of its own: its expressions are only matched (each
 * match keeps its own result), so loading jobs call it from several threads at once.
 *
 * Geometry: SVG user units times the stretch factor give tenths of a millimetre. A value
 * that is not finite or lands beyond MAXIMUM_UNITS is a format error of the element, as is
 * a transform step other than translate and rotate; the steps report it through theOk.
 */
class RVTEMPLATES_EXPORT RVTemplateFactorySVG : public RVTemplateFactorySVGAbstract
{
public:
    static RVTemplateFactorySVG *instance();

    RVTemplateFactorySVG();
    ~RVTemplateFactorySVG() override;

    /// Truncated after scaling; a missing attribute reads as 1.
    QRect readAndAdjustRect(const QDomNamedNodeMap &theAttributes, double theStretch, const QPoint &theOffset,
                            const QString &theXName, const QString &theYName, const QString &theWidthName,
                            const QString &theHeightName, bool *theOk) const;
    /// "width" and "height" without their units, scaled and rounded.
    QSize parseUsableSize(const QDomElement &theElement, double theStretch, bool *theOk) const;
    /// Scaled and rounded to the nearest integer, halves upwards.
    QPoint transformPoint(const QPointF &thePoint, double theStretch, const QPoint &theOffset, bool *theOk) const;
    /// translate and rotate steps, taken from the end of theTransform; theRect keeps its size
    /// and is moved onto the centre of the transformed shape, whose turn is the angle.
    RVRotatedRect doTransformation(QRect &theRect, const QString &theTransform, double theStretch,
                                   const QPoint &theOffset, bool *theOk) const;

private:
    const QRegularExpression myRotateExpression;
    const QRegularExpression myTranslateExpression;
};
