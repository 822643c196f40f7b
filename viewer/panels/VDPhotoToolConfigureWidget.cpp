/*
 * Copies the settings of VDPhotoToolConfig into controls and back. The constructor loads them and
 * then connects the controls to setConfigurationChanged(), which sets myChanged. The choose
 * methods alter only the text of a line edit; the settings object itself changes in apply(), which
 * also clears myChanged. myVisibilityChanged() reads that mark to decide whether to ask when the
 * dock disappears. A further setting needs a load in the constructor, a change connection and a
 * line in apply().
 */
#include "viewer/panels/VDPhotoToolConfigureWidget.h"

#include "ui_VDPhotoToolConfigureDockWidget.h"
#include "viewer/config/VDPhotoToolConfig.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

VDPhotoToolConfigureWidget::VDPhotoToolConfigureWidget(QWidget *theParent, Qt::WindowFlags theFlags)
    : QDockWidget(theParent, theFlags)
    , myForm(std::make_unique<Ui_VDPhotoToolConfigureDockWidget>())
{
    setObjectName(QStringLiteral("RVPhotoToolConfigureDockWidget"));
    myForm->setupUi(this);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFloating(false);
    // Hidden controls are still loaded below, because apply() writes them too; one left unloaded
    // would overwrite its setting with the form's default.
    myForm->developerOptionsWidget->hide();

    const VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    // A spin box limits what it is given to its own range, so a stored value outside it is shown,
    // and later applied, as the nearest limit.
    myForm->imageCacheSizeSpinBox->setValue(config->maxImageCacheSize());
    myForm->emptyFullCacheToSpinBox->setValue(config->emptyFullCacheTo());
    myForm->initCacheCheckBox->setChecked(config->initCache());
    // A two-way choice: every mode but the fast one shows as ticked, and apply() turns the tick
    // back into smooth or fast.
    myForm->bilinearFilteringCheckBox->setChecked(config->transformationMode() != Qt::FastTransformation);
    myForm->imageSaveQualtiySpinBox->setValue(config->imageSaveQuality());
    myForm->startDirLineEdit->setText(config->startDirectory());
    connect(myForm->startDirButton, &QPushButton::pressed, this, &VDPhotoToolConfigureWidget::chooseStartDirectory);
    myForm->saveInDirLineEdit->setText(config->saveInDirectory());
    connect(myForm->saveInDirButton, &QPushButton::pressed, this, &VDPhotoToolConfigureWidget::chooseSaveInDirectory);
    myForm->useSigmoidalContrastCheckBox->setChecked(config->useSigmoidalContrast());
    myForm->slideShowDelaySpinBox->setValue(config->slideShowDelay());
    myForm->recursiveDirectoryReadCheckBox->setChecked(config->recursiveDirectoryRead());
    myForm->fadingIsStandardCheckBox->setChecked(config->fadingIsStandard());
    myForm->appendOnLoadCheckBox->setChecked(config->appendOnLoad());
    myForm->overwriteWithoutEnquiryCheckBox->setChecked(config->overwriteWithoutFurtherEnquiry());
    myForm->vkhPathLineEdit->setText(config->absolutePathToVKH());

    // Connected only now, so that loading the values counts as no change.
    const auto changed = &VDPhotoToolConfigureWidget::setConfigurationChanged;
    // valueChanged can have several overloads, depending on the Qt version, so the int one is
    // named explicitly. The slot takes no argument, and Qt drops the value.
    const auto spinChanged = qOverload<int>(&QSpinBox::valueChanged);
    connect(myForm->imageCacheSizeSpinBox, spinChanged, this, changed);
    connect(myForm->emptyFullCacheToSpinBox, spinChanged, this, changed);
    connect(myForm->initCacheCheckBox, &QCheckBox::stateChanged, this, changed);
    connect(myForm->bilinearFilteringCheckBox, &QCheckBox::stateChanged, this, changed);
    connect(myForm->imageSaveQualtiySpinBox, spinChanged, this, changed);
    connect(myForm->startDirLineEdit, &QLineEdit::textChanged, this, changed);
    // Pressing the button counts as a change by itself, even when the folder dialog is then
    // cancelled.
    connect(myForm->startDirButton, &QPushButton::pressed, this, changed);
    connect(myForm->useSigmoidalContrastCheckBox, &QCheckBox::stateChanged, this, changed);
    connect(myForm->slideShowDelaySpinBox, spinChanged, this, changed);
    connect(myForm->recursiveDirectoryReadCheckBox, &QCheckBox::stateChanged, this, changed);
    connect(myForm->fadingIsStandardCheckBox, &QCheckBox::stateChanged, this, changed);
    connect(myForm->appendOnLoadCheckBox, &QCheckBox::stateChanged, this, changed);
    connect(myForm->overwriteWithoutEnquiryCheckBox, &QCheckBox::stateChanged, this, changed);
    connect(myForm->vkhPathLineEdit, &QLineEdit::textChanged, this, changed);
    connect(myForm->saveInDirButton, &QPushButton::pressed, this, changed);
    connect(myForm->saveInDirLineEdit, &QLineEdit::textChanged, this, changed);

    // Qt emits this also when the dock is tabbed with others and its tab is selected or left, not
    // only when it is closed or reopened.
    connect(this, &QDockWidget::visibilityChanged, this, &VDPhotoToolConfigureWidget::myVisibilityChanged);
    connect(myForm->buttonBox->button(QDialogButtonBox::Apply), &QAbstractButton::clicked, this,
            &VDPhotoToolConfigureWidget::apply);

    if (auto *closeButton = findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
        closeButton->setToolTip(tr("Programmoptionen schließen"));
}

// Defined here, where the form's type is complete; the header only declares it, which is not
// enough for unique_ptr to delete it.
VDPhotoToolConfigureWidget::~VDPhotoToolConfigureWidget() = default;

// Runs from the Apply button and from a "Yes" in myVisibilityChanged(). The setters come first and
// write() after them, so one call stores all values together.
void VDPhotoToolConfigureWidget::apply()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    config->setMaxImageCacheSize(myForm->imageCacheSizeSpinBox->value());
    config->setEmptyFullCacheTo(myForm->emptyFullCacheToSpinBox->value());
    config->setInitCache(myForm->initCacheCheckBox->isChecked());
    config->setImageSaveQuality(myForm->imageSaveQualtiySpinBox->value());
    config->setTransformationMode(myForm->bilinearFilteringCheckBox->isChecked() ? Qt::SmoothTransformation
                                                                                 : Qt::FastTransformation);
    // Text that names no existing folder, empty text included, is passed over: the setting keeps
    // its former folder while the field goes on showing what was typed. The save folder below
    // follows the same rule, whereas the VKH path is taken unchecked.
    if (QFileInfo(myForm->startDirLineEdit->text()).isDir())
        config->setStartDirectory(myForm->startDirLineEdit->text());
    if (QFileInfo(myForm->saveInDirLineEdit->text()).isDir())
        config->setSaveInDirectory(myForm->saveInDirLineEdit->text());
    config->setUseSigmoidalContrast(myForm->useSigmoidalContrastCheckBox->isChecked());
    config->setSlideShowDelay(myForm->slideShowDelaySpinBox->value());
    config->setRecursiveDirectoryRead(myForm->recursiveDirectoryReadCheckBox->isChecked());
    config->setFadingIsStandard(myForm->fadingIsStandardCheckBox->isChecked());
    config->setAppendOnLoad(myForm->appendOnLoadCheckBox->isChecked());
    config->setOverwriteWithoutFurtherEnquiry(myForm->overwriteWithoutEnquiryCheckBox->isChecked());
    config->setAbsolutePathToVKH(myForm->vkhPathLineEdit->text());
    config->write();
    // Cleared last, so that hiding the dock after this raises no question until a control is
    // touched again.
    myChanged = false;
}

