/*
 * Shows a photo list model and lets photos be selected, marked, dragged out, dropped in and
 * pasted. The model is reached through fotoListModel(), whose null answer the callers test. Pasted
 * and dropped photos pass through the optional safe container and on to insertUnique(); a drop
 * with progress does this photo by photo and processes events in between, with myInsertRunning
 * keeping a second drop out. Selection changes and model resets both end in fotoSelectionChanged.
 * With a column count set, the icon size follows the viewport's width.
 */
#include "foto/views/RVFotoListView.h"

#include "core/gui/RVProgressDialogController.h"
#include "core/log/RVLogger.h"
#include "foto/model/RVFotoMimeData.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/views/RVFotoListModelAbstract.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QScopeGuard>

namespace {
const int MARK_INTERVAL_MS = 100;
const int MARK_TICKS = 10;
const int EVENTS_EVERY_N_FOTOS = 50;
const int ICON_FIT_MARGIN = 5;
const QString URI_LIST = QStringLiteral("text/uri-list");
} // namespace

RVFotoListView::RVFotoListView(QWidget *theParent, RVFotoSafeContainer *theSafeContainer)
    : QListView(theParent)
    , myDropEnabled(true)
    , mySafeContainer(theSafeContainer)
    , myMarkTicksLeft(0)
    , myShowInsertProgress(false)
    , myGridColumnCount(-1)
    , myInsertRunning(false)
{
    // Dragging out and taking drops is what the view is for; setDropEnabled switches drops.
    setDragDropMode(QAbstractItemView::DragDrop);
    connect(&myMarkTimer, &QTimer::timeout, this, &RVFotoListView::markFotoNow);
}

RVFotoListView::~RVFotoListView() = default;

void RVFotoListView::prepareInsertFotos(const RVFotoList &)
{
}

void RVFotoListView::setCurrentFoto(const RVFoto &theFoto)
{
    RVFotoListModelAbstract *model = fotoListModel();
    if (!model)
        return;
    const QModelIndex index = model->modelIndex(theFoto);
    if (index.isValid())
        setCurrentIndex(index);
}

RVFoto RVFotoListView::currentFoto() const
{
    RVFotoListModelAbstract *model = fotoListModel();
    return model ? model->foto(currentIndex()) : RVFoto();
}

RVFotoListModelAbstract *RVFotoListView::fotoListModel() const
{
    return qobject_cast<RVFotoListModelAbstract *>(model());
}

RVFotoList RVFotoListView::fotos() const
{
    RVFotoListModelAbstract *model = fotoListModel();
    return model ? model->fotos() : RVFotoList();
}

RVFotoList RVFotoListView::selectedFotos() const
{
    RVFotoListModelAbstract *model = fotoListModel();
    if (!model || !selectionModel())
        return RVFotoList();
    return model->fotos(selectionModel()->selectedIndexes());
}

// Repeats the marking for about a second, so that a photo which enters the model in that time, or
// a reset during it, is still followed by a marking. With 10 ticks of 100 ms, markFotoNow() runs
// eleven times, the last at about 1.1 s, where it finds no ticks left and stops. A new call
// replaces the photo and starts the count again.
void RVFotoListView::markFotoSoon(const RVFoto &theFoto)
{
    myMarkedFoto = theFoto;
    myMarkTicksLeft = MARK_TICKS;
    myMarkTimer.start(MARK_INTERVAL_MS);
}

void RVFotoListView::markFotoNow()
{
    if (!myMarkedFoto.isValid())
        return;
    setCurrentFoto(myMarkedFoto);
    if (myMarkTicksLeft == 0) {
        myMarkedFoto = RVFoto();
        myMarkTimer.stop();
    } else {
        --myMarkTicksLeft;
    }
}

// True means that photos were handed to the model, not that rows were added: insertUnique() may
// find them all present. The hook prepareInsertFotos() sees the photos as offered, before
// safeChildren() is applied.
bool RVFotoListView::addFotos(const RVFotoList &theFotos)
{
    RVFotoListModelAbstract *model = fotoListModel();
    if (theFotos.isEmpty() || !model)
        return false;
    prepareInsertFotos(theFotos);
    const RVFotoList fotos = mySafeContainer ? mySafeContainer->safeChildren(theFotos, any) : theFotos;
    model->insertUnique(fotos);
    return true;
}

void RVFotoListView::adjustIconSize()
{
    if (myGridColumnCount < 1)
        return;
    // A row of n columns has n + 1 gaps, and the division rounds down so that they fit: a viewport
    // of 625 with 3 columns and spacing 5 gives (625 - 5 - 20) / 3 = 200.
    const int edge = (viewport()->width() - ICON_FIT_MARGIN - (myGridColumnCount + 1) * spacing()) / myGridColumnCount;
    setIconSize(edge);
    emit iconSizeChanged(edge);
}

RVFotoSafeContainer *RVFotoListView::safeContainer() const
{
    return mySafeContainer;
}

void RVFotoListView::setSafeContainer(RVFotoSafeContainer *theContainer)
{
    mySafeContainer = theContainer;
}

void RVFotoListView::setModel(QAbstractItemModel *theModel)
{
    if (model())
        disconnect(model(), &QAbstractItemModel::modelReset, this, &RVFotoListView::onModelReset);
    // The old model was let go first, so its resets no longer reach onModelReset(). Connecting
    // after the base call makes the base class's own reset handlers run earlier, and the slot
    // reads the selection they leave.
    QListView::setModel(theModel);
    if (theModel)
        connect(theModel, &QAbstractItemModel::modelReset, this, &RVFotoListView::onModelReset);
}

