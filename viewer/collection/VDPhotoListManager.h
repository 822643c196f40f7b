#pragma once

#include "viewer/photos/VDMetaDataQuery.h"

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

class VDPhoto;
class VDPhotoList;
class VDPhotoSelection;

/*
 * The named photo lists of the viewer, created with the manager and kept until the process
 * ends:
 *  - "MainSelection": the main window's views, the navigation bar, the metadata panel, the
 *    controller and the editing act on it;
 *  - "SourceList" and "TargetList": the two sides of the capture-date correction.
 * Each list is computed from the image collection through two queries and kept in a sort
 * order. While the host has the viewer edit one photo, the main list is restricted to that
 * photo's folder (image-editing mode).
 *
 * On creation the manager becomes the image collection's named lists and the host link's
 * way into image-editing mode.
 *
 * The slots without a list name act on "MainSelection". A name that names no list makes
 * the per-name operations do nothing (the order tests answer false, photoList() is null).
 *
 * instance() may be called from any thread; everything else belongs to the GUI thread.
 */
class VDPhotoListManager : public QObject
{
    Q_OBJECT

public:
    /// The order of a list; the descending form of each order is the even number.
    enum SortCriterion {
        SORT_NONE = 0,
        SORT_BY_STAR_RATING = 1,
        SORT_BY_DECREASING_STAR_RATING = 2,
        SORT_BY_FILE_NAME = 3,
        SORT_BY_DECREASING_FILE_NAME = 4,
        SORT_BY_DATE_TIME_ORIGINAL = 5,
        SORT_BY_DECREASING_DATE_TIME_ORIGINAL = 6
    };
    Q_ENUM(SortCriterion)

    /// Created on first use, never deleted.
    static VDPhotoListManager *instance();

    /// The named list; it lives as long as its selection.
    VDPhotoList *photoList(const QString &theName) const;
    VDMetaDataQuery &imageCollectionQuery(const QString &theName);
    /// Recomputes the list only with theReload.
    void setImageCollectionQuery(const QString &theName, const VDMetaDataQuery &theQuery, bool theReload);
    /// Always recomputes the list, keeping no photo.
    void setUserQuery(const QString &theName, const VDMetaDataQuery &theQuery);
    /// Recomputes the list with thePhoto current where it is listed; announces listChanged(),
    /// currentPhotoChanged() and imageIOfM() once each.
    void reloadList(const QString &theName, const VDPhoto *thePhoto = nullptr);
    /// Every list drops thePhotos, in name order.
    void invalidatePhotos(const QList<const VDPhoto *> &thePhotos);
    void invalidatePhoto(const VDPhoto *thePhoto);
    /// Nothing when the name exists already.
    void createList(const QString &theName);
    void deleteList(const QString &theName);

public slots:
    void sortByFileName(QString thePhotoList = QStringLiteral("MainSelection"));
    void sortByDecreasingFileName(QString thePhotoList = QStringLiteral("MainSelection"));
    bool isSortedByFileName(QString thePhotoList = QStringLiteral("MainSelection"));
    bool isSortByDecreasingFileName(QString thePhotoList = QStringLiteral("MainSelection"));
    void sortByDateTimeOriginal(QString thePhotoList = QStringLiteral("MainSelection"));
    void sortByDecreasingDateTimeOriginal(QString thePhotoList = QStringLiteral("MainSelection"));
    bool isSortedByDateTimeOriginal(QString thePhotoList = QStringLiteral("MainSelection"));
    bool isSortedByDecreasingDateTimeOriginal(QString thePhotoList = QStringLiteral("MainSelection"));
    void sortByStarRating(QString thePhotoList = QStringLiteral("MainSelection"));
    void sortByDecreasingStarRating(QString thePhotoList = QStringLiteral("MainSelection"));
    bool isSortedByStarRating(QString thePhotoList = QStringLiteral("MainSelection"));
    bool isSortedByDecreasingStarRating(QString thePhotoList = QStringLiteral("MainSelection"));
    /// Keeps the present order until the next recomputation.
    void doNotSort(QString thePhotoList = QStringLiteral("MainSelection"));
    bool isSorted(QString thePhotoList = QStringLiteral("MainSelection"));
    SortCriterion sortCriterion(QString thePhotoList);
    /// Keeps the main list's two queries, then shows only theAbsoluteFilePath's folder without
    /// a user filter (two recomputations).
    void enterImageEditingMode(QString theAbsoluteFilePath);
    /// Restores the queries kept on entering (two recomputations); empty ones when the mode
    /// was never entered.
    void leaveImageEditingMode();

private:
    VDPhotoListManager();
    ~VDPhotoListManager() override;
    VDPhotoSelection *selection(const QString &theName) const;

    QMap<QString, VDPhotoSelection *> myPhotoLists;
    VDMetaDataQuery mySavedImageCollectionQuery;
    VDMetaDataQuery mySavedUserQuery;
};

/// The lower-cased file name's text before its first run of digits and that run's value;
/// the whole lower-cased name and 0 without digits.
QPair<QString, int> decomposeFilename(const QFileInfo &theFile);
