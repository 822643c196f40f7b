#include "viewer/panels/VDDateBatchAdjustDialog.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "imageloader/loader/RVImageLoader.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDMetaDataQuery.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/collection/VDDatePhotos.h"
#include "viewer/tests/host/VDHostLinkFixture.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"
#include "viewer/window/VDListView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolTip>

namespace {

const QString ourSource = QStringLiteral("SourceList");
const QString ourTarget = QStringLiteral("TargetList");

VDPhotoList *listNamed(const QString &theName)
{
    return VDPhotoListManager::instance()->photoList(theName);
}

QStringList itemsOf(const QComboBox *theBox)
{
    QStringList items;
    for (int i = 0; i < theBox->count(); ++i)
        items.append(theBox->itemText(i));
    return items;
}

QStringList fileNamesOf(const QList<const VDPhoto *> &thePhotos)
{
    QStringList names;
    for (const VDPhoto *photo : thePhotos)
        names.append(photo->fileInfo().fileName());
    return names;
}

/*
 * The dialog over the process-wide collection and named lists, as the controller makes it,
 * with copies of real photos in a test folder. Per-photo save warnings are counted: the
 * dialog reports once.
 */
class VDDateBatchAdjustDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        RVImageLoader::clearMetaDataCache();
        VDImageCollection::instance()->clearCollection();
        VDPhoto::setSaveWarner([this](const QString &theName) { myWarnings.append(theName); });
    }
    void TearDown() override
    {
        VDPhoto::setSaveWarner(VDPhoto::SaveWarner());
        VDImageCollection::instance()->clearCollection();
    }

    template <class Widget>
    Widget *child(VDDateBatchAdjustDialog &theDialog, const char *theName)
    {
        auto *widget = theDialog.findChild<Widget *>(QLatin1String(theName));
        EXPECT_NE(widget, nullptr) << theName;
        return widget;
    }

    /// A photo of theFolder named theName, its capture date set to theExifText.
    QString datedPhoto(const QString &theFolder, const QString &theName, const QString &theExifText)
    {
        const QString path = VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), theFolder, theName);
        EXPECT_TRUE(VDDatePhotos::setDateTimeOriginal(path, theExifText));
        return path;
    }

    const VDPhoto *photoAt(const QString &thePath) { return VDImageCollection::instance()->getPhotoWithPath(thePath); }

    void setTime(VDDateBatchAdjustDialog &theDialog, const char *theField, const QTime &theTime)
    {
        child<QTimeEdit>(theDialog, theField)->setTime(theTime);
    }

    QStringList myWarnings;
};

