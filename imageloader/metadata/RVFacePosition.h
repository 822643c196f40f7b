#pragma once

#include "enums/RVImageOrientation.h"
#include "imageloader/metadata/RVFaceDetectionEngineType.h"
#include "rvimageloader_export.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

/*
 * One face of a photo: a rectangle in fractions of the image's width and height, with the
 * engine that found it. Valid when width and height are above 0.
 *
 * Text form: x, y, width and height with 12 significant digits, then the engine, joined
 * by "," ("0.25,0.1,0.2,0.3,3"). The text comes from other programs' photos too, so a
 * part that is no finite number makes the face invalid, and the pixel forms clamp what
 * they compute before it becomes an integer.
 */
class RVIMAGELOADER_EXPORT RVFacePosition
{
public:
    RVFacePosition();
    RVFacePosition(const QRectF &theRect, RVFaceDetectionEngineType theEngine);
    RVFacePosition(const RVFacePosition &theOther);
    /// Parses the text form; other than five parts keep the default face with a warning.
    explicit RVFacePosition(const QString &theText);
    RVFacePosition &operator=(const RVFacePosition &theOther);
    virtual ~RVFacePosition();

    bool isValid() const;
    QRectF rect() const { return myRect; }
    RVFaceDetectionEngineType engine() const { return myEngine; }
    /// Width times height, in fractions of the image.
    double coveredArea() const;
    double area(const QRectF &theRect) const;

    /// Each coordinate equal within Qt's fuzzy comparison, and the same engine.
    bool operator==(const RVFacePosition &theOther) const;
    bool operator!=(const RVFacePosition &theOther) const { return !(*this == theOther); }

    /// The intersection covers more than three quarters of either face.
    bool isSeriouslyOverlapping(const RVFacePosition &theOther) const;

    /// The face in pixels of theSize, each product truncated toward zero.
    QRect rectStretched(const QSize &theSize) const;
    /// The face's centre in pixels of theSize, truncated toward zero.
    QPoint centerStretched(const QSize &theSize) const;

    /// The face on the picture turned upright by theOrientation, as RVImageRotator::rotate
    /// moves its pixels; 1, 0 and unknown values leave it unchanged.
    RVFacePosition rotated(RVImageOrientation theOrientation) const;

    QString serialize() const;

private:
    QRectF myRect;
    RVFaceDetectionEngineType myEngine;
};
