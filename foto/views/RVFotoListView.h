#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QItemSelection>
#include <QListView>
#include <QPointer>
#include <QTimer>

class RVFotoListModelAbstract;
class RVFotoSafeContainer;

/*
 * Shows a photo list model as thumbnails or as a list, reports the selected photos, drags
 * them out, and takes dropped or pasted photos into the model, as copies of the safe
 * container when there is one.
 */
class RVFOTO_EXPORT RVFotoListView : public QListView
{
    Q_OBJECT

public:
    explicit RVFotoListView(QWidget *theParent = nullptr, RVFotoSafeContainer *theSafeContainer = nullptr);
    ~RVFotoListView() override;

    /// Called before addFotos inserts; for subclasses.
    virtual void prepareInsertFotos(const RVFotoList &theFotos);
    /// Ignored for a photo the model does not hold.
    virtual void setCurrentFoto(const RVFoto &theFoto);
    virtual RVFoto currentFoto() const;

    /// Null without a model or with a model of another kind.
    RVFotoListModelAbstract *fotoListModel() const;
    RVFotoList fotos() const;
    /// In row order, each once.
    RVFotoList selectedFotos() const;
    /// Keeps the photo current for about a second, while the model still fills and resets.
    void markFotoSoon(const RVFoto &theFoto);
    /// False for an empty list; inserts the container's copies when there is a container.
    bool addFotos(const RVFotoList &theFotos);
    void adjustIconSize();

    bool isDropEnabled() const { return myDropEnabled; }
    void setDropEnabled(bool theEnabled) { myDropEnabled = theEnabled; }
    RVFotoSafeContainer *safeContainer() const;
    void setSafeContainer(RVFotoSafeContainer *theContainer);
    bool showInsertProgress() const { return myShowInsertProgress; }
    void setShowInsertProgress(bool theShow) { myShowInsertProgress = theShow; }
    int gridColumnCount() const { return myGridColumnCount; }

public slots:
    void setModel(QAbstractItemModel *theModel) override;
    void markFotoNow();
    void removeSelectedFotos();
    void clipboardPaste();
    void changeToIconMode(bool theIconModeOn);
    void setIconSize(const QSize &theIconSize);
    void setIconSize(int theEdge);
    /// Values below 1 switch the fitting off.
    void setGridColumnCount(int theGridWidth);
    void onModelReset();

signals:
    void fotoSelectionChanged(const RVFotoList &theList);
    void currentChanged();
    void iconSizeChanged(int theNewSize);

protected slots:
    void selectionChanged(const QItemSelection &theSelected, const QItemSelection &theDeselected) override;
    void currentChanged(const QModelIndex &theCurrent, const QModelIndex &thePrevious) override;

protected:
    void resizeEvent(QResizeEvent *theEvent) override;
    void dragEnterEvent(QDragEnterEvent *theEvent) override;
    void dragMoveEvent(QDragMoveEvent *theEvent) override;
    void dropEvent(QDropEvent *theEvent) override;
    void showEvent(QShowEvent *theEvent) override;
    void startDrag(Qt::DropActions theSupportedActions) override;

private:
    /// Photo by photo behind a progress dialog, which processes events on the way.
    void dragDropWithProgress(QDropEvent *theEvent);

    bool myDropEnabled;
    QPointer<RVFotoSafeContainer> mySafeContainer;
    RVFoto myMarkedFoto;
    QTimer myMarkTimer;
    int myMarkTicksLeft;
    bool myShowInsertProgress;
    int myGridColumnCount;
    /// A progress insertion runs: further drops are refused.
    bool myInsertRunning;
};
