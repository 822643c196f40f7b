/*
 * Shows removable volumes in a list and turns the selected row into a media path.
 * RVRemovableDrivesModel supplies the rows; a selection goes through handleDriveSelectionChanged
 * to setMediaPath, which reports a changed path. Independently of that, rows coming or going call
 * updateDisplay, which chooses the text above the list and the property that style sheets read.
 * The label gets its text only through infoTextChanged.
 */
#include "guiwidgets/pickers/RVRemovableDrivesSelectionBox.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

RVRemovableDrivesSelectionBox::RVRemovableDrivesSelectionBox(QWidget *theParent)
    : RVRemovableDrivesSelectionBox(RVRemovableDrivesModel::systemSources(), theParent)
{
}

RVRemovableDrivesSelectionBox::RVRemovableDrivesSelectionBox(const RVRemovableDrivesModel::Sources &theSources,
                                                             QWidget *theParent)
    : QWidget(theParent)
    , myModel(new RVRemovableDrivesModel(theSources, this))
    , myListView(new QListView(this))
{
    RVMetaTypeCoreRegistry::instance();
    setObjectName(QStringLiteral("RVRemovableDrivesSelectionBox"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("RVRemovableDrivesSelectionBoxLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("RVRemovableDrivesSelectionBoxInfoLabel"));
    layout->addWidget(label);
    myListView->setObjectName(QStringLiteral("RVRemovableDrivesSelectionBoxListView"));
    myListView->setModel(myModel);
    myListView->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(myListView);

    // Has to follow setModel, which gives the view the selection model that is connected here.
    connect(myListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RVRemovableDrivesSelectionBox::handleDriveSelectionChanged);
    connect(myModel, &QAbstractItemModel::rowsInserted, this, &RVRemovableDrivesSelectionBox::updateDisplay);
    connect(myModel, &QAbstractItemModel::rowsRemoved, this, &RVRemovableDrivesSelectionBox::updateDisplay);
    // Connected before the first updateDisplay below, or the label would stay without text until
    // the rows change.
    connect(this, &RVRemovableDrivesSelectionBox::infoTextChanged, label, &QLabel::setText);
    updateDisplay();
}

QDir RVRemovableDrivesSelectionBox::mediaPath() const
{
    return myMediaPath;
}

void RVRemovableDrivesSelectionBox::handleDriveSelectionChanged(const QItemSelection &theSelected,
                                                                const QItemSelection &)
{
    // theSelected holds only what is newly selected, at most one row in single selection. It is
    // empty when a row is merely deselected, and the path then returns to the value myMediaPath
    // starts with.
    const QModelIndexList selected = theSelected.indexes();
    setMediaPath(selected.isEmpty() ? QDir(QString())
                                    : QDir(selected.first().data(RVRemovableDrivesModel::PathRole).toString()));
}

void RVRemovableDrivesSelectionBox::updateDisplay()
{
    const bool noVolumes = myModel->rowCount() == 0;
    // Restyles only when the list turns empty or stops being empty. Going from one volume to two
    // leaves the property and the style alone, while the text is still sent again.
    if (myListView->property("showAdviceLabel") != QVariant(noVolumes)) {
        myListView->setProperty("showAdviceLabel", noVolumes);
        // A style sheet set anew makes rules that select on the property apply.
        myListView->setStyleSheet(QStringLiteral("/*empty*/"));
        myListView->ensurePolished();
    }
    Q_EMIT infoTextChanged(noVolumes ? tr("Bitte schließen Sie ein Speichermedium an Ihren Computer an.")
                                     : tr("Bitte wählen Sie ein Speichermedium aus."));
}

void RVRemovableDrivesSelectionBox::setMediaPath(const QDir &theMediaPath)
{
    // Choosing the same path again is not reported. Otherwise the member is set before the signal,
    // so a listener that calls mediaPath gets the new value.
    if (theMediaPath == myMediaPath)
        return;
    myMediaPath = theMediaPath;
    Q_EMIT mediaPathChanged(myMediaPath);
}
