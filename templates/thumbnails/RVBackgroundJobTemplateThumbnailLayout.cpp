/*
 * Draws a schematic page: the background image, a preview for each area definition, and a black
 * frame on top. createThumbnail() sets a scale at which the painting methods can work in print
 * units, and drops it again for the frame, which is measured in pixels. The areas pass one by one
 * through paintAreaDefinition(), which turns the painter and picks the preview by area type. The
 * template's default rotation comes last, on the finished canvas.
 */
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnailLayout.h"

#include "calendar/renderers/RVCalendariumRenderer.h"
#include "calendar/renderers/RVCalendariumRendererFactory.h"
#include "core/geometry/RVMath.h"
#include "imageprocessing/helpers/RVEditImageManipulator.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/decorations/RVDecorationPassepartout.h"
#include "modelbase/markers/RVEmptyFotoAreaMarker.h"
#include "modelbase/markers/RVEmptyLocrMapAreaMarker.h"
#include "templates/areas/RVTemplateAreaDefinitionCalendarium.h"
#include "templates/areas/RVTemplateAreaDefinitionFotoAbstract.h"
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "templates/model/RVTemplate.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"
#include "xml/svg/RVSVGComposition.h"
#include "xml/svg/RVSVGImageRendererCache.h"

#include <QDate>
#include <QPainter>

#include <memory>

namespace {
// Empty-area markers as thumbnails want them; includes leaving out the map's caption.
const RVRenderingRule MARKER_RULE = RVRenderingRule(0x438030c2);
// Passe-partouts at thumbnail quality.
const RVRenderingRule PASSEPARTOUT_RULE = RVRenderingRule(0x80000);
// Rule lines of text areas, in print units.
const double TEXT_LINE_STEP = 50.0;
} // namespace

RVBackgroundJobTemplateThumbnailLayout::RVBackgroundJobTemplateThumbnailLayout(const RVTemplateThumbnailContext &theKey,
                                                                               RVBackgroundJobPriority thePriority)
    : RVBackgroundJobTemplateThumbnail(theKey, thePriority)
{
}

RVBackgroundJobTemplateThumbnailLayout::~RVBackgroundJobTemplateThumbnailLayout() = default;

QSize RVBackgroundJobTemplateThumbnailLayout::layoutThumbnailSize() const
{
    return RVTemplateThumbnailCache::calcThumbSizeForLayout(key());
}

QImage RVBackgroundJobTemplateThumbnailLayout::createThumbnail() const
{
    const QSize size = layoutThumbnailSize();
    const QSizeF usable = usableSize();
    // Written as a negated test so that a NaN is turned away as well as zero or less; the factor
    // below divides by this width.
    if (size.isEmpty() || !(usable.width() > 0.0 && usable.height() > 0.0))
        return unconfiguredProductPicture();

    QImage canvas = createPaintImage(size);
    canvas.fill(key().backgroundColor());
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // One factor serves both directions, so the canvas must have the page's proportions. With 1000
    // pixels for 2000 units it is 0.5, and 150 units down becomes row 75.
    const double factor = canvas.width() / usable.width();
    painter.save();
    painter.scale(factor, factor);
    // The background goes first so that the areas lie on top of it. The size passed is in pixels
    // and only decides how large an image is loaded.
    paintBackground(painter, size);
    paintAreaDefinitions(painter);
    painter.restore();
    // Back in pixels, so the frame is 2 pixels wide whatever the page measures. Centred on
    // coordinate 1, its stroke fills columns 0 and 1 and is not clipped at the edge.
    QPen frame(Qt::black, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(1, 1), QPointF(canvas.width() - 2, canvas.height() - 2)));
    // The painter has to let go of the canvas first; copying a QImage that is still being painted
    // on makes a deep copy.
    painter.end();
    return applyDefaultRotation(getTemplate(), canvas);
}

QImage RVBackgroundJobTemplateThumbnailLayout::createPaintImage(const QSize &theSize) const
{
    QImage canvas(theSize, QImage::Format_ARGB32_Premultiplied);
    // Set before a painter opens the canvas, because Qt turns font sizes in points into pixels by
    // the device's resolution. The fraction is cut off, as QImage takes whole dots per metre.
    const int dpm = int(RVMath::printerResolution2dpm());
    canvas.setDotsPerMeterX(dpm);
    canvas.setDotsPerMeterY(dpm);
    return canvas;
}

