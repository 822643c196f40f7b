#pragma once

#include "enums/RVTextFormatChanges.h"
#include "modelbase/text/RVOutlineConfig.h"
#include "modelbase/text/RVTextFormat.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinition.h"

#include <QColor>

/*
 * A place for the user's text (TEXTAREA): the rich default text shown before the user
 * types, its text format and outline, a background colour and the format properties
 * marked as changed.
 *
 * The default text's point sizes belong to the scale its element records in
 * "vkh34fontsize" (older templates without it used 2.65): reading rescales them to 2.36,
 * and writing always records 2.36, so written texts keep their sizes.
 */
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionText : public RVTemplateAreaDefinition
{
public:
    /// The scale the point sizes of default texts belong to.
    static constexpr double ourFontScale = 2.36;

    RVTemplateAreaDefinitionText(const RVAreaDescription &theDescription, const QColor &theBackgroundColor,
                                 const RVOutlineConfig &theOutline, const QString &theDefaultText,
                                 RVAreaPositioningConstraint theConstraint);
    RVTemplateAreaDefinitionText(const RVRotatedRect &theRect, bool theResizable, const RVAreaDecoration &theDecoration,
                                 RVAreaPositioningConstraint theConstraint, RVImageFXs theImageFXs,
                                 const QString &theDefaultText, const QColor &theBackgroundColor,
                                 const RVOutlineConfig &theOutline, const QSizeF &theSize);
    /// For the SVG readers, which set the default text afterwards; the background colour is invalid.
    RVTemplateAreaDefinitionText(const RVRotatedRect &theRect, bool theResizable,
                                 RVAreaPositioningConstraint theConstraint, const QString &theName,
                                 const RVTextFormat &theFormat, RVTextFormatChanges theChanges);
    RVTemplateAreaDefinitionText(const QDomElement &theElement, const QSizeF &theTotalSize);
    RVTemplateAreaDefinitionText(const RVTemplateAreaDefinitionText &theSource, RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(TEXTAREA); }

    QString defaultText() const { return myDefaultText; }
    void setDefaultText(const QString &theText) { myDefaultText = theText; }
    QColor backgroundColor() const { return myBackgroundColor; }
    RVOutlineConfig outlineConfig() const { return myOutline; }
    RVTextFormat textFormat() const { return myTextFormat; }
    RVTextFormatChanges textFormatChanges() const { return myTextFormatChanges; }

    bool operator==(const RVTemplateAreaDefinitionText &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionText &theOther) const { return !(*this == theOther); }

private:
    QString myDefaultText;
    QColor myBackgroundColor;
    RVOutlineConfig myOutline;
    RVTextFormat myTextFormat;
    RVTextFormatChanges myTextFormatChanges = TEXT_FORMAT_CHANGE_NONE;
};
