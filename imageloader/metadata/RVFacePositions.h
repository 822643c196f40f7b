#pragma once

#include "imageloader/metadata/RVFacePosition.h"
#include "rvimageloader_export.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

/// True when theFirst has the larger area (width times height, without overflow).
RVIMAGELOADER_EXPORT bool areaGreaterThan(const QRect &theFirst, const QRect &theSecond);

/*
 * The faces of a photo, in the order found, and whether the photo has been surveyed at all:
 * an empty list that is surveyed means "no faces", one that is not means "not looked yet".
 *
 * Text form, stored in "Xmp.RUMA.Faces": the faces' texts joined by ";"; a surveyed empty
 * list is "no faces", an unsurveyed empty list the empty text. Reading drops invalid faces,
 * and the survey is complete exactly when one was kept.
 */
class RVIMAGELOADER_EXPORT RVFacePositions
{
public:
    /// Empty, not surveyed.
    RVFacePositions();
    explicit RVFacePositions(const QString &theText);
    /// One face in pixels of theImageSize; surveyed.
    RVFacePositions(const QSize &theImageSize, const QRect &theFace, RVFaceDetectionEngineType theEngine);
    /// Faces in pixels of theImageSize, each with the engine at its index; surveyed, also when empty.
    RVFacePositions(const QSize &theImageSize, const QList<QRect> &theFaces,
                    const QList<RVFaceDetectionEngineType> &theEngines);
    /// Faces known by their centres in pixels: each gets guessedFaceSize(), cut to the image.
    RVFacePositions(const QSize &theImageSize, const QList<QPoint> &theCentres,
                    const QList<RVFaceDetectionEngineType> &theEngines);

    /// theRect in fractions of theSize: (left / w, top / h, (right - left + 1) / w, (bottom - top + 1) / h).
    QRectF normalizeRect(const QRect &theRect, const QSize &theSize) const;
    /// A tenth of the image's width and height, truncated.
    QSize guessedFaceSize(const QSize &theSize) const;

    void setSurveyComplete(bool theComplete) { mySurveyComplete = theComplete; }
    bool isSurveyComplete() const { return mySurveyComplete; }
    bool isEmpty() const { return myFaces.isEmpty(); }
    int count() const { return myFaces.count(); }

    /// Appends the face and marks the survey complete.
    void append(const RVFacePosition &theFace);
    /// Appends theOther's faces; surveyed when either was.
    void add(const RVFacePositions &theOther);

    bool operator==(const RVFacePositions &theOther) const;
    bool operator!=(const RVFacePositions &theOther) const { return !(*this == theOther); }

    QList<QRect> rects(const QSize &theSize) const;
    QList<QPoint> centers(const QSize &theSize) const;
    /// One engine per face, duplicates kept.
    QList<RVFaceDetectionEngineType> faceDetectionEngineTypes() const;
    /// The largest face in pixels of theSize (the first of equal ones); null without faces.
    QRect biggestRect(const QSize &theSize) const;
    /// The summed share of the image that faces cover, at most 1; overlaps count twice.
    double percentCoverdByFaces() const;

    /// Every face turned as the pixels by theOrientation; the survey flag stays.
    RVFacePositions rotated(const RVImageOrientation &theOrientation) const;

    QString serialize() const;

private:
    bool mySurveyComplete;
    QList<RVFacePosition> myFaces;
};