// The offset is the wall-clock difference from the shown target time to the new one: preset
// from the reference, or edited by hand; Apply moves every photo of the side by it, and a
// second Apply has nothing left to do and touches no file.
TEST_F(VDDateBatchAdjustDialogTest, OffsetAndShift)
{
    struct Case
    {
        const char *name;
        QString reference;
        QString target;
        QTime edited;
        qint64 offset;
    };
    const QList<Case> cases = {
        {"reference later", QStringLiteral("2014:05:01 12:00:00"), QStringLiteral("2014:05:01 10:30:00"), QTime(),
         5400},
        {"reference earlier", QStringLiteral("2014:05:01 09:00:00"), QStringLiteral("2014:05:01 10:30:00"), QTime(),
         -5400},
        {"edited by hand", QStringLiteral("2014:05:01 12:00:00"), QStringLiteral("2014:05:01 10:30:00"), QTime(12, 5),
         5700},
        {"seconds count", QStringLiteral("2014:05:01 12:00:37"), QStringLiteral("2014:05:01 10:30:12"), QTime(), 5425},
    };
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RVTestTree reference;
        RVTestTree target;
        datedPhoto(reference.path(), QStringLiteral("ref.jpg"), c.reference);
        const QString shown = datedPhoto(target.path(), QStringLiteral("shown.jpg"), c.target);
        const QString other =
            datedPhoto(target.path(), QStringLiteral("other.jpg"), QStringLiteral("2014:04:30 23:59:59"));
        VDDateBatchAdjustDialog dialog(nullptr);
        dialog.handleSourceDirectoryChanged(reference.path());
        dialog.handleTargetDirectoryChanged(target.path());
        listNamed(ourTarget)->setCurrentPhotoTo(photoAt(shown));
        if (c.edited.isValid())
            setTime(dialog, "timeEditResult", c.edited);

        EXPECT_EQ(dialog.offsetInSeconds(), c.offset);
        const QTime wanted = child<QTimeEdit>(dialog, "timeEditResult")->time();
        dialog.applyChanges();

        EXPECT_EQ(VDDatePhotos::dateTimeOriginal(shown), VDDatePhotos::shifted(c.target, c.offset));
        EXPECT_EQ(VDDatePhotos::dateTimeOriginal(other),
                  VDDatePhotos::shifted(QStringLiteral("2014:04:30 23:59:59"), c.offset));
        EXPECT_TRUE(myWarnings.isEmpty());
        // The target fields show the moved time, the new time is the reference's again.
        EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditTarget")->time(), wanted);
        EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditResult")->time(),
                  child<QTimeEdit>(dialog, "timeEditSource")->time());

        if (!c.edited.isValid()) {
            EXPECT_EQ(dialog.offsetInSeconds(), 0);
            const QByteArray bytes = RVTestEnvironment::readFile(shown);
            const QDateTime modified = QFileInfo(shown).lastModified();
            dialog.applyChanges();
            EXPECT_EQ(RVTestEnvironment::readFile(shown), bytes);
            EXPECT_EQ(QFileInfo(shown).lastModified(), modified);
        } else {
            // Choosing any photo presets the new time from the reference again.
            listNamed(ourTarget)->setCurrentPhotoTo(photoAt(other));
            EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditResult")->time(),
                      child<QTimeEdit>(dialog, "timeEditSource")->time());
        }
        VDImageCollection::instance()->clearCollection();
    }
    QLocale::setDefault(QLocale::system());
}

// Across the spring daylight-saving change the offset is the wall-clock difference, not the
// elapsed time (which is an hour less), and the shift keeps to the wall clock too.
TEST_F(VDDateBatchAdjustDialogTest, DaylightSavingChangeCountsWallClock)
{
    if (!RVTestChild::inFreshProcess({{QStringLiteral("TZ"), QStringLiteral("Europe/Berlin")}}))
        return;
    RVTestTree reference;
    RVTestTree target;
    datedPhoto(reference.path(), QStringLiteral("ref.jpg"), QStringLiteral("2014:03:30 03:30:00"));
    const QString shown = datedPhoto(target.path(), QStringLiteral("shown.jpg"), QStringLiteral("2014:03:30 01:30:00"));
    const QString later = datedPhoto(target.path(), QStringLiteral("later.jpg"), QStringLiteral("2014:03:30 04:00:00"));
    VDDateBatchAdjustDialog dialog(nullptr);
    dialog.handleSourceDirectoryChanged(reference.path());
    dialog.handleTargetDirectoryChanged(target.path());
    listNamed(ourTarget)->setCurrentPhotoTo(photoAt(shown));
    ASSERT_EQ(QDateTime(QDate(2014, 3, 30), QTime(1, 30)).secsTo(QDateTime(QDate(2014, 3, 30), QTime(3, 30))), 3600);

    EXPECT_EQ(dialog.offsetInSeconds(), 7200);
    dialog.applyChanges();

    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(shown), QStringLiteral("2014:03:30 03:30:00"));
    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(later), QStringLiteral("2014:03:30 06:00:00"));
}

