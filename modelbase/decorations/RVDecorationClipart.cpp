/*
 * Names a clip art after its SVG file and draws it through the base class's renderComposition(),
 * stretched to the rectangle in render() but with its proportions kept in thumbnailInternal().
 */
#include "modelbase/decorations/RVDecorationClipart.h"

#include "modelbase/config/RVConfigGeneral.h"

#include <QPainter>

RVDecorationClipart::RVDecorationClipart(const QFileInfo &theFile)
    : RVAbstractDecoration(JIG_TYPE_CLIPART, theFile, RVThematicCategorySet())
{
}

RVDecorationClipart::RVDecorationClipart(const RVThematicCategorySet &theCategories, const QDomElement &theElement,
                                         const QDir &theDir)
    : RVAbstractDecoration(JIG_TYPE_CLIPART, QFileInfo(theDir, theElement.attribute(QStringLiteral("file"))),
                           theCategories, theElement)
{
}

QString RVDecorationClipart::uniqueName() const
{
    // The prefix is part of the name that drag data carry: "rose.svg" is known as
    // "clipart_rose.svg".
    return QStringLiteral("clipart_") + sourceFile();
}

QString RVDecorationClipart::toolTip() const
{
    if (RVConfigGeneral::instance()->runsInMasterMode())
        return uniqueName();
    return tr("Ziehen Sie dieses Clipart mit der Maus an die gewünschte Stelle.");
}

void RVDecorationClipart::render(QPainter *thePainter, const QRectF &theRect, RVBackgroundJobPriority thePriority) const
{
    renderComposition(thePainter, theRect, thePriority, Qt::IgnoreAspectRatio);
}

QImage RVDecorationClipart::thumbnailInternal(const QSize &theSize) const
{
    QImage image(theSize, QImage::Format_ARGB32);
    // New pixels are uninitialised; 0 is fully transparent, so whatever the picture leaves
    // uncovered stays clear.
    image.fill(0);
    // An empty size or a failed allocation gives a null image, on which no painter can begin.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    renderComposition(&painter, QRectF(image.rect()), RVBackgroundJobPriorityNormal, Qt::KeepAspectRatio);
    return image;
}
