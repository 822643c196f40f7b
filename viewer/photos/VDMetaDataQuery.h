#pragma once

#include "viewer/photos/VDMetaData.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QString>

/*
 * The photo filter of a selection: search texts held as a VDMetaData (the search
 * description), a capture-date range, a rating range, a fragment of the file path and the
 * folders a photo must lie in directly. Callers take every photo while queryIsEmpty(), else
 * those that metaDataMatchesDescription() accepts. A value; GUI thread only.
 */
class VDMetaDataQuery
{
public:
    /// 1900-01-01 00:00:00 and 2050-12-31 23:59:59, local time: together no date criterion.
    static const QDateTime firstValidDate;
    static const QDateTime lastValidDate;

    VDMetaDataQuery();
    VDMetaDataQuery(const VDMetaDataQuery &theOther);
    VDMetaDataQuery &operator=(const VDMetaDataQuery &theOther);

    /// Set the search texts through its setters.
    VDMetaData *searchDescription() { return &mySearchDescription; }
    /// Marks the description as loaded, whatever the argument.
    void setMetaDataHasBeenIntialized(bool theInitialized);
    void setPhotoStartDateTime(const QDateTime &theStart) { myStart = theStart; }
    void setPhotoEndDateTime(const QDateTime &theEnd) { myEnd = theEnd; }
    void setMinStarRating(unsigned int theRating) { myMinRating = theRating; }
    void setMaxStarRating(unsigned int theRating) { myMaxRating = theRating; }
    void setFileName(const QString &theFragment) { myFileName = theFragment; }
    void setDirectories(const QList<QDir> &theDirectories) { myDirectories = theDirectories; }
    const QList<QDir> &directories() const { return myDirectories; }

    /// No search text and the rating range open.
    bool exifQueryIsEmpty() const;
    /// No criterion at all.
    bool queryIsEmpty() const;
    /// Whether thePhoto passes every criterion; an unloaded photo is loaded first.
    bool metaDataMatchesDescription(VDMetaData &thePhoto) const;

private:
    bool inListedDirectory(VDMetaData &thePhoto) const;
    bool withinDateRange(VDMetaData &thePhoto) const;
    bool matchesSearchTexts(VDMetaData &thePhoto) const;

    // Read only; the getters that would load are non-const, and the description has no source.
    mutable VDMetaData mySearchDescription;
    QDateTime myStart;
    QDateTime myEnd;
    unsigned int myMinRating = 0;
    unsigned int myMaxRating = 5;
    QString myFileName;
    QList<QDir> myDirectories;
};