// Photos without a valid date keep every byte, unwritable photos (their own read-only
// mounts: the tests run as root) keep their date on disk and in memory, the others move,
// and one summary names them all.
TEST_F(VDDateBatchAdjustDialogTest, UnchangedPhotosAreReportedOnce)
{
    if (!RVTestChild::isChild()) {
        VDDatePhotos::runWithReadOnlyFolder();
        return;
    }
    RVFaultInjection::enter();
    RVTestTree reference;
    datedPhoto(reference.path(), QStringLiteral("ref.jpg"), QStringLiteral("2014:05:01 12:00:00"));
    const QString folder = RVFaultInjection::folder();
    const QString shown = datedPhoto(folder, QStringLiteral("a_shown.jpg"), QStringLiteral("2014:05:01 11:00:00"));
    const QString none = datedPhoto(folder, QStringLiteral("b_none.jpg"), QString());
    const QString zero = datedPhoto(folder, QStringLiteral("c_zero.jpg"), QStringLiteral("0000:00:00 00:00:00"));
    const QString lockedOne = datedPhoto(folder, QStringLiteral("d_locked.jpg"), QStringLiteral("2014:05:01 08:00:00"));
    const QString lockedTwo = datedPhoto(folder, QStringLiteral("e_locked.jpg"), QStringLiteral("2014:05:01 09:00:00"));
    ASSERT_TRUE(VDDatePhotos::lockFile(lockedOne) && VDDatePhotos::lockFile(lockedTwo));
    QHash<QString, QByteArray> bytes;
    for (const QString &path : {none, zero, lockedOne, lockedTwo})
        bytes.insert(path, RVTestEnvironment::readFile(path));
    VDDateBatchAdjustDialog dialog(nullptr);
    dialog.handleSourceDirectoryChanged(reference.path());
    dialog.handleTargetDirectoryChanged(folder);
    listNamed(ourTarget)->setCurrentPhotoTo(photoAt(shown));
    ASSERT_EQ(dialog.offsetInSeconds(), 3600);

    QString text;
    QString detail;
    RVModalAnswer answer;
    answer.then([&text, &detail](QWidget *theBox) {
        auto *box = qobject_cast<QMessageBox *>(theBox);
        text = box->text();
        detail = box->detailedText();
        box->accept();
    });
    dialog.applyChanges();
    QTRY_VERIFY(answer.done());

    EXPECT_EQ(text,
              QStringLiteral("4 Fotos wurden nicht geändert: 2 ohne gültiges Aufnahmedatum, 2 konnten nicht "
                             "gespeichert werden."));
    QStringList named = detail.split(QLatin1Char('\n'));
    named.sort();
    EXPECT_EQ(named, (QStringList {"b_none.jpg", "c_zero.jpg", "d_locked.jpg", "e_locked.jpg"}));
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(myWarnings.isEmpty());
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        EXPECT_EQ(RVTestEnvironment::readFile(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(shown), QStringLiteral("2014:05:01 12:00:00"));
    // No failed photo shows the new time, now or when it becomes current.
    listNamed(ourTarget)->setCurrentPhotoTo(photoAt(lockedOne));
    EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditTarget")->time(), QTime(8, 0));
    EXPECT_FALSE(photoAt(lockedOne)->metaDataOverwriteRequested());
}

// Both sides on one folder without a filter: the reference photo would move along, so Apply
// asks first, and No writes nothing.
TEST_F(VDDateBatchAdjustDialogTest, MovingTheReferencePhotoAsksFirst)
{
    RVTestTree folder;
    const QString reference =
        datedPhoto(folder.path(), QStringLiteral("ref.jpg"), QStringLiteral("2014:05:01 12:00:00"));
    const QString shown = datedPhoto(folder.path(), QStringLiteral("shown.jpg"), QStringLiteral("2014:05:01 10:30:00"));
    VDDateBatchAdjustDialog dialog(nullptr);
    dialog.handleSourceDirectoryChanged(folder.path());
    dialog.handleTargetDirectoryChanged(folder.path());
    listNamed(ourSource)->setCurrentPhotoTo(photoAt(reference));
    listNamed(ourTarget)->setCurrentPhotoTo(photoAt(shown));
    const QByteArray before = RVTestEnvironment::readFile(shown);

    QString question;
    RVModalAnswer answer;
    answer.then([&question](QWidget *theBox) {
        question = qobject_cast<QMessageBox *>(theBox)->text();
        RVModalAnswer::pressButton(theBox, QMessageBox::No);
    });
    dialog.applyChanges();
    QTRY_VERIFY(answer.done());

    EXPECT_EQ(question,
              QStringLiteral("Das Referenzfoto gehört zu den zu ändernden Fotos und wird mit verschoben. "
                             "Trotzdem 2 Fotos ändern?"));
    EXPECT_EQ(RVTestEnvironment::readFile(shown), before);
    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(reference), QStringLiteral("2014:05:01 12:00:00"));
}

