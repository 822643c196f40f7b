/*
 * Turns a page's metadata block and its SVG elements into values for a template. Data from the
 * block goes straight into the RVTemplate through buildBasicData() and buildThumbnail(), while
 * geometry, text format and production names are returned to the calling reader.
 * contentReference() ties a file name to the content folder around a page, and the thumbnail is
 * checked through it as well. The content reference prefix is the one piece of state, and
 * buildPDFName() reads it, so a reader that uses a prefix has to set it before it names a file.
 */
#include "templates/readers/RVTemplateFactorySVGAbstract.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVResolvedPath.h"
#include "core/geometry/RVMath.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVSVGMetaData.h"
#include "xml/dom/RVXMLParser.h"
#include "xml/svg/RVSVGTransformReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTransform>

#include <cmath>

namespace {
// Bounds the edges after scaling, not the raw attributes: an edge at 6e6 passes with stretch 1 and
// is refused with stretch 2.
const double MAXIMUM_UNITS = 1e7;
const double ROTATION_TOLERANCE = 1e-6;
const QString CATEGORIES = QStringLiteral("categories");

bool inRange(const QRectF &theRect)
{
    for (const double value : {theRect.left(), theRect.top(), theRect.right(), theRect.bottom()}) {
        // NaN compares false with the bound, so it needs the separate isfinite(). Right and bottom
        // are in the list so that a small origin with a huge size fails too.
        if (!std::isfinite(value) || std::fabs(value) > MAXIMUM_UNITS)
            return false;
    }
    return true;
}

/// theRoot, or a path below it.
bool below(const QString &thePath, const QString &theRoot)
{
    // The added slash makes whole folder names count: with root /data/content, the path
    // /data/content2/a.svg fails, and so does /data/content itself.
    return !theRoot.isEmpty() && thePath.startsWith(theRoot + QLatin1Char('/'));
}
} // namespace

RVTemplateFactorySVGAbstract::~RVTemplateFactorySVGAbstract() = default;

// The order of the list decides. Codes that are invalid or have no description are passed over, so
// an unusable first code does not hide a usable later one.
RVProductType RVTemplateFactorySVGAbstract::firstConfiguredProduct(const RVSVGMetaData &theMetaData) const
{
    for (const QString &code : theMetaData.enrichedProductNamesList()) {
        const RVProductType type(code);
        if (type.isValid() && productTypeConfigRegistry()->exists(type))
            return type;
    }
    return RVProductType(PRODUCT_TYPE_UNKNOWN);
}

RVProductTypeConfigRegistry *RVTemplateFactorySVGAbstract::productTypeConfigRegistry() const
{
    return RVProductTypeConfigRegistry::instance();
}

QStringList RVTemplateFactorySVGAbstract::sortPageFileNameListInInternOrder(const RVProductType &theType,
                                                                            const QStringList &theNames) const
{
    return productTypeConfigRegistry()->sortPageFileNameListInInternOrder(theType, theNames);
}

void RVTemplateFactorySVGAbstract::buildThumbnail(RVTemplate *theTemplate, const RVSVGMetaData &theMetaData,
                                                  const QString &thePath) const
{
    const QString thumbnail = containedThumbnail(theMetaData, thePath);
    theTemplate->fileParts().setThumbnailFile(thumbnail, false);
    theTemplate->setThumbnailCreationRule(RVAutoThumbOption(thumbnail.isEmpty() ? 0 : 3));
    // buildPDFName() reads this prefix back from fileParts(), so this step has to run before it.
    theTemplate->fileParts().setImagePathPrefix(theMetaData.imagePathPrefix());
}

// theMustExist is false here, so a thumbnail that is missing on disk but would lie in the content
// folder is still returned. The result is the block's own string, not the absolute path that was
// checked.
QString RVTemplateFactorySVGAbstract::containedThumbnail(const RVSVGMetaData &theMetaData, const QString &thePath)
{
    const QString thumbnail = theMetaData.thumbnail(thePath);
    if (thumbnail.isEmpty() || !contentReference(thePath, thumbnail, false, false).isEmpty())
        return thumbnail;
    qCWarning(rvTemplatesLog).noquote()
        << QStringLiteral("RVTemplateFactorySVGAbstract::buildThumbnail thumbnail outside the design content: \"%1\"")
               .arg(thumbnail);
    return QString();
}

RVThematicCategorySet RVTemplateFactorySVGAbstract::buildThematicCategories(const RVSVGMetaData &theMetaData) const
{
    RVThematicCategorySet categories = theMetaData.thematicCategories();
    if (categories.isEmpty() && RVConfigGeneral::instance()->runsInMasterMode()) {
        const QString other = QStringLiteral("Sonstige");
        categories.insert(
            RVThematicCategory(other, QCoreApplication::translate("RVTemplateFactorySVGAbstract", "Sonstige")));
    }
    return categories;
}

void RVTemplateFactorySVGAbstract::buildBasicData(RVTemplate *theTemplate, const RVSVGMetaData &theMetaData) const
{
    theTemplate->setThematicCategories(buildThematicCategories(theMetaData), CATEGORY_TYPE_THEMATIC);
    theTemplate->setLocksLayout(true);
    theTemplate->setDefaultRotation(RVTemplateDefaultRotation(true, theMetaData.rotation()));
    theTemplate->setAllowHolidays(theMetaData.canDoHolidays());
    theTemplate->setDesignElementID(theMetaData.designElementID());
    theTemplate->setJigType(JIG_TYPE_CONTENT);
}

