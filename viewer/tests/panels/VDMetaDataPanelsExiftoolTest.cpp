/*
 * Compares the metadata dock and its table model with exiftool's reading of the same files, in
 * both directions. Photos are copied into a working folder and shown in the main list, and
 * changing the current photo there is what updates both panels. The first test reads each photo
 * with exiftool and expects equal values in the panels. The second records all tags, edits through
 * the dock, saves, and then checks the new values and that no other tag changed.
 */
#include "geolocation/position/RVGeoArc.h"
#include "testsupport/RVExiftool.h"
#include "testsupport/RVExiftoolDump.h"
#include "viewer/panels/VDMetaDataTableModel.h"
#include "viewer/panels/VDMetaDataWidget.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/panels/VDPanelPhotos.h"
#include "viewer/tests/panels/VDPanelWidgets.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

/*
 * The information dock and its camera table against exiftool, the independent reader: what
 * they show of real photos, and what edits made through them put into the files.
 */
namespace {

// path() keeps only the file name, so the copies lie side by side in one folder and the names have
// to differ even without their subfolders.
const QStringList ourPhotos = {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"),
                               QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("xmp/BlueSquare.jpg")};

using VDPanelWidgets::child;

/// The texts of a tag, sorted ignoring case.
QStringList sortedTexts(const QJsonValue &theValue)
{
    QStringList texts = RVExiftoolDump::texts(theValue);
    texts.sort(Qt::CaseInsensitive);
    return texts;
}

class VDMetaDataPanelsExiftoolTest : public VDPanelPhotos
{
protected:
    void SetUp() override
    {
        // The base class has to be set up before photos can be copied and shown.
        VDPanelPhotos::SetUp();
        myFolder = copy(ourPhotos);
        show(myFolder);
        myTable = std::make_unique<VDMetaDataTableModel>();
        myDock = std::make_unique<VDMetaDataWidget>();
        // The dock gets a plain pointer, and the fixture keeps ownership of the table.
        myDock->setExifData(myTable.get());
        myDock->resize(400, 700);
        myDock->show();
        QApplication::setActiveWindow(myDock.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(myDock.get()));
    }
    void TearDown() override
    {
        // The dock goes first because it was given a pointer to the table. Left to the
        // destructors, both would still exist while VDPanelPhotos::TearDown() runs.
        myDock.reset();
        myTable.reset();
        VDPanelPhotos::TearDown();
    }

    QString path(const QString &thePhoto) const { return myFolder + QLatin1Char('/') + QFileInfo(thePhoto).fileName(); }

    /// The camera table's text in the row named theName.
    QString cell(const QString &theName) const
    {
        // Rows are found by their header text, so the tests do not depend on row order. A missing
        // row is reported as a failure, which tells it apart from a row whose cell is empty.
        for (int row = 0; row < myTable->rowCount(); ++row)
            if (myTable->headerData(row, Qt::Vertical).toString() == theName)
                return myTable->index(row, 0).data().toString();
        ADD_FAILURE() << "no row " << theName.toStdString();
        return QString();
    }

