/*
 * Collects the face positions an image carries, trying the text under Xmp.RUMA.Faces first, then
 * the Fujifilm maker note, then the Canon one. The first source that passes its test is returned
 * and results are not merged. A maker-note record with one unusable number gives no faces at all
 * rather than a part of them.
 */
#include "imageloader/metadata/RVExiv2WrapperImpl.h"

#include <algorithm>

namespace {

// Maker notes store 16-bit positions; larger numbers come only from damaged data, and
// would overflow the face arithmetic.
bool isPosition(qint64 theValue)
{
    return theValue > -(1 << 30) && theValue < (1 << 30);
}

} // namespace

RVFacePositions RVExiv2WrapperImpl::facePositions() const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    const RVFacePositions own = facesVkh();
    // The test is the completed survey and not emptiness, unlike the two below, so such a result
    // ends the search whatever it holds.
    if (own.isSurveyComplete())
        return own;
    const RVFacePositions fujifilm = facesFujifilm();
    if (!fujifilm.isEmpty())
        return fujifilm;
    const RVFacePositions canon = facesCanon();
    if (!canon.isEmpty())
        return canon;
    return RVFacePositions();
}

RVFacePositions RVExiv2WrapperImpl::facesVkh() const
{
    return RVFacePositions(xmpString("Xmp.RUMA.Faces"));
}

RVFacePositions RVExiv2WrapperImpl::facesFujifilm() const
{
    const int count = exifInt("Exif.Fujifilm.0x4100");
    if (count <= 0)
        return RVFacePositions();
    const QList<int> numbers = exifIntList("Exif.Fujifilm.0x4103");
    // Four numbers a face: a count of 2 needs exactly 8. The product is made in 64 bits because a
    // damaged count could overflow int.
    if (numbers.size() != qint64(count) * 4)
        return RVFacePositions();
    QList<QRect> faces;
    QList<RVFaceDetectionEngineType> engines;
    if (!std::all_of(numbers.begin(), numbers.end(), isPosition))
        return RVFacePositions();
    for (int i = 0; i < count; ++i) {
        faces.append(QRect(QPoint(numbers.at(4 * i), numbers.at(4 * i + 1)),
                           QPoint(numbers.at(4 * i + 2), numbers.at(4 * i + 3))));
        engines.append(FACE_DETECTION_ENGINE_FUJIFILM_MAKERNOTE);
    }
    return RVFacePositions(size(), faces, engines);
}

RVFacePositions RVExiv2WrapperImpl::facesCanon() const
{
    // A Canon face record: 78 numbers, beginning with its length and its version.
    const QList<int> numbers = exifIntList("Exif.Canon.0x0024");
    if (numbers.size() != 78 || numbers.at(0) != 156 || numbers.at(1) != 35 || numbers.at(2) == 0)
        return RVFacePositions();
    const int width = numbers.at(3);
    const int height = numbers.at(4);
    if (width < 0 || height < 0)
        return RVFacePositions();
    QList<QPoint> centres;
    QList<RVFaceDetectionEngineType> engines;
    // Eight pairs end at index 23, well inside the record. A negative count skips the loop and
    // leaves both lists empty.
    const int count = std::min(numbers.at(2), 8);
    for (int i = 0; i < count; ++i) {
        // With width 4000 a stored 66036 gives 2000 + 65536 - 66036 = 1500. Subtracting in 64 bits
        // brings even an extreme number unwrapped to the range check.
        const qint64 x = width / 2 + 65536 - qint64(numbers.at(8 + 2 * i));
        const qint64 y = height / 2 + 65536 - qint64(numbers.at(9 + 2 * i));
        if (!isPosition(x) || !isPosition(y))
            return RVFacePositions();
        centres.append(QPoint(int(x), int(y)));
        engines.append(FACE_DETECTION_ENGINE_CANON_MAKERNOTE);
    }
    return RVFacePositions(QSize(width, height), centres, engines);
}