// Maps two opposite corners, undoes the rotation about their midpoint to get the upright size,
// then scales. Example: a rectangle at 0,0 of 100 x 50 under a rotation of 90 has corners 0,0 and
// -50,100 with centre -25,50. Turned back they are -75,25 and 25,75, again 100 x 50; stretch 2
// gives left -150, top 50, size 200 x 100.
RVRotatedRect RVTemplateFactorySVGAbstract::readRotatedRectStretched(const QDomElement &theElement,
                                                                     double theStretch) const
{
    const QTransform matrix(RVSVGTransformReader::transformMatrix(theElement));
    const double rotation = RVMath::calcRotation(matrix);
    QRectF rect = RVXMLParser::readRectF(theElement.attributes());
    // Applies when both sides are zero, as for an element without a rectangle of its own; the size
    // then comes from readSizeF() and the origin is 0,0 before the transform.
    if (rect.width() == 0 && rect.height() == 0)
        rect = QRectF(QPointF(0, 0), RVXMLParser::readSizeF(theElement));
    const QPointF p1 = matrix.map(rect.topLeft());
    const QPointF p2 = matrix.map(rect.bottomRight());
    const QPointF centre = (p1 + p2) / 2;
    // QTransform applies the last call to a point first: move the centre to the origin, turn back,
    // move it out again.
    const QTransform back =
        QTransform::fromTranslate(centre.x(), centre.y()).rotate(-rotation).translate(-centre.x(), -centre.y());
    const QPointF q1 = back.map(p1);
    const QPointF q2 = back.map(p2);
    const double width = theStretch * (q2.x() - q1.x());
    const double height = theStretch * (q2.y() - q1.y());
    const QRectF scaled(theStretch * (q1.x() + 0.5 * (q2.x() - q1.x())) - 0.5 * width,
                        theStretch * (q1.y() + 0.5 * (q2.y() - q1.y())) - 0.5 * height, width, height);
    // Has to precede the cast below, because converting a non-finite double to int is undefined.
    if (!std::isfinite(rotation) || !inRange(scaled))
        return RVRotatedRect();
    // Truncated, not rounded; the tolerance keeps 30 from reading as 29.999999.
    return RVRotatedRect(scaled, int(rotation + ROTATION_TOLERANCE));
}

RVTextFormat RVTemplateFactorySVGAbstract::parseTextFormat(const QDomElement &theElement, double theDpi,
                                                           RVTextFormatChangeSet &theChanges) const
{
    RVTextFormat format;
    theChanges = format.parseTextStyle(theElement.attribute(QStringLiteral("style")).trimmed(), theDpi);
    return format;
}

bool RVTemplateFactorySVGAbstract::isPlaceholderText(const QString &theText) const
{
    // Anchored at both ends, so "Ihr Text!" matches and "Ihr Text hier" does not. Between r and t
    // white space alone is accepted, so "IhrText" matches too.
    static const QRegularExpression PLACEHOLDER(
        QStringLiteral("^(\\W*)i(\\W*)h(\\W*)r(\\s*)t(\\W*)e(\\W*)x(\\W*)t(\\W*)$"),
        QRegularExpression::CaseInsensitiveOption);
    return PLACEHOLDER.match(theText).hasMatch();
}

QString RVTemplateFactorySVGAbstract::buildPDFName(const RVTemplate *theTemplate, const QDomElement &theImage) const
{
    // With prefix P, price class text K, image path prefix a/b and content reference c7 the name
    // is P_K_a_b_c7. With an empty image path prefix it is P_K__c7, so the other parts keep their
    // order.
    const QString prefix = myContentRefPrefix.isEmpty() ? theTemplate->themeName() : myContentRefPrefix;
    const QStringList parts = {prefix, theTemplate->fileParts().priceClass().toString(),
                               QString(theTemplate->fileParts().imagePathPrefix()).replace(QLatin1Char('/'), '_'),
                               theImage.attribute(QStringLiteral("ruma:content_ref"))};
    return parts.join(QLatin1Char('_'));
}

QString RVTemplateFactorySVGAbstract::contentReference(const QString &thePagePath, const QString &theReference,
                                                       bool theInPageFolder, bool theMustExist)
{
    const QString folder = QFileInfo(thePagePath).absolutePath();
    const int categories = folder.lastIndexOf(CATEGORIES);
    // The part before the last "categories" is the root: /data/categories/a/p.svg gives /data.
    // cleanPath() also drops the trailing slash, which below() adds itself.
    const QString root = QDir::cleanPath(categories < 0 ? folder : folder.left(categories));
    if (theReference.isEmpty() || QDir::isAbsolutePath(theReference))
        return QString();
    const QString path = QDir::cleanPath((theInPageFolder ? folder : root) + QLatin1Char('/') + theReference);
    // cleanPath() has already folded any "..", so the text comparison is enough to stop a
    // reference that climbs out of the root before the disk is asked about it.
    if (!below(path, root))
        return QString();
    const QFileInfo file(path);
    if (!file.exists())
        return theMustExist ? QString() : path;
    // Links resolved: the file and the content folder as they really lie. Named as folders (the
    // content's, and a reference to a folder) they resolve through the batch's folder table.
    const QString resolved =
        RVResolvedPath::of(theReference.endsWith(QLatin1Char('/')) ? path + QLatin1Char('/') : path);
    // Both sides are resolved because the content folder may itself be reached through a link. The
    // caller gets the unresolved path.
    return below(resolved, RVResolvedPath::of(root + QLatin1Char('/'))) ? path : QString();
}

QDomDocument RVTemplateFactorySVGAbstract::loadPage(const QFileInfo &thePage)
{
    return RVXMLLoader::loadDocument(thePage, RVXMLLoader::ourMaximumSVGElements);
}