    QString myFolder;
    std::unique_ptr<VDMetaDataTableModel> myTable;
    std::unique_ptr<VDMetaDataWidget> myDock;
};

TEST_F(VDMetaDataPanelsExiftoolTest, BothPanelsShowWhatExiftoolReads)
{
    for (const QString &name : ourPhotos) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject tool = RVExiftool::json(path(name));
        // Without this check a failed exiftool run would give empty values throughout, and these
        // would match empty cells.
        ASSERT_FALSE(tool.isEmpty());
        mainList()->setCurrentPhotoTo(photo(QFileInfo(name).fileName()));

        const QString taken = tool.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString();
        // exiftool writes dates with colons, as in 2014:05:01 12:00:00. A photo without the tag
        // gives an invalid time, whose text is empty, so the cell has to be empty too. The date
        // edit cannot show "no date" and is compared only for a valid time.
        const QDateTime takenTime = QDateTime::fromString(taken, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        EXPECT_EQ(cell(QStringLiteral("Aufnahmedatum")), takenTime.toString(Qt::ISODate));
        if (takenTime.isValid()) {
            EXPECT_EQ(child<QDateTimeEdit>(*myDock, "originalDateTimeEdit")->dateTime(), takenTime);
        }
        EXPECT_EQ(cell(QStringLiteral("Kamerahersteller")), tool.value(QStringLiteral("IFD0:Make")).toString());
        EXPECT_EQ(cell(QStringLiteral("Kameramodell")), tool.value(QStringLiteral("IFD0:Model")).toString());
        const QString title = tool.value(QStringLiteral("XMP-dc:Title")).toString();
        EXPECT_EQ(cell(QStringLiteral("Titel")), title);
        // Without a title the edit holds the prompt as its real text, which is why toPlainText()
        // returns it.
        EXPECT_EQ(child<QPlainTextEdit>(*myDock, "titlePlainTextEdit")->toPlainText(),
                  title.isEmpty() ? QStringLiteral("Bitte geben Sie hier einen Titel ein") : title);
        // The table joins keywords with semicolons. Skipping empty parts turns an empty cell into
        // an empty list instead of a list with one empty word. Both sides are sorted because order
        // does not matter here.
        QStringList keywords = cell(QStringLiteral("Schlagworte")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        keywords.sort(Qt::CaseInsensitive);
        EXPECT_EQ(keywords, sortedTexts(tool.value(QStringLiteral("XMP-dc:Subject"))));
        EXPECT_EQ(child<QLineEdit>(*myDock, "imageSizeLineEdit")->text(),
                  QStringLiteral("%1x%2")
                      .arg(tool.value(QStringLiteral("File:ImageWidth")).toInt())
                      .arg(tool.value(QStringLiteral("File:ImageHeight")).toInt()));
        // Whole kilobytes, rounded down: 2047 bytes are shown as 1.
        EXPECT_EQ(child<QLineEdit>(*myDock, "fileSizeLineEdit")->text(),
                  QString::number(tool.value(QStringLiteral("System:FileSize")).toInt() / 1024));
        for (const auto &angle : {qMakePair(QStringLiteral("Breitengrad"), QStringLiteral("Composite:GPSLatitude")),
                                  qMakePair(QStringLiteral("Längengrad"), QStringLiteral("Composite:GPSLongitude"))}) {
            // Asks whether the tag is there and not whether its value is zero, because 0 degrees
            // is a valid position.
            if (!tool.contains(angle.second)) {
                EXPECT_TRUE(cell(angle.first).isEmpty()) << qPrintable(angle.first);
                continue;
            }
            // The cell holds degrees, minutes and seconds: 43°, 28', 2.814 is 43 + 28/60 +
            // 2.814/3600, about 43.467448. A thousandth of a second is about 0.0000003 degrees, so
            // rounding the seconds to three places stays within the tolerance.
            EXPECT_NEAR(RVGeoArc::fromString(cell(angle.first)).decimalGrad(), tool.value(angle.second).toDouble(),
                        1e-6)
                << qPrintable(angle.first);
        }
    }
    // The last photo of the loop is still the current one. The literal size guards against both
    // sides being wrong in the same way.
    EXPECT_EQ(child<QLineEdit>(*myDock, "imageSizeLineEdit")->text(), QStringLiteral("360x216")) << "BlueSquare";

    mainList()->setCurrentPhotoTo(photo(QStringLiteral("DSCN0010.jpg")));
    EXPECT_TRUE(cell(QStringLiteral("Breitengrad")).startsWith(QStringLiteral("43°, 28', 2.814")))
        << cell(QStringLiteral("Breitengrad")).toStdString();
    EXPECT_TRUE(myDock->grab().save(VDScreenshot::path(QStringLiteral("VDMetaDataWidget-DSCN0010.png"))));
}

TEST_F(VDMetaDataPanelsExiftoolTest, EditsThroughThePanelsReachTheFilesAndNothingElse)
{
    // Saving has to go ahead without a question, since nobody is there to answer it.
    VDPhotoToolConfig::instance()->setOverwriteWithoutFurtherEnquiry(true);
    // The state before any edit, keyed by the names in ourPhotos. With -a exiftool also lists
    // repeated tags, so a second copy of a tag is not overlooked. The later reading goes through
    // the same withoutLayout() step, which makes the two comparable.
    QHash<QString, QJsonObject> before;
    for (const QString &name : ourPhotos)
        before.insert(name, RVExiftoolDump::withoutLayout(RVExiftool::json(path(name), {QStringLiteral("-a")})));
    // The dock registry's connections.
    VDPhotoList *list = mainList();
    // The dock only sends signals for changes meant for all photos. Without these connections they
    // would reach no photo.
    QObject::connect(myDock.get(), &VDMetaDataWidget::addKeywords, list, &VDPhotoList::addKeywordsToAllPhotos);
    QObject::connect(myDock.get(), &VDMetaDataWidget::setKeywords, list, &VDPhotoList::setKeywordsForAllPhotos);
    QObject::connect(myDock.get(), &VDMetaDataWidget::setCopyrightInformation, list,
                     &VDPhotoList::setCopyrightInformationForAllPhotos);
    QObject::connect(myDock.get(), &VDMetaDataWidget::adjustDateTimeBy, list, &VDPhotoList::adjustDateTimeForAllPhotos);

    // The current photo: a typed title, four stars clicked, a new capture date.
    list->setCurrentPhotoTo(photo(QStringLiteral("Canon_40D.jpg")));
    auto *title = child<QPlainTextEdit>(*myDock, "titlePlainTextEdit");
    // The file is later expected to hold exactly the typed words, so whatever the edit showed
    // before, prompt or title, must not remain beside them.
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("Neuer Titel"));
    auto *strip = child<QWidget>(*myDock, "starWidget")->findChild<QLabel *>(QStringLiteral("ratingEdit"));
    // With five stars of equal width the fourth covers 6/10 to 8/10 of the strip, so 7/10 is its
    // middle. On a strip 100 wide the click lands at 70.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip->width() * 7 / 10, strip->height() / 2));
    child<QDateTimeEdit>(*myDock, "originalDateTimeEdit")->setDateTime(QDateTime(QDate(2014, 5, 1), QTime(12, 0)));

    // Every photo: a keyword added, photographer and copyright set.
    child<QTabWidget>(*myDock, "metaDataInformationTabWidget")->setCurrentIndex(1);
    child<QGroupBox>(*myDock, "groupBoxKeywords")->setChecked(true);
    auto *keywords = child<QListView>(*myDock, "VDPhotoKeywordsListView");
    VDPanelWidgets::editInPlace(keywords, keywords->model()->index(0, 0), QStringLiteral("Urlaub"));
    child<QGroupBox>(*myDock, "groupBoxCopyright")->setChecked(true);
    QTest::keyClicks(child<QLineEdit>(*myDock, "lineEditPhotographer"), QStringLiteral("Anna Muster"));
    QTest::keyClicks(child<QLineEdit>(*myDock, "lineEditCopyright"), QStringLiteral("(c) 2026 Anna Muster"));
    // One press has to deliver the keyword and both texts to the whole list.
    QTest::mouseClick(child<QPushButton>(*myDock, "pushButtonApplyToAll"), Qt::LeftButton);

    // Saves each photo in the list, since the batch edits concern them all. Only then can exiftool
    // find the edits in the files.
    for (const VDPhoto *listed : list->photoList())
        VDImageCollection::instance()->saveMetaDataAsOriginal(listed);

    // IPTC texts come with the block's mark that they are UTF-8.
    const QStringList batch = {QStringLiteral("IFD0:Artist"), QStringLiteral("IFD0:Copyright"),
                               QStringLiteral("IPTC:Keywords"), QStringLiteral("IPTC:CodedCharacterSet"),
                               QStringLiteral("XMP-dc:Subject")};
    for (const QString &name : ourPhotos) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject after = RVExiftool::json(path(name), {QStringLiteral("-a")});
        EXPECT_EQ(after.value(QStringLiteral("IFD0:Artist")).toString(), QStringLiteral("Anna Muster"));
        EXPECT_EQ(after.value(QStringLiteral("IFD0:Copyright")).toString(), QStringLiteral("(c) 2026 Anna Muster"));
        const QStringList subject = sortedTexts(after.value(QStringLiteral("XMP-dc:Subject")));
        // The old keywords plus the new one, so a batch edit that replaced existing keywords would
        // fail here.
        QStringList expected = sortedTexts(before.value(name).value(QStringLiteral("XMP-dc:Subject")));
        expected.append(QStringLiteral("Urlaub"));
        expected.sort(Qt::CaseInsensitive);
        EXPECT_EQ(subject, expected);
        // The image loader writes the IPTC keywords as one dataset joined by ", ".
        QSet<QString> iptc;
        // Splitting accepts joined and separate datasets alike: "Berge, Urlaub" gives the same two
        // words as two datasets would.
        for (const QString &dataset : sortedTexts(after.value(QStringLiteral("IPTC:Keywords"))))
            for (const QString &keyword : dataset.split(QStringLiteral(", ")))
                iptc.insert(keyword);
        EXPECT_EQ(iptc, QSet<QString>(expected.begin(), expected.end()));

        // A fresh copy for each photo, so the tags allowed for the individually edited photo do
        // not carry over to the others.
        QStringList allowed = batch;
        // Only this photo was current while the title, stars and date were edited. In the others a
        // change to these tags is reported as unexpected.
        if (name == QLatin1String("Canon_40D.jpg")) {
            EXPECT_EQ(after.value(QStringLiteral("XMP-dc:Title")).toString(), QStringLiteral("Neuer Titel"));
            EXPECT_EQ(after.value(QStringLiteral("XMP-xmp:Rating")).toInt(), 4);
            EXPECT_EQ(after.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString(),
                      QStringLiteral("2014:05:01 12:00:00"));
            // The image loader writes a rating into EXIF as well and a capture date into IPTC
            // as well; exiftool derives its composites from them.
            allowed << QStringLiteral("XMP-dc:Title") << QStringLiteral("XMP-xmp:Rating")
                    << QStringLiteral("IFD0:Rating") << QStringLiteral("ExifIFD:DateTimeOriginal")
                    << QStringLiteral("IPTC:DateCreated") << QStringLiteral("IPTC:TimeCreated")
                    << QStringLiteral("Composite:DateTimeCreated")
                    << QStringLiteral("Composite:SubSecDateTimeOriginal");
        }
        QStringList unexpected;
        // Being allowed does not mean a tag has to change; the required values are checked above.
        // All unexpected tags are gathered first, so one failure names them together.
        for (const QString &key : RVExiftoolDump::changedKeys(before.value(name), RVExiftoolDump::withoutLayout(after)))
            if (!allowed.contains(key))
                unexpected.append(key);
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
