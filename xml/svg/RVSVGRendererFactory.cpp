#include "RVSVGRendererFactory.h"

#include "RVFileEncoder.h"
#include "RVSVGComposition.h"
#include "RVXMLLoader.h"

#include <QSvgRenderer>

RVSVGRendererFactory *RVSVGRendererFactory::instance()
{
    static RVSVGRendererFactory theInstance;
    return &theInstance;
}

QSvgRenderer *RVSVGRendererFactory::createRenderer(const RVSVGComposition &theComposition) const
{
    return new QSvgRenderer(theComposition.compileAsByteArray());
}

QSvgRenderer *RVSVGRendererFactory::createRenderer(const QFileInfo &theFile) const
{
    // The renderer parses for itself, so the bounds of outside XML are checked first.
    const QByteArray data = RVFileEncoder::encodeAndCopyCLP(theFile);
    return RVXMLLoader::parse(data, theFile.absoluteFilePath(), nullptr) ? new QSvgRenderer(data) : new QSvgRenderer;
}
