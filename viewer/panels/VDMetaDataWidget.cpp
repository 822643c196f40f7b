/*
 * Mirrors one photo's metadata in editable dock fields and collects batch changes that leave as
 * signals. The list's signals lead through updateData() to setPhoto(), which copies the metadata,
 * fills the fields and follows the photo. Title and date edits go into the photo's metadata, the
 * stars to the list, and dataChanged brings changes back through synchronizeWithMetaData().
 * Filling a field would look like an edit, so the edit fields are filled between
 * unwireEditFields() and wireEditFields(). myPhoto is borrowed: setPhotoToNull() clears it when
 * the photo dies, and the methods that use it test it first.
 */
#include "viewer/panels/VDMetaDataWidget.h"

#include "guiwidgets/dialogs/RVRequest.h"
#include "guiwidgets/inputs/RVRatingEdit.h"
#include "imageprocessinggui/docks/RVSaveImageOptionsWidget.h"
#include "ui_metaDataDockWidget.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/panels/VDKeywordListRows.h"
#include "viewer/panels/VDMetaDataTableModel.h"
#include "viewer/photos/VDPhoto.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QToolTip>

#include <algorithm>

namespace {
// Looked up anew at each call. wireEditFields() and unwireEditFields() rely on getting the same
// list both times, or the rating connection would not be found for disconnecting.
VDPhotoList *mainSelection()
{
    return VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
}

// Entries of blanks alone do not count: {"", "  "} gives false, {"", "Meer"} gives true, and an
// empty list gives false.
bool holdsKeyword(const QStringList &theKeywords)
{
    return std::any_of(theKeywords.begin(), theKeywords.end(),
                       [](const QString &theKeyword) { return !theKeyword.trimmed().isEmpty(); });
}
} // namespace

