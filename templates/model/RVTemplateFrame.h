#pragma once

#include "modelbase/frames/RVFrameMaterialRegistry.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplate.h"

#include <QColor>

class RVProductType;

/*
 * The template of a framed product: a template with the frame's colours, material and type
 * name, answering the frame geometry of its material for a product.
 */
class RVTEMPLATES_EXPORT RVTemplateFrame : public RVTemplate
{
public:
    RVTemplateFrame();
    ~RVTemplateFrame() override;

    FrameMaterial material() const { return myMaterial; }
    void setMaterial(FrameMaterial theMaterial) { myMaterial = theMaterial; }
    /// By the lower-cased word, untrimmed; an unknown word is no frame.
    void setMaterial(const QString &theWord);
    bool hasFrame() const { return myMaterial != FRAME_MATERIAL_NONE; }
    int style() const;

    QColor color() const { return myColor; }
    void setColor(const QColor &theColor) { myColor = theColor; }
    /// A name QColor cannot read gives an invalid colour.
    void setColor(const QString &theName) { myColor = QColor(theName); }
    QColor tolvanLinesColor() const { return myTolvanLinesColor; }
    void setTolvanLinesColor(const QColor &theColor) { myTolvanLinesColor = theColor; }
    void setTolvanLinesColor(const QString &theName) { myTolvanLinesColor = QColor(theName); }
    QString frameTypeName() const { return myFrameTypeName; }
    void setFrameTypeName(const QString &theName) { myFrameTypeName = theName; }
    QString frameTypeColor() const { return myFrameTypeColor; }
    void setFrameTypeColor(const QString &theColor) { myFrameTypeColor = theColor; }

    /// Asked afresh on every call.
    RVFrameMaterialConfigEntry frameMaterialConfig(const RVProductType &theProductType) const;
    int oversizeTopAndBottom(const RVProductType &theProductType) const;
    int oversizeLeftAndRight(const RVProductType &theProductType) const;
    int visibleEdgeTopAndBottom(const RVProductType &theProductType) const;
    int visibleEdgeLeftAndRight(const RVProductType &theProductType) const;
    int shadowGapTopAndBottom(const RVProductType &theProductType) const;
    int shadowGapLeftAndRight(const RVProductType &theProductType) const;

private:
    QColor myColor;
    QColor myTolvanLinesColor;
    FrameMaterial myMaterial = FRAME_MATERIAL_NONE;
    QString myFrameTypeName;
    QString myFrameTypeColor;
};
