/*
 * Decides whether a photo fits a search made of folders, a capture time range, metadata texts, a
 * rating range and a path fragment. The criteria are combined with "and", and one left at its
 * default does not restrict the result. metaDataMatchesDescription() runs the checks in turn and
 * stops at the first that fails. The search texts sit in a VDMetaData of their own, under the same
 * keys as the photo's values, so the two maps can be compared key by key.
 */
#include "viewer/photos/VDMetaDataQuery.h"

#include "viewer/log/VDMarentaLog.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

// These two bounds also stand for "no date limit": the checks below compare with them exactly, so
// a range set to these very times does not filter at all.
const QDateTime VDMetaDataQuery::firstValidDate(QDate(1900, 1, 1), QTime(0, 0, 0, 0), Qt::LocalTime);
const QDateTime VDMetaDataQuery::lastValidDate(QDate(2050, 12, 31), QTime(23, 59, 59, 0), Qt::LocalTime);

VDMetaDataQuery::VDMetaDataQuery()
    : myStart(firstValidDate)
    , myEnd(lastValidDate)
{
    // A fresh VDMetaData maps each key to its bare name; left in place, "Title" and the others
    // would count as texts to search for.
    mySearchDescription.setDataToEmptyData();
}

VDMetaDataQuery::VDMetaDataQuery(const VDMetaDataQuery &theOther)
    : myStart(theOther.myStart)
    , myEnd(theOther.myEnd)
    , myMinRating(theOther.myMinRating)
    , myMaxRating(theOther.myMaxRating)
    , myFileName(theOther.myFileName)
    , myDirectories(theOther.myDirectories)
{
    mySearchDescription = theOther.mySearchDescription;
}

VDMetaDataQuery &VDMetaDataQuery::operator=(const VDMetaDataQuery &theOther)
{
    mySearchDescription = theOther.mySearchDescription;
    myStart = theOther.myStart;
    myEnd = theOther.myEnd;
    myMinRating = theOther.myMinRating;
    myMaxRating = theOther.myMaxRating;
    myFileName = theOther.myFileName;
    myDirectories = theOther.myDirectories;
    return *this;
}

// Marks the description as loaded whatever the argument, so that data() does not read a file over
// the search texts.
void VDMetaDataQuery::setMetaDataHasBeenIntialized(bool)
{
    mySearchDescription.setHasBeenInitialized(true);
}

bool VDMetaDataQuery::exifQueryIsEmpty() const
{
    const QMap<QString, QString> &texts = mySearchDescription.data();
    const bool noText =
        std::all_of(texts.cbegin(), texts.cend(), [](const QString &theText) { return theText.isEmpty(); });
    // A range from 0 to 5 or more counts as no rating filter.
    return noText && myMinRating == 0 && myMaxRating >= 5;
}

bool VDMetaDataQuery::queryIsEmpty() const
{
    return exifQueryIsEmpty() && myFileName.isEmpty() && myStart == firstValidDate && myEnd == lastValidDate &&
        myMinRating == 0 && myMaxRating >= 5 && myDirectories.isEmpty();
}

bool VDMetaDataQuery::metaDataMatchesDescription(VDMetaData &thePhoto) const
{
    if (queryIsEmpty())
        return true;
    // The folder check comes first because it needs only the path; the date check can make the
    // photo load its metadata.
    if (!inListedDirectory(thePhoto) || !withinDateRange(thePhoto))
        return false;
    if (!exifQueryIsEmpty()) {
        if (!matchesSearchTexts(thePhoto))
            return false;
        // A negative rating wraps to a huge number, -1 to 4294967295, and so fails a maximum of 5.
        // Ratings are looked at only when a text or rating filter is set.
        const unsigned int rating = unsigned(thePhoto.adobePhotoRating());
        if (rating < myMinRating || rating > myMaxRating)
            return false;
    }
    // The fragment may match anywhere in the path, folders included: "holiday" finds
    // "/photos/Holiday/a.jpg". An empty fragment is contained in every path.
    return thePhoto.absoluteFilePath().contains(myFileName, Qt::CaseInsensitive);
}

bool VDMetaDataQuery::inListedDirectory(VDMetaData &thePhoto) const
{
    if (myDirectories.isEmpty())
        return true;
    // QDir equality: equal paths, or equal canonical paths where both exist. Equal texts,
    // the common case, are taken as such without building a directory for each photo.
    const QString path = thePhoto.absoluteFilePath();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/photos/2020/a.jpg" gives "/photos/2020". For a file in the root, "/a.jpg", the slash is at
    // 0 and left() would give an empty text, so QFileInfo supplies "/". Folders are compared as
    // wholes: a photo in a subfolder of a listed one does not match.
    const QString folder = slash > 0 ? path.left(slash) : QFileInfo(path).absolutePath();
    const bool listed = std::any_of(myDirectories.cbegin(), myDirectories.cend(), [&folder](const QDir &theDirectory) {
        return theDirectory.absolutePath() == folder;
    });
    if (listed)
        return true;
    const QDir photoDirectory(folder);
    return std::any_of(myDirectories.cbegin(), myDirectories.cend(), [&photoDirectory](const QDir &theDirectory) {
        // QDir equality also compares filter and sort settings; rebuilding the listed directory
        // from its path gives both sides the default ones.
        return QDir(theDirectory.absolutePath()) == photoDirectory;
    });
}

bool VDMetaDataQuery::withinDateRange(VDMetaData &thePhoto) const
{
    if (myStart == firstValidDate && myEnd == lastValidDate)
        return true;
    const QDateTime taken = QDateTime::fromString(thePhoto.data().value(VDMetaData::DATE_TIME_ORIGINAL), Qt::ISODate);
    // Both ends belong to the range. A photo without a readable capture time passes whatever the
    // range.
    return !taken.isValid() || (myStart <= taken && taken <= myEnd);
}

bool VDMetaDataQuery::matchesSearchTexts(VDMetaData &thePhoto) const
{
    const QMap<QString, QString> &texts = mySearchDescription.data();
    const QMap<QString, QString> &values = thePhoto.data();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString &key = it.key();
        const QString &text = it.value();
        // The capture time is left to withinDateRange().
        if (key == VDMetaData::DATE_TIME_ORIGINAL || text.isEmpty())
            continue;
        const QString value = values.value(key);
        if (key == VDMetaData::SUBJECT) {
            // One word found is enough, also as part of a keyword: "sun lake" matches "Sunset;".
            const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const bool found = std::any_of(words.cbegin(), words.cend(), [&value](const QString &theWord) {
                return value.contains(theWord, Qt::CaseInsensitive);
            });
            if (!found)
                return false;
        } else if (key == VDMetaData::MAKE) {
            // The make must match as a whole and in case; only spacing is evened out, so " AB  12"
            // equals "AB 12" but "ab 12" does not.
            if (mySearchDescription.make().simplified() != value.simplified())
                return false;
        } else if (key == VDMetaData::MODEL) {
            const QString wanted = mySearchDescription.cameraModel().simplified();
            const bool differ = value.simplified() != wanted;
            // The text " != " is printed in either case; the last word tells whether the two
            // really differ.
            qCDebug(vdMarentaLog) << value.simplified() << " != " << wanted << (differ ? "true" : "false");
            if (differ)
                return false;
        } else if (!value.contains(text, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}