// Virtual, so that a subclass can supply a folder without opening the modal dialog. Symbolic links
// are kept as chosen and not replaced by their targets.
QString VDPhotoToolConfigureWidget::askForDirectory()
{
    return QFileDialog::getExistingDirectory(this, tr("Verzeichnis wählen"), QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

// A cancelled dialog returns an empty path, which is no folder, so the field keeps its text. A new
// folder only fills the field; it reaches the settings through apply().
void VDPhotoToolConfigureWidget::chooseStartDirectory()
{
    const QString folder = askForDirectory();
    if (QFileInfo(folder).isDir())
        myForm->startDirLineEdit->setText(folder);
}

// Works like chooseStartDirectory(), for the folder in which images are saved.
void VDPhotoToolConfigureWidget::chooseSaveInDirectory()
{
    const QString folder = askForDirectory();
    if (QFileInfo(folder).isDir())
        myForm->saveInDirLineEdit->setText(folder);
}

void VDPhotoToolConfigureWidget::setConfigurationChanged()
{
    myChanged = true;
}

// Asks only when the dock disappears with myChanged set. After "Yes", apply() clears the mark, so
// the next hiding passes silently unless something was changed again.
void VDPhotoToolConfigureWidget::myVisibilityChanged(bool theVisible)
{
    if (theVisible || !myChanged)
        return;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        nullptr, tr("Neue Konfiguration"), tr("Möchten Sie die Änderungen in der Konfiguration übernehmen ?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        apply();
}
