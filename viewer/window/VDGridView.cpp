/*
 * Shows "MainSelection" as a wrapping grid of thumbnails, with the shared photo list as the holder
 * of the current photo. A press or double click goes through makeCurrent into that list; the
 * model's listChanged and photoChanged signals lead back to updateIndex, which sets the view's
 * index from the list. The constructor makes the model a child of the view, while the delegate is
 * deleted by hand in the destructor.
 */
#include "viewer/window/VDGridView.h"

#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/window/VDListViewMode.h"
#include "viewer/window/VDPhotoThumbnailDelegate.h"

namespace {
const QString MAIN_SELECTION = QStringLiteral("MainSelection");
}

// Half the number of standard sizes, cut to a whole number, is the start index: 9 sizes give
// int(4.5) = 4.
VDGridView::VDGridView()
    : myThumbnailSize(int(VDPixelMap::globalStandardSizes.size() * 0.5))
{
    const QSize size = VDPixelMap::intToStandardSize(myThumbnailSize);
    auto *model = new VDPhotoListModel(MAIN_SELECTION);
    model->setParent(this);
    model->setThumbnailSize(size);

    setViewMode(QListView::IconMode);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setWrapping(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFlow(QListView::LeftToRight);
    setResizeMode(QListView::Adjust);
    setSpacing(10);
    setIconSize(size);

    setListModel(*model);
    setItemDelegate(new VDPhotoThumbnailDelegate(this, nullptr, MAIN_VIEW));
    VDPhotoThumbnailDelegate::setDarkGround(*this);

    connect(this, &QAbstractItemView::doubleClicked, this, &VDGridView::handlePhotoDoubleClicked);
    connect(this, &QAbstractItemView::pressed, this, &VDGridView::handlePhotoClicked);
    connect(model, &VDPhotoListModel::listChanged, this, &VDGridView::updateIndex);
    connect(model, &VDPhotoListModel::photoChanged, this, &VDGridView::updateIndex);
}

VDGridView::~VDGridView()
{
    // The delegate has no parent; it lives as long as the view.
    QAbstractItemDelegate *delegate = itemDelegate();
    // Detached before the delete, so the base class destructor finds no deleted delegate.
    setItemDelegate(nullptr);
    delete delegate;
}

void VDGridView::setListModel(VDPhotoListModel &theModel)
{
    myModel = &theModel;
    myModel->setThumbnailSize(iconSize());
    setModel(myModel);
}

void VDGridView::setThumbnailSize(int theIndex)
{
    myThumbnailSize = theIndex;
    myModel->setThumbnailSize(theIndex);
}

void VDGridView::updateIndex()
{
    setCurrentIndex(myModel->modelIndex(VDPhotoListManager::instance()->photoList(MAIN_SELECTION)->currentPhoto()));
}

const VDPhoto *VDGridView::makeCurrent(const QModelIndex &theIndex)
{
    const VDPhoto *photo = VDPhotoThumbnailDelegate::photoAt(theIndex);
    if (photo)
        VDPhotoListManager::instance()->photoList(MAIN_SELECTION)->setCurrentPhotoTo(photo);
    return photo;
}

void VDGridView::handlePhotoClicked(const QModelIndex &theIndex)
{
    if (const VDPhoto *photo = makeCurrent(theIndex))
        emit currentPhotoChangedTo(photo);
}

void VDGridView::handlePhotoDoubleClicked(const QModelIndex &theIndex)
{
    // The press that opens the double click has already made the photo current; the call here also
    // tests that the index has a photo at all.
    if (makeCurrent(theIndex))
        emit requestSingleImageView();
}
