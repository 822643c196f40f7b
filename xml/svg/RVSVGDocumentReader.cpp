/*
 * Turns SVG bytes or text into a document in a fixed order: inflate where needed, parse within the
 * element limit, then confine the images. Confining edits the parsed tree, so it comes last.
 */
#include "xml/svg/RVSVGDocumentReader.h"

#include "core/config/RVXMLLoader.h"
#include "xml/svg/RVSVGImageReference.h"

QDomDocument RVSVGDocumentReader::read(const QByteArray &theData, const QFileInfo &theFile)
{
    const QString path = theFile.absoluteFilePath();
    const QByteArray data = RVXMLLoader::inflated(theData, path, RVXMLLoader::ourMaximumSVGElements);
    QDomDocument document;
    // Null data skips the parse. Either failure returns a new empty document, not one that parse()
    // may have partly filled.
    if (data.isNull() || !RVXMLLoader::parse(data, path, &document, RVXMLLoader::ourMaximumSVGElements))
        return QDomDocument();
    RVSVGImageReference::confine(&document, theFile.absolutePath(), path);
    return document;
}

QDomDocument RVSVGDocumentReader::read(const QString &theText, const QString &theSourceName)
{
    QDomDocument document;
    if (!RVXMLLoader::parse(theText, theSourceName, &document, RVXMLLoader::ourMaximumSVGElements))
        return QDomDocument();
    RVSVGImageReference::confine(&document, QString(), theSourceName);
    return document;
}