// After Apply both sides show what their photos now hold, and the new time stays the one just
// applied, also when the reference photo moved along: a second Apply has nothing to do.
TEST_F(VDDateBatchAdjustDialogTest, ApplyRefreshesBothSides)
{
    struct Case
    {
        const char *name;
        bool referenceMoves;
        QTime referenceAfter;
    };
    const QList<Case> cases = {
        {"reference outside the moved photos", false, QTime(12, 0)},
        {"reference among the moved photos", true, QTime(13, 30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RVTestTree referenceFolder;
        RVTestTree targetFolder;
        const QString targets = c.referenceMoves ? referenceFolder.path() : targetFolder.path();
        const QString reference =
            datedPhoto(referenceFolder.path(), QStringLiteral("ref.jpg"), QStringLiteral("2014:05:01 12:00:00"));
        const QString shown = datedPhoto(targets, QStringLiteral("shown.jpg"), QStringLiteral("2014:05:01 10:30:00"));
        VDDateBatchAdjustDialog dialog(nullptr);
        dialog.handleSourceDirectoryChanged(referenceFolder.path());
        dialog.handleTargetDirectoryChanged(targets);
        listNamed(ourSource)->setCurrentPhotoTo(photoAt(reference));
        listNamed(ourTarget)->setCurrentPhotoTo(photoAt(shown));
        ASSERT_EQ(dialog.offsetInSeconds(), 5400);

        RVModalAnswer answer;
        if (c.referenceMoves)
            answer.press(QMessageBox::Yes);
        dialog.applyChanges();
        QTRY_VERIFY(answer.done());

        EXPECT_EQ(VDDatePhotos::dateTimeOriginal(shown), QStringLiteral("2014:05:01 12:00:00"));
        EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditSource")->time(), c.referenceAfter);
        EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditTarget")->time(), QTime(12, 0));
        EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditResult")->time(), QTime(12, 0));
        EXPECT_EQ(dialog.offsetInSeconds(), 0);

        const QByteArray bytes = RVTestEnvironment::readFile(shown);
        dialog.applyChanges();
        EXPECT_EQ(RVTestEnvironment::readFile(shown), bytes);
        EXPECT_EQ(VDDatePhotos::dateTimeOriginal(reference),
                  c.referenceMoves ? QStringLiteral("2014:05:01 13:30:00") : QStringLiteral("2014:05:01 12:00:00"));
        VDImageCollection::instance()->clearCollection();
    }
}

// "Alle" comes first, unnamed makes and models add nothing, a single name is preselected
// without filtering, a make restricts the models, and Reset refills the boxes.
TEST_F(VDDateBatchAdjustDialogTest, MakeAndModelBoxes)
{
    RVTestTree folder;
    VDDatePhotos::copyCameraPhotos(folder.path());
    const QString unnamed = VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0012.jpg"), folder.path(), "unnamed.jpg");
    ASSERT_TRUE(VDDatePhotos::exiftoolWrite(unnamed, {QStringLiteral("-Make="), QStringLiteral("-Model=")}));
    RVTestTree coolpix;
    VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), coolpix.path(), QStringLiteral("a.jpg"));
    VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0021.jpg"), coolpix.path(), QStringLiteral("b.jpg"));
    VDDateBatchAdjustDialog dialog(nullptr);
    auto *make = child<QComboBox>(dialog, "comboBoxTargetCameraMake");
    auto *model = child<QComboBox>(dialog, "comboBoxTargetCameraModel");
    auto *fileName = child<QLineEdit>(dialog, "lineEditTargetFileName");

    dialog.handleSourceDirectoryChanged(coolpix.path());
    dialog.handleTargetDirectoryChanged(folder.path());
    EXPECT_EQ(itemsOf(make), (QStringList {"Alle", "Canon", "NIKON", "NIKON CORPORATION"}));
    EXPECT_EQ(itemsOf(model), (QStringList {"Alle", "Canon EOS 40D", "COOLPIX P6000", "NIKON D70"}));
    EXPECT_EQ(make->currentIndex(), 0);
    auto *sourceMake = child<QComboBox>(dialog, "comboBoxSourceCameraMake");
    EXPECT_EQ(itemsOf(sourceMake), (QStringList {"Alle", "NIKON"}));
    EXPECT_EQ(sourceMake->currentText(), QStringLiteral("NIKON"));
    EXPECT_EQ(child<QComboBox>(dialog, "comboBoxSourceCameraModel")->currentText(), QStringLiteral("COOLPIX P6000"));
    EXPECT_TRUE(VDPhotoListManager::instance()->imageCollectionQuery(ourSource).searchDescription()->make().isEmpty());

    make->setCurrentIndex(2);
    dialog.handleNewCameraMakeTarget(2);
    EXPECT_EQ(itemsOf(model), (QStringList {"Alle", "COOLPIX P6000"}));
    EXPECT_EQ(model->currentText(), QStringLiteral("COOLPIX P6000"));
    EXPECT_EQ(listNamed(ourTarget)->photoList().size(), 12);

    fileName->setText(QStringLiteral("dscn001"));
    dialog.applyTargetFilter();
    EXPECT_EQ(fileNamesOf(listNamed(ourTarget)->photoList()).size(), 2);
    for (const QString &name : fileNamesOf(listNamed(ourTarget)->photoList()))
        EXPECT_TRUE(name.startsWith(QLatin1String("DSCN001"))) << name.toStdString();

    dialog.resetTargetFilter();
    EXPECT_EQ(itemsOf(model), (QStringList {"Alle", "Canon EOS 40D", "COOLPIX P6000", "NIKON D70"}));
    EXPECT_EQ(make->currentIndex(), 0);
    EXPECT_TRUE(fileName->text().isEmpty());
    EXPECT_EQ(listNamed(ourTarget)->photoList().size(), 12);
}

