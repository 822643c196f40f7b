#include "xml/svg/RVSVGRendererFactory.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileEncoder.h"
#include "xml/svg/RVSVGComposition.h"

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
