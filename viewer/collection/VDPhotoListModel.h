#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class VDPhoto;

/*
 * The item model behind the thumbnail grid and the film strip: one row per photo of a named
 * list, shown at one of the standard thumbnail sizes, and dragged as file URLs.
 *
 * It never decodes: a thumbnail the photo's pixel cache holds is handed out, otherwise the
 * image-loading thread is asked for it and the loading picture is shown. Each finished
 * image refreshes the rows of its photo (dataChanged, in the GUI thread), so the views keep
 * their current index and selection; only a new list or a new thumbnail size resets the
 * model. The rows of the current photo and of photos marked or handed over for ordering are
 * refreshed too, so that the thumbnail painter can redraw their markers.
 *
 * Roles: size hint (the thumbnail size), user role (the photo as void*), decoration (the
 * thumbnail). GUI thread only; the standard sizes must be set before the first model is made.
 */
class VDPhotoListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    /// How a thumbnail is asked for; the default is the image-loading thread.
    using LoadRequester = std::function<void(const VDPhoto *thePhoto, const QSize &theSize)>;

    /// Follows the named list, at the smallest thumbnail size.
    explicit VDPhotoListModel(const QString &theListName);
    /// Shows thePhotos and follows no list; no loading picture.
    VDPhotoListModel(const QList<const VDPhoto *> &thePhotos, QObject *theParent);

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole) const override;
    /// "Column %1" or "Row %1" for the display role.
    QVariant headerData(int theSection, Qt::Orientation theOrientation, int theRole) const override;
    /// "text/uri-list" only.
    QStringList mimeTypes() const override;
    /// The photos' file URLs in the order of theIndexes; the caller owns the object.
    QMimeData *mimeData(const QModelIndexList &theIndexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;

    QString photoListName() const { return myPhotoListName; }
    /// The first row of thePhoto; invalid when it is not shown.
    QModelIndex modelIndex(const VDPhoto *thePhoto) const;
    /// Resets the model to thePhotos and emits listChanged().
    void setPhotos(const QList<const VDPhoto *> &thePhotos);
    /// Follows another named list; nothing for the present name.
    void setListName(const QString &theName);

    // Thumbnail sizes are indexes into the standard sizes; 0 stands for the full image, the
    // largest index for the smallest thumbnail.
    /// The largest valid index.
    static int getNumThumbnailSizes();
    /// The smallest size for an index past the end.
    QSize intToThumbnailSize(int theIndex) const;
    /// The largest index for a size that is not standard.
    int thumbnailSizeToInt(const QSize &theSize) const;
    int standardThumbnailSize() const { return myThumbnailSizeIndex; }

    /// Replaces how thumbnails are asked for; an empty one restores the loading thread.
    static void setLoadRequester(const LoadRequester &theRequester);

signals:
    void photoChanged(QModelIndex theIndex);
    void listChanged();
    void thumbnailSizeChanged(int size);

public slots:
    /// Resets the model for another index.
    void setThumbnailSize(int size);
    /// The index of size (the smallest for no standard size); the loading picture takes
    /// size itself.
    void setThumbnailSize(QSize size);
    /// dataChanged and photoChanged for the photo's first row (an invalid index when it is
    /// not shown).
    void handlePhotoChanged(const VDPhoto *thePhoto);
    /// handlePhotoChanged for every shown photo with this file, in row order.
    void handlePhotoChanged(QString theAbsoluteFilePath);
    /// Takes the followed list's photos again.
    void reloadList();

private slots:
    void handleImageReady(const VDPhoto *thePhoto);

private:
    /// The standard sizes at the smallest one, the loading thread and the marked lists.
    void takeSizesAndConnect();
    void followList();

    QList<const VDPhoto *> myPhotos;
    QString myPhotoListName;
    int myThumbnailSizeIndex = 0;
    QList<QSize> myThumbnailSizes;
    QPixmap myLoadingPixmap;
    QPixmap myScaledLoadingPixmap;
};