// The strips get the largest standard size below the reference strip's height less 40
// pixels, the smallest when none is, and never the full-size entry.
TEST_F(VDDateBatchAdjustDialogTest, IconSizeFollowsTheStripHeight)
{
    VDDateBatchAdjustDialog dialog(nullptr);
    auto *source = child<VDListView>(dialog, "listViewSource");
    auto *target = child<VDListView>(dialog, "listViewTarget");
    dialog.show();
    for (const auto &c : {std::make_pair(240, QSize(254, 191)), std::make_pair(60, QSize(111, 84)),
                          std::make_pair(1500, QSize(1864, 1398))}) {
        SCOPED_TRACE(c.first);
        source->setFixedHeight(c.first);
        QResizeEvent resize(dialog.size(), dialog.size());
        QCoreApplication::sendEvent(&dialog, &resize);
        EXPECT_EQ(source->iconSize(), c.second);
        EXPECT_EQ(target->iconSize(), c.second);
    }
    dialog.hide();
}

/// The model index of thePhoto in theView; invalid when the strip does not show it.
QModelIndex indexOf(const QListView *theView, const VDPhoto *thePhoto)
{
    const QAbstractItemModel *model = theView->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::UserRole).value<void *>() == thePhoto)
            return index;
    }
    return QModelIndex();
}

void clickPhoto(QListView *theView, const VDPhoto *thePhoto)
{
    const QModelIndex index = indexOf(theView, thePhoto);
    ASSERT_TRUE(index.isValid());
    theView->scrollTo(index);
    QTest::mouseClick(theView->viewport(), Qt::LeftButton, Qt::NoModifier, theView->visualRect(index).center());
}

