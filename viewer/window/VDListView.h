#pragma once

#include "viewer/window/VDListViewMode.h"

#include <QListView>

class VDPhoto;
class VDPhotoList;
class VDPhotoListModel;
class VDPhotoThumbnailDelegate;

/*
 * A one-row thumbnail strip bound to a named photo list: the main window's film strip
 * (MAIN_VIEW) and the source and target strips of the capture-date dialog. A click makes the
 * photo current in the list; the view follows the list's current photo. In the dialog's
 * modes the photo in the middle of the strip becomes current while the user scrolls, and the
 * selection frame has the mode's colour. Thumbnails can be dragged out as file URLs.
 */
class VDListView : public QListView
{
    Q_OBJECT

public:
    /// Bound to "MainSelection" until setPhotoListName.
    /// The mode defaults to MAIN_VIEW for forms, which construct with the parent alone.
    VDListView(QWidget *theParent, VDListViewMode theMode = MAIN_VIEW);
    ~VDListView() override;

    /// Takes theModel, gives it the view's icon size, shows it and repaints its changed rows.
    void setListModel(VDPhotoListModel *theModel);
    VDPhotoListModel *listModel() const { return myModel; }
    /// The mode of the view and of its delegate.
    void setMode(VDListViewMode theMode);
    VDListViewMode mode() const { return myMode; }
    /// Binds model and delegate to another list and selects its first photo.
    void setPhotoListName(const QString &theName);

public slots:
    /// The model's thumbnail size first, then the view's icon size.
    void setIconSize(const QSize &theSize);
    /// Makes the photo under the centre of the view current.
    void selectCenterImage();
    /// Outside MAIN_VIEW the centre photo becomes current first, then the contents scroll.
    void scrollContentsBy(int theDx, int theDy) override;

signals:
    /// For the owners; the view itself emits neither.
    void currentPhotoChangedTo(const VDPhoto *thePhoto);
    void pixmapSizeHint(int theIndex);

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private slots:
    void handlePhotoClicked(const QModelIndex &theIndex);
    void updateIndex();

private:
    /// The list the model follows; null for a name that names none.
    VDPhotoList *photoList() const;
    /// Makes the photo of theIndex current in the model's list.
    void makeCurrent(const QModelIndex &theIndex);
    /// The model index of the current photo of the model's list.
    QModelIndex currentPhotoIndex() const;

    VDPhotoListModel *myModel = nullptr;
    VDPhotoThumbnailDelegate *myDelegate;
    VDListViewMode myMode;
};
