/*
 * Runs a single-row thumbnail strip whose current photo is kept in a named VDPhotoList. Clicks,
 * and in the dialog modes scrolling too, write to that list through makeCurrent; updateIndex and
 * paintEvent carry the list's current photo back into the selection. The list is looked up by the
 * model's list name at each use, so setPhotoListName redirects reads and writes at once.
 */
#include "viewer/window/VDListView.h"

#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/window/VDPhotoThumbnailDelegate.h"

#include <QItemSelectionModel>

VDListView::VDListView(QWidget *theParent, VDListViewMode theMode)
    : QListView(theParent)
    , myDelegate(new VDPhotoThumbnailDelegate(this, nullptr, MAIN_VIEW))
    , myMode(theMode)
{
    setWindowTitle(tr("Fotolaufleiste"));
    setViewMode(QListView::IconMode);
    setWrapping(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFlow(QListView::LeftToRight);
    setResizeMode(QListView::Adjust);
    setSpacing(10);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDragEnabled(true);
    // The delegate starts in MAIN_VIEW whatever the mode; setMode brings both into line.
    setItemDelegate(myDelegate);
    VDPhotoThumbnailDelegate::setDarkGround(*this);

    auto *model = new VDPhotoListModel(QStringLiteral("MainSelection"));
    model->setParent(this);
    model->setThumbnailSize(iconSize());
    // setIconSize, updateIndex and photoList all work through myModel, so the model is in place
    // before its signals are connected to updateIndex.
    setListModel(model);

    connect(this, &QAbstractItemView::clicked, this, &VDListView::handlePhotoClicked);
    connect(model, &VDPhotoListModel::listChanged, this, &VDListView::updateIndex);
    connect(model, &VDPhotoListModel::photoChanged, this, &VDListView::updateIndex);
}

VDListView::~VDListView()
{
    setItemDelegate(nullptr);
    delete myDelegate;
}

void VDListView::setListModel(VDPhotoListModel *theModel)
{
    myModel = theModel;
    myModel->setThumbnailSize(iconSize());
    setModel(myModel);
    connect(myModel, &VDPhotoListModel::photoChanged, this, QOverload<const QModelIndex &>::of(&VDListView::update));
}

void VDListView::setIconSize(const QSize &theSize)
{
    myModel->setThumbnailSize(theSize);
    QListView::setIconSize(theSize);
}

void VDListView::setMode(VDListViewMode theMode)
{
    myMode = theMode;
    myDelegate->setMode(theMode);
}

void VDListView::setPhotoListName(const QString &theName)
{
    myModel->setListName(theName);
    const VDPhotoList *list = photoList();
    // An unknown name or an empty list leaves the selection as it is; the delegate is still given
    // the name.
    if (list && !list->photoList().isEmpty()) {
        selectionModel()->setCurrentIndex(myModel->modelIndex(list->photoList().first()),
                                          QItemSelectionModel::ClearAndSelect);
    }
    myDelegate->setPhotoListName(theName);
    update();
}

VDPhotoList *VDListView::photoList() const
{
    return VDPhotoListManager::instance()->photoList(myModel->photoListName());
}

QModelIndex VDListView::currentPhotoIndex() const
{
    const VDPhotoList *list = photoList();
    return list ? myModel->modelIndex(list->currentPhoto()) : QModelIndex();
}

void VDListView::updateIndex()
{
    const QModelIndex index = currentPhotoIndex();
    // The film strip goes through the view's own setCurrentIndex; the dialog strips address the
    // selection model directly, with ClearAndSelect so that one photo alone is selected.
    if (myMode == MAIN_VIEW) {
        setCurrentIndex(index);
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    update();
}

void VDListView::paintEvent(QPaintEvent *theEvent)
{
    // The list's current photo can change from outside this view, so the dialog strips bring the
    // selection into line before each paint.
    if (myMode != MAIN_VIEW)
        selectionModel()->setCurrentIndex(currentPhotoIndex(), QItemSelectionModel::ClearAndSelect);
    QListView::paintEvent(theEvent);
}

void VDListView::selectCenterImage()
{
    // The middle pixel: a width of 201 covers x from 0 to 200 and gives x = 100. When that point
    // falls between two thumbnails the index is invalid and the current photo stays.
    const QModelIndex index = indexAt(QPoint((width() - 1) / 2, (height() - 1) / 2));
    if (!index.isValid())
        return;
    // The list comes first: paintEvent selects whatever the list calls current and would undo a
    // selection made here alone.
    makeCurrent(index);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    update();
}

void VDListView::scrollContentsBy(int theDx, int theDy)
{
    // Scrolling the film strip leaves its current photo alone.
    if (myMode != MAIN_VIEW)
        selectCenterImage();
    QListView::scrollContentsBy(theDx, theDy);
}

void VDListView::makeCurrent(const QModelIndex &theIndex)
{
    VDPhotoList *list = photoList();
    const VDPhoto *photo = VDPhotoThumbnailDelegate::photoAt(theIndex);
    if (list && photo)
        list->setCurrentPhotoTo(photo);
}

void VDListView::handlePhotoClicked(const QModelIndex &theIndex)
{
    makeCurrent(theIndex);
}