void RVBackgroundJobTemplateThumbnailLayout::paintBackground(QPainter &thePainter, const QSize &theSize) const
{
    if (!getTemplate()->hasBackground())
        return;
    const QSizeF usable = usableSize();
    // The image is stretched over the whole usable page, whatever its own proportions.
    thePainter.drawImage(QRectF(QPointF(0, 0), usable), backgroundImage(theSize));
}

void RVBackgroundJobTemplateThumbnailLayout::paintAreaDefinitions(QPainter &thePainter) const
{
    const QPointF offset = topLeftBleedOffset();
    const QSizeF usable = usableSize();
    // A copy of clones: drawing never touches the template's own areas.
    const RVTemplateAreaDefinitionList areas = getTemplate()->areaDefinitions();
    for (RVTemplateAreaDefinition *area : areas) {
        // The offset above is the one for a left page, so areas that do not belong on a left page
        // are passed over.
        if (!area || !area->pageAlignmentIsOkay(PAGE_ALIGNMENT_LEFT))
            continue;
        const QRectF r = area->scaledRect(usable, offset);
        // Position and size are rounded separately, so areas of equal size stay equal wherever
        // they lie: a width of 20.4 becomes 20 at x = 10.4 and at x = 50.3 alike. These are print
        // units, so the error is at most half a unit.
        const QRect rect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
        applyCalendariumParameters(area);
        paintAreaDefinition(thePainter, area, rect);
    }
}

void RVBackgroundJobTemplateThumbnailLayout::applyCalendariumParameters(RVTemplateAreaDefinition *theArea) const
{
    auto *calendar = dynamic_cast<RVTemplateAreaDefinitionCalendarium *>(theArea);
    if (!calendar)
        return;
    const RVCalendariumParameters wanted = key().calendariumParameters();
    RVCalendariumParameters own = calendar->calendariumParameters();
    // The key's colours and font replace the area's own only when both use the same type of layout
    // schema; the area's layout schema itself is kept either way.
    if (wanted.isValid() && wanted.layoutSchema().type() == own.layoutSchema().type()) {
        own.setColorSchema(wanted.colorSchema());
        own.setFont(wanted.fontName());
        own.setFontSizePercentage(wanted.fontSizePercentage());
    }
    calendar->setCalendariumParameters(own);
}

void RVBackgroundJobTemplateThumbnailLayout::paintAreaDefinition(QPainter &thePainter,
                                                                 RVTemplateAreaDefinition *theArea,
                                                                 const QRect &theRect) const
{
    // Each area gets its own saved state. Without it the rotation, or the white pen of a text
    // area, would carry over to the next area.
    thePainter.save();
    const QPoint centre((theRect.left() + theRect.right()) / 2, (theRect.top() + theRect.bottom()) / 2);
    // Together the three calls turn the area about its centre: points are first moved so that the
    // centre is the origin, then rotated, then moved back.
    thePainter.translate(centre);
    thePainter.rotate(theArea->rotation());
    thePainter.translate(-centre);
    switch (theArea->type().value()) {
    case IMAGEAREA:
        if (auto *foto = dynamic_cast<const RVTemplateAreaDefinitionFotoAbstract *>(theArea))
            paintFotoAreaPreview(thePainter, theRect, foto);
        break;
    case LOCRMAPAREA:
    case LOCRMAPBACKGROUNDAREA:
        paintLocrMapAreaPreview(thePainter, theRect);
        break;
    case TEXTAREA:
        paintTextAreaPreview(thePainter, theRect);
        break;
    case CALENDARIUMAREA:
        if (auto *calendar = dynamic_cast<const RVTemplateAreaDefinitionCalendarium *>(theArea))
            paintCalendariumAreaPreview(thePainter, theRect, calendar);
        break;
    case CLIPARTAREA:
        // Outside master mode a clip art area leaves no mark, and the page or background shows
        // through.
        if (RVConfigGeneral::instance()->runsInMasterMode())
            thePainter.fillRect(theRect, Qt::red);
        break;
    case SVGAREA:
        if (auto *svg = dynamic_cast<const RVTemplateAreaDefinitionSVG *>(theArea))
            paintSVGAreaPreview(thePainter, theRect, svg);
        break;
    default:
        break;
    }
    thePainter.restore();
}