void RVFotoListView::removeSelectedFotos()
{
    if (RVFotoListModelAbstract *model = fotoListModel())
        model->removeFotos(selectedFotos());
}

void RVFotoListView::clipboardPaste()
{
    addFotos(RVFotoList(QApplication::clipboard()->mimeData(), mySafeContainer));
}

void RVFotoListView::changeToIconMode(bool theIconModeOn)
{
    setViewMode(theIconModeOn ? QListView::IconMode : QListView::ListMode);
}

void RVFotoListView::setIconSize(const QSize &theIconSize)
{
    QListView::setIconSize(theIconSize);
}

void RVFotoListView::setIconSize(int theEdge)
{
    QListView::setIconSize(QSize(theEdge, theEdge));
}

void RVFotoListView::setGridColumnCount(int theGridWidth)
{
    myGridColumnCount = theGridWidth;
    adjustIconSize();
}

void RVFotoListView::onModelReset()
{
    // A reset clears the selection without a selection signal, so listeners are told here.
    emit fotoSelectionChanged(selectedFotos());
}

void RVFotoListView::selectionChanged(const QItemSelection &theSelected, const QItemSelection &theDeselected)
{
    QListView::selectionChanged(theSelected, theDeselected);
    // The first two numbers count ranges and the third counts indexes: one range of 20 adjacent
    // rows adds 1 to the first and 20 to the third.
    RVLogger::instance()->log(QStringLiteral("FLVSC: +%1 -%2. T=%3")
                                  .arg(theSelected.size())
                                  .arg(theDeselected.size())
                                  .arg(selectionModel()->selectedIndexes().size()));
    emit fotoSelectionChanged(selectedFotos());
}

void RVFotoListView::currentChanged(const QModelIndex &theCurrent, const QModelIndex &thePrevious)
{
    emit currentChanged();
    QListView::currentChanged(theCurrent, thePrevious);
}

void RVFotoListView::resizeEvent(QResizeEvent *theEvent)
{
    QListView::resizeEvent(theEvent);
    adjustIconSize();
}

void RVFotoListView::showEvent(QShowEvent *theEvent)
{
    QListView::showEvent(theEvent);
    adjustIconSize();
}

void RVFotoListView::dragEnterEvent(QDragEnterEvent *theEvent)
{
    // The base class goes by the model's own MIME types; a list of URLs is accepted on top of
    // that, as long as drops are enabled.
    QAbstractItemView::dragEnterEvent(theEvent);
    if (myDropEnabled && theEvent->mimeData()->hasFormat(URI_LIST))
        theEvent->accept();
}

void RVFotoListView::dragMoveEvent(QDragMoveEvent *theEvent)
{
    QListView::dragMoveEvent(theEvent);
    theEvent->acceptProposedAction();
}

void RVFotoListView::dropEvent(QDropEvent *theEvent)
{
    // A drop arriving while a progress insertion processes events would run a second one
    // inside it.
    if (!myDropEnabled || myInsertRunning)
        return;
    if (myShowInsertProgress) {
        dragDropWithProgress(theEvent);
        return;
    }
    // The base class's dropEvent is not called, so the model does not get the same data a second
    // time through dropMimeData().
    if (addFotos(RVFotoList(theEvent->mimeData(), mySafeContainer)))
        theEvent->acceptProposedAction();
}

void RVFotoListView::dragDropWithProgress(QDropEvent *theEvent)
{
    // Events processed on the way may close the document: the view, its model or the
    // container may be gone after each of them, and then the loop stops.
    const QPointer<RVFotoListView> self(this);
    const QPointer<RVFotoListModelAbstract> model(fotoListModel());
    const QPointer<RVFotoSafeContainer> container(mySafeContainer);
    // Taken once at the start, to tell a view that never had a container from one whose container
    // has been destroyed.
    const bool hasContainer = !container.isNull();
    const auto goneAway = [&]() { return !self || !model || (hasContainer && !container); };
    if (!model)
        return;
    myInsertRunning = true;
    // Clears the flag on each way out, through self because the view may be gone by then.
    const auto done = qScopeGuard([&self]() {
        if (self)
            self->myInsertRunning = false;
    });

    RVProgressDialogController progress;
    progress.openProgress(tr("Fotos vorbereiten"), 1, 0, this);
    progress.removeCancelButton();
    QCoreApplication::processEvents();
    if (goneAway())
        return;
    const RVFotoList fotos(theEvent->mimeData(), container);
    progress.openProgress(tr("Fotos einfügen"), fotos.size(), 0, this);
    if (fotos.isEmpty())
        return;
    for (int i = 0; i < fotos.size(); ++i) {
        progress.setProgress(i + 1);
        model->insertUnique(hasContainer ? container->safeChild(fotos.at(i), any) : fotos.at(i));
        if ((i + 1) % EVENTS_EVERY_N_FOTOS == 0) {
            QCoreApplication::processEvents();
            if (goneAway())
                return;
        }
        const bool cancelled = progress.wasCancelled();
        if (goneAway())
            return;
        // Photos inserted before the cancel stay, and the drop still counts as accepted.
        if (cancelled)
            break;
    }
    progress.closeProgress(0);
    theEvent->acceptProposedAction();
}

void RVFotoListView::startDrag(Qt::DropActions theSupportedActions)
{
    RVFotoListModelAbstract *model = fotoListModel();
    if (!model)
        return;
    // QDrag lives on the heap since Qt deletes it after the drag; exec() returns once the drag has
    // ended. Its result is ignored, so a move leaves the photos in this list.
    QDrag *drag = new QDrag(this);
    drag->setMimeData(model->fotos(selectedIndexes()).toMimeData());
    drag->exec(theSupportedActions);
}
