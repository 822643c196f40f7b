#include "templates/model/RVTemplateFileInfo.h"

#include "templates/model/RVTemplate.h"

namespace {
// Design content files name their images and thumbnails from this folder on.
const QString CATEGORIES = QStringLiteral("categories/");
} // namespace

RVTemplateFileInfo::~RVTemplateFileInfo() = default;

void RVTemplateFileInfo::setFilePath(const QString &theFolder)
{
    myFilePath = theFolder;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setType(int theType)
{
    myType = theType;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setImageFile(const QString &theFile)
{
    myImageFile = theFile;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setThumbnailFile(const QString &theFile)
{
    myThumbnailFile = theFile;
    invalidateParentsTemplateUniqueName();
}

QString RVTemplateFileInfo::thumbnailPath() const
{
    return myThumbnailFile.isEmpty() ? QString() : resolved(myThumbnailFile);
}

void RVTemplateFileInfo::setImagePathPrefix(const QString &thePrefix)
{
    myImagePathPrefix = thePrefix;
    invalidateParentsTemplateUniqueName();
}

QString RVTemplateFileInfo::contentFolder() const
{
    const int categories = myFilePath.lastIndexOf(CATEGORIES);
    return categories < 0 ? myFilePath : myFilePath.left(categories);
}

QString RVTemplateFileInfo::resolved(const QString &theFile) const
{
    return theFile.startsWith(CATEGORIES) ? contentFolder() + theFile : myFilePath + theFile;
}

void RVTemplateFileInfo::setPriceClass(const QString &thePriceClass)
{
    myPriceClass = thePriceClass;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setPDFFile(const QString &theFile)
{
    myPDFFile = theFile;
    invalidateParentsTemplateUniqueName();
}

QString RVTemplateFileInfo::productionPDFPath() const
{
    return myPDFFile.isEmpty() ? QString() : myFilePath + myPDFFile;
}

QList<QFileInfo> RVTemplateFileInfo::associatedFiles() const
{
    QList<QFileInfo> files;
    if (hasImageFile())
        files << imagePath();
    if (!myThumbnailFile.isEmpty())
        files << QFileInfo(thumbnailPath());
    if (!myPDFFile.isEmpty())
        files << QFileInfo(productionPDFPath());
    return files;
}

QStringList RVTemplateFileInfo::uniqueNamePart() const
{
    QStringList parts;
    if (!myImageFile.isEmpty())
        parts << myImageFile;
    if (!myPDFFile.isEmpty())
        parts << myPDFFile;
    return parts;
}

void RVTemplateFileInfo::invalidateParentsTemplateUniqueName()
{
    if (myParent)
        myParent->invalidateUniqueName();
}
