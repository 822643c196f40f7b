#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/sources/RVExternalServiceEnum.h"
#include "foto/sources/RVFotoSourceNode.h"
#include "foto/sources/RVFotoSourceNodeSearch.h"
#include "foto/sources/RVGenericFotoQuery.h"
#include "foto/views/RVFotoListModel.h"
#include "rvfoto_export.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeView;
class RVFotoContainerInterface;
class RVFotoExplorerDelegate;
class RVFotoListView;
class RVFotoSourceController;
class RVFotoSourceControllerComboBox;
class RVFotoSourceControllerRegistry;
class RVPopUpWindow;
class RVZoomSlider;

/*
 * The photo browser the host embeds: a button that opens the source pop-up (the source
 * selector, the login button of online services and the folder or album tree), and below
 * it the photos of the chosen place with a zoom and the host's tool actions. The widget only
 * arranges and connects; the sources are the registry's controllers, which a reload
 * replaces, so no controller pointer is kept across one. GUI thread only.
 */
class RVFOTO_EXPORT RVFotoExplorerWidget : public QWidget
{
    Q_OBJECT

public:
    RVFotoExplorerWidget(QWidget *theParent, RVExternalServiceEnum theAvailableServices,
                         RVExternalServiceEnum theVisibleServices, RVFotoContainerInterface *theContainer);
    ~RVFotoExplorerWidget() override;

    /// Rebuilds the sources when theServices differs from the visible ones.
    void setVisibleServices(RVExternalServiceEnum theServices);

    RVFotoList currentFotos() const;
    RVFotoList currentlySelectedFotos() const;
    /// Null when there is none.
    RVFotoSourceController *currentSourceController() const;
    /// The current controller's node of the tree's current index; the null node without one.
    RVFotoSourceNode currentNode() const;

    void addToolAction(QAction *theAction);
    void addToolActions(const QList<QAction *> &theActions);
    /// Shown at the end of the photo menu; not owned.
    void addContextMenuAction(QAction *theAction);
    void addContextMenuActions(const QList<QAction *> &theActions);

signals:
    void fotosChanged();
    void fotoSelectionChanged(const RVFotoList &theList);
    void fotosDoubleClicked(const RVFotoList &theList);
    void pleaseRefresh();
    void setCurrentFotoLater(const RVFoto &theFoto);

public slots:
    /// The zoom value: the number of grid columns.
    void setIconSize(int theItemSize);
    /// The selected photos plus the clicked one.
    void indexDoubleClicked(const QModelIndex &theIndex);
    void selectNode(const RVFotoSourceNode &theNode);
    void setAndSelectSearchNode(const RVFotoSourceNodeSearch &theNode);
    void setCurrentFoto(const RVFoto &theFoto);
    void activateStartNode();
    /// The selected photos' URLs to the clipboard; nothing selected leaves it alone.
    void clipboardCopy();
    /// The URLs of every photo shown.
    void clipboardCopyFolder();
    void selectTreeIndex(const QModelIndex &theModelIndex);
    void logIntoService();
    void loginStatusChanged(bool isloggedIn, const QString &username);
    void setCurrentFotoNow(const RVFoto &theFoto);
    void runQuery(const RVGenericFotoQuery &query);
    void preparePleaseRefresh();
    void adjustSizeHint();
    void refreshFotoSourceControllers();
    void publishServices();
    void comboBoxIndexActivated(int theIndex);

protected slots:
    void changeDataSourceVisibility();
    void adjustDataSourceText();

protected:
    bool eventFilter(QObject *theObject, QEvent *theEvent) override;
    void contextMenuEvent(QContextMenuEvent *theEvent) override;

private:
    void buildDataSourcePopUp();
    QWidget *buildFotoListArea(RVFotoContainerInterface *theContainer);
    QToolBar *buildToolBox();
    void addFotoSourceControllers();
    /// After every reload, which may come later than asked while a controller signs in.
    void controllersReloaded();
    void controllerChanged();
    void configureLoginButtons(RVFotoSourceController *theController);
    void configureLoginButton(bool theLoggedIn, const QString &theUserName);
    void configureTree(RVFotoSourceController *theController);
    void selectControllerAndNode(RVFotoSourceController *theController, const RVFotoSourceNode &theNode);
    void pleaseRefreshiPhotoOrAperture(RVFotoSourceController *theController, const RVFotoSourceNode &theNode);
    void showFotosOf(const RVFotoSourceNode &theNode);
    void copyToClipboard(const RVFotoList &theFotos);
    /// The photo menu, in its order, without parent.
    QMenu *createContextMenu();

    RVExternalServiceEnum myAvailableServices;
    RVExternalServiceEnum myVisibleServices;
    RVFotoSourceControllerRegistry *myRegistry;
    RVFotoListModel myModel;
    QStackedWidget *myTopView = nullptr;
    QTreeView *myTreeView = nullptr;
    QWidget *myLoginArea = nullptr;
    QPushButton *myLoginButton = nullptr;
    RVFotoListView *myListView = nullptr;
    RVZoomSlider *myZoomSlider = nullptr;
    QToolBar *myToolBar = nullptr;
    QList<QAction *> myContextMenuActions;
    RVFotoSourceControllerComboBox *mySourceSelector = nullptr;
    QPushButton *myDataSourceButton = nullptr;
    RVPopUpWindow *myDataSourcePopUp = nullptr;
    QSplitter *myPopUpSplitter = nullptr;
    RVFotoExplorerDelegate *myDelegate = nullptr;
    QMetaObject::Connection myLoginStatusConnection;
    /// The source to show again after a reload.
    QString myRememberedControllerId;
};
