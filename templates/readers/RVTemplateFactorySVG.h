#pragma once

#include "enums/RVTemplateLayerType.h"
#include "modelbase/geometry/RVRotatedRect.h"
#include "productbase/types/RVProductTypeList.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"
#include "templates/readers/RVTemplateFactorySVGAbstract.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>

class RVSVGMetaData;
class RVTemplate;
class RVTemplateFileInfo;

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

    /// The templates of the file at theFilePath (absolute) whose root is theRoot, or of the
    /// pages its block lists; the caller owns them. Empty when the file yields none.
    RVTemplateList buildTemplates(const QDomElement &theRoot, const QString &theFilePath) const;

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
    /// Empty for a format error of the page; theMetaData is the page's block.
    RVTemplateList parseSinglePageTemplates(const QDomElement &theRoot, const QString &thePagePath,
                                            const RVSVGMetaData &theMetaData) const;
    bool setClassificationData(const QDomElement &theRoot, const RVSVGMetaData &theMetaData,
                               RVTemplate *theBaseTemplate, const QString &thePagePath) const;
    RVProductTypeList buildProductList(const QDomElement &theRoot, const RVSVGMetaData &theMetaData) const;
    RVProductTypeList productTypeList(const QStringList &theCodes) const;
    RVProductTypeList filterProductTypes(const RVProductTypeList &theTypes, const QSize &theUsableSize) const;
    bool areConfiguredKeyAccountsAllowed(const QList<int> &theKeyAccounts) const;
    bool parseTransferSection(RVTemplate *theTemplate, const QDomElement &theGroup, double theStretch,
                              const QPoint &theOffset) const;
    bool parseRenderSection(RVTemplate *theTemplate, const QDomElement &theGroup, double theStretch,
                            const QPoint &theOffset, const RVSVGMetaData &theMetaData) const;
    bool parseTextSection(RVTemplate *theTemplate, const QDomElement &theElement, double theStretch,
                          const QPoint &theOffset, const RVSVGMetaData &theMetaData) const;
    void parseSVGSection(RVTemplate *theTemplate, const QDomElement &theElement,
                         const RVSVGMetaData &theMetaData) const;
    bool isResizable(const QDomElement &theElement, const RVSVGMetaData &theMetaData) const;
    void parseReferenceSection(RVTemplate *theTemplate, const QDomElement &theGroup, const QString &theFolder,
                               const QString &thePagePath) const;
    bool createImagePath(const QDomElement &theElement, const QString &theAttributeName, const QString &theFolder,
                         const QString &thePagePath, RVTemplateFileInfo &theFileParts) const;
    RVTemplate *createTemplate(RVTemplate *theBaseTemplate, RVTemplateLayerType theLayerType,
                               const QString &theNameSuffix) const;
    RVTemplateList createTemplateList(const QList<RVTemplate *> &theTemplates) const;
    void guessDesignElementId(const RVTemplateList &theTemplates) const;
    /// A transformed rectangle of theElement's attributes; false for a format error.
    bool readPlace(const QDomElement &theElement, const QString &theWidthName, const QString &theHeightName,
                   double theStretch, const QPoint &theOffset, RVRotatedRect *thePlace) const;

    const QRegularExpression myRotateExpression;
    const QRegularExpression myTranslateExpression;
};