void RVBackgroundJobTemplateThumbnailLayout::paintFotoAreaPreview(QPainter &thePainter, const QRect &theRect,
                                                                  const RVTemplateAreaDefinitionFotoAbstract *theArea)
{
    // A passe-partout is rendered into an image, so the empty-area marker is drawn into one first.
    // That image has one pixel per print unit, 800 by 800 for an area of that size, and shrinks
    // when the scaled painter draws it. An empty rectangle gives a null image and is skipped.
    if (const RVDecorationPassepartout *passepartout = theArea->passepartoutAsObject()) {
        QImage picture(theRect.size(), QImage::Format_ARGB32);
        if (picture.isNull())
            return;
        picture.fill(Qt::white);
        RVEmptyFotoAreaMarker::draw(&picture, MARKER_RULE);
        passepartout->renderIntoExistingImage(&picture, RVBackgroundJobPriorityImmediate, PASSEPARTOUT_RULE);
        thePainter.drawImage(theRect, picture);
        return;
    }
    thePainter.drawRect(theRect);
    // The marker is given a size but no position, so the origin is moved to the area's corner and
    // back afterwards.
    thePainter.translate(theRect.topLeft());
    RVEmptyFotoAreaMarker::draw(&thePainter, theRect.size(), MARKER_RULE);
    thePainter.translate(-theRect.topLeft());
}

void RVBackgroundJobTemplateThumbnailLayout::paintLocrMapAreaPreview(QPainter &thePainter, const QRect &theRect)
{
    thePainter.drawRect(theRect);
    thePainter.translate(theRect.topLeft());
    RVEmptyLocrMapAreaMarker::draw(&thePainter, theRect.size(), MARKER_RULE);
    thePainter.translate(-theRect.topLeft());
}

void RVBackgroundJobTemplateThumbnailLayout::paintTextAreaPreview(QPainter &thePainter, const QRect &theRect)
{
    thePainter.drawRect(theRect);
    thePainter.fillRect(theRect, Qt::lightGray);
    // Width 0 is a cosmetic pen, one pixel wide at any scale; a pen one unit wide would fade at
    // small factors.
    QPen pen(Qt::white, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    thePainter.setPen(pen);
    // Counts the whole steps of 50 units, and the loop leaves out the last one. A height of 150
    // gives 15, then 3, so lines at 50 and 100; a height of 99 gives 9, then 1, so none. The 10
    // and the 5 must multiply to TEXT_LINE_STEP, or lines would miss the bottom or run past it.
    const int lines = int(int(theRect.height() / 10.0) / 5.0);
    for (int i = 1; i < lines; ++i) {
        const int y = int(theRect.top() + i * TEXT_LINE_STEP);
        thePainter.drawLine(theRect.left() + 1, y, theRect.right(), y);
    }
}

void RVBackgroundJobTemplateThumbnailLayout::paintCalendariumAreaPreview(
    QPainter &thePainter, const QRect &theRect, const RVTemplateAreaDefinitionCalendarium *theArea)
{
    const std::unique_ptr<RVCalendariumRenderer> renderer(
        RVCalendariumRendererFactory::instance()->createRenderer(theArea->calendariumParameters()));
    // Always March of next year, so the picture does not depend on the month of drawing, though it
    // can change when the year does.
    renderer->render(thePainter, QRectF(theRect), QDate(QDate::currentDate().year() + 1, 3, 1));
}

void RVBackgroundJobTemplateThumbnailLayout::paintSVGAreaPreview(QPainter &thePainter, const QRect &theRect,
                                                                 const RVTemplateAreaDefinitionSVG *theArea)
{
    RVSVGComposition composition(theArea->svg(), theArea->cssSheet());
    composition.setCustomCssSheet(theArea->customCssSheet());
    composition.setStartDate(QDate(QDate::currentDate().year() + 1, 1, 1));
    composition.render(&thePainter, QRectF(theRect), RVSVGImageRendererCache::ourUncachedPriority, Qt::KeepAspectRatio);
}

// Handles quarter turns only: with no rotation defined, or an angle other than 90 or 270, the
// canvas comes back as it is.
QImage RVBackgroundJobTemplateThumbnailLayout::applyDefaultRotation(const RVTemplate *theTemplate,
                                                                    const QImage &theCanvas)
{
    const RVTemplateDefaultRotation rotation = theTemplate->defaultRotation();
    if (!rotation.isDefined())
        return theCanvas;
    QImage rotated;
    if (rotation.rotation() == 90)
        rotated = RVEditImageManipulator::rotateCW(theCanvas);
    else if (rotation.rotation() == 270)
        rotated = RVEditImageManipulator::rotateCCW(theCanvas);
    else
        return theCanvas;
    // The turned picture is fitted into the unturned size: 200 by 100 turns into 100 by 200 and
    // shrinks to 50 by 100. A square canvas keeps its size.
    return rotated.scaled(rotated.size().scaled(theCanvas.size(), Qt::KeepAspectRatio), Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}
