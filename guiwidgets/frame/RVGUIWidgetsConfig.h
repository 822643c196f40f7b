#pragma once

#include "rvguiwidgets_export.h"

#include <QBrush>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

/*
 * Where the GUI libraries find their pictures: the GUI resource folder and the icon list
 * ("icons-liste.xml"), which maps icon ids to picture files below "icons/".
 *
 * An icon id has up to eight pictures, one per icon mode and state, named by the
 * attributes "a" to "h" (a-d state On in the modes Normal, Active, Selected, Disabled;
 * e-h the same for Off). A missing letter takes the file of its partner of the other
 * state, or is painted from the Normal picture when the icon is first drawn in its mode
 * (RVGeneratedIconEngine). Nothing is cached: every call reads the list entry and the
 * files anew, so replaced resources show at once.
 *
 * GUI thread only; the folder and the list are set at start-up.
 */
class RVGUIWIDGETS_EXPORT RVGUIWidgetsConfig
{
public:
    /// Makes an existing folder the resource folder; false (and no change) otherwise.
    static bool setResourceDir(const QString &theDir);
    /// The absolute path of theName in the resource folder (the file need not exist).
    static QString resource(const QString &theName);
    /// Replaces the icon list by the parsed file; the previous list stays when it is missing.
    static bool loadIconList(const QString &thePath);
    /// An icon with only theFilePath as its Normal/On picture; empty when the file is missing.
    static QIcon loadIcon(const QString &theFilePath);
    /// The icon of theId with all eight variants; a null icon and a warning for an unknown id.
    static QIcon loadIconById(const QString &theId);
    /// The path of one variant's file, without fall-back; empty with a warning when not named.
    static QString resourceForIconById(const QString &theId, char theVariant = 'a');
    static QImage loadImageById(const QString &theId, char theVariant = 'a');
    static QPixmap loadPixmapById(const QString &theId, char theVariant = 'a');
    static QFileInfo fileInfoForIconById(const QString &theId, char theVariant = 'a');
    /// The picture of a generated variant of theMode, painted from thePixmap.
    static QPixmap paintReplacementPixmap(QIcon::Mode theMode, const QPixmap &thePixmap);
    /// Painted over a generated Active or Selected picture, for icons built afterwards.
    static void setGeneratedIconMouseOverFillBrushTop(const QBrush &theBrush);
    /// Painted under a generated Active or Selected picture, for icons built afterwards.
    static void setGeneratedIconMouseOverFillBrushBottom(const QBrush &theBrush);
};
