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
    QFileInfo imagePath() const { return QFileInfo(myFilePath + myImageFile); }

    void setThumbnailFile(const QString &theFile);
    QString thumbnailPath() const;

    void setPriceClass(const QString &thePriceClass);
    QString priceClass() const { return myPriceClass; }

    void setPDFFile(const QString &theFile);
    QString pdfFile() const { return myPDFFile; }
    QString productionPDFPath() const;

    void setExclusiveSourceFile(const QString &theFile) { myExclusiveSourceFile = theFile; }
    QString exclusiveSourceFile() const { return myExclusiveSourceFile; }

    virtual QList<QFileInfo> associatedFiles() const;
    /// The image file and the PDF file, each when not empty.
    QStringList uniqueNamePart() const;

private:
    void invalidateParentsTemplateUniqueName();

    RVTemplate *myParent = nullptr;
    QString myFilePath;
    int myType = 0;
    QString myImageFile;
    QString myThumbnailFile;
    QString myPriceClass;
    QString myPDFFile;
    QString myExclusiveSourceFile;
};
