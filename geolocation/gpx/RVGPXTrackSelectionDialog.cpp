/*
 * Lets the user edit a track selection that lives in a list model. The buttons and the spin box
 * act on the list's current index and write to the model, while selectionChanged() sends the state
 * back to them through the signals enableEditors and updateTrackWidth. The caller hands a
 * selection in with setSelection() and fetches the result with selection().
 */
#include "geolocation/gpx/RVGPXTrackSelectionDialog.h"

#include "geolocation/gpx/RVGPXTrackListModel.h"
#include "guiwidgets/dialogs/RVDialogConfig.h"
#include "guiwidgets/dialogs/RVRequestDiskAccess.h"
#include "guiwidgets/frame/RVHeadlineConfig.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>

namespace {

// A free function, because the base class needs the configuration before any member of the dialog
// exists.
RVDialogConfig dialogConfig()
{
    const QList<RVHeadlineItem> items = {RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_HELP, Qt::AlignCenter)};
    return RVDialogConfig(RVHeadlineConfig(items, nullptr, nullptr, -1, 0, 0), DIALOG_CONFIG_SHOW_HEADLINE,
                          QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
}

} // namespace

RVGPXTrackSelectionDialog::RVGPXTrackSelectionDialog(QWidget *theParent)
    : RVDialog(dialogConfig(), theParent)
    , myTrackList(new QListView(mainArea()))
    , myModel(new RVGPXTrackListModel)
{
    QGroupBox *area = mainArea();
    area->setTitle(tr("Wege auswählen"));
    // The model is created without a parent, and setModel() does not take ownership of it, so the
    // dialog is made its owner here.
    myModel->setParent(this);

    auto *label = new QLabel(tr("In diesem Dialog können Sie Wege auswählen und Farben für Wege festlegen."), area);
    label->setWordWrap(true);

    myTrackList->setSelectionBehavior(QAbstractItemView::SelectRows);
    myTrackList->setModel(myModel);
    // This has to follow setModel(), which gives the view a new selection model; a connection made
    // earlier would not reach it.
    connect(myTrackList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RVGPXTrackSelectionDialog::selectionChanged);
    connect(myTrackList, &QListView::doubleClicked, this, &RVGPXTrackSelectionDialog::editTrackPressed);

    auto *addButton = new QPushButton(tr("Hinzufügen..."), area);
    connect(addButton, &QPushButton::clicked, this, &RVGPXTrackSelectionDialog::addFilePressed);

    auto *colorButton = new QPushButton(tr("Farbe ändern..."), area);
    // The lambda drops the bool that clicked carries, so editTrackPressed() runs with its default
    // index and takes the current track.
    connect(colorButton, &QPushButton::clicked, this, [this] { editTrackPressed(); });
    connect(this, &RVGPXTrackSelectionDialog::enableEditors, colorButton, &QWidget::setEnabled);

    auto *widthBox = new QSpinBox(area);
    widthBox->setAccessibleName(QStringLiteral("GpxTrackWidthSpinBox"));
    widthBox->setToolTip(tr("Strichbreite des GPX Track ändern."));
    widthBox->setRange(5, 50);
    // Set before valueChanged is connected, so that building the dialog writes no width to the
    // model.
    widthBox->setValue(10);
    widthBox->setEnabled(false);
    connect(widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RVGPXTrackSelectionDialog::trackWidthChanged);
    // setValue() emits valueChanged when the number differs, so a program change also reaches
    // trackWidthChanged(): going from 10 to a track of width 20 writes 20 to the current track
    // again.
    connect(this, &RVGPXTrackSelectionDialog::updateTrackWidth, widthBox, &QSpinBox::setValue);
    connect(this, &RVGPXTrackSelectionDialog::enableEditors, widthBox, &QWidget::setEnabled);

    auto *removeButton = new QPushButton(tr("Entfernen"), area);
    connect(removeButton, &QPushButton::clicked, this, &RVGPXTrackSelectionDialog::removeTrackPressed);
    connect(this, &RVGPXTrackSelectionDialog::enableEditors, removeButton, &QWidget::setEnabled);

    auto *layout = new QGridLayout(area);
    layout->setSpacing(5);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(myTrackList, 1, 0, 4, 1);
    layout->addWidget(addButton, 1, 1);
    layout->addWidget(colorButton, 2, 1);
    layout->addWidget(widthBox, 3, 1);
    layout->addWidget(removeButton, 4, 1);
    // Row 5 holds no widget and takes the spare height, which keeps the buttons close together.
    layout->setRowStretch(5, 1);

    // Buttons start out enabled, so this turns the colour and remove buttons off until a track is
    // selected. It works only after the connections above are made.
    emit enableEditors(false);
}

void RVGPXTrackSelectionDialog::setSelection(const RVGPXTrackSelection &theSelection)
{
    myModel->setSelection(theSelection);
}

RVGPXTrackSelection RVGPXTrackSelectionDialog::selection() const
{
    return myModel->selection();
}

void RVGPXTrackSelectionDialog::addFilePressed()
{
    const QString path = RVRequestDiskAccess::instance()->getOpenFileName(RVDiskAccessGPX, QStringLiteral("*.gpx"),
                                                                          tr("GPX Track öffnen"));
    // An empty path means that no file was chosen, which is not reported as an error.
    if (path.isEmpty())
        return;
    // The file is read into a selection of its own first: if it yields no tracks, the model stays
    // as it was and the failure is reported.
    RVGPXTrackSelection selection;
    selection.addTrackFile(QFileInfo(path));
    if (selection.isValid())
        myModel->addSelection(selection);
    else
        RVRequestDiskAccess::instance()->readGPXFileFailed(path);
}

void RVGPXTrackSelectionDialog::removeTrackPressed()
{
    myModel->remove(myTrackList->currentIndex());
}

void RVGPXTrackSelectionDialog::selectionChanged()
{
    // The editors follow the current index, not the selected rows, because the edit and remove
    // slots work on that index as well.
    const QModelIndex current = myTrackList->currentIndex();
    const int width = myModel->trackWidth(current);
    emit enableEditors(current.isValid());
    emit updateTrackWidth(width);
}

void RVGPXTrackSelectionDialog::editTrackPressed(QModelIndex theIndex)
{
    // A double click brings its own index; the colour button brings none and means the current
    // track.
    const QModelIndex index = theIndex.isValid() ? theIndex : myTrackList->currentIndex();
    QColorDialog dialog(myModel->color(index));
    dialog.setStyleSheet(QStringLiteral("QSpinBox {min-width: 4.5em; }"));
    dialog.setWindowTitle(QStringLiteral("Bitte wählen Sie eine Farbe"));
    // The model is written only on acceptance, so cancelling keeps the old colour.
    if (dialog.exec() == QDialog::Accepted)
        myModel->setColor(index, dialog.currentColor());
}

void RVGPXTrackSelectionDialog::trackWidthChanged(int theValue)
{
    myModel->setTrackWidth(myTrackList->currentIndex(), theValue);
}
