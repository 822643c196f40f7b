/*
 * Runs a dialog of two like halves, each a Side that ties a named photo list to its widgets, and
 * turns the difference between two date-times into a shift of one list. The slots come in pairs
 * that pass mySource or myTarget to a shared method. A folder change imports photos, sets the
 * list's query and refills the camera boxes; a new current photo fills that side's date fields and
 * presets the result fields. applyChanges reads those fields back as an offset, so they carry the
 * state between choosing a photo and applying. The photo lists belong to VDPhotoListManager and
 * are reached by name.
 */
#include "viewer/panels/VDDateBatchAdjustDialog.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVToolTip.h"
#include "guiwidgets/dialogs/RVRequest.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "ui_VDDateBatchAdjustDialog.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDMetaDataQuery.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPushButton>
#include <QSignalMapper>

#include <algorithm>

namespace {

const QString SOURCE_LIST = QStringLiteral("SourceList");
const QString TARGET_LIST = QStringLiteral("TargetList");
// File names named in the report of unchanged photos; the rest is summed up.
const int REPORTED_NAMES = 10;

// The form builds each folder view as RVDirView(parent): the parent pointer turns into the
// lazy child count flag, and the layout gives the view its parent.
std::unique_ptr<Ui_DateBatchAdjustDialog> buildForm(QDialog *theDialog)
{
    auto form = std::make_unique<Ui_DateBatchAdjustDialog>();
    form->setupUi(theDialog);
    return form;
}

VDPhotoListManager *lists()
{
    return VDPhotoListManager::instance();
}

} // namespace

// Names that differ only in case count as equal here, so std::sort may leave them in either order.
// A plain comparison would put "Zeta" before "alpha", because upper-case letters have the smaller
// code units.
bool caseInsensitiveLessThan(const QString &theFirst, const QString &theSecond)
{
    return theFirst.toLower() < theSecond.toLower();
}

// The widget pointers are borrowed from the form and not deleted here. What changes during the
// dialog's life is the folder and the map of camera names.
struct VDDateBatchAdjustDialog::Side
{
    Side(const QString &theListName, RVDirView *theDirView, VDListView *theListView, RVSort *theSortWidget,
         QComboBox *theMakeBox, QComboBox *theModelBox, QLineEdit *theFileName, QDateEdit *theDate, QTimeEdit *theTime)
        : listName(theListName)
        , dirView(theDirView)
        , listView(theListView)
        , sortWidget(theSortWidget)
        , makeBox(theMakeBox)
        , modelBox(theModelBox)
        , fileName(theFileName)
        , date(theDate)
        , time(theTime)
    {
    }

    VDPhotoList *list() const { return lists()->photoList(listName); }

    /// A query over the side's folder; the list reloads with it.
    void showQuery(VDMetaDataQuery &theQuery) const
    {
        // Writes into the caller's query, and takes the folder from the side: directories must be
        // up to date before this call.
        theQuery.setDirectories(directories);
        lists()->setImageCollectionQuery(listName, theQuery, true);
    }

    /// The strip's centre photo becomes current once the rebuilt list is laid out.
    void takeCentrePhoto() const
    {
        // Pending events, user input among them, may run other slots in here. Callers therefore
        // make this their last step, when the side's state is complete.
        QCoreApplication::processEvents();
        // A scroll by zero moves nothing; the call is made for what the view does in response to
        // scrolling.
        listView->scrollContentsBy(0, 0);
    }

    const QString listName;
    RVDirView *const dirView;
    VDListView *const listView;
    RVSort *const sortWidget;
    QComboBox *const makeBox;
    QComboBox *const modelBox;
    QLineEdit *const fileName;
    QDateEdit *const date;
    QTimeEdit *const time;
    /// After a folder change exactly the chosen folder.
    QList<QDir> directories;
    /// Make to model, one entry per photo of the folder as loaded.
    QMultiMap<QString, QString> makeModelMap;
};

