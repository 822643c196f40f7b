/*
 * Represents a design by its path and encoded flag and loads it on demand: document() reads the
 * file at each call and passes the bytes to RVSVGDocumentReader. The path supplies the unique
 * name, the id and, with the flag, the hash. Both comparisons start with the base class and then
 * add the members held here.
 */
#include "xml/svg/RVSVGImage.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileEncoder.h"
#include "core/files/RVFileHandler.h"
#include "xml/dom/RVDesignContentPath.h"
#include "xml/svg/RVSVGDocumentReader.h"

#include <QHash>

RVSVGImage::RVSVGImage(const QFileInfo &theFile, const RVCssSheetTitleIdMap &theCssSheets, bool theEncoded)
    : RVSVGImageAbstract(theCssSheets)
    , myFile(theFile)
    , myEncoded(theEncoded)
{
    // With caching off, exists() asks the file system each time, so a file that appears or
    // vanishes later is noticed.
    myFile.setCaching(false);
}

RVSVGImage::RVSVGImage(const QDomElement &theElement, bool theEncoded)
    : RVSVGImageAbstract(theElement)
    , myFile(RVDesignContentPath::resolve(theElement.attribute(QStringLiteral("fileName"))))
    , myEncoded(theEncoded)
{
    myFile.setCaching(false);
}

RVSVGImageType RVSVGImage::type() const
{
    return SVG_IMAGE;
}

bool RVSVGImage::isValid() const
{
    // Without a path there is nothing to look up, so the protected copy is not tried either.
    if (myFile.filePath().isEmpty())
        return false;
    // The clip-art protection replaces an encoded image's SVG by its protected copy.
    return myFile.exists() || (myEncoded && RVFileEncoder::encodedFilenameCLP(myFile).exists());
}

QString RVSVGImage::fileName() const
{
    return myFile.fileName();
}

QString RVSVGImage::absoluteFilePath() const
{
    return myFile.filePath().isEmpty() ? QString() : myFile.absoluteFilePath();
}

QString RVSVGImage::uniqueName() const
{
    return absoluteFilePath();
}

QString RVSVGImage::id() const
{
    return RVCssSheet(myFile).id();
}

bool RVSVGImage::isEncoded() const
{
    return myEncoded;
}

quint32 RVSVGImage::calcHashValue() const
{
    // The flag is the seed, which lets the plain and the encoded image of one path hash
    // differently.
    const quint32 hash = qHash(absoluteFilePath(), myEncoded ? 1u : 0u);
    return hash == 0 ? 1 : hash;
}

quint32 RVSVGImage::hashValue() const
{
    return calcHashValue();
}

QDomDocument RVSVGImage::document()
{
    const QByteArray bytes = myEncoded ? RVFileEncoder::encodeAndCopyCLP(myFile) : RVXMLLoader::readFile(myFile);
    return RVSVGDocumentReader::read(bytes, myFile);
}

bool RVSVGImage::operator==(const RVSVGImageAbstract &theOther) const
{
    if (!RVSVGImageAbstract::operator==(theOther))
        return false;
    // The cast holds because the base comparison has already required both objects to be of the
    // same class.
    const RVSVGImage &other = static_cast<const RVSVGImage &>(theOther);
    return id() == other.id() && myEncoded == other.myEncoded;
}

bool RVSVGImage::operator==(const RVSVGImage &theOther) const
{
    // This overload compares the files themselves, where the one above compares the ids.
    return RVSVGImageAbstract::operator==(theOther) && myFile == theOther.myFile && myEncoded == theOther.myEncoded;
}

QDomElement RVSVGImage::buildXML(QDomElement &theParent) const
{
    QDomElement element = RVSVGImageAbstract::buildXML(theParent);
    // The constructor resolves this attribute when the image is read back, so the form written
    // here must be one that RVDesignContentPath::resolve() accepts.
    element.setAttribute(QStringLiteral("fileName"), RVFileHandler::makeCategoriesPathRelative(absoluteFilePath()));
    return element;
}
