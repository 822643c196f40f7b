/*
 * Builds the thumbnail, image and PDF paths of a template from separately stored parts. The type
 * selects the rule: theme files lie under a folder made of theme, price class and prefix, SVG
 * files under the base content folder, the others beside the template file. Paths are computed on
 * each call, so setters may come in any order, except that setFilePath() overwrites the base
 * folder. Setters also tell the parent template to drop its cached unique name.
 */
#include "templates/model/RVTemplateFileInfo.h"

#include "templates/model/RVTemplate.h"
#include "xml/dom/RVDesignContentPath.h"

namespace {

// The slashes make sure that a whole folder name is matched.
const QString CATEGORIES_FOLDER = QStringLiteral("/categories/");
const QString CATEGORIES = QStringLiteral("categories");
const QString DEFAULT_PRICE_CLASS = QStringLiteral("00");

/// theFile when it names a file inside the design-content folders, an empty entry otherwise:
/// a path made from an empty name is the template's folder, which is no file of the template.
QFileInfo insideContent(const QFileInfo &theFile)
{
    // The location test needs an absolute path, while the emptiness test looks at the path as
    // given.
    if (theFile.filePath().isEmpty() || theFile.isDir() || !RVDesignContentPath::contains(theFile.absoluteFilePath()))
        return QFileInfo();
    return theFile;
}

} // namespace

RVTemplateFileInfo::RVTemplateFileInfo()
    : myPriceClass(DEFAULT_PRICE_CLASS)
{
}

RVTemplateFileInfo::~RVTemplateFileInfo() = default;

void RVTemplateFileInfo::setType(RVTemplateFileInfoType theType)
{
    myType = theType;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setParentTemplate(RVTemplate *theTemplate)
{
    // Stored before the call below, so that the new parent is the one whose name is invalidated.
    myParent = theTemplate;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setFilePath(const QString &thePath)
{
    myFilePath = thePath;
    // Call setBaseTavelloPath() after this method, not before, when the base folder should differ
    // from the derived one.
    myBaseTavelloPath = baseTavelloPath(thePath);
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setBaseTavelloPath(const QString &thePath)
{
    myBaseTavelloPath = thePath;
    invalidateParentsTemplateUniqueName();
}

QString RVTemplateFileInfo::baseTavelloPath(const QString &thePath)
{
    // The last occurrence counts: "/a/categories/b/categories/c/" gives "/a/categories/b/".
    const int index = thePath.lastIndexOf(CATEGORIES_FOLDER);
    if (index < 0)
        return QString();
    return thePath.left(index) + QLatin1Char('/');
}

void RVTemplateFileInfo::setThumbnailFile(const QString &theName, bool theIsAbsolute)
{
    myThumbnailFile = theName;
    myThumbnailFileIsAbsolute = theIsAbsolute;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setImageFile(const QString &theFile)
{
    myImageFile = theFile;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setImagePathPrefix(const QString &thePrefix)
{
    myImagePathPrefix = thePrefix;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setPDFFile(const QString &theFile)
{
    myPDFFile = theFile;
    invalidateParentsTemplateUniqueName();
}

void RVTemplateFileInfo::setPriceClass(const RVPriceClass &thePriceClass)
{
    myPriceClass = thePriceClass;
    invalidateParentsTemplateUniqueName();
}

QString RVTemplateFileInfo::themePath(const QString &theFile) const
{
    // Without a parent the theme part is empty, though its separator remains.
    const QString theme = myParent ? myParent->themeName() : QString();
    // Base "/c/", theme "sea", price class "00", prefix "p" and file "a.jpg" give
    // "/c/templates/sea/00/p/a.jpg". The base brings its own trailing slash, so none is added
    // before "templates".
    return QStringList {myBaseTavelloPath + QStringLiteral("templates"), theme, myPriceClass.toString(),
                        myImagePathPrefix, theFile}
        .join(QLatin1Char('/'));
}

QFileInfo RVTemplateFileInfo::thumbnailPath() const
{
    switch (myType) {
    case FileInfoTypeTheme:
        return QFileInfo(themePath(myThumbnailFile));
    case FileInfoTypeSVG:
        // Only SVG templates look at this flag; the other types always join the name to a folder.
        if (myThumbnailFileIsAbsolute)
            return QFileInfo(myThumbnailFile);
        return QFileInfo(QFileInfo(myBaseTavelloPath + QLatin1Char('/') + myThumbnailFile).absoluteFilePath());
    // Covers FileInfoTypeStandard and FileInfoTypeXML.
    default:
        return QFileInfo(QFileInfo(myFilePath + QLatin1Char('/') + myThumbnailFile).absoluteFilePath());
    }
}

QFileInfo RVTemplateFileInfo::imagePath() const
{
    switch (myType) {
    case FileInfoTypeTheme:
        return QFileInfo(themePath(myImageFile));
    case FileInfoTypeSVG:
        return QFileInfo(myBaseTavelloPath + QLatin1Char('/') + myImageFile);
    default:
        // the image of these templates is their thumbnail
        return QFileInfo(myFilePath + QLatin1Char('/') + myThumbnailFile);
    }
}

QString RVTemplateFileInfo::productionPDFPath() const
{
    if (myPDFFile.isEmpty())
        return QString();
    // Prefix "p" and file "a.pdf" in price class "00" give "$CONTENT/00/p/a.pdf"; the separate
    // form below avoids an empty folder part.
    if (!myImagePathPrefix.isEmpty())
        return QStringLiteral("$CONTENT/%1/%2/%3").arg(myPriceClass.toString()).arg(myImagePathPrefix).arg(myPDFFile);
    return QStringLiteral("$CONTENT/%1/%2").arg(myPriceClass.toString()).arg(myPDFFile);
}

QStringList RVTemplateFileInfo::uniqueNamePart() const
{
    // Image before PDF; the thumbnail name is not included.
    QStringList parts;
    if (!myImageFile.isEmpty())
        parts << myImageFile;
    if (!myPDFFile.isEmpty())
        parts << myPDFFile;
    return parts;
}

QString RVTemplateFileInfo::relativeFilePathFromCategories() const
{
    const int lastSlash = myFilePath.lastIndexOf(QLatin1Char('/'));
    // The search starts at the last slash, so "categories" in the file name itself is not found.
    // Without any slash it is skipped, because a start of -1 would mean the end of the string.
    // "/c/categories/x/t.xml" gives "categories/x/t.xml".
    const int start = lastSlash < 0 ? -1 : myFilePath.lastIndexOf(CATEGORIES, lastSlash);
    return start < 0 ? myFilePath : myFilePath.mid(start);
}

QList<QFileInfo> RVTemplateFileInfo::associatedFiles() const
{
    // Always three entries: a rejected file leaves an empty one, so callers must check each before
    // using it.
    return {insideContent(thumbnailPath()), insideContent(imagePath()), insideContent(myExclusiveSourceFile)};
}

void RVTemplateFileInfo::invalidateParentsTemplateUniqueName()
{
    // A file info without a parent has no cached name to drop.
    if (myParent)
        myParent->invalidateUniqueName();
}
