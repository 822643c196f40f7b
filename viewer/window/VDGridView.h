#pragma once

#include <QListView>

class VDPhoto;
class VDPhotoListModel;

/*
 * The thumbnail grid of "MainSelection" that replaces the single-image view in grid mode.
 * It keeps no current photo of its own: a press (not the release) makes the photo current
 * in the list, and the view's current index follows the list whenever the model reports a
 * change. The navigation bar's slider chooses the thumbnail size as an index into the
 * standard sizes.
 */
class VDGridView : public QListView
{
    Q_OBJECT

public:
    /// Starts at the standard size in the middle of the list; the main window places it.
    VDGridView();
    ~VDGridView() override;

    /// The standard-size index in use.
    int thumbnailSize() const { return myThumbnailSize; }
    /// Takes theModel, gives it the view's icon size and shows it.
    void setListModel(VDPhotoListModel &theModel);
    VDPhotoListModel *listModel() const { return myModel; }

public slots:
    /// Stores the index and hands it to the model; the view's icon size stays.
    void setThumbnailSize(int theIndex);

signals:
    void currentPhotoChangedTo(const VDPhoto *thePhoto);
    /// A double click asks for the photo in the single-image view.
    void requestSingleImageView();

private slots:
    void updateIndex();
    void handlePhotoClicked(const QModelIndex &theIndex);
    void handlePhotoDoubleClicked(const QModelIndex &theIndex);

private:
    /// Makes the photo of theIndex current in "MainSelection"; null when the index has none.
    const VDPhoto *makeCurrent(const QModelIndex &theIndex);

    VDPhotoListModel *myModel = nullptr;
    int myThumbnailSize;
};
