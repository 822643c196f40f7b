#pragma once

#include "core/geometry/RVPixelBudget.h"
#include "rvxml_export.h"

#include <QByteArray>
#include <QString>

class QDomDocument;

/*
 * What the <image> elements of an SVG document may show. QtSvg reads a picture from any
 * path an <image> names (a relative one from the working directory), a FIFO that never
 * ends included, so every document passes this rule before QtSvg sees it. Admitted are a
 * photo embedded as a base64 data URL within the pixel budget, and a picture file inside
 * the design-content or resource folders under the rule of RVPictureFile, named by an
 * absolute path or by one relative to the document's own folder. Anything else is not
 * drawn. Names are matched by their local part whatever the prefix: QtSvg reads
 * namespaces, and a prefix that the document never declares must not hide an element.
 */
class RVXML_EXPORT RVSVGImageReference
{
public:
    /// The reference QtSvg may read in place of theHref, for a document in theFolder
    /// (empty for a document that has no file of its own): a data URL unchanged, a file
    /// by its clean absolute path; a null string when refused. With theTotal, the
    /// document's pictures so far, the photo must fit what is left of it.
    static QString admitted(const QString &theHref, const QString &theFolder, RVPixelBudget::Total *theTotal = nullptr);
    /// True when admitted() takes every <image> of theDocument's text, all of them together
    /// within the pixel budget of one picture; otherwise false, with one warning naming
    /// theSourceName and the first refused reference.
    static bool admitsAll(const QByteArray &theDocument, const QString &theFolder, const QString &theSourceName);
    /// Points every <image> of theDocument at its admitted reference; a refused one loses
    /// its reference, with one warning naming theSourceName, and draws nothing. QtSvg decodes
    /// each <image> apart: those past the pixel budget of one picture in all are refused.
    static void confine(QDomDocument *theDocument, const QString &theFolder, const QString &theSourceName);
};