// Members are initialised in the order of their declaration, so myForm must stay declared before
// mySource and myTarget, whose constructors take widget pointers from the finished form.
VDDateBatchAdjustDialog::VDDateBatchAdjustDialog(QWidget *theParent)
    : QDialog(theParent)
    , myForm(buildForm(this))
    , mySource(std::make_unique<Side>(SOURCE_LIST, myForm->dirViewSource, myForm->listViewSource,
                                      myForm->sourceSortWidget, myForm->comboBoxSourceCameraMake,
                                      myForm->comboBoxSourceCameraModel, myForm->lineEditSourceFileName,
                                      myForm->dateEditSource, myForm->timeEditSource))
    , myTarget(std::make_unique<Side>(TARGET_LIST, myForm->dirViewTarget, myForm->listViewTarget,
                                      myForm->targetSortWidget, myForm->comboBoxTargetCameraMake,
                                      myForm->comboBoxTargetCameraModel, myForm->lineEditTargetFileName,
                                      myForm->dateEditTarget, myForm->timeEditTarget))
{
    lists()->sortByDecreasingDateTimeOriginal(SOURCE_LIST);
    lists()->sortByDecreasingDateTimeOriginal(TARGET_LIST);
    myForm->listViewSource->setPhotoListName(SOURCE_LIST);
    myForm->listViewTarget->setPhotoListName(TARGET_LIST);
    myForm->listViewSource->setMode(SOURCE_VIEW);
    myForm->listViewTarget->setMode(TARGET_VIEW);
    myForm->sourceSortWidget->setPhotoListName(SOURCE_LIST);
    myForm->targetSortWidget->setPhotoListName(TARGET_LIST);

    myForm->iconOneLabel->setPixmap(RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_step_1"), 'a'));
    myForm->iconTwoLabel->setPixmap(RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_step_2"), 'a'));
    myForm->iconThreeLabel->setPixmap(RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_step_3"), 'a'));
    const QIcon info = RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_info"));
    auto *mapper = new QSignalMapper(this);
    for (RVPixmapButton *button : {myForm->infoOnePushButton, myForm->infoTwoPushButton, myForm->infoThreePushButton}) {
        button->setIcon(info);
        // The form carries the help text as the plain tool tip; the button explains itself
        // through its own kind of tool tip.
        button->setToolTip(RVToolTip(button->QWidget::toolTip(), QIcon::Normal, QIcon::Off));
        // The qualified call reaches the plain tool tip of the base class. Its text was read just
        // before; clearing it first would leave the RVToolTip empty.
        button->QWidget::setToolTip(QString());
        // Each button is mapped to itself, so one slot receives the button that was clicked.
        mapper->setMapping(button, button);
        connect(button, &QAbstractButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    }
    connect(mapper, &QSignalMapper::mappedWidget, this, &VDDateBatchAdjustDialog::createTooltipEvent);

    // The locale's short formats may drop the seconds (and the century), and the offset must
    // move the shown photo exactly.
    for (QDateEdit *date : {myForm->dateEditSource, myForm->dateEditTarget, myForm->dateEditResult})
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    for (QTimeEdit *time : {myForm->timeEditSource, myForm->timeEditTarget, myForm->timeEditResult})
        time->setDisplayFormat(QStringLiteral("HH:mm:ss"));

    connect(myForm->dirViewSource, &RVDirView::directoryChanged, this,
            &VDDateBatchAdjustDialog::handleSourceDirectoryChanged);
    connect(myForm->dirViewTarget, &RVDirView::directoryChanged, this,
            &VDDateBatchAdjustDialog::handleTargetDirectoryChanged);
    connect(myForm->pushButtonApplySourceFilter, &QAbstractButton::clicked, this,
            &VDDateBatchAdjustDialog::applySourceFilter);
    connect(myForm->pushButtonResetSourceFilter, &QAbstractButton::clicked, this,
            &VDDateBatchAdjustDialog::resetSourceFilter);
    connect(myForm->pushButtonApplyTargetFilter, &QAbstractButton::clicked, this,
            &VDDateBatchAdjustDialog::applyTargetFilter);
    connect(myForm->pushButtonResetTargetFilter, &QAbstractButton::clicked, this,
            &VDDateBatchAdjustDialog::resetTargetFilter);
    // The connection is to the list object found now, not to its name, so it lasts as long as that
    // object does.
    connect(mySource->list(), &VDPhotoList::currentPhotoChanged, this, &VDDateBatchAdjustDialog::handleNewSourcePhoto);
    connect(myTarget->list(), &VDPhotoList::currentPhotoChanged, this, &VDDateBatchAdjustDialog::handleNewTargetPhoto);
    // activated reports a choice by the user and not a change made in code, so refilling or
    // presetting a box in fillNameBox does not run these slots.
    connect(myForm->comboBoxSourceCameraMake, qOverload<int>(&QComboBox::activated), this,
            &VDDateBatchAdjustDialog::handleNewCameraMakeSource);
    connect(myForm->comboBoxTargetCameraMake, qOverload<int>(&QComboBox::activated), this,
            &VDDateBatchAdjustDialog::handleNewCameraMakeTarget);
    // Apply has its own connection because it neither accepts nor rejects the dialog, which stays
    // open for another correction.
    connect(myForm->buttonBox->button(QDialogButtonBox::Apply), &QAbstractButton::clicked, this,
            &VDDateBatchAdjustDialog::applyChanges);
}

// Defined here, where Side and the form class are complete types; the header only declares them,
// and unique_ptr needs the full type to delete its object.
VDDateBatchAdjustDialog::~VDDateBatchAdjustDialog() = default;

qint64 VDDateBatchAdjustDialog::offsetInSeconds() const
{
    // Capture times are zone-less wall-clock readings and a camera clock is off by a wall-clock
    // amount: counted in UTC, a daylight-saving change between them adds or loses nothing.
    const QDateTime shown(myForm->dateEditTarget->date(), myForm->timeEditTarget->time(), Qt::UTC);
    const QDateTime wanted(myForm->dateEditResult->date(), myForm->timeEditResult->time(), Qt::UTC);
    // Shown 10:00:00 and wanted 11:30:05 on the same day give 5405; wanted 09:59:00 gives -60.
    // Noon to noon across the start of summer time gives 86400, where local time would count
    // 82800.
    return shown.secsTo(wanted);
}

void VDDateBatchAdjustDialog::handleSourceDirectoryChanged(const QString &thePath)
{
    qCDebug(vdMarentaLog) << "VDDateBatchAdjustDialog::handleSourceDirectoryChanged(const QString&)))" << thePath;
    changeDirectory(*mySource, thePath);
}

void VDDateBatchAdjustDialog::handleTargetDirectoryChanged(const QString &thePath)
{
    qCDebug(vdMarentaLog) << "VDDateBatchAdjustDialog::handleTargetDirectoryChanged(const QString&)))" << thePath;
    changeDirectory(*myTarget, thePath);
}

void VDDateBatchAdjustDialog::changeDirectory(Side &theSide, const QString &thePath)
{
    // The tree reports the folder it was moved to, and both sides mostly show the same one:
    // a folder either side shows already is in the collection.
    const QList<QDir> folder {QDir(thePath)};
    // The other half is found by address, so theSide must be *mySource or *myTarget itself, not a
    // copy.
    const Side &other = &theSide == mySource.get() ? *myTarget : *mySource;
    // Returning here keeps the side's filter and camera boxes. An empty list does not tell a
    // folder without photos from a filter that matches none, so that case goes on and loads again.
    if (theSide.directories == folder && !theSide.list()->photoList().isEmpty())
        return;
    // When the source has just loaded a folder with photos and the target is given the same one,
    // the target skips the import and only sets its own query.
    if (other.directories != folder || other.list()->photoList().isEmpty())
        VDImageCollection::instance()->importPhotosFromDirectory(QDir(thePath), {}, QString());
    // Set before showQuery, which copies it into the query.
    theSide.directories = folder;
    VDMetaDataQuery unfiltered;
    theSide.showQuery(unfiltered);
    // Taken right after the unfiltered query, so it covers the whole folder. Filters leave it
    // alone, and the boxes go on offering cameras that the current filter hides.
    theSide.makeModelMap = theSide.list()->makerModelMap();
    updateCameraMakeAndModel(theSide);
    theSide.sortWidget->updateCheckBoxes();
    theSide.takeCentrePhoto();
}

void VDDateBatchAdjustDialog::applySourceFilter()
{
    applyFilter(*mySource);
}

void VDDateBatchAdjustDialog::resetSourceFilter()
{
    resetFilter(*mySource);
}

void VDDateBatchAdjustDialog::applyTargetFilter()
{
    applyFilter(*myTarget);
}

void VDDateBatchAdjustDialog::resetTargetFilter()
{
    resetFilter(*myTarget);
}

void VDDateBatchAdjustDialog::applyFilter(Side &theSide)
{
    // Starts from a new query each time, so criteria of an earlier filter do not add up. A box
    // left at "Alle" contributes an empty criterion.
    VDMetaDataQuery query;
    query.searchDescription()->setMake(criterion(theSide.makeBox));
    query.searchDescription()->setCameraModel(criterion(theSide.modelBox));
    query.setFileName(theSide.fileName->text());
    theSide.showQuery(query);
    theSide.takeCentrePhoto();
}

void VDDateBatchAdjustDialog::resetFilter(Side &theSide)
{
    // Refilled from the stored map without reading the photos again. The boxes return to "Alle",
    // except that a lone name is preselected.
    updateCameraMakeAndModel(theSide);
    theSide.fileName->clear();
    VDMetaDataQuery unfiltered;
    theSide.showQuery(unfiltered);
}

QString VDDateBatchAdjustDialog::criterion(const QComboBox *theBox) const
{
    const QString choice = theBox->currentText();
    // The text must be the same translated "Alle" that fillNameBox puts first; a different wording
    // would be searched for as a camera name.
    return choice == tr("Alle") ? QString() : choice;
}

void VDDateBatchAdjustDialog::handleNewSourcePhoto(const VDPhoto *thePhoto)
{
    showPhotoTime(*mySource, thePhoto);
}

void VDDateBatchAdjustDialog::handleNewTargetPhoto(const VDPhoto *thePhoto)
{
    showPhotoTime(*myTarget, thePhoto);
}

void VDDateBatchAdjustDialog::showPhotoTime(Side &theSide, const VDPhoto *thePhoto)
{
    // Without a photo the result fields stay untouched too, so a time edited by the user survives
    // an empty list.
    if (!thePhoto)
        return;
    showCaptureTime(theSide, thePhoto);
    // Runs for a new photo on either side, and replaces a new time the user has edited. It must
    // follow showCaptureTime, because it copies the source fields just filled.
    updateAdjustedDate();
}

// Leaves the result fields alone, which lets applyChanges refresh the reference side without
// presetting the new time again.
void VDDateBatchAdjustDialog::showCaptureTime(Side &theSide, const VDPhoto *thePhoto)
{
    if (!thePhoto)
        return;
    // The fields ignore the invalid parts of a missing or unreadable date and keep theirs.
    const QDateTime taken = thePhoto->vdMetaData()->dateTimeOriginal();
    theSide.date->setDate(taken.date());
    theSide.time->setTime(taken.time());
}

void VDDateBatchAdjustDialog::updateAdjustedDate()
{
    myForm->dateEditResult->setDate(myForm->dateEditSource->date());
    myForm->timeEditResult->setTime(myForm->timeEditSource->time());
}

void VDDateBatchAdjustDialog::createTooltipEvent(QWidget *theButton)
{
    const QPoint position = theButton->pos();
    QHelpEvent event(QEvent::ToolTip, position, theButton->parentWidget()->mapToGlobal(position));
    // sendEvent returns after the event is handled, so the event can live on the stack; a posted
    // event would have to be on the heap.
    QCoreApplication::sendEvent(theButton, &event);
}

void VDDateBatchAdjustDialog::handleNewCameraMakeSource(int theMakeIndex)
{
    updateCameraModels(*mySource, theMakeIndex);
}

void VDDateBatchAdjustDialog::handleNewCameraMakeTarget(int theMakeIndex)
{
    updateCameraModels(*myTarget, theMakeIndex);
}

void VDDateBatchAdjustDialog::updateCameraMakeAndModel(Side &theSide)
{
    // uniqueKeys() gives each make once, while values() repeats a model for every photo;
    // fillNameBox drops the repeats.
    fillNameBox(theSide.makeBox, theSide.makeModelMap.uniqueKeys());
    fillNameBox(theSide.modelBox, theSide.makeModelMap.values());
}

void VDDateBatchAdjustDialog::updateCameraModels(Side &theSide, int theMakeIndex)
{
    // With the entries A-X, A-X, A-Y and B-Z, choosing make A offers the models X and Y, and
    // "Alle" offers X, Y and Z.
    const QString make = theSide.makeBox->itemText(theMakeIndex);
    fillNameBox(theSide.modelBox,
                make == tr("Alle") ? theSide.makeModelMap.values() : theSide.makeModelMap.values(make));
}

void VDDateBatchAdjustDialog::fillNameBox(QComboBox *theBox, QStringList theNames) const
{
    theNames.removeDuplicates();
    std::sort(theNames.begin(), theNames.end(), caseInsensitiveLessThan);
    // Counted while an empty name is still in the list: "" and "X" are two names, so "Alle" stays
    // current and the next Apply does not leave out the photos without a name.
    const QString single = theNames.size() == 1 ? theNames.first() : QString();
    // After clear() the first item added becomes current, so the box stands at "Alle" unless a
    // single name is chosen below.
    theBox->clear();
    theBox->addItems(QStringList {tr("Alle")} + theNames);
    // Photos without camera data bring in an empty name. The repeats are gone by now, so removing
    // one item is enough.
    const int unnamed = theBox->findText(QString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (unnamed >= 0)
        theBox->removeItem(unnamed);
    if (!single.isEmpty())
        theBox->setCurrentIndex(theBox->findText(single, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void VDDateBatchAdjustDialog::applyChanges()
{
    // Read before the move, since the refresh at the end changes the fields it is computed from.
    // The zero test comes first in the condition, so no question is asked when nothing would move.
    const qint64 offset = offsetInSeconds();
    // Nothing moves; writing every file again would only touch it.
    if (offset == 0 || !confirmMovingReferencePhoto())
        return;
    // The list holds what the last query left in it: photos hidden by an applied filter keep their
    // date, while a name picked in a box without applying it has no effect on the selection.
    const VDImageCollection::DateShiftOutcome outcome =
        VDImageCollection::instance()->shiftDateTimeOriginalQuietly(TARGET_LIST, offset, true);
    if (!outcome.isEmpty())
        reportUnchangedPhotos(outcome.withoutValidDate, outcome.notSaved);
    // The new time is preset from the reference time as it was right; a reference photo that
    // moved along shows its moved time but is no reference for the photos just corrected.
    handleNewTargetPhoto(myTarget->list()->currentPhoto());
    // Must come after the target refresh, which presets the new time from the source fields. Say
    // the target shows 11:00 and the reference 12:00, and both photos move by 3600 seconds: target
    // and new time then read 12:00, the reference 13:00. The offset is now 0, so a second Apply
    // moves nothing.
    showCaptureTime(*mySource, mySource->list()->currentPhoto());
    myForm->listViewSource->update();
    myForm->listViewTarget->update();
}

bool VDDateBatchAdjustDialog::confirmMovingReferencePhoto()
{
    const VDPhoto *reference = mySource->list()->currentPhoto();
    const QList<const VDPhoto *> photos = myTarget->list()->photoList();
    // Compares pointers, so this looks for the same photo object in both lists. Without a
    // reference photo there is nothing to ask about.
    if (!reference || !photos.contains(reference))
        return true;
    return RVRequest().yesNoQuestion(windowTitle(),
                                     tr("Das Referenzfoto gehört zu den zu ändernden Fotos und wird mit verschoben. "
                                        "Trotzdem %1 Fotos ändern?")
                                         .arg(photos.size()),
                                     QString(), false);
}

void VDDateBatchAdjustDialog::reportUnchangedPhotos(const QStringList &theWithoutDate, const QStringList &theNotSaved)
{
    // Photos without a date come first, so they also take the first places among the reported
    // names.
    const QStringList paths = theWithoutDate + theNotSaved;
    QStringList names;
    // mid() stops at the end of a shorter list. Ten paths give ten names; twelve give ten names
    // and an ellipsis, while the message still counts twelve.
    for (const QString &path : paths.mid(0, REPORTED_NAMES))
        names.append(QFileInfo(path).fileName());
    if (paths.size() > REPORTED_NAMES)
        names.append(QStringLiteral("…"));
    // Each arg() fills the lowest marker left: with 3 undated and 9 unsaved photos the numbers
    // read 12, 3 and 9.
    RVRequest().warning(windowTitle(),
                        tr("%1 Fotos wurden nicht geändert: %2 ohne gültiges Aufnahmedatum, %3 konnten nicht "
                           "gespeichert werden.")
                            .arg(paths.size())
                            .arg(theWithoutDate.size())
                            .arg(theNotSaved.size()),
                        names.join(QLatin1Char('\n')));
}

QSize VDDateBatchAdjustDialog::findSuitableIconSize() const
{
    const QList<QSize> &sizes = VDPixelMap::globalStandardSizes;
    // Index 0 stands for the full-size image, no thumbnail size.
    if (sizes.size() < 2)
        return myForm->listViewSource->iconSize();
    const int limit = myForm->listViewSource->height() - 40;
    QSize result = sizes.last();
    // Walks from the end towards index 1 and stops at the first size that is too high, so it
    // relies on the sizes running from large to small. With heights 160, 120 and 80 after index 0,
    // a strip of 180 has the limit 140 and gets 120; a strip of 100 has the limit 60 and keeps 80,
    // the starting value.
    for (int i = sizes.size() - 1; i >= 1 && sizes.at(i).height() < limit; --i)
        result = sizes.at(i);
    return result;
}

void VDDateBatchAdjustDialog::updateIconSizes()
{
    const QSize iconSize = findSuitableIconSize();
    myForm->listViewSource->setIconSize(iconSize);
    myForm->listViewTarget->setIconSize(iconSize);
}

void VDDateBatchAdjustDialog::resizeEvent(QResizeEvent *theEvent)
{
    // The size depends on the current strip height, so it is worked out again on every resize.
    updateIconSizes();
    QDialog::resizeEvent(theEvent);
}

void VDDateBatchAdjustDialog::showEvent(QShowEvent *theEvent)
{
    for (Side *side : {myTarget.get(), mySource.get()}) {
        // The folder comes from the query stored for the named list, not from the side's own
        // record. If the query has several folders, the first is selected.
        const QList<QDir> folders = lists()->imageCollectionQuery(side->listName).directories();
        const QString folder = folders.isEmpty() ? QString() : folders.first().absolutePath();
        // The dialog is reused, so an order chosen while it was last open gives way to the newest
        // photos first.
        lists()->sortByDecreasingDateTimeOriginal(side->listName);
        // An empty path would report the working folder as the side's folder.
        if (!folder.isEmpty())
            side->dirView->selectFolder(folder);
        side->listView->setPhotoListName(side->listName);
    }
    updateIconSizes();
    QDialog::showEvent(theEvent);
    // Follows the base class call so that the pending layout work is done before both strips
    // settle on their centre photo; one pass serves both views.
    QCoreApplication::processEvents();
    myForm->listViewSource->scrollContentsBy(0, 0);
    myForm->listViewTarget->scrollContentsBy(0, 0);
}
