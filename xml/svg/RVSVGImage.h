#pragma once

#include "rvxml_export.h"
#include "xml/svg/RVSVGImageAbstract.h"

#include <QFileInfo>

/*
 * An SVG design file of the design content (a template page, a clip art). An encoded
 * image is stored protected and read through the clip-art protection; encoded and plain
 * images of one file are different images.
 */
class RVXML_EXPORT RVSVGImage : public RVSVGImageAbstract
{
    Q_OBJECT

public:
    RVSVGImage(const QFileInfo &theFile, const RVCssSheetTitleIdMap &theCssSheets, bool theEncoded);
    /// The file is the attribute "fileName" ("categories/..." or an absolute path), found
    /// in the design-content folders; a path outside them leaves the image invalid.
    RVSVGImage(const QDomElement &theElement, bool theEncoded);

    RVSVGImageType type() const override;
    /// The file exists, or, for an encoded image, its protected copy does.
    bool isValid() const override;
    QString fileName() const;
    QString absoluteFilePath() const;
    /// The absolute path.
    QString uniqueName() const override;
    /// The path behind the last "/tavello/".
    QString id() const;
    bool isEncoded() const;

    /// Of the path and the encoded flag; never 0.
    quint32 calcHashValue() const override;
    quint32 hashValue() const override;

    /// The parsed file; an empty document when it cannot be read or parsed.
    QDomDocument document() override;

    bool operator==(const RVSVGImageAbstract &theOther) const override;
    virtual bool operator==(const RVSVGImage &theOther) const;
    QDomElement buildXML(QDomElement &theParent) const override;

private:
    QFileInfo myFile;
    bool myEncoded = false;
};
