/*
 * Turns compositions, files and raw bytes into QSvgRenderer objects. The file overload fetches the
 * data and hands it to the data overload, where RVSVGDocumentReader parses it before a renderer
 * sees it.
 */
#include "xml/svg/RVSVGRendererFactory.h"

#include "core/files/RVFileEncoder.h"
#include "xml/svg/RVSVGComposition.h"
#include "xml/svg/RVSVGDocumentReader.h"

#include <QSvgRenderer>

RVSVGRendererFactory *RVSVGRendererFactory::instance()
{
    // A function-local static is constructed once even when several threads arrive together.
    static RVSVGRendererFactory theInstance;
    return &theInstance;
}

QSvgRenderer *RVSVGRendererFactory::createRenderer(const RVSVGComposition &theComposition) const
{
    return new QSvgRenderer(theComposition.compileAsByteArray());
}

QSvgRenderer *RVSVGRendererFactory::createRenderer(const QFileInfo &theFile) const
{
    return createRenderer(RVFileEncoder::encodeAndCopyCLP(theFile), theFile);
}

QSvgRenderer *RVSVGRendererFactory::createRenderer(const QByteArray &theData, const QFileInfo &theFile) const
{
    // The renderer parses for itself, so it gets only what the checks let through.
    const QDomDocument document = RVSVGDocumentReader::read(theData, theFile);
    // A null document gives a renderer with nothing loaded, so isValid() is false.
    return document.isNull() ? new QSvgRenderer : new QSvgRenderer(document.toByteArray(1));
}
