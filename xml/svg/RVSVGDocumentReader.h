#pragma once

#include "rvxml_export.h"

#include <QByteArray>
#include <QDomDocument>
#include <QFileInfo>
#include <QString>

/*
 * Reads the SVG documents that are drawn (designs, clip art, stored calendar designs) into
 * a DOM that QtSvg may draw: without namespace processing, within the XML loader's bounds
 * for SVG (RVXMLLoader::ourMaximumSVGElements elements, counted while an svgz inflates),
 * and with every <image> confined to what RVSVGImageReference admits. A document that is
 * refused or malformed gives an empty document and one warning.
 */
class RVXML_EXPORT RVSVGDocumentReader
{
public:
    /// theData as read from theFile; relative references are taken in theFile's folder.
    static QDomDocument read(const QByteArray &theData, const QFileInfo &theFile);
    /// A document that has no file of its own; theSourceName names it in warnings.
    static QDomDocument read(const QString &theText, const QString &theSourceName);
};
