/*
 * Cuts a photo to the outline of an SVG by way of a temporary picture: an opaque white ARGB32
 * image takes the drawn mask, is inverted and then goes into the alpha of the target.
 * renderIntoExistingImage() leads through renderAlphaMaskIntoExistingImage() to render(), all
 * virtual, so a subclass can replace one step. thumbnailInternal() goes the same way with a
 * placeholder instead of a photo.
 */
#include "modelbase/decorations/RVDecorationPassepartout.h"

#include "imageprocessing/helpers/RVEditImageManipulator.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/decorations/RVDecorationPassepartoutFrame.h"
#include "modelbase/markers/RVEmptyFotoAreaMarker.h"

#include <QPainter>

namespace {

// The helper clears where its mask is white; a passe-partout keeps the photo there.
void keepWhereMaskIsWhite(QImage *theMask, QImage *theImage)
{
    // This changes the caller's mask, which is therefore good for one use: white 255 becomes 0 and
    // is kept, black 0 becomes 255 and is cleared.
    theMask->invertPixels(QImage::InvertRgb);
    RVEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(theMask, theImage);
}

} // namespace

RVDecorationPassepartout::RVDecorationPassepartout(const RVThematicCategorySet &theCategories,
                                                   const QDomElement &theElement, const QDir &theDir)
    : RVAbstractDecoration(JIG_TYPE_MASK, QFileInfo(theDir, theElement.attribute(QStringLiteral("file"))),
                           theCategories, theElement)
    , myKeepAspectRatio(theElement.attribute(QStringLiteral("keepAspectRatio")) == QLatin1String("1"))
{
}

QString RVDecorationPassepartout::uniqueName() const
{
    return QStringLiteral("fading_") + sourceFile();
}

QString RVDecorationPassepartout::toolTip() const
{
    if (RVConfigGeneral::instance()->runsInMasterMode())
        return uniqueName();
    return tr("Ziehen Sie diese Maske oder Rahmen mit der Maus auf ein Foto.");
}

void RVDecorationPassepartout::render(QPainter *thePainter, const QRectF &theRect,
                                      RVBackgroundJobPriority thePriority) const
{
    renderComposition(thePainter, theRect, thePriority, Qt::IgnoreAspectRatio);
}

void RVDecorationPassepartout::renderIntoExistingImage(QImage *theImage, RVBackgroundJobPriority thePriority,
                                                       RVRenderingRule) const
{
    renderAlphaMaskIntoExistingImage(theImage, QRect(), thePriority);
}

void RVDecorationPassepartout::renderAlphaMaskIntoExistingImage(QImage *theImage, const QRect &theRect,
                                                                RVBackgroundJobPriority thePriority) const
{
    if (!theImage || theImage->isNull())
        return;
    QImage mask(theImage->size(), QImage::Format_ARGB32);
    // White means keep, so whatever stays unpainted, such as the part outside theRect, leaves the
    // photo's alpha as it was.
    mask.fill(0xFFFFFFFFu);
    {
        // The block ends the painter before the mask's pixels are inverted and read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QRect target = theRect.width() == 0 && theRect.height() == 0 ? mask.rect() : theRect;
        render(&painter, QRectF(target), thePriority);
    }
    keepWhereMaskIsWhite(&mask, theImage);
}

QRectF RVDecorationPassepartout::scaledFotoAreaRect(const QRectF &theRect) const
{
    return theRect;
}

QSizeF RVDecorationPassepartout::scaledFotoAreaSize(const QSizeF &theSize) const
{
    return theSize;
}

bool RVDecorationPassepartout::isDecorationPassepartoutFrame() const
{
    return qobject_cast<const RVDecorationPassepartoutFrame *>(this) != nullptr;
}

QImage RVDecorationPassepartout::thumbnailInternal(const QSize &theSize) const
{
    QImage mask(theSize, QImage::Format_ARGB32);
    mask.fill(0xFFFFFFFFu);
    QImage thumbnail(theSize, QImage::Format_ARGB32);
    thumbnail.fill(0xFFFFFFFFu);
    // An empty size gives null images, on which fill() does nothing and no painter can start; the
    // mask has the same size, so one test does for both.
    if (thumbnail.isNull())
        return thumbnail;
    {
        QPainter painter(&mask);
        // Proportions are kept here, unlike in render(); margins left unpainted stay white and
        // show the placeholder.
        renderComposition(&painter, QRectF(mask.rect()), RVBackgroundJobPriorityNormal, Qt::KeepAspectRatio);
    }
    {
        QPainter painter(&thumbnail);
        RVEmptyFotoAreaMarker::draw(&painter, theSize, RENDERING_RULE_DESIGN_THUMBNAIL);
    }
    keepWhereMaskIsWhite(&mask, &thumbnail);
    return thumbnail;
}
