/*
 * Sets up an RVDirView tree inside the dock and stays a thin layer around it: calls go down to the
 * tree, and its two signals come up again as the dock's own. Only selectFolder adds a decision,
 * skipping a folder that is already selected.
 */
#include "viewer/panels/VDDirViewWidget.h"

#include "guiwidgets/pickers/RVDirView.h"
#include "imageprocessinggui/docks/RVEditingDock.h"
#include "ui_VDDirViewDockWidget.h"
#include "viewer/config/VDPhotoToolConfig.h"

#include <QDir>

VDDirViewWidget::VDDirViewWidget(QWidget *theParent)
    : QDockWidget(theParent)
    , myForm(std::make_unique<Ui_dirViewDockWidget>())
{
    setObjectName(QStringLiteral("RVDirViewWidget"));
    myForm->setupUi(this);
    setAcceptDrops(false);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFloating(false);

    myDirView = new RVDirView(true, nullptr, false);
    myDirView->setFilters(QDir::AllDirs | QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    // Folders pass the name filters always, so only unreadable files drop out.
    QStringList nameFilters;
    const QStringList suffixes = VDPhotoToolConfig::instance()->supportedImageReadFormats();
    // A suffix jpg becomes the pattern *.jpg.
    for (const QString &suffix : suffixes)
        nameFilters.append(QStringLiteral("*.") + suffix);
    myDirView->setNameFilters(nameFilters);
    myDirView->setSorting(QDir::DirsFirst | QDir::IgnoreCase);
    myDirView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    myDirView->setObjectName(QStringLiteral("DirectoryViewInDockWidget"));
    // The layout makes the tree a child of its own widget, so Qt deletes it and myDirView needs no
    // delete.
    myForm->gridLayout_2->addWidget(myDirView);
    myDirView->setAcceptDrops(false);

    connect(myDirView, &RVDirView::directoryChanged, this, &VDDirViewWidget::directoryChanged);
    // Direct, so receivers connected the same way run before the tree's emit returns.
    connect(myDirView, &RVDirView::refreshDirectory, this, &VDDirViewWidget::refreshDirectory, Qt::DirectConnection);

    RVEditingDock::setCloseButtonToolTip(this, tr("Verzeichnisbaum schließen"));
}

VDDirViewWidget::~VDDirViewWidget() = default;

void VDDirViewWidget::selectFolder(const QString &thePath)
{
    // Comparing QDir objects instead of strings makes /fotos/2014 and /fotos/2014/ the same
    // folder. A selected file differs from its folder, which is then selected anew.
    if (QDir(thePath) != QDir(currentPath()))
        myDirView->selectFolder(thePath);
}

void VDDirViewWidget::selectFile(const QString &thePath)
{
    myDirView->selectFile(thePath);
}

void VDDirViewWidget::refreshDirView()
{
    myDirView->refresh();
}

void VDDirViewWidget::refreshFolder(const QString &thePath)
{
    myDirView->refreshFolder(thePath);
}

QString VDDirViewWidget::currentPath() const
{
    return myDirView->currentPath();
}
