/*
 * Declares the background job that draws the layout kind of template picture, as a chain of
 * private steps behind createThumbnail(). The steps that need the job are const, the others
 * static, so a drawing passes its painter, sizes and rectangles along as arguments and keeps
 * nothing in the job between steps.
 */
#pragma once

#include "rvtemplates_export.h"
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnail.h"

class QPainter;
class RVTemplateAreaDefinition;
class RVTemplateAreaDefinitionCalendarium;
class RVTemplateAreaDefinitionFotoAbstract;
class RVTemplateAreaDefinitionSVG;

/// A schematic page at the product's proportions: background, areas as placeholders, a black frame.
class RVTEMPLATES_EXPORT RVBackgroundJobTemplateThumbnailLayout : public RVBackgroundJobTemplateThumbnail
{
    Q_OBJECT

public:
    RVBackgroundJobTemplateThumbnailLayout(const RVTemplateThumbnailContext &theKey,
                                           RVBackgroundJobPriority thePriority);
    ~RVBackgroundJobTemplateThumbnailLayout() override;

protected:
    QImage createThumbnail() const override;

private:
    QSize layoutThumbnailSize() const;
    QImage createPaintImage(const QSize &theSize) const;
    void paintBackground(QPainter &thePainter, const QSize &theSize) const;
    void paintAreaDefinitions(QPainter &thePainter) const;
    void applyCalendariumParameters(RVTemplateAreaDefinition *theArea) const;
    // The static previews below receive the painter, the rectangle and at most the area. They
    // cannot reach the job or its key, so whatever depends on the key must be settled before they
    // are called.
    void paintAreaDefinition(QPainter &thePainter, RVTemplateAreaDefinition *theArea, const QRect &theRect) const;
    static void paintFotoAreaPreview(QPainter &thePainter, const QRect &theRect,
                                     const RVTemplateAreaDefinitionFotoAbstract *theArea);
    static void paintLocrMapAreaPreview(QPainter &thePainter, const QRect &theRect);
    static void paintTextAreaPreview(QPainter &thePainter, const QRect &theRect);
    static void paintCalendariumAreaPreview(QPainter &thePainter, const QRect &theRect,
                                            const RVTemplateAreaDefinitionCalendarium *theArea);
    static void paintSVGAreaPreview(QPainter &thePainter, const QRect &theRect,
                                    const RVTemplateAreaDefinitionSVG *theArea);
    // The canvas comes in const and stays unchanged; the caller has to go on with the returned
    // image.
    static QImage applyDefaultRotation(const RVTemplate *theTemplate, const QImage &theCanvas);
};
