#pragma once

#include "apm/catalogue/RVPriceClass.h"
#include "rvtemplates_export.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

class RVTemplate;

/// Which rule derives a template's thumbnail and image paths from its file parts.
enum RVTemplateFileInfoType : qint32 {
    FileInfoTypeStandard = 0,
    FileInfoTypeXML = 1,
    FileInfoTypeSVG = 2,
    FileInfoTypeTheme = 3
};

/*
 * Where the files of one template lie: the folder it was read from, its thumbnail, image
 * and production PDF. Only computes paths; never touches the disk. Every setter but the one
 * for the exclusive source file empties the parent's cached unique name, since the file
 * names are part of it.
 */
class RVTEMPLATES_EXPORT RVTemplateFileInfo
{
public:
    RVTemplateFileInfo();
    RVTemplateFileInfo(const RVTemplateFileInfo &theOther) = default;
    RVTemplateFileInfo &operator=(const RVTemplateFileInfo &theOther) = default;
    virtual ~RVTemplateFileInfo();

    RVTemplateFileInfoType type() const { return myType; }
    void setType(RVTemplateFileInfoType theType);
    RVTemplate *parentTemplate() const { return myParent; }
    void setParentTemplate(RVTemplate *theTemplate);

    /// The folder of the template file; the load job passes it with a trailing "/".
    QString filePath() const { return myFilePath; }
    /// Also replaces the base content folder, with an empty one when the path has none.
    void setFilePath(const QString &thePath);
    QString baseTavelloPath() const { return myBaseTavelloPath; }
    void setBaseTavelloPath(const QString &thePath);
    /// The part of thePath before its last "/categories/", with a trailing "/"; empty without one.
    static QString baseTavelloPath(const QString &thePath);

    QString thumbnailFile() const { return myThumbnailFile; }
    void setThumbnailFile(const QString &theName, bool theIsAbsolute);
    QString imageFile() const { return myImageFile; }
    void setImageFile(const QString &theFile);
    bool hasImageFile() const { return !myImageFile.isEmpty(); }
    QString imagePathPrefix() const { return myImagePathPrefix; }
    void setImagePathPrefix(const QString &thePrefix);
    QString pdfFile() const { return myPDFFile; }
    void setPDFFile(const QString &theFile);
    RVPriceClass priceClass() const { return myPriceClass; }
    void setPriceClass(const RVPriceClass &thePriceClass);
    QFileInfo exclusiveSourceFile() const { return myExclusiveSourceFile; }
    void setExclusiveSourceFile(const QFileInfo &theFile) { myExclusiveSourceFile = theFile; }

    QFileInfo thumbnailPath() const;
    QFileInfo imagePath() const;
    /// With the "$CONTENT" placeholder for the content root; null without a PDF file.
    QString productionPDFPath() const;
    /// The image file and the PDF file, each when not empty.
    QStringList uniqueNamePart() const;
    /// The file path from its last "categories" on.
    QString relativeFilePathFromCategories() const;

    /// Thumbnail, image and exclusive source file, in this order; an entry that lies outside
    /// the design-content folders is empty, so that nothing outside is ever offered for deletion.
    virtual QList<QFileInfo> associatedFiles() const;

    void invalidateParentsTemplateUniqueName();

private:
    /// The theme folder parts joined with "/", theFile last.
    QString themePath(const QString &theFile) const;

    RVTemplate *myParent = nullptr;
    RVTemplateFileInfoType myType = FileInfoTypeStandard;
    QString myFilePath;
    QString myBaseTavelloPath;
    QString myThumbnailFile;
    QString myImageFile;
    QString myImagePathPrefix;
    bool myThumbnailFileIsAbsolute = false;
    QString myPDFFile;
    RVPriceClass myPriceClass;
    QFileInfo myExclusiveSourceFile;
};
