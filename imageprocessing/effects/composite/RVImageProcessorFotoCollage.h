#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

#include <QColor>
#include <QList>

/*
 * Photo collage. Without photos: the source cut into a grid of tiles ("ANumberOfColumns",
 * "BNumberOfRows", 1 to 20, default 5), each with a border ("COutlineWidth", percent of
 * the tile width, in "ABOutlineColor") and a drop shadow ("DShadowWidth", percent, in
 * "ACShadowColor"), laid out again turned by up to "EMaxAngle" degrees (0 to 90, default
 * 10) on a background ("AABgColor") with a margin of 5 % of the longer side. With photos
 * (setImages()): those photos, bordered, turned by at least 5 degrees and shadowed, in a
 * grid on a background of setBgSize() (1800 x 1200 at first), filling empty cells with
 * repeated photos. Numbers outside their ranges are taken at the nearer end; unset colours
 * are opaque black. Needs no GUI thread; draws on rand(), which it does not seed. A
 * cancel returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorFotoCollage : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourColumnsParameter;
    static const QString ourRowsParameter;
    static const QString ourOutlineWidthParameter;
    static const QString ourShadowWidthParameter;
    static const QString ourMaxAngleParameter;
    static const QString ourBgColorParameter;
    static const QString ourOutlineColorParameter;
    static const QString ourShadowColorParameter;

    // Of type int: a caller may pass any number, which gives a null background.
    enum BackGroundMode : int {
        BgColor = 0,
        BgTransparent = 1,
        /// The texture repeated from the top-left corner, over the background colour.
        BgTextureTiled = 2,
        /// The texture stretched over the whole background, over the background colour.
        BgTextureStretched = 3
    };

    RVImageProcessorFotoCollage();
    explicit RVImageProcessorFotoCollage(const QImage &theSource);
    ~RVImageProcessorFotoCollage() override;

    void setBgMode(BackGroundMode theMode);
    void setBgTexture(const QImage &theTexture);
    /// Of the multi-photo collage; a tile collage sets it to the size it made.
    void setBgSize(int theWidth, int theHeight);
    /// The photos of the multi-photo collage; none makes the tile collage.
    void setImages(const QList<QImage> &theImages);
    /// Rows first.
    void setColorParameters(int theRows, int theColumns, int theOutlineWidth, int theShadowWidth, int theMaxAngle,
                            const QColor &theBgColor, const QColor &theOutlineColor, const QColor &theShadowColor);
};
