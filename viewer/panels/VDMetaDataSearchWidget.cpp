/*
 * Turns a form into a photo query and hands it to the photo list manager. Apply copies the fields
 * into myQuery, Reset replaces myQuery with a fresh one, and both end in applyToMainSelection,
 * which installs the query and rebuilds the list. The rating edits also write into myQuery when
 * they change, but that alone does not touch the list. The start values of the date edits are kept
 * so that Reset can put them back.
 */
#include "viewer/panels/VDMetaDataSearchWidget.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/inputs/RVRatingEdit.h"
#include "ui_VDMetaDataSearchWidget.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDStartUp.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>

namespace {
const QString MAIN_SELECTION = QStringLiteral("MainSelection");

RVRatingEdit *addRatingEdit(QWidget *theHolder, int theValue)
{
    // Layout and edit are children of theHolder and are deleted with it.
    auto *layout = new QGridLayout(theHolder);
    auto *edit = new RVRatingEdit(theHolder);
    layout->addWidget(edit);
    // Set before the constructor connects valueChanged, so the start value does not reach myQuery.
    edit->setValue(theValue);
    edit->setMinimumHeight(10);
    return edit;
}

/// The program locale's short date with the whole year (the range starts in 1900) and the time
/// to the second.
QString dateTimeFormat()
{
    QString date = QLocale().dateFormat(QLocale::ShortFormat);
    // Without the test a yyyy would double to yyyyyyyy. A format dd.MM.yy ends as dd.MM.yyyy
    // HH:mm:ss.
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return date + QStringLiteral(" HH:mm:ss");
}
} // namespace

