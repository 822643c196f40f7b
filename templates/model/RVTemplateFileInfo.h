#pragma once

#include "rvtemplates_export.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

class RVTemplate;

/*
 * The files of one template: the folder it was read from, its image and PDF file and its
 * thumbnail. Every setter but the one for the exclusive source file empties the parent's
 * cached unique name, since the file names are part of it.
 */
class RVTEMPLATES_EXPORT RVTemplateFileInfo
{
public:
    RVTemplateFileInfo() = default;
    RVTemplateFileInfo(const RVTemplateFileInfo &theOther) = default;
    RVTemplateFileInfo &operator=(const RVTemplateFileInfo &theOther) = default;
    virtual ~RVTemplateFileInfo();

    void setParentTemplate(RVTemplate *theTemplate) { myParent = theTemplate; }

    /// The folder of the template file, with a trailing "/".
    void setFilePath(const QString &theFolder);
    QString filePath() const { return myFilePath; }
    /// 0: the template has no image file of its own.
    void setType(int theType);
    int type() const { return myType; }

    void setImageFile(const QString &theFile);
    QString imageFile() const { return myImageFile; }
    bool hasImageFile() const { return !myImageFile.isEmpty(); }
    /// An image file from "categories/" on lies in the content folder holding the template's
    /// folder; any other lies in that folder.
    QFileInfo imagePath() const { return QFileInfo(resolved(myImageFile)); }

    void setThumbnailFile(const QString &theFile);
    QString thumbnailPath() const;

    void setPriceClass(const QString &thePriceClass);
    QString priceClass() const { return myPriceClass; }

    /// The sub-folders of the design's images below its category ("cards/xmas").
    void setImagePathPrefix(const QString &thePrefix);
    QString imagePathPrefix() const { return myImagePathPrefix; }

    void setPDFFile(const QString &theFile);
    QString pdfFile() const { return myPDFFile; }
    QString productionPDFPath() const;

    void setExclusiveSourceFile(const QString &theFile) { myExclusiveSourceFile = theFile; }
    QString exclusiveSourceFile() const { return myExclusiveSourceFile; }

    virtual QList<QFileInfo> associatedFiles() const;
    /// The image file and the PDF file, each when not empty.
    QStringList uniqueNamePart() const;

    /// The folder holding the "categories" folder of the template's folder; the template's
    /// folder itself when it lies in none.
    QString contentFolder() const;

private:
    void invalidateParentsTemplateUniqueName();
    QString resolved(const QString &theFile) const;

    RVTemplate *myParent = nullptr;
    QString myFilePath;
    int myType = 0;
    QString myImageFile;
    QString myThumbnailFile;
    QString myPriceClass;
    QString myImagePathPrefix;
    QString myPDFFile;
    QString myExclusiveSourceFile;
};
