#pragma once

#include "modelbase/geometry/RVRotatedRect.h"
#include "modelbase/text/RVTextFormat.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvtemplates_export.h"
#include "templates/readers/RVTemplateFactory.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QString>
#include <QStringList>

class RVProductTypeConfigRegistry;
class RVSVGMetaData;
class RVTemplate;

/*
 * Base of the SVG template readers: the build steps they share and the prefix of the
 * production file names, which only the calendar reader sets.
 */
class RVTEMPLATES_EXPORT RVTemplateFactorySVGAbstract : public RVTemplateFactory
{
public:
    RVTemplateFactorySVGAbstract() = default;
    ~RVTemplateFactorySVGAbstract() override;

    QString contentRefPrefix() const { return myContentRefPrefix; }
    /// Set per file by the calendar reader while it reads that file.
    void setContentRefPrefix(const QString &thePrefix) const { myContentRefPrefix = thePrefix; }

    RVProductTypeConfigRegistry *productTypeConfigRegistry() const;

    /// The first enriched product code that is a product with a description; the unknown
    /// product type when none is.
    RVProductType firstConfiguredProduct(const RVSVGMetaData &theMetaData) const;
    QStringList sortPageFileNameListInInternOrder(const RVProductType &theType, const QStringList &theNames) const;
    /// Thumbnail from the block for thePath (rule 3, or 0 without one) and the image path prefix.
    void buildThumbnail(RVTemplate *theTemplate, const RVSVGMetaData &theMetaData, const QString &thePath) const;
    /// The block's categories; in master mode an empty set gets "Sonstige".
    RVThematicCategorySet buildThematicCategories(const RVSVGMetaData &theMetaData) const;
    /// Categories, layout lock, default rotation, holidays, design element id and type.
    void buildBasicData(RVTemplate *theTemplate, const RVSVGMetaData &theMetaData) const;
    /// The element's rectangle through its own and its ancestors' transforms, turned back
    /// about its centre and scaled; the rotation in whole degrees, truncated. Invalid when
    /// a value is not finite or out of range.
    RVRotatedRect readRotatedRectStretched(const QDomElement &theElement, double theStretch) const;
    RVTextFormat parseTextFormat(const QDomElement &theElement, double theDpi, RVTextFormatChangeSet &theChanges) const;
    /// "Ihr Text" in any case, with any punctuation around or between its letters.
    bool isPlaceholderText(const QString &theText) const;
    /// Prefix (or theme), price class, image path prefix and content reference joined by "_",
    /// empty parts kept.
    QString buildPDFName(const RVTemplate *theTemplate, const QDomElement &theImage) const;

    /// theReference ("categories/..." or a name inside thePagePath's folder when
    /// theInPageFolder) as an absolute path, when it lies inside the content folder that
    /// holds thePagePath (links resolved) and, with theMustExist, exists; else empty.
    /// The block's thumbnail for thePath; empty when it would lie outside the design content.
    static QString containedThumbnail(const RVSVGMetaData &theMetaData, const QString &thePath);
    static QString contentReference(const QString &thePagePath, const QString &theReference, bool theInPageFolder,
                                    bool theMustExist);
    /// An SVG page however it is reached (a template file, a page of a set, an embedded
    /// calendar), parsed under the bound for SVG; a null document when it is refused.
    static QDomDocument loadPage(const QFileInfo &thePage);

private:
    mutable QString myContentRefPrefix;
};