VDMetaDataWidget::VDMetaDataWidget(QWidget *theParent)
    : QDockWidget(theParent)
    , myForm(std::make_unique<Ui_metaDataDockWidget>())
    , myNewKeywordText(tr("<Neues Schlagwort eingeben>"))
    , myTitlePlaceholder(tr("Bitte geben Sie hier einen Titel ein"))
{
    setObjectName(QStringLiteral("RVMetaDataWidget"));
    myForm->setupUi(this);
    myForm->listViewKeywords->setObjectName(QStringLiteral("VDPhotoKeywordsListView"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFloating(false);

    // The list starts with the placeholder row alone; applyBatchChanges() takes that row out
    // before it emits the keywords.
    myKeywordsModel.setStringList({myNewKeywordText});
    myForm->listViewKeywords->setModel(&myKeywordsModel);
    connect(&myKeywordsModel, &QStringListModel::dataChanged, this, &VDMetaDataWidget::handleKeywordsChanged);
    connect(myForm->pushButtonApplyToAll, &QPushButton::clicked, this, &VDMetaDataWidget::applyBatchChanges);

    mySaveImageOptionsWidget = new RVSaveImageOptionsWidget(this);
    myForm->gridLayout_5->addWidget(mySaveImageOptionsWidget);
    myRatingEdit = new RVRatingEdit(myForm->starWidget);
    myForm->starWidgetGridLayout->addWidget(myRatingEdit);
    // currentChanged is connected further down, so the page open at the start gets its share of
    // the height by this direct call.
    handleIndexChanged(myForm->toolBox->currentIndex());

    connect(mySaveImageOptionsWidget, &RVSaveImageOptionsWidget::discardImageChanges, this, &VDMetaDataWidget::discard);
    connect(mySaveImageOptionsWidget, &RVSaveImageOptionsWidget::saveAsOriginal, this, &VDMetaDataWidget::saveImage);
    connect(mySaveImageOptionsWidget, &RVSaveImageOptionsWidget::saveUnderNewName, this,
            &VDMetaDataWidget::saveImageAs);
    // Needs myRatingEdit, so it has to follow the creation of the widgets above.
    wireEditFields();
    connect(myForm->toolBox, &QToolBox::currentChanged, this, &VDMetaDataWidget::handleIndexChanged);
    VDPhotoList *list = mainSelection();
    connect(list, &VDPhotoList::currentPhotoChanged, this, &VDMetaDataWidget::updateData);
    connect(list, &VDPhotoList::listChanged, this, &VDMetaDataWidget::updateData);

    // Qt's internal object name of a dock's close button; when no such button is found, the
    // tooltip is simply left out.
    if (auto *closeButton = findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
        closeButton->setToolTip(tr("Fotoinformationen schließen"));
    myForm->titlePlainTextEdit->installEventFilter(this);
}

// Defined here because the header only declares Ui_metaDataDockWidget, and unique_ptr needs the
// complete type to delete it.
VDMetaDataWidget::~VDMetaDataWidget() = default;

void VDMetaDataWidget::hideSaveButtons()
{
    mySaveImageOptionsWidget->hideSaveButtons();
}

// True means that the keyword list had the focus, even if no row was removed, so the caller can
// tell whether the key was meant for this list.
bool VDMetaDataWidget::handleDel()
{
    if (!myForm->listViewKeywords->hasFocus())
        return false;
    removeSelected(myKeywordsModel, *myForm->listViewKeywords);
    return true;
}

void VDMetaDataWidget::updateData()
{
    setPhoto(mainSelection()->currentPhoto());
}

// Leaves the old photo completely before it takes the new one. Setting the same photo again
// therefore refreshes the fields and the copy for discard() without doubling the connections.
void VDMetaDataWidget::setPhoto(const VDPhoto *thePhoto)
{
    if (myPhoto) {
        disconnect(myPhoto, nullptr, this, nullptr);
        disconnect(myPhoto->vdMetaData(), nullptr, this, nullptr);
        unwireEditFields();
    }
    if (!thePhoto) {
        myPhoto = nullptr;
        return;
    }
    VDMetaData *metaData = thePhoto->vdMetaData();
    // Loaded first, so that discard() restores the values shown, not a fresh read.
    metaData->initData();
    myUnchangedMetaData = *metaData;
    // Not redundant: with no previous photo the block above was skipped, and the fields may still
    // be wired from the constructor.
    unwireEditFields();
    myPhoto = thePhoto;
    initMetaDataView();
    wireEditFields();
    connect(metaData, &VDMetaData::dataChanged, this, &VDMetaDataWidget::synchronizeWithMetaData);
    // Direct, so that myPhoto is cleared while the signal is being emitted; a queued call would
    // leave a dangling pointer in the meantime.
    connect(thePhoto, &VDPhoto::dying, this, &VDMetaDataWidget::setPhotoToNull, Qt::DirectConnection);
    handleIndexChanged(myForm->toolBox->currentIndex());
}

// Only the pointer is cleared. The next setPhoto() then skips its disconnect calls, which would
// otherwise touch the destroyed photo.
void VDMetaDataWidget::setPhotoToNull()
{
    myPhoto = nullptr;
}

// Fills the fields without unwiring them itself: callers do that first, or the date and the stars
// would be sent back as edits.
void VDMetaDataWidget::initMetaDataView()
{
    if (!myPhoto)
        return;
    VDMetaData *metaData = myPhoto->vdMetaData();
    const QFileInfo file = myPhoto->fileInfo();
    myForm->fileNameLabel->setText(file.fileName());
    myForm->fileNameLineEdit->setText(file.fileName());
    // Whole kibibytes, rounded down: 2047 bytes show as 1, and a file below 1024 bytes as 0.
    myForm->fileSizeLineEdit->setText(QString::number(file.size() / 1024));
    myForm->filePathLineEdit->setText(file.absolutePath());
    myForm->originalDateTimeEdit->setDateTime(metaData->dateTimeOriginal());
    const QSize size = metaData->imageSize();
    myForm->imageSizeLineEdit->setText(QString::number(size.width()) + QLatin1Char('x') +
                                       QString::number(size.height()));
    const QString title = metaData->title();
    // The placeholder must not reach handleTitleChanged(), which would store it as the photo's
    // title.
    const bool blocked = myForm->titlePlainTextEdit->blockSignals(true);
    myForm->titlePlainTextEdit->setPlainText(title.isEmpty() ? myTitlePlaceholder : title);
    myForm->titlePlainTextEdit->blockSignals(blocked);
    myRatingEdit->setValue(metaData->adobePhotoRating());
}

// The unique flag lets this run on fields already wired without a second connection, so an edit is
// still delivered once.
void VDMetaDataWidget::wireEditFields()
{
    const auto unique = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
    connect(myForm->titlePlainTextEdit, &QPlainTextEdit::textChanged, this, &VDMetaDataWidget::handleTitleChanged,
            unique);
    // The stars bypass this widget and go to the list's own slot, unlike title and date, which are
    // written to myPhoto.
    connect(myRatingEdit, &RVRatingEdit::valueChanged, mainSelection(), &VDPhotoList::setAdobeRating,
            Qt::UniqueConnection);
    connect(myForm->originalDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this, &VDMetaDataWidget::handleDateChanged,
            unique);
}

void VDMetaDataWidget::unwireEditFields()
{
    disconnect(myForm->titlePlainTextEdit, &QPlainTextEdit::textChanged, this, &VDMetaDataWidget::handleTitleChanged);
    disconnect(myRatingEdit, &RVRatingEdit::valueChanged, mainSelection(), &VDPhotoList::setAdobeRating);
    disconnect(myForm->originalDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
               &VDMetaDataWidget::handleDateChanged);
}

void VDMetaDataWidget::setExifData(QAbstractTableModel *exifModel)
{
    QTableView *table = myForm->tableView;
    // Detached before the new model is set, so that a replaced model no longer raises tooltips
    // here and setting the same one again does not connect it twice.
    if (auto *previous = qobject_cast<VDMetaDataTableModel *>(table->model()))
        disconnect(previous, &VDMetaDataTableModel::editRefused, this, &VDMetaDataWidget::showEditRefusal);
    table->setModel(exifModel);
    table->setColumnWidth(0, int(table->width() / 3.0));
    table->setColumnWidth(1, 400);
    if (auto *model = qobject_cast<VDMetaDataTableModel *>(exifModel))
        connect(model, &VDMetaDataTableModel::editRefused, this, &VDMetaDataWidget::showEditRefusal);
}

void VDMetaDataWidget::showEditRefusal(const QModelIndex &theIndex, const QString &theReason)
{
    QTableView *table = myForm->tableView;
    // visualRect() is in viewport coordinates, hence the mapping through the viewport and not the
    // table. The tooltip belongs to this cell and goes when the mouse leaves it.
    const QRect cell = table->visualRect(theIndex);
    QToolTip::showText(table->viewport()->mapToGlobal(cell.bottomLeft()), theReason, table->viewport(), cell);
}

// Page 0 fixes the tool box and lets the spacer grow; page 1 does the reverse. Any other index,
// such as -1 for an empty tool box, changes nothing.
void VDMetaDataWidget::handleIndexChanged(int theIndex)
{
    QSpacerItem *spacer = myForm->verticalSpacer;
    if (theIndex == 0) {
        myForm->toolBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        spacer->changeSize(1, 1, QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else if (theIndex == 1) {
        myForm->toolBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        spacer->changeSize(1, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        return;
    }
    // A layout does not notice changeSize() on a spacer it already holds; without this the old
    // distribution would stay.
    myForm->gridLayout->invalidate();
}

// Runs at each change of the text while wired, so code that sets the title itself has to unwire or
// block signals first.
void VDMetaDataWidget::handleTitleChanged()
{
    if (myPhoto)
        myPhoto->vdMetaData()->setTitle(myForm->titlePlainTextEdit->toPlainText());
}

void VDMetaDataWidget::handleDateChanged()
{
    if (myPhoto)
        myPhoto->vdMetaData()->setDateTimeOriginal(myForm->originalDateTimeEdit->dateTime());
}

void VDMetaDataWidget::synchronizeWithMetaData()
{
    if (!myPhoto)
        return;
    VDMetaData *metaData = myPhoto->vdMetaData();
    // Unwired: a value taken from the photo must not go back as a change (or a save request).
    unwireEditFields();
    // Each field is set only when it differs. Setting an equal title would still reset the cursor
    // and the undo history, which would disturb someone typing in that field.
    const QDateTime captured = metaData->dateTimeOriginal();
    if (myForm->originalDateTimeEdit->dateTime() != captured)
        myForm->originalDateTimeEdit->setDateTime(captured);
    const int rating = metaData->adobePhotoRating();
    if (myRatingEdit->value() != rating)
        myRatingEdit->setValue(rating);
    const QString title = metaData->title();
    if (myForm->titlePlainTextEdit->toPlainText() != title)
        myForm->titlePlainTextEdit->setPlainText(title);
    wireEditFields();
}

// Without a photo the fields stay as they are, but discardChanges() is still emitted. The signal
// comes last, so receivers find the metadata already restored.
void VDMetaDataWidget::discard()
{
    if (myPhoto)
        *myPhoto->vdMetaData() = myUnchangedMetaData;
    unwireEditFields();
    initMetaDataView();
    wireEditFields();
    emit discardChanges();
}

// Both swaps of the placeholder run unwired, so that neither the hint nor the emptied field is
// stored as a title. The result is false for the title field, because it still has to handle its
// focus event itself.
bool VDMetaDataWidget::eventFilter(QObject *theObject, QEvent *theEvent)
{
    if (theObject->objectName() != QLatin1String("titlePlainTextEdit"))
        return QDockWidget::eventFilter(theObject, theEvent);
    auto *edit = qobject_cast<QPlainTextEdit *>(theObject);
    if (!edit)
        return false;
    if (theEvent->type() == QEvent::FocusIn && edit->toPlainText() == myTitlePlaceholder) {
        unwireEditFields();
        edit->setPlainText(QString());
        wireEditFields();
    } else if (theEvent->type() == QEvent::FocusOut && edit->toPlainText().isEmpty()) {
        unwireEditFields();
        edit->setPlainText(myTitlePlaceholder);
        wireEditFields();
    }
    return false;
}

void VDMetaDataWidget::handleKeywordsChanged()
{
    VDKeywordListRows::resort(myKeywordsModel, *myForm->listViewKeywords, myNewKeywordText);
}

bool VDMetaDataWidget::removeSelected(QStringListModel &theModel, QListView &theView)
{
    return VDKeywordListRows::removeSelected(theModel, theView, myNewKeywordText);
}

// The number in the question is that of all photos in the list, not only of those that have
// keywords.
bool VDMetaDataWidget::confirmClearingKeywords() const
{
    const RVRequest request;
    const int count = mainSelection()->photoList().size();
    return request.yesNoQuestion(request.attentionString(),
                                 tr("Die Schlagworte von %1 Fotos werden gelöscht. Fortfahren?").arg(count), QString(),
                                 false);
}

void VDMetaDataWidget::applyBatchChanges()
{
    const QStringList keywords = VDKeywordListRows::withoutPlaceholder(myKeywordsModel.stringList(), myNewKeywordText);
    if (myForm->groupBoxKeywords->isChecked()) {
        if (myForm->radioButtonAddKeywords->isChecked()) {
            if (holdsKeyword(keywords))
                emit addKeywords(keywords);
        } else if (myForm->radioButtonReplaceKeywords->isChecked()) {
            // "No" stops the whole press: the user declined what it would do.
            if (!holdsKeyword(keywords) && !confirmClearingKeywords())
                return;
            emit setKeywords(keywords);
        }
    }
    if (myForm->groupBoxDateTime->isChecked()) {
        // Hours, minutes and seconds become one number: 1 h 2 min 3 s gives (1 * 60 + 2) * 60 + 3
        // = 3723. Years, months and days travel separately, since a month or year has no fixed
        // length in seconds.
        const int seconds = (myForm->spinBoxHours->value() * 60 + myForm->spinBoxMinutes->value()) * 60 +
            myForm->spinBoxSeconds->value();
        emit adjustDateTimeBy(myForm->spinBoxYears->value(), myForm->spinBoxMonth->value(),
                              myForm->spinBoxDays->value(), seconds);
    }
    if (myForm->groupBoxCopyright->isChecked())
        emit setCopyrightInformation(myForm->lineEditCopyright->text(), myForm->lineEditPhotographer->text());
}
