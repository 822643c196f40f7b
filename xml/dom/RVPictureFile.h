#pragma once

#include "core/geometry/RVPixelBudget.h"
#include "rvxml_export.h"

#include <QDir>
#include <QList>
#include <QString>

class QIODevice;

/*
 * The rule for pictures that documents from outside name by path (the <image> of an SVG
 * design, the picture of a calendar event): the path must lead, its symbolic links
 * resolved, into the folders the caller allows, to a regular file whose header names a
 * photo format and a size within the pixel budget (RVPixelBudget). Nothing but a regular
 * file is opened, and that without blocking, so a FIFO planted at the name never hangs
 * the reader.
 */
class RVXML_EXPORT RVPictureFile
{
public:
    /// The clean absolute path of the picture thePath names, a relative one taken in
    /// theBaseFolder (an empty theBaseFolder admits absolute paths only), when it follows
    /// the rule inside theFolders; a null string otherwise.
    /// With theTotal, the photo's size must also fit what is left of it, and is taken into it.
    static QString confined(const QString &thePath, const QString &theBaseFolder, const QList<QDir> &theFolders,
                            RVPixelBudget::Total *theTotal = nullptr);
    /// Whether theDevice, open for reading, holds a photo (never a drawing such as an SVG,
    /// which would bring references of its own) whose header claims a size within the
    /// pixel budget, and within what is left of theTotal, which then takes it.
    static bool isPhotoWithinBudget(QIODevice *theDevice, RVPixelBudget::Total *theTotal = nullptr);
    /// Whether theFormat, as QImageReader names it, is one of the photo formats that Qt
    /// decodes itself; never a drawing, which Qt's SVG plug-in would draw unguarded.
    static bool isPhotoFormat(const QByteArray &theFormat);
};