// The whole correction by simulated input: one folder with the nine COOLPIX photos and two
// of other cameras on both sides; the Canon is the reference, the side to change is
// filtered to the COOLPIX model, a photo there is chosen by scrolling and a click, a new
// time is typed and Apply pressed. Exactly the COOLPIX photos move, by the offset; the
// dialog is grabbed at each step.
TEST_F(VDDateBatchAdjustDialogTest, CorrectionByHand)
{
    RVStagedResources resources;
    RVTestTree folder;
    const QStringList paths = VDDatePhotos::copyCameraPhotos(folder.path());
    QHash<QString, QString> dates;
    QHash<QString, QJsonObject> tags;
    for (const QString &path : paths) {
        dates.insert(path, VDDatePhotos::dateTimeOriginal(path));
        tags.insert(path, VDDatePhotos::tagsBesideCaptureDate(path));
    }
    VDDateBatchAdjustDialog dialog(nullptr);
    dialog.handleSourceDirectoryChanged(folder.path());
    dialog.handleTargetDirectoryChanged(folder.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *make = child<QComboBox>(dialog, "comboBoxTargetCameraMake");
    EXPECT_EQ(itemsOf(make), (QStringList {"Alle", "Canon", "NIKON", "NIKON CORPORATION"}));
    EXPECT_EQ(itemsOf(child<QComboBox>(dialog, "comboBoxSourceCameraMake")), itemsOf(make));

    // Step 1: the reference photo.
    const QString canon = folder.path(QStringLiteral("Canon_40D.jpg"));
    clickPhoto(child<VDListView>(dialog, "listViewSource"), photoAt(canon));
    ASSERT_EQ(listNamed(ourSource)->currentPhoto(), photoAt(canon));
    EXPECT_EQ(child<QDateEdit>(dialog, "dateEditSource")->date(), QDate(2008, 5, 30));
    EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditSource")->time(), QTime(15, 56, 1));
    EXPECT_TRUE(dialog.grab().save(VDScreenshot::path(QStringLiteral("date_dialog_step1.png"))));

    // Step 2: only the COOLPIX photos, one of them chosen.
    auto *model = child<QComboBox>(dialog, "comboBoxTargetCameraModel");
    model->setFocus();
    QTest::keyClicks(model, QStringLiteral("COOLPIX"));
    ASSERT_EQ(model->currentText(), QStringLiteral("COOLPIX P6000"));
    QTest::mouseClick(child<QPushButton>(dialog, "pushButtonApplyTargetFilter"), Qt::LeftButton);
    ASSERT_EQ(listNamed(ourTarget)->photoList().size(), 9);
    auto *target = child<VDListView>(dialog, "listViewTarget");
    target->horizontalScrollBar()->setValue(target->horizontalScrollBar()->maximum());
    const QString chosen = folder.path(QStringLiteral("DSCN0021.jpg"));
    clickPhoto(target, photoAt(chosen));
    ASSERT_EQ(listNamed(ourTarget)->currentPhoto(), photoAt(chosen));
    EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditTarget")->time(), QTime(16, 38, 20));
    EXPECT_TRUE(dialog.grab().save(VDScreenshot::path(QStringLiteral("date_dialog_step2.png"))));

    // Step 3: a new time typed over the preset one.
    auto *time = child<QTimeEdit>(dialog, "timeEditResult");
    time->setFocus();
    time->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(time, QStringLiteral("160512"));
    ASSERT_EQ(time->time(), QTime(16, 5, 12));
    const qint64 offset = QDateTime(QDate(2008, 10, 22), QTime(16, 38, 20), Qt::UTC)
                              .secsTo(QDateTime(QDate(2008, 5, 30), QTime(16, 5, 12), Qt::UTC));
    EXPECT_EQ(dialog.offsetInSeconds(), offset);
    EXPECT_TRUE(dialog.grab().save(VDScreenshot::path(QStringLiteral("date_dialog_step3.png"))));

    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Apply), Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(myWarnings.isEmpty());
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        const bool coolpix = QFileInfo(path).fileName().startsWith(QLatin1String("DSCN"));
        EXPECT_EQ(VDDatePhotos::dateTimeOriginal(path),
                  coolpix ? VDDatePhotos::shifted(dates.value(path), offset) : dates.value(path));
        EXPECT_EQ(VDDatePhotos::changedTags(tags.value(path), VDDatePhotos::tagsBesideCaptureDate(path)),
                  QStringList());
    }
    EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditTarget")->time(), QTime(16, 5, 12));
    dialog.reject();
}