VDMetaDataSearchWidget::VDMetaDataSearchWidget(QWidget *theParent)
    : QDockWidget(theParent)
    , myForm(std::make_unique<Ui_VDMetaDataSearchWidget>())
{
    setObjectName(QStringLiteral("RVMetaDataSearchWidget"));
    VDStartUp::setResourceDir();
    RVGUIWidgetsConfig::loadIconList(RVGUIWidgetsConfig::resource(QStringLiteral("icons-liste.xml")));
    myForm->setupUi(this);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFloating(false);

    for (QDateTimeEdit *edit : {myForm->dateTimeOriginalStartDateTimeEdit, myForm->dateTimeOriginalEndDateTimeEdit}) {
        edit->setDisplayFormat(dateTimeFormat());
        // The range comes before the values, since an edit limits what it is given to its current
        // range.
        edit->setDateTimeRange(VDMetaDataQuery::firstValidDate, VDMetaDataQuery::lastValidDate);
        edit->setMinimumWidth(150);
    }
    myForm->dateTimeOriginalStartDateTimeEdit->setDateTime(VDMetaDataQuery::firstValidDate);
    myForm->dateTimeOriginalEndDateTimeEdit->setDateTime(VDMetaDataQuery::lastValidDate);
    // Read back from the edits, so reset() restores exactly what they showed at the start.
    myStartDateTime = myForm->dateTimeOriginalStartDateTimeEdit->dateTime();
    myEndDateTime = myForm->dateTimeOriginalEndDateTimeEdit->dateTime();

    // The start values span 0 to 5, the same pair that reset() restores, so an untouched form
    // admits each rating in between.
    myMinRatingEdit = addRatingEdit(myForm->minStarWidget, 0);
    myMaxRatingEdit = addRatingEdit(myForm->maxStarWidget, 5);
    myMaxRatingEdit->show();
    setFloating(false);

    // The form's button box must contain Apply and Reset; button() returns null for one it lacks.
    QAbstractButton *applyButton = myForm->buttonBox->button(QDialogButtonBox::Apply);
    QAbstractButton *resetButton = myForm->buttonBox->button(QDialogButtonBox::Reset);
    connect(applyButton, &QAbstractButton::clicked, this, &VDMetaDataSearchWidget::applyQuery);
    connect(resetButton, &QAbstractButton::clicked, this, &VDMetaDataSearchWidget::reset);
    connect(myMinRatingEdit, &RVRatingEdit::valueChanged, this, &VDMetaDataSearchWidget::adjustMinRating);
    connect(myMaxRatingEdit, &RVRatingEdit::valueChanged, this, &VDMetaDataSearchWidget::adjustMaxRating);

    applyButton->setToolTip(tr("Hiermit wenden Sie den aktuellen Filter an."));
    resetButton->setToolTip(tr("Filter verwerfen und alle Fotos anzeigen."));
    if (auto *closeButton = findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
        closeButton->setToolTip(tr("Filtern nach Metadaten schließen"));
}

VDMetaDataSearchWidget::~VDMetaDataSearchWidget() = default;

QList<QDir> VDMetaDataSearchWidget::directories() const
{
    // Read anew on each call; a later change of folder reaches myQuery with the next getResult()
    // or reset().
    return {QDir(VDPhotoToolConfig::instance()->currentDirectory())};
}

VDMetaDataQuery VDMetaDataSearchWidget::getResult()
{
    // The metadata texts go into myQuery through this pointer, the other conditions through the
    // query's own setters. applyQuery relies on this filling of myQuery and ignores the returned
    // copy.
    VDMetaData *pattern = myQuery.searchDescription();
    pattern->setKeywords(myForm->subjectLineEdit->text());
    pattern->setCameraModel(myForm->modelLineEdit->text());
    pattern->setDescription(myForm->imageDescriptionLineEdit->text());
    pattern->setComment(myForm->commentLineEdit->text());
    pattern->setMake(myForm->cameraMakeLineEdit->text());
    pattern->setPhotographer(myForm->photographerLineEdit->text());
    pattern->setSoftware(myForm->softwareLineEdit->text());
    pattern->setTitle(myForm->titleLineEdit->text());
    pattern->setHasBeenInitialized(false);
    myQuery.setFileName(myForm->fileNameLineEdit->text());
    myQuery.setPhotoEndDateTime(myForm->dateTimeOriginalEndDateTimeEdit->dateTime());
    myQuery.setPhotoStartDateTime(myForm->dateTimeOriginalStartDateTimeEdit->dateTime());
    myQuery.setMinStarRating(unsigned(myMinRatingEdit->value()));
    myQuery.setMaxStarRating(unsigned(myMaxRatingEdit->value()));
    myQuery.setDirectories(directories());
    return myQuery;
}

void VDMetaDataSearchWidget::adjustMinRating(int newMinRating)
{
    myQuery.setMinStarRating(unsigned(newMinRating));
}

void VDMetaDataSearchWidget::adjustMaxRating(int newMaxRating)
{
    myQuery.setMaxStarRating(unsigned(newMaxRating));
}

void VDMetaDataSearchWidget::applyQuery()
{
    getResult();
    applyToMainSelection();
}

void VDMetaDataSearchWidget::reset()
{
    for (QLineEdit *edit : {myForm->subjectLineEdit, myForm->modelLineEdit, myForm->imageDescriptionLineEdit,
                            myForm->commentLineEdit, myForm->cameraMakeLineEdit, myForm->photographerLineEdit,
                            myForm->softwareLineEdit, myForm->titleLineEdit, myForm->fileNameLineEdit})
        edit->clear();
    myForm->dateTimeOriginalEndDateTimeEdit->setDateTime(myEndDateTime);
    myForm->dateTimeOriginalStartDateTimeEdit->setDateTime(myStartDateTime);
    // If the rating edits report these values, adjustMinRating and adjustMaxRating write them to
    // myQuery; the fresh query is therefore assigned after them.
    myMinRatingEdit->setValue(0);
    myMaxRatingEdit->setValue(5);
    myQuery = VDMetaDataQuery();
    // The assignment above dropped the folder set earlier, so it is set again.
    myQuery.setDirectories(directories());
    applyToMainSelection();
    emit resetQuery();
}

void VDMetaDataSearchWidget::applyToMainSelection()
{
    VDPhotoListManager *manager = VDPhotoListManager::instance();
    // Installed before the reload, which is given the list's name but no query.
    manager->setImageCollectionQuery(MAIN_SELECTION, myQuery, true);
    manager->reloadList(MAIN_SELECTION, nullptr);
}
