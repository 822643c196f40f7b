#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class VDPhoto;

/*
 * One order of the viewer's photos: what a photo is sorted by (its key) and how two keys
 * compare, ascending or descending. Photos with equal keys are equivalent. A sort reads
 * every photo's key once, not twice for each comparison: a key costs a path, a lock or a
 * date parse, and a folder of thousands of photos is sorted before its first thumbnail.
 * GUI thread only.
 */
class VDPhotoOrder
{
public:
    /// What a photo is sorted by; an order fills and compares one field.
    struct Key
    {
        QString text;
        QDateTime time;
        int number = 0;
    };
    using KeyReader = Key (*)(const VDPhoto *thePhoto);
    using KeyLessThan = bool (*)(const Key &theFirst, const Key &theSecond);

    VDPhotoOrder(KeyReader theReader, KeyLessThan theLessThan, bool theDescending);

    /// The absolute file paths, folder first, runs of digits by value, other text
    /// case-sensitively.
    static const VDPhotoOrder &byFileName();
    static const VDPhotoOrder &byDecreasingFileName();
    /// By the capture date-time; a missing one is the null date-time.
    static const VDPhotoOrder &byDateTimeOriginal();
    static const VDPhotoOrder &byDecreasingDateTimeOriginal();
    static const VDPhotoOrder &byStarRating();
    static const VDPhotoOrder &byDecreasingStarRating();

    /// Whether theFirst comes before theSecond; reads both keys.
    bool lessThan(const VDPhoto *theFirst, const VDPhoto *theSecond) const;
    /// thePhotos in this order, not stably; the same order std::sort gives with lessThan().
    QList<const VDPhoto *> sorted(const QList<const VDPhoto *> &thePhotos) const;

private:
    bool keyLessThan(const Key &theFirst, const Key &theSecond) const;

    KeyReader myReader;
    KeyLessThan myLessThan;
    bool myDescending;
};
