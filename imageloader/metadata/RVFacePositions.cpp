/*
 * Converts the faces of a photo between pixels, fractions of the image and the stored text. The
 * pixel constructors pass their rectangles through normalizeRect(), so what the list holds does
 * not depend on a size; rects(), centers() and biggestRect() turn it back into pixels of whatever
 * size the caller names. A survey flag travels beside the list and decides what an empty one means
 * when it is written by serialize() and read again by the text constructor.
 */
#include "imageloader/metadata/RVFacePositions.h"

#include <QStringList>

#include <algorithm>

namespace {
const QString NO_FACES = QStringLiteral("no faces");
} // namespace

bool areaGreaterThan(const QRect &theFirst, const QRect &theSecond)
{
    // Casting the first factor makes the whole product 64 bits wide: 50000 x 50000 is 2500000000,
    // more than an int holds.
    return qint64(theFirst.width()) * theFirst.height() > qint64(theSecond.width()) * theSecond.height();
}

RVFacePositions::RVFacePositions()
    : mySurveyComplete(false)
{
}

RVFacePositions::RVFacePositions(const QString &theText)
    : mySurveyComplete(false)
{
    // Tested before the split, because the words would otherwise be parsed as one invalid face and
    // leave the survey incomplete.
    if (theText == NO_FACES) {
        mySurveyComplete = true;
        return;
    }
    if (theText.isEmpty())
        return;
    for (const QString &part : theText.split(QLatin1Char(';'))) {
        const RVFacePosition face(part);
        if (face.isValid())
            myFaces.append(face);
    }
    mySurveyComplete = !myFaces.isEmpty();
}

RVFacePositions::RVFacePositions(const QSize &theImageSize, const QRect &theFace, RVFaceDetectionEngineType theEngine)
    : RVFacePositions(theImageSize, QList<QRect> {theFace}, QList<RVFaceDetectionEngineType> {theEngine})
{
}

RVFacePositions::RVFacePositions(const QSize &theImageSize, const QList<QRect> &theFaces,
                                 const QList<RVFaceDetectionEngineType> &theEngines)
    : mySurveyComplete(true)
{
    // A list of engines that is too short is allowed: the faces beyond its end get
    // FACE_DETECTION_ENGINE_NONE. Invalid faces are not dropped here, so indices still match
    // theFaces.
    for (int i = 0; i < theFaces.size(); ++i)
        myFaces.append(
            RVFacePosition(normalizeRect(theFaces[i], theImageSize), theEngines.value(i, FACE_DETECTION_ENGINE_NONE)));
}

RVFacePositions::RVFacePositions(const QSize &theImageSize, const QList<QPoint> &theCentres,
                                 const QList<RVFaceDetectionEngineType> &theEngines)
    : mySurveyComplete(true)
{
    const QSize face = guessedFaceSize(theImageSize);
    const QRect image(QPoint(0, 0), theImageSize);
    for (int i = 0; i < theCentres.size(); ++i) {
        // In a 1000 x 800 image the guess is 100 x 80. A centre at (20, 400) gives columns -30 to
        // 69, which the intersection cuts to 0 to 69, so the stored face is (0, 0.45, 0.07, 0.1).
        const QRect guessed(theCentres[i].x() - face.width() / 2, theCentres[i].y() - face.height() / 2, face.width(),
                            face.height());
        myFaces.append(RVFacePosition(normalizeRect(guessed.intersected(image), theImageSize),
                                      theEngines.value(i, FACE_DETECTION_ENGINE_NONE)));
    }
}

QRectF RVFacePositions::normalizeRect(const QRect &theRect, const QSize &theSize) const
{
    const double width = theSize.width();
    const double height = theSize.height();
    // QRect's right and bottom are the last pixels inside, hence the + 1: columns 0 to 99 of a
    // width of 100 give 1.0.
    return QRectF(theRect.left() / width, theRect.top() / height, (theRect.right() - theRect.left() + 1) / width,
                  (theRect.bottom() - theRect.top() + 1) / height);
}

QSize RVFacePositions::guessedFaceSize(const QSize &theSize) const
{
    return QSize(int(theSize.width() * 0.1), int(theSize.height() * 0.1));
}

void RVFacePositions::append(const RVFacePosition &theFace)
{
    myFaces.append(theFace);
    mySurveyComplete = true;
}

void RVFacePositions::add(const RVFacePositions &theOther)
{
    myFaces.append(theOther.myFaces);
    mySurveyComplete = mySurveyComplete || theOther.mySurveyComplete;
}

bool RVFacePositions::operator==(const RVFacePositions &theOther) const
{
    return mySurveyComplete == theOther.mySurveyComplete && myFaces == theOther.myFaces;
}

QList<QRect> RVFacePositions::rects(const QSize &theSize) const
{
    QList<QRect> rects;
    for (const RVFacePosition &face : myFaces)
        rects.append(face.rectStretched(theSize));
    return rects;
}

QList<QPoint> RVFacePositions::centers(const QSize &theSize) const
{
    QList<QPoint> centers;
    for (const RVFacePosition &face : myFaces)
        centers.append(face.centerStretched(theSize));
    return centers;
}

QList<RVFaceDetectionEngineType> RVFacePositions::faceDetectionEngineTypes() const
{
    QList<RVFaceDetectionEngineType> engines;
    for (const RVFacePosition &face : myFaces)
        engines.append(face.engine());
    return engines;
}

QRect RVFacePositions::biggestRect(const QSize &theSize) const
{
    QList<QRect> stretched = rects(theSize);
    // The stable sort keeps faces of equal area in list order. It works on the local pixel list,
    // so myFaces keeps its order.
    std::stable_sort(stretched.begin(), stretched.end(), areaGreaterThan);
    return stretched.isEmpty() ? QRect() : stretched.first();
}

double RVFacePositions::percentCoverdByFaces() const
{
    double covered = 0;
    for (const RVFacePosition &face : myFaces)
        covered += face.coveredArea();
    return std::min(covered, 1.0);
}

RVFacePositions RVFacePositions::rotated(const RVImageOrientation &theOrientation) const
{
    RVFacePositions turned;
    turned.mySurveyComplete = mySurveyComplete;
    // Goes to myFaces directly, since append() would mark the survey complete.
    for (const RVFacePosition &face : myFaces)
        turned.myFaces.append(face.rotated(theOrientation));
    return turned;
}

QString RVFacePositions::serialize() const
{
    // A list with faces has no place for the flag in its text: it reads back as surveyed even if
    // setSurveyComplete(false) was called.
    if (myFaces.isEmpty())
        return mySurveyComplete ? NO_FACES : QString();
    QStringList texts;
    for (const RVFacePosition &face : myFaces)
        texts.append(face.serialize());
    return texts.join(QLatin1Char(';'));
}
