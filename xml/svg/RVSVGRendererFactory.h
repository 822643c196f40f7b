#pragma once

#include "rvxml_export.h"

#include <QFileInfo>

class QSvgRenderer;
class RVSVGComposition;

/// Makes SVG renderers from compositions and files; any thread may call, the first included.
class RVXML_EXPORT RVSVGRendererFactory
{
public:
    static RVSVGRendererFactory *instance();

    /// A new renderer (no parent) of the compiled composition; the caller owns it and tests isValid().
    QSvgRenderer *createRenderer(const RVSVGComposition &theComposition) const;
    /// A new renderer of the file's SVG data, protected design content included; the caller
    /// owns it. Data that RVXMLLoader refuses gives an invalid renderer.
    QSvgRenderer *createRenderer(const QFileInfo &theFile) const;
    /// A new renderer of theData as read from theFile (relative references are taken in its
    /// folder), under the same checks; the caller owns it.
    QSvgRenderer *createRenderer(const QByteArray &theData, const QFileInfo &theFile) const;

private:
    RVSVGRendererFactory() = default;
};
