#include "RVSVGRendererFactory.h"

#include "RVFileEncoder.h"
#include "RVSVGComposition.h"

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
    return new QSvgRenderer(RVFileEncoder::encodeAndCopyCLP(theFile));
}