// Closing the dialog, or choosing another folder, while a folder import processes events
// leaves the lists whole; under ASan no freed photo is touched.
TEST_F(VDDateBatchAdjustDialogTest, ClosedDuringAFolderImport)
{
    RVTestTree first;
    RVTestTree second;
    for (const QString &name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")})
        datedPhoto(first.path(), name, QStringLiteral("2014:05:01 10:00:00"));
    datedPhoto(second.path(), QStringLiteral("d.jpg"), QStringLiteral("2014:05:01 11:00:00"));
    VDDateBatchAdjustDialog dialog(nullptr);
    dialog.show();
    QTimer::singleShot(0, &dialog, [&dialog, &second] {
        dialog.handleTargetDirectoryChanged(second.path());
        dialog.reject();
    });

    dialog.handleTargetDirectoryChanged(first.path());

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(fileNamesOf(listNamed(ourTarget)->photoList()).size(), 3);
    EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditTarget")->time(), QTime(10, 0));
}

/*
 * The dialog beside a fake host whose commands reach the process-wide collection, as the
 * controller wires them.
 */
class VDDateBatchAdjustDialogHostTest : public VDHostLinkFixture
{
protected:
    void SetUp() override
    {
        VDHostLinkFixture::SetUp();
        VDPhotoFixtures::startUp();
        RVImageLoader::clearMetaDataCache();
        VDImageCollection *collection = VDImageCollection::instance();
        collection->clearCollection();
        // The progress shows at once instead of after seconds of work.
        mySavedProgressDelay = collection->dateProgressDelay();
        collection->setDateProgressDelay(0);
        QObject::connect(myLink, &VDCommunicationWithVKH::clearCollection, &myWiring,
                         [collection] { collection->clearCollection(); });
        QObject::connect(myLink, &VDCommunicationWithVKH::showDirectory, &myWiring,
                         [collection](const QString &thePath) {
                             collection->importPhotosFromDirectory(QDir(thePath), {}, QString());
                         });
    }
    void TearDown() override
    {
        VDImageCollection::instance()->clearCollection();
        VDImageCollection::instance()->setDateProgressDelay(mySavedProgressDelay);
    }

    QObject myWiring;
    int mySavedProgressDelay = 0;
};

// The host shows another folder while Apply's progress dialog processes events: the
// collection is emptied under the shift, which skips the freed photos.
TEST_F(VDDateBatchAdjustDialogHostTest, HostEmptiesTheCollectionDuringApply)
{
    RVTestTree reference;
    RVTestTree target;
    RVTestTree other;
    VDDatePhotos::setDateTimeOriginal(
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), reference.path(), QStringLiteral("ref.jpg")),
        QStringLiteral("2014:05:01 12:00:00"));
    QStringList targets;
    for (int i = 0; i < 6; ++i) {
        targets.append(VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), target.path(),
                                               QStringLiteral("t%1.jpg").arg(i)));
        VDDatePhotos::setDateTimeOriginal(targets.last(), QStringLiteral("2014:05:01 10:00:0%1").arg(5 - i));
    }
    VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), other.path(), QStringLiteral("o.jpg"));
    VDDateBatchAdjustDialog dialog(nullptr);
    dialog.handleSourceDirectoryChanged(reference.path());
    dialog.handleTargetDirectoryChanged(target.path());
    const VDPhoto *first = listNamed(ourTarget)->photoList().first();
    listNamed(ourTarget)->setCurrentPhotoTo(first);
    ASSERT_EQ(dialog.offsetInSeconds(), 2 * 3600 - 5);
    // The second photo has the host's command on its way: the progress dialog shows at the
    // end of that photo and processes events from the next one on.
    bool sent = false;
    QObject::connect(
        listNamed(ourTarget)->photoList().at(1)->vdMetaData(), &VDMetaData::dataChanged, &myWiring,
        [this, &sent, &other] {
            if (sent)
                return;
            sent = true;
            myHost.send(VDFakeHost::command(
                QStringLiteral("ShowDirectory"),
                VDFakeHost::command(QStringLiteral("DirectoryPath"), other.path()) +
                    VDFakeHost::command(QStringLiteral("MarkForOrderMode"), QStringLiteral("MARK_FOR_ORDER"))));
        });

    dialog.applyChanges();

    ASSERT_TRUE(sent);
    EXPECT_EQ(fileNamesOf(VDImageCollection::instance()->photos()), QStringList {QStringLiteral("o.jpg")});
    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(targets.first()), QStringLiteral("2014:05:01 12:00:00"));
    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(targets.last()), QStringLiteral("2014:05:01 10:00:00"));
    EXPECT_TRUE(listNamed(ourTarget)->photoList().isEmpty());
}

} // namespace
