#pragma once

#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>

/// The working half of RVImageProcessorFotoCollage.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorFotoCollageImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    using BackGroundMode = RVImageProcessorFotoCollage::BackGroundMode;

    explicit RVImageProcessorFotoCollageImpl(const QImage &theSource);
    ~RVImageProcessorFotoCollageImpl() override;

    void setBgMode(BackGroundMode theMode);
    void setBgTexture(const QImage &theTexture);
    void setBgSize(int theWidth, int theHeight);
    void setImages(const QList<QImage> &theImages);
    void setColorParameters(int theRows, int theColumns, int theOutlineWidth, int theShadowWidth, int theMaxAngle,
                            const QColor &theBgColor, const QColor &theOutlineColor, const QColor &theShadowColor);

    /// The parameters, each kept within its range.
    int numberOfColumns() const;
    int numberOfRows() const;
    int outlineWidth() const;
    int shadowWidth() const;
    int maxAngle() const;
    /// Invalid while unset.
    QColor bgColor() const;
    QColor outlineColor() const;
    QColor shadowColor() const;

    /// The largest rectangle of theSize's aspect ratio centred in theRect; theRect itself
    /// for an empty size.
    static QRect getRectWithAspectRatio(const QRect &theRect, const QSize &theSize);
    static void composeImage(QImage &theTarget, const QImage &theImage, int theX, int theY);
    /// Turned clockwise, with transparent corners.
    static QImage rotateImage(const QImage &theImage, int theDegrees);
    static QImage cropImage(const QImage &theImage, int theX, int theY, int theWidth, int theHeight);
    /// Framed in the outline colour, the frame outlineWidth() percent of the width.
    QImage outlineImage(const QImage &theImage) const;
    /// With its shadow moved by shadowWidth() percent of the width, (s + 2) pixels larger.
    QImage shadowImage(const QImage &theImage) const;
    /// Of the stored size and mode; null for an unknown mode or an empty size.
    QImage prepareBackGround() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    QImage fotoToCollage();
    QImage fotoToCollageFromMultiPleImage();
    /// A colour parameter's value.
    QColor colorParameter(const QString &theName) const;
    /// Emits the progress of step theStep; true when a cancel came (the flag is cleared).
    bool stepDone(int theStep);

    int myStepCount = 0;
    QList<QImage> myPhotos;
    int myBgWidth = 1800;
    int myBgHeight = 1200;
    QImage myBgTexture;
    BackGroundMode myBgMode = RVImageProcessorFotoCollage::BgColor;
};
