#include "guiwidgets/dialogs/RVSaveModifiedImageOptions.h"
#include "imageloader/loader/RVImageLoader.h"
#include "testsupport/RVExiftool.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVModalAnswer.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/host/VDHostLinkFixture.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QDialogButtonBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <utility>

namespace {

QString imageChanged(const QString &thePath)
{
    return QStringLiteral("<BeginImageChanged><BeginImagePath>") + thePath +
        QStringLiteral("<EndImagePath><EndImageChanged>");
}

QString replaceImage(const QString &thePath)
{
    return QStringLiteral("<BeginReplaceImageInArea><BeginAreaID>7<EndAreaID><BeginImagePath>") + thePath +
        QStringLiteral("<EndImagePath><EndReplaceImageInArea>");
}

QByteArray contentOf(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Answers the save dialog: a choice (its radio button), an optional new name, then OK;
/// or closes it.
RVModalAnswer::Step chooseInDialog(const char *theRadio, const QString &theNewName = QString())
{
    return [theRadio, theNewName](QWidget *theWidget) {
        theWidget->findChild<QRadioButton *>(theRadio)->setChecked(true);
        if (!theNewName.isEmpty())
            theWidget->findChild<QLineEdit *>("newNameLineEdit")->setText(theNewName);
        theWidget->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    };
}

/// An original photo of theParent, as the collection opens one.
std::unique_ptr<VDPhoto> openOriginal(const QString &theParent)
{
    auto photo = std::make_unique<VDPhoto>();
    photo->setPixelMap(QFileInfo(theParent));
    photo->vdMetaData()->setVDPixelmapSource(photo->vdPixelMap(false));
    photo->setIsOriginalImage(true);
    return photo;
}

/// An edited copy of theOriginal: its pixels mirrored, held in theTemporary too, waiting to
/// be saved under a name.
std::unique_ptr<VDPhoto> editedCopyOf(const VDPhoto &theOriginal, const QString &theTemporary)
{
    auto copy = std::make_unique<VDPhoto>(theOriginal);
    const QImage edited = theOriginal.vdPixelMap(false)->getOriginalPixmap().mirrored(true, false);
    EXPECT_TRUE(edited.save(theTemporary));
    copy->vdPixelMap(false)->setPixmap(edited);
    copy->setPixelMapPath(theTemporary);
    copy->setIsOriginalImage(false);
    copy->setIsTemporaryFile(true);
    copy->requestSaveWithNameRequest();
    return copy;
}

/*
 * An original copied from the test photos into the test folder, and an edited copy of it
 * with its temporary file on disk, both reporting to host area 7. Warnings are counted.
 */
class VDPhotoSavingFixture : public VDHostLinkFixture
{
protected:
    void SetUp() override
    {
        VDHostLinkFixture::SetUp();
        VDPhotoFixtures::startUp();
        RVImageLoader::clearMetaDataCache();
        VDPhoto::setSaveWarner([this](const QString &theName) { myWarnings.append(theName); });
    }
    void TearDown() override { VDPhoto::setSaveWarner(VDPhoto::SaveWarner()); }

    std::unique_ptr<VDPhoto> original(const QString &theSource = QStringLiteral("Canon_40D.jpg"))
    {
        myParent = myTree.path(QStringLiteral("IMG_1.") + QFileInfo(theSource).suffix());
        QFile::remove(myParent);
        // Another photo may have had this name before.
        RVImageLoader::clearMetaDataCache();
        EXPECT_TRUE(QFile::copy(RVTestEnvironment::photoPath(theSource), myParent));
        std::unique_ptr<VDPhoto> photo = openOriginal(myParent);
        photo->setVKHAreaNumber(7);
        photo->setSendInformationToVKH(true);
        return photo;
    }

    /// The copy's pixels are a mirrored parent, held in its temporary file too.
    std::unique_ptr<VDPhoto> editedCopy(const QString &theSource = QStringLiteral("Canon_40D.jpg"))
    {
        myOriginal = original(theSource);
        myTemporary = myTree.path(QStringLiteral("IMG_1A.png"));
        return editedCopyOf(*myOriginal, myTemporary);
    }

    QStringList payloads(int theCount)
    {
        myHost.waitForPayloads(theCount, 30000);
        // Nothing more may follow.
        VDFakeHost::waitFor([] { return false; }, 200);
        return myHost.payloads();
    }

    RVTestTree myTree;
    QString myParent;
    QString myTemporary;
    std::unique_ptr<VDPhoto> myOriginal;
    QStringList myWarnings;
};

using VDPhotoSavingTest = VDPhotoSavingFixture;

// A parent that another program replaced after it was opened, by another photo or by a
// link to someone else's file, is not overwritten unasked: the save dialog comes, and
// overwriting then writes a photo of its own at the path, leaving the link's target alone.
TEST_F(VDPhotoSavingTest, AParentReplacedOnDiskIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const QString victim = myTree.path(QStringLiteral("victim.jpg"));
    ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg")), victim));
    const QByteArray victimBytes = contentOf(victim);
    const QList<std::pair<const char *, std::function<void(const QString &)>>> replacements = {
        {"another photo",
         [&](const QString &theParent) {
             const QString other = myTree.path(QStringLiteral("other.jpg"));
             ASSERT_TRUE(QFile::copy(victim, other));
             ASSERT_TRUE(QFile::remove(theParent));
             ASSERT_TRUE(QFile::rename(other, theParent));
         }},
        {"a link",
         [&](const QString &theParent) {
             ASSERT_TRUE(QFile::remove(theParent));
             ASSERT_TRUE(QFile::link(victim, theParent));
         }},
    };
    for (const auto &replacement : replacements) {
        SCOPED_TRACE(replacement.first);
        std::unique_ptr<VDPhoto> copy = editedCopy();
        copy->setSavePhotoAsOriginal(true);
        replacement.second(myParent);
        const QByteArray replaced = contentOf(myParent);
        {
            RVModalAnswer answer;
            answer.reject();
            EXPECT_EQ(copy->saveIfNecesarry(true, true), VDPhoto::CANCELLED);
            EXPECT_TRUE(answer.done());
        }
        EXPECT_EQ(contentOf(myParent), replaced);
        EXPECT_TRUE(copy->isTemporaryFile());
        {
            RVModalAnswer answer;
            answer.then(chooseInDialog("overwriteOriginalRadioButton"));
            EXPECT_EQ(copy->saveIfNecesarry(true, true), VDPhoto::PARENT_OVERWRITTEN);
            EXPECT_TRUE(answer.done());
        }
        EXPECT_FALSE(QFileInfo(myParent).isSymLink());
        EXPECT_NE(contentOf(myParent), replaced);
        EXPECT_EQ(contentOf(victim), victimBytes);
        EXPECT_TRUE(myWarnings.isEmpty());
        myHost.clearRecords();
    }
}

// Each save path: its answer, the flags and files afterwards and what the host hears.
TEST_F(VDPhotoSavingTest, SavePaths)
{
    // Overwrite without asking.
    {
        std::unique_ptr<VDPhoto> copy = editedCopy();
        copy->setSavePhotoAsOriginal(true);
        const QByteArray before = contentOf(myParent);
        EXPECT_EQ(copy->saveIfNecesarry(true, true), VDPhoto::PARENT_OVERWRITTEN);
        EXPECT_FALSE(copy->isTemporaryFile());
        EXPECT_FALSE(copy->overwriteRequested() || copy->saveWithNameRequested());
        EXPECT_FALSE(QFile::exists(myTemporary));
        EXPECT_NE(contentOf(myParent), before);
        EXPECT_EQ(copy->fileInfo().absoluteFilePath(), myParent);
        EXPECT_EQ(payloads(3), (QStringList {imageChanged(myParent), replaceImage(myParent), imageChanged(myParent)}));
        EXPECT_TRUE(myWarnings.isEmpty());
        myHost.clearRecords();
    }
    // The dialog's new name.
    {
        std::unique_ptr<VDPhoto> copy = editedCopy();
        const QString name = myTree.path(QStringLiteral("fresh.jpg"));
        RVModalAnswer answer;
        answer.then(chooseInDialog("saveUnderNewNameRadioButton", name));
        EXPECT_EQ(copy->saveIfNecesarry(true, true), VDPhoto::SAVED_UNDER_NEW_NAME);
        EXPECT_TRUE(copy->isOriginalImage());
        EXPECT_FALSE(copy->isTemporaryFile() || copy->saveWithNameRequested());
        EXPECT_FALSE(QFile::exists(myTemporary));
        EXPECT_TRUE(QFile::exists(name));
        EXPECT_EQ(copy->parentPhoto().absoluteFilePath(), name);
        EXPECT_EQ(payloads(4),
                  (QStringList {imageChanged(name), replaceImage(myParent), replaceImage(name), imageChanged(name)}));
        myHost.clearRecords();
    }
    // Saved under a generated name without asking.
    {
        std::unique_ptr<VDPhoto> copy = editedCopy();
        const QString name = myTree.path(QStringLiteral("IMG_1B.jpg"));
        ASSERT_EQ(VDImageCollection::createNewFileName(QFileInfo(myParent), QStringLiteral("jpg")),
                  myTree.path(QStringLiteral("IMG_1A.jpg")));
        QFile::copy(myParent, myTree.path(QStringLiteral("IMG_1A.jpg")));
        EXPECT_EQ(copy->saveAsNewFileIfNecesarry(), VDPhoto::SAVED_UNDER_NEW_NAME);
        EXPECT_TRUE(QFile::exists(name));
        EXPECT_EQ(payloads(3), (QStringList {imageChanged(name), replaceImage(myParent), replaceImage(name)}));
        myHost.clearRecords();
    }
    // Metadata into the photo's own file.
    {
        std::unique_ptr<VDPhoto> photo = original();
        photo->vdMetaData()->setAdobePhotoRating(4);
        photo->resetSaveStatus();
        photo->requestSaveMetaDataAsOriginal();
        EXPECT_EQ(photo->saveIfNecesarry(true, true), VDPhoto::METADATA_SAVED);
        EXPECT_FALSE(photo->metaDataOverwriteRequested());
        EXPECT_EQ(payloads(2), (QStringList {imageChanged(myParent), imageChanged(myParent)}));
        myHost.clearRecords();
    }
}

// Cancel, discard and no request change nothing and tell nobody.
TEST_F(VDPhotoSavingTest, CancelDiscardAndNothingPending)
{
    struct Row
    {
        const char *name;
        RVModalAnswer::Step step;
        VDPhoto::saveResult result;
    };
    const QList<Row> rows {
        {"closed", [](QWidget *theWidget) { qobject_cast<QDialog *>(theWidget)->reject(); }, VDPhoto::CANCELLED},
        {"discard", chooseInDialog("discardRadioButton"), VDPhoto::DISCARDED},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<VDPhoto> copy = editedCopy();
        const QByteArray before = contentOf(myParent);
        RVModalAnswer answer;
        answer.then(row.step);
        EXPECT_EQ(copy->saveIfNecesarry(true, true), row.result);
        EXPECT_TRUE(copy->isTemporaryFile() && copy->saveWithNameRequested());
        EXPECT_TRUE(QFile::exists(myTemporary));
        EXPECT_EQ(contentOf(myParent), before);
    }
    std::unique_ptr<VDPhoto> photo = original();
    photo->requestSaveMetaDataAsOriginal();
    EXPECT_EQ(photo->savePixmapIfNecesarry(true, true), VDPhoto::NOTHING_SAVED);
    photo->resetSaveStatus();
    EXPECT_EQ(photo->saveIfNecesarry(true, true), VDPhoto::NOTHING_SAVED);
    EXPECT_EQ(payloads(0), QStringList());
}

// A failed overwrite loses nothing and, asked again, offers a new name instead of failing
// once more; a failed save under a new name tells the host nothing.
TEST_F(VDPhotoSavingTest, FailedWritesKeepTheEdit)
{
    std::unique_ptr<VDPhoto> copy = editedCopy();
    copy->setSavePhotoAsOriginal(true);
    // The parent's folder vanished.
    copy->setParentPhoto(QFileInfo(myTree.path(QStringLiteral("gone/IMG_1.jpg"))));
    EXPECT_EQ(copy->saveIfNecesarry(true, true), VDPhoto::CANCELLED);
    EXPECT_EQ(myWarnings, QStringList {QStringLiteral("IMG_1.jpg")});
    EXPECT_TRUE(copy->isTemporaryFile());
    EXPECT_TRUE(QFile::exists(myTemporary));
    EXPECT_EQ(copy->fileInfo().absoluteFilePath(), myTemporary);
    EXPECT_FALSE(copy->overwriteRequested());
    EXPECT_TRUE(copy->saveWithNameRequested());

    // The quit's question now: a new name in a folder that vanished fails too.
    RVModalAnswer answer;
    answer.then(chooseInDialog("saveUnderNewNameRadioButton", myTree.path(QStringLiteral("gone/new.jpg"))));
    EXPECT_EQ(copy->saveIfNecesarry(false, true), VDPhoto::CANCELLED);
    EXPECT_EQ(myWarnings.size(), 2);
    EXPECT_TRUE(copy->isTemporaryFile() && copy->saveWithNameRequested());
    EXPECT_TRUE(QFile::exists(myTemporary));
    EXPECT_EQ(payloads(0), QStringList());
}

// A metadata write that fails answers 0 and keeps its request.
TEST_F(VDPhotoSavingTest, FailedMetaDataWriteKeepsTheRequest)
{
    std::unique_ptr<VDPhoto> photo = original();
    photo->vdMetaData()->setAdobePhotoRating(2);
    QFile::remove(myParent);
    photo->resetSaveStatus();
    photo->requestSaveMetaDataAsOriginal();
    EXPECT_EQ(photo->saveMetaDataAsOriginal(), VDPhoto::NOTHING_SAVED);
    EXPECT_TRUE(photo->metaDataOverwriteRequested());
    EXPECT_EQ(myWarnings.size(), 1);
    EXPECT_EQ(payloads(0), QStringList());
}

// Saved edits keep capture date, camera, position and their own changes, are upright with a small EXIF
// thumbnail, over the parent and under a new name; JPEG and TIFF alike. PNG gets none.
TEST_F(VDPhotoSavingTest, SavesKeepTheMetaData)
{
    const QStringList kept {QStringLiteral("ExifIFD:DateTimeOriginal"), QStringLiteral("IFD0:Make"),
                            QStringLiteral("IFD0:Model"), QStringLiteral("GPS:GPSLatitude"),
                            QStringLiteral("GPS:GPSLongitude")};
    for (const QString &source :
         {QStringLiteral("Canon_40D.jpg"), QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("tiff/Arbitro.tiff")}) {
        SCOPED_TRACE(source.toStdString());
        const QJsonObject expected = RVExiftool::json(RVTestEnvironment::photoPath(source));
        const auto checkKept = [&](const QString &thePath) {
            SCOPED_TRACE(thePath.toStdString());
            const QJsonObject written = RVExiftool::json(thePath);
            for (const QString &tag : kept) {
                if (!expected.contains(tag))
                    continue;
                // Positions are stored to a hundredth of an arc second.
                if (tag.startsWith(QLatin1String("GPS:")))
                    EXPECT_NEAR(written.value(tag).toDouble(), expected.value(tag).toDouble(), 1e-5)
                        << tag.toStdString();
                else
                    EXPECT_EQ(written.value(tag), expected.value(tag)) << tag.toStdString();
            }
            EXPECT_EQ(written.value(QStringLiteral("IFD0:Orientation")).toInt(1), 1);
            EXPECT_EQ(written.value(QStringLiteral("XMP-xmp:Rating")).toInt(), 3);
            if (thePath.endsWith(QLatin1String(".jpg"))) {
                QProcess thumbnail;
                thumbnail.start(QStringLiteral(RV_EXIFTOOL),
                                {QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"), thePath});
                ASSERT_TRUE(thumbnail.waitForFinished(60000));
                const QImage image = QImage::fromData(thumbnail.readAllStandardOutput());
                ASSERT_FALSE(image.isNull());
                EXPECT_LE(qMax(image.width(), image.height()), 160);
            }
        };
        {
            std::unique_ptr<VDPhoto> copy = editedCopy(source);
            copy->vdMetaData()->setAdobePhotoRating(3);
            copy->setSavePhotoAsOriginal(true);
            ASSERT_EQ(copy->saveIfNecesarry(true, true), VDPhoto::PARENT_OVERWRITTEN);
            checkKept(myParent);
        }
        {
            std::unique_ptr<VDPhoto> copy = editedCopy(source);
            copy->vdMetaData()->setAdobePhotoRating(3);
            ASSERT_EQ(copy->saveAsNewFileIfNecesarry(), VDPhoto::SAVED_UNDER_NEW_NAME);
            checkKept(copy->fileInfo().absoluteFilePath());
            const QString png = myTree.path(QStringLiteral("plain.png"));
            ASSERT_TRUE(copy->copy(QFileInfo(png), QStringLiteral("png"), 100));
            EXPECT_FALSE(RVExiftool::json(png).contains(QStringLiteral("ExifIFD:DateTimeOriginal")));
        }
    }
    EXPECT_TRUE(myWarnings.isEmpty());
}

TEST(VDPhotoSavingSuffixTest, ReplaceFileSuffix)
{
    QFileInfo file(QStringLiteral("/p/a.jpg.dir/b.JPG"));
    VDPhoto::replaceFileSuffix(file, QStringLiteral("jpg"));
    EXPECT_EQ(file.absoluteFilePath(), QStringLiteral("/p/a.jpg.dir/b.JPG"));
    VDPhoto::replaceFileSuffix(file, QStringLiteral("png"));
    EXPECT_EQ(file.absoluteFilePath(), QStringLiteral("/p/a.jpg.dir/b.png"));
    QFileInfo bare(QStringLiteral("/p/c"));
    VDPhoto::replaceFileSuffix(bare, QStringLiteral("png"));
    EXPECT_EQ(bare.absoluteFilePath(), QStringLiteral("/p/c.png"));
}

// Injected write failures (read-only mount, full disk, failing write or rename) in a child:
// the parent stays byte-identical, no temporary file is left, one warning, flags kept.
TEST(VDPhotoSavingFaultTest, OverwriteFailuresLoseNothing)
{
    if (!RVTestChild::isChild()) {
        RVFaultInjection::runChildren();
        return;
    }
    RVFaultInjection::enter();
    VDPhotoFixtures::startUp();
    const QString folder = RVFaultInjection::folder();
    const QString parent = folder + QStringLiteral("/IMG_1.jpg");
    ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")), parent));
    RVTestTree elsewhere;
    const QString temporary = elsewhere.path(QStringLiteral("IMG_1A.png"));
    const std::unique_ptr<VDPhoto> original = openOriginal(parent);
    const std::unique_ptr<VDPhoto> edited = editedCopyOf(*original, temporary);
    VDPhoto &copy = *edited;
    copy.setSavePhotoAsOriginal(true);
    int warnings = 0;
    VDPhoto::setSaveWarner([&warnings](const QString &) { ++warnings; });
    const QByteArray before = contentOf(parent);
    RVFaultInjection::arm();
    const QStringList filesBefore = RVFaultInjection::filesIn(folder);
    VDPhoto::saveResult result;
    {
        RVFaultInjection::FailingIo failing;
        result = copy.saveIfNecesarry(true, true);
    }
    EXPECT_EQ(result, VDPhoto::CANCELLED);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(contentOf(parent), before);
    EXPECT_EQ(RVFaultInjection::filesIn(folder), filesBefore);
    EXPECT_TRUE(copy.isTemporaryFile() && copy.saveWithNameRequested());
    EXPECT_TRUE(QFile::exists(temporary));
    // A generated name in the same folder fails the same way (a read-only or full folder
    // sends the name elsewhere).
    if (RVFaultInjection::kind() == "write" || RVFaultInjection::kind() == "rename") {
        RVFaultInjection::FailingIo failing;
        EXPECT_EQ(copy.saveAsNewFileIfNecesarry(), VDPhoto::CANCELLED);
        EXPECT_EQ(warnings, 2);
        EXPECT_TRUE(copy.isTemporaryFile() && copy.saveWithNameRequested());
        EXPECT_TRUE(QFile::exists(temporary));
        EXPECT_EQ(RVFaultInjection::filesIn(folder), filesBefore);
    }
    VDPhoto::setSaveWarner(VDPhoto::SaveWarner());
}

// A kill at any moment of an overwrite leaves the old photo or the new one, whole, and no
// part of one beside it.
TEST(VDPhotoSavingFaultTest, KillDuringOverwriteLeavesAWholePhoto)
{
    if (RVTestChild::isChild()) {
        VDPhotoFixtures::startUp();
        const QString parent = RVFaultInjection::folder() + QStringLiteral("/IMG_1.jpg");
        RVTestTree elsewhere;
        const std::unique_ptr<VDPhoto> original = openOriginal(parent);
        const std::unique_ptr<VDPhoto> copy = editedCopyOf(*original, elsewhere.path(QStringLiteral("IMG_1A.png")));
        VDPhoto::setSaveWarner([](const QString &) {});
        RVFaultInjection::saveUntilKilled(
            [&copy, &parent] { copy->save(QFileInfo(parent), QStringLiteral("jpg"), 100, false); });
    }
    RVTestTree tree;
    const QString parent = tree.path(QStringLiteral("IMG_1.jpg"));
    ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")), parent));
    const QByteArray original = contentOf(parent);
    const QSize size = QImage(parent).size();
    RVFaultInjection::killWhileSaving(tree.path(), [&] {
        const QByteArray now = contentOf(parent);
        EXPECT_TRUE(now == original || QImage::fromData(now).size() == size) << now.size();
        EXPECT_TRUE(RVFaultInjection::onlyWholeCopiesBeside(
            tree.path(), QStringLiteral("IMG_1.jpg"),
            [&](const QByteArray &theCopy) { return QImage::fromData(theCopy).size() == size; }))
            << RVFaultInjection::filesIn(tree.path()).join(QLatin1Char(' ')).toStdString();
    });
}

} // namespace
