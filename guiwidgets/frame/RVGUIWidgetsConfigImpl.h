#pragma once

#include "rvguiwidgets_export.h"

#include <QBrush>
#include <QDomDocument>
#include <QDomElement>
#include <QIcon>
#include <QPixmap>
#include <QString>

/*
 * The state behind RVGUIWidgetsConfig: the GUI resource folder, the parsed icon list and
 * the two brushes of generated Active pictures. Set at start-up and read afterwards, in
 * the GUI thread; nothing here is cached beyond the parsed list.
 */
class RVGUIWIDGETS_EXPORT RVGUIWidgetsConfigImpl
{
public:
    /// The first "icon" element (at any depth, document order) whose "id" is exactly theId.
    static QDomElement iconElementById(const QString &theId);
    /// Grey of (11 r + 16 g + 5 b) >> 5 at half the alpha; the pixmap itself when it has no image.
    static QPixmap toGrayscale(const QPixmap &thePixmap);
    /// The picture of a generated variant of theMode, painted from thePixmap with the brushes
    /// over and under an Active or Selected picture.
    static QPixmap paintReplacementPixmap(QIcon::Mode theMode, const QPixmap &thePixmap, const QBrush &theTop,
                                          const QBrush &theBottom);
    static QBrush generatedIconMouseOverFillBrushTop();
    static QBrush generatedIconMouseOverFillBrushBottom();

    static QString myResourceDir;
    static QDomDocument myIconList;
    static QBrush myGeneratedIconMouseOverFillBrushTop;
    static QBrush myGeneratedIconMouseOverFillBrushBottom;
};
