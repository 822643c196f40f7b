/*
 * Gives the shared photo handling of RVTemplateAreaDefinitionFotoAbstract a concrete kind. The
 * constructors pass their arguments straight on, so photo reference, crop, passepartout and video
 * strip are kept and checked there. Added here are the creation rule in the XML and a clone of the
 * right type.
 */
#include "templates/areas/RVTemplateAreaDefinitionFoto.h"

// With theNoFoto set, or with an invalid photo, the area keeps neither a photo reference nor the
// video strip; crop, zoom and passepartout are kept all the same.
RVTemplateAreaDefinitionFoto::RVTemplateAreaDefinitionFoto(
    const RVAreaDescription &theDescription, const QPointF &theImageTopLeft, double theZoomFactor, bool theUseABK,
    const RVFoto &theFoto, const QString &thePassepartout, RVAreaPositioningConstraint theConstraint, bool theNoFoto,
    RVTemplateAreaDefinitionCreationRules theCreationRule, const RVVideoStripConfig &theVideoStrip)
    : RVTemplateAreaDefinitionFotoAbstract(theDescription, theImageTopLeft, theZoomFactor, theUseABK, theFoto,
                                           thePassepartout, theConstraint, theNoFoto, theCreationRule, theVideoStrip)
{
}

// Takes the photo as a reference string, which is stored without a validity check. A negative side
// in theSize leaves the rectangle unnormalised.
RVTemplateAreaDefinitionFoto::RVTemplateAreaDefinitionFoto(const RVRotatedRect &theRect, bool theResizable,
                                                           const RVAreaDecoration &theDecoration,
                                                           RVAreaPositioningConstraint theConstraint,
                                                           RVImageFXs theImageFXs, const QString &thePassepartout,
                                                           const QSizeF &theSize, const QString &theFotoReference,
                                                           const QPointF &theImageTopLeft, double theZoomFactor,
                                                           RVTemplateAreaDefinitionCreationRules theCreationRule)
    : RVTemplateAreaDefinitionFotoAbstract(theRect, theResizable, theDecoration, theConstraint, theImageFXs,
                                           thePassepartout, theSize, theFotoReference, theImageTopLeft, theZoomFactor,
                                           theCreationRule)
{
}

RVTemplateAreaDefinitionFoto::RVTemplateAreaDefinitionFoto(const QDomElement &theElement, const QSizeF &theTotalSize)
    : RVTemplateAreaDefinitionFotoAbstract(theElement, theTotalSize)
{
}

RVTemplateAreaDefinitionFoto::RVTemplateAreaDefinitionFoto(const RVTemplateAreaDefinitionFoto &theSource,
                                                           RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinitionFotoAbstract(theSource, theRule)
{
}

QDomElement RVTemplateAreaDefinitionFoto::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinitionFotoAbstract::buildXML(theParent, theSize);
    // Set on the area element, not on its image child, so it is written for areas without a photo
    // too. The value goes out as a plain number, and a rule of 0 gives "0".
    element.setAttribute(QStringLiteral("creationRule"), creationRule());
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionFoto::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionFoto(*this, theRule);
}
